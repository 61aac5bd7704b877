/*
 * Looks for a record with the card's item id, replaces it or appends the card, and returns the
 * list's record.
 */
#include "core/ListedCard.h"

#include "trestle/base/Log.h"

UserCard_V5* addListedCard(OwnedList<UserCard_V5>& cards, const UserCard_V5& card, const char* listName) {
  const int itemId = card.nItemID;
  bool replaced = false;
  UserCard_V5* held =
      cards.replaceOrAdd(card, [itemId](const UserCard_V5& c) { return c.nItemID == itemId; }, replaced);
  if (replaced) trestle::log("%s: item id %d sent twice, the later record kept", listName, itemId);
  return held;
}
