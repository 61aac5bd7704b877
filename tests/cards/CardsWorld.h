#pragma once
// A headless in-game scene for the card detail popups: the multiplexer at
// tag 0 filled from the game's panel map (placeholders keep the record
// they are handed), which installs the popups as the card detail seam,
// and small card tables:
//
//   base card 1001 "青云" (picture 11, class 7, star 30, attack type 1,
//     range 2, skill 5, source "副本掉落"), with an introduction "甲@乙";
//   base card 1002 "紫电" (star 55, type 2, range 0, no skill), no
//     introduction;
//   property rows (star 30, level 5/30, upgrade 0, type 1): evolve value 3,
//     HP 900, attack 300, power 200, speed 80; (55, 10, 2, 2): 4, 1500,
//     500, 400, 120;
//   extra attribute 41 coloured 0x0000FF (red); order skill 9 "疾风"
//     type 2 "速度+" 15; union "三才" of classes 7 and 8; the weapon union
//     of class 7 "神兵:攻击+5%";
//   weapons 101 "法宝101" (level 1) and 201 "法宝201" (level 3).
#include <gtest/gtest.h>

#include <string>

#include "core/UserCard_V5.h"
#include "support/PanelWorld.h"

class CardDetailLayer;
class CMenuUi;

namespace cardstest {

class CardsWorld : public testsupport::PanelWorld {
 protected:
  void SetUp() override;

  // An own card (level 5 of 30, upgrade 0, base 1001) unless changed.
  UserCard_V5 card(int itemId, int cardId = 1001) const;
  void addOwn(const UserCard_V5& c);
  void addWarehouse(const UserCard_V5& c);
  void addStranger(const UserCard_V5& c);
  // A friend lending captain `itemId` of base `cardId`, level 10, upgrade 2.
  void addFriend(int itemId, int cardId, int weaponId = -1, int orderSkillId = -1);
  void addWeapon(int itemId, int weaponId);
  void setPlayerLevel(int level);

  // The popup with tag 98765, or null.
  CardDetailLayer* tagged() const;
  // Taps the centre of a node after a frame.
  void tap(const trestle::Node* node);
  void press(CMenuUi* menu, int tag);
};

}  // namespace cardstest
