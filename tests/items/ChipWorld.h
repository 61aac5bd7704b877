#pragma once
// The weapon bag world with the fragment, goods, drop and campaign tables
// of the fragment and material screens.
//
// Card fragments (id: need, silver, product): 501: 5, 100, card 1001;
//   502: 4, 200, card 1002; 503: 6, 300, card 1001. 509 has no row.
// Weapon fragments: 601: 6, 150, weapon 101.
// Goods 1 to 31, "料<id>", sold for 10 x id silver (31 is the ascension pill).
// Drops of goods 1: chapters 3 (scene 301, rate 1234), 5 (scenes 501, 502,
//   509 with rates 500, 2500, 100), 9 (not in the chapter table); goods 2:
//   chapter 7 only.
// Chapters 3, 5, 7 (levels 1, 1, 40); scenes 301, 501, 502 (stamina 6).
// Decompose values: star code 20 upgrade 0 gives 3, 60/0 gives 8; weapon
//   star 1 gives 2, star 4 gives 6. Splits: 20/0 -> 2 cards of level 5,
//   60/0 -> 4 of level 10.
#include <vector>

#include "ItemsWorld.h"

namespace itemstest {

class ChipWorld : public ItemsWorld {
 protected:
  void SetUp() override;

  void setUniversal(int count);
  void addCardFrag(int fragId, int count);
  void addWeaponFrag(int fragId, int count);
  void addGoods(int goodsId, int count);
  // A chapter of the player; its stages get `tries` tries each.
  void addChapter(int chapterId, std::vector<int> scenes = {}, int tries = 3);
  // Level 30, stamina 50, gold 500, leadership 100, bags 100 / 100.
  tagUserInfo& player();
};

}  // namespace itemstest
