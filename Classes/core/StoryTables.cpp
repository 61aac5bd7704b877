/*
 * Fills dialogue, tutorial and name records from nested rows through TableRow cursors. For
 * dialogues and tutorials, a row's first child element is the key and its later siblings become
 * lines or pages. Dialogues go through a TableFeed, so the same row code serves a whole read and a
 * read in pieces.
 */
#include "core/StoryTables.h"

#include "core/PositionalTable.h"
#include "core/TiXmlExtras.h"

namespace {

TalkInfo readTalk(TableRow& row) {
  TalkInfo talk;
  talk.id = row.first();
  const TiXmlElement* door = row.nextElement();
  if (door) {
    talk.doorKey = TableRow(door, 0).first();
    for (const TiXmlElement* e = door->NextSiblingElement(); e; e = e->NextSiblingElement()) {
      // Each line gets a cursor of its own, so the three reads below must stay in this order: card
      // id, caption, text.
      TableRow line(e, 0);
      TalkCardInfo info;
      info.cardId = line.integer();
      info.caption = line.text();
      info.text = line.text();
      talk.lines.push_back(std::move(info));
    }
  }
  return talk;
}

}  // namespace

std::vector<TalkInfo> StoryTables::TalkInfoXml() const {
  std::vector<TalkInfo> talks;
  readWhole(talkFeed(talks));
  return talks;
}

// The callbacks hold `into` by reference, so the list must outlive the feed. The rows callback
// only appends and may run once per piece.
TableFeed StoryTables::talkFeed(std::vector<TalkInfo>& into) const {
  return TableFeed{"data/TalkInfo.xml",
                   [&into] { into.clear(); },
                   [&into](const TiXmlElement* parent) {
                     forEachRow(parent, [&into](TableRow& row) { into.push_back(readTalk(row)); });
                   },
                   {}};
}

std::vector<NewInfo> StoryTables::NewInfoXml() const {
  std::vector<NewInfo> guides;
  forEachFileRow("data/newInfo.xml", [&guides](TableRow& row) {
    NewInfo guide;
    const TiXmlElement* key = row.nextElement();
    if (key) {
      TableRow keyRow(key, 0);
      guide.screenId = keyRow.first();
      guide.textStep = keyRow.second();
      for (const TiXmlElement* e = key->NextSiblingElement(); e; e = e->NextSiblingElement()) {
        NewStrInfo page;
        page.text = TableRow::textOf(e->FirstChildElement());
        guide.pages.push_back(std::move(page));
      }
    }
    guides.push_back(std::move(guide));
  });
  return guides;
}

void StoryTables::readNameXml(std::map<int, std::string>& surnames, std::map<int, std::string>& givenNames,
                              const char* fileName) const {
  surnames.clear();
  givenNames.clear();
  if (!fileName) return;
  forEachFileRow(fileName, [&](TableRow& row) {
    const int id = row.first();
    // textOrNull() moves the cursor even when it gives null, so text() below still reads value 2:
    // a row with an empty first value adds only a given name.
    if (const char* surname = row.textOrNull()) surnames.emplace(id, surname);
    givenNames.emplace(id, row.text());
  });
}
