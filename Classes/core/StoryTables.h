#pragma once
// The three nested tables that LMMemData reads for a caller instead of
// keeping them: story dialogues, tutorial texts and the name lists. Each
// reader returns fresh rows; a missing or unreadable file gives none.
#include <map>
#include <string>
#include <vector>

#include "core/StoryRecords.h"
#include "core/TableFeed.h"

class StoryTables {
 public:
  // "data/TalkInfo.xml": every dialogue in file order. A row's first
  // attribute is the dialogue id; its first child element's first attribute
  // the door key; every later child element a line whose own children are,
  // by position, the speaker's card id, caption and text.
  std::vector<TalkInfo> TalkInfoXml() const;
  // The same read in parts (see CardTables): begin() empties `into`, the
  // rows are added to it.
  TableFeed talkFeed(std::vector<TalkInfo>& into) const;
  // "data/newInfo.xml": every tutorial text in file order. The first child
  // element's first and second attributes are screen id and text step; each
  // later child element is a page whose text is its first child's text.
  std::vector<NewInfo> NewInfoXml() const;
  // Empties both maps, then fills them from `fileName` (rows: entry id;
  // value 1 surname, optional; value 2 given name). A repeated id keeps the
  // first entry in each map.
  void readNameXml(std::map<int, std::string>& surnames, std::map<int, std::string>& givenNames,
                   const char* fileName) const;
};
