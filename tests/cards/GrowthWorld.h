#pragma once
// A headless in-game scene for the card growth panels: the running scene
// holds the multiplexer at tag 0 filled from the game's panel map (the
// growth panels at their ids, placeholders elsewhere, which keep the
// record they were handed), the card detail seam recording, small tables,
// the holders filled per test, and replies dispatched through the game's
// command index. Requests are taken from the unstarted TCP client.
//
// Base cards (id: star code of the table):
//   6001 "六星甲" 60     5501 "五星甲" 55     5502 "五星乙" 55
//   5001 "五星丙" 50     55111 "飞升甲" 55 (an excluded ascended form)
// with a card-property row for each star code at level 10, upgrade
// 0 and 5, attack type 1: life 1000, attack 500, power 300, speed 80.
// Extra attributes (id: colour, bonus): 101: green, 15; 104: red, 20;
// 201: blue, 10; 304: red, 5. Order skills (id: name, type, rate):
// 1 "攻击" 1 10%, 5 "天罚" 5 50%. Weapons 501 (star level 5), 401 (4).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/seams/CardDetailScreens.h"
#include "net/seams/RecordingNetDialogs.h"
#include "support/PanelWorld.h"

struct UserCard_V5;

namespace growthtest {

using testsupport::Bytes;
using testsupport::PayloadWriter;

struct CardSpec {
  int itemId;
  int cardId;
  int star;
  int upgrade = 0;
  int leader = 0;
  int orderSkill = -1;
  std::vector<int> ext = {0, 0, 0, 0};
};

class GrowthWorld : public testsupport::PanelWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A level-10, attack-type-1 card of the holder (made on first use).
  UserCard_V5* addCard(const CardSpec& spec);
  void addWeapon(int itemId, int weaponId);
  void setSlots(std::vector<int> slots);  // six item ids
  void setGold(int gold);
  void setLeadership(int limit);
  // The buy limits with the order-skill price (value 14).
  void setPrices(int orderSkillPrice);

  // The card list push (20003) of the holder's cards as they are now.
  void pushCardList();
  // A tap at a point in the node's own coordinates, then a frame.
  void tapAt(const trestle::Node* node, float x, float y);
  // The sample edition's sizes over the world's, the pictures made so far
  // dropped (the panel showing is left for the team panel first), so that
  // the next panel opened lays out as the demo shows it.
  void useEditionSizes();
  // A toast's message (its first text, before any button caption); "" for none.
  static std::string toastText(const trestle::Node* toast);

  RecordingNetDialogs dialogs;
  RecordingCardDetailScreens details;
};

}  // namespace growthtest
