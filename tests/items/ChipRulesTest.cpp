// The rules of the fragment and material screens: the composable test and
// the usable universal fragments, the confirmation and reply texts, which
// cards and weapons may be decomposed, complete sets, the
// drop chapters and stages, and the sale choice's bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChipWorld.h"
#include "control/CardDecomposeCell.h"
#include "core/ItemRecords.h"
#include "core/OwnCardData.h"
#include "core/UserGoodsData.h"
#include "items/ChipRules.h"

namespace itemstest {
namespace {

using namespace chiprules;

TEST(ChipRulesTest, ComposableNeedsHalfOwnedAndTheWholeWithUniversals) {
  struct Case {
    int need, owned, universal;
    bool composable;
    int usable;
  } cases[] = {
      {5, 2, 10, false, 2},  // 2 < 2.5: universals never make up more than half
      {5, 3, 2, true, 2},    // 3 >= 2.5 and 3 + 2 >= 5
      {4, 2, 2, true, 2},    // an even need: exactly half owned
      {4, 2, 1, false, 1},   // half owned, the whole not reached
      {4, 1, 9, false, 2},  {6, 6, 0, true, 0}, {7, 3, 9, false, 3},  // an odd need of 7 asks for 4
      {7, 4, 3, true, 3},
  };
  for (const Case& c : cases) {
    Frag frag;
    frag.ExchangeNum = c.need;
    EXPECT_EQ(composable(&frag, c.owned, c.universal), c.composable)
        << c.owned << "+" << c.universal << "/" << c.need;
    EXPECT_EQ(usableUniversal(c.universal, c.need), c.usable) << c.universal << " for " << c.need;
  }
  EXPECT_FALSE(composable(nullptr, 100, 100));  // a fragment the tables lack
}

TEST(ChipRulesTest, ConfirmationNamesUniversalsOnlyWhenTickedAndUsable) {
  EXPECT_EQ(composeConfirmText(100, 2, "碎501", true), "是否消耗100银两和2万能碎片合成碎501？");
  EXPECT_EQ(composeConfirmText(100, 2, "碎501", false), "是否消耗100银两合成碎501？");
  EXPECT_EQ(composeConfirmText(100, 0, "碎501", true), "是否消耗100银两合成碎501？");
  EXPECT_EQ(decomposeConfirmText("卡1001", 3), "是否要分解  卡1001?\n可获得万能碎片3");
}

TEST(ChipRulesTest, ComposeAndDecomposeReplies) {
  struct Case {
    int code;
    bool buySilver;
    const char* compose;
    const char* decompose;
  } cases[] = {
      {1, false, "操作成功", "操作成功"},
      {11, false, "使用万能碎片的数量不能超过一半", "使用万能碎片的数量不能超过一半"},
      {12, true, "你的银两不足，是否现在购买?", "你的银两不足，是否现在购买?"},
      {13, false, "万能碎片不够 ", "碎片不够 "},
      {14, false, "碎片不够 ", "服务器运行出错"},
      {0, false, "服务器运行出错", "服务器运行出错"},
      {-1, false, "服务器运行出错", "服务器运行出错"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(composeReply(c.code).buySilver, c.buySilver) << c.code;
    EXPECT_STREQ(composeReply(c.code).text, c.compose) << c.code;
    EXPECT_EQ(decomposeReply(c.code).buySilver, c.buySilver) << c.code;
    EXPECT_STREQ(decomposeReply(c.code).text, c.decompose) << c.code;
  }
}

TEST(ChipRulesTest, SetsAndPositions) {
  EXPECT_EQ(goodsIdOf(0, 0), 1);
  EXPECT_EQ(goodsIdOf(5, 4), 30);
  for (int id = 1; id <= 30; ++id) EXPECT_EQ(goodsIdOf(setOf(id), positionOf(id)), id);
  EXPECT_EQ(setOf(7), 1);
  EXPECT_EQ(positionOf(7), 1);
  EXPECT_FALSE(isMaterial(0));
  EXPECT_FALSE(isMaterial(31));
  EXPECT_STREQ(setTitle(5), "虎符将印");
  EXPECT_STREQ(setUse(0), "卡牌二星进化三星道具");
  EXPECT_STREQ(setTitle(6), "");
}

TEST(ChipRulesTest, CompleteSetsAreTheSmallestCount) {
  UserGoodsData goods;
  const int counts[] = {3, 5, 2, 7, 4};
  for (int p = 0; p < 5; ++p) {
    UserGood g;
    g.nGoodsID = goodsIdOf(1, p);
    g.nCount = counts[p];
    goods.addUserGoods(g);
  }
  EXPECT_EQ(completeSets(&goods, 1), 2);
  EXPECT_EQ(completeSets(&goods, 0), 0);  // none owned
  EXPECT_EQ(completeSets(nullptr, 1), 0);
  goods.getUserGoodsById(goodsIdOf(1, 3))->nCount = 0;
  EXPECT_EQ(completeSets(&goods, 1), 0);
  goods.clear();
  UserGood partial;
  partial.nGoodsID = 6;
  partial.nCount = 9;
  goods.addUserGoods(partial);
  EXPECT_EQ(completeSets(&goods, 1), 0);  // four of the five not owned
}

TEST(ChipRulesTest, SaleChoiceStaysInsideItsCountsAndTheSellableIds) {
  SaleChoice choice(31);  // the goods table ends with the ascension pill
  EXPECT_TRUE(choice.empty());
  EXPECT_TRUE(choice.step(3, 1, 2));
  EXPECT_TRUE(choice.step(3, 1, 2));
  EXPECT_FALSE(choice.step(3, 1, 2));  // plus stops at the owned count
  EXPECT_EQ(choice.count(3), 2);
  EXPECT_TRUE(choice.step(3, -1, 2));
  EXPECT_TRUE(choice.step(3, -1, 2));
  EXPECT_FALSE(choice.step(3, -1, 2));  // minus stops at 0
  EXPECT_EQ(choice.count(3), 0);
  for (int id : {0, 31, 32, -1, 1000}) {
    EXPECT_FALSE(choice.step(id, 1, 5)) << id;
    EXPECT_EQ(choice.count(id), 0) << id;
  }
  EXPECT_TRUE(choice.step(30, 1, 1));
  const std::vector<int32_t> request = choice.request();
  ASSERT_EQ(request.size(), 31u);  // ids 0 to 30, as the sale request reads them
  EXPECT_EQ(request[30], 1);
  choice.clear();
  EXPECT_TRUE(choice.empty());
  EXPECT_EQ(SaleChoice(0).request().size(), 31u);  // never smaller than the materials
}

// --- with the tables ------------------------------------------------------------------

using ChipTablesTest = ChipWorld;

TEST_F(ChipTablesTest, DecomposeCandidatesLeaveOutTheLineUpCarriedWeaponsAndZeroValues) {
  addCard(1, 1001);
  addCard(2, 1001);
  addCard(3, 1001);
  g->ownCardData->getUserCardById(1)->cbStarLevel = 20;
  g->ownCardData->getUserCardById(2)->cbStarLevel = 20;
  g->ownCardData->getUserCardById(3)->cbStarLevel = 30;  // no decompose row
  setSlots({2, -1, -1, -1, -1, -1});
  EXPECT_EQ(cardCandidates(g->ownCardData, g->battleCardId), std::vector<int>{1});
  EXPECT_EQ(CardDecomposeCell::cardValue(20, 0), 3);
  EXPECT_EQ(CardDecomposeCell::cardValue(30, 0), 0);

  addWeapon(11, 101);  // star 1: 2
  addWeapon(12, 201);  // star 2: no row
  addWeapon(13, 401);  // star 4: 6, carried
  addWeapon(14, 401);
  addCard(4, 1002, 13);
  EXPECT_EQ(weaponCandidates(g->ownWeaponData, g->ownCardData), (std::vector<int>{11, 14}));
  EXPECT_EQ(weaponValue(401), 6);
  EXPECT_EQ(weaponValue(999), 0);
  EXPECT_TRUE(cardCandidates(nullptr, nullptr).empty());
  EXPECT_TRUE(weaponCandidates(nullptr, nullptr).empty());
}

TEST_F(ChipTablesTest, DropChaptersHighestFirstOnlyOwnedAndKnown) {
  EXPECT_TRUE(dropChapters(1, nullptr).empty());
  addChapter(5);
  EXPECT_EQ(dropChapterCount(1, g->gameCopyData), 1);  // only the chapters the player has
  addChapter(3);
  addChapter(9);  // the player has it, the chapter table does not
  EXPECT_EQ(dropChapters(1, g->gameCopyData), (std::vector<int>{5, 3}));
  EXPECT_EQ(dropChapterCount(1, g->gameCopyData), 2);
  EXPECT_EQ(dropChapterCount(2, g->gameCopyData), 0);
  EXPECT_EQ(dropChapterCount(30, g->gameCopyData), 0);  // no drop row
}

TEST_F(ChipTablesTest, DropStagesInTableOrderThatThePlayerAndTheSceneTableHave) {
  addChapter(5, {502, 509});  // 501 not reached; 509 not in the scene table
  std::vector<DropStage> stages = dropStages(1, 5, g->gameCopyData);
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0].sceneId, 502);
  EXPECT_EQ(stages[0].rate, 2500);
  addChapter(7, {701});
  EXPECT_TRUE(dropStages(1, 7, g->gameCopyData).empty());  // not a drop chapter of goods 1
  EXPECT_TRUE(dropStages(1, 3, g->gameCopyData).empty());  // not the player's
  EXPECT_EQ(dropRateText(1234), "掉落概率:12.34%");
  EXPECT_EQ(dropRateText(5), "掉落概率:0.05%");
}

}  // namespace
}  // namespace itemstest
