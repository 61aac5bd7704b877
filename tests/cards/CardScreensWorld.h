#pragma once
// A headless in-game scene for the team and card screens: the running
// scene holds the multiplexer at tag 0 filled from the game's panel map
// (the growth screens stand as placeholders that keep the record they were
// handed), small card, card-property and card-grade tables, the card
// holder, the battle slots, the line-up and the user record filled per
// test, a recording card detail seam, and replies dispatched through the
// game's command index. Requests are taken from the unstarted TCP client.
//
// Base cards (id: star code of the table): 1001, 1002: 20; 1040: 40;
// the low cards 10101, 30204, 30205, 30206: 10. Property rows for level 5,
// upgrade 0 of star codes 10 and 20. A card sells for 10 x its level
// (card-grade rows for levels 1 to 9 of star codes 10, 20, 40).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UserCard_V5.h"
#include "net/seams/CardDetailScreens.h"
#include "net/seams/RecordingNetDialogs.h"
#include "support/PanelWorld.h"

namespace cardstest {

using testsupport::Bytes;
using testsupport::PayloadWriter;

struct CardSpec {
  int level = 5;
  int maxLevel = 30;
  int star = 20;
  int upgrade = 0;
  int cost = 5;
  int evolveTarget = 1002;
  int weapon = -1;
};

class CardScreensWorld : public testsupport::PanelWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A card of the holder (made on first use); the stored record.
  UserCard_V5* addCard(int itemId, int cardId, CardSpec spec = {});
  void setSlots(std::vector<int> slots);  // up to six item ids, the rest -1
  // The line-up: five item ids (-1 empty).
  void setTeam(std::vector<int> ids);
  tagUserInfo& user();  // made on first use

  // The card list push (20003) with these cards, as the server sends it.
  bool pushCards(const std::vector<UserCard_V5>& cards);

  RecordingNetDialogs dialogs;
  RecordingCardDetailScreens details;
};

Bytes captainRequest(int id);
Bytes formationRequest(std::vector<int> slots);

}  // namespace cardstest
