#pragma once
// The helper cards that strangers offer for the next battle (reply 40005 replaces them).
#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/OwnedList.h"
#include "core/UserCard_V5.h"
#include "core/WireField.h"

// One stranger's offer: the card, its owner and the owner's name. The reply carries the
// name with its own length byte; the handler converts it to UTF-8 and stores it here, cut
// to the 32-byte field at a character boundary with a closing 0.
struct AssistCardInfo {
  UserCard_V5 card;
  wire::Int32 nUserID;
  char szName[32];  // UTF-8

  AssistCardInfo() {
    nUserID = 0;
    std::memset(szName, 0, sizeof szName);
  }
  void setName(std::string_view utf8) { wire::copyUtf8(szName, utf8); }
  std::string_view name() const { return wire::textOf(szName); }
};

static_assert(sizeof(AssistCardInfo) == 81 + 4 + 32, "AssistCardInfo: card, owner id, 32-byte name");

class AssistCardData {
 public:
  AssistCardInfo* addAssistCard(const AssistCardInfo& entry) { return entries_.add(entry); }
  void clear() { entries_.clear(); }

  // By the card's item id: its level (-1 on an empty list, 1 when the id is not found), its
  // upgrade grade (0 when empty or not found), its base card id (-1 when empty or not found).
  int getAssistLevelById(int cardItemId) const;
  int getAssistUpGradeById(int cardItemId) const;
  int getCardIDByCardIteamID(int cardItemId) const;
  // The offer of that owner, or null.
  AssistCardInfo* getAssistCardByUserID(int userId) const;

  const OwnedList<AssistCardInfo>::Items& entries() const { return entries_.items(); }
  AssistCardInfo* at(int index) const { return entries_.at(index); }
  int count() const { return entries_.count(); }

 private:
  AssistCardInfo* byCardItemId(int cardItemId) const;
  OwnedList<AssistCardInfo> entries_;
};
