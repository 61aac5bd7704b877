#pragma once
// A card of a card list the server sends whole (the own cards 20003, the
// stored cards 17005): the list holds one record per item id. Should a list
// bring an item id twice, the later record is copied over the earlier one
// (which keeps its place) and the log names the list and the id; otherwise
// the card is appended. So a bag never counts one card twice.
#include "core/OwnedList.h"
#include "core/UserCard_V5.h"

UserCard_V5* addListedCard(OwnedList<UserCard_V5>& cards, const UserCard_V5& card, const char* listName);
