// The evolution materials (26) and the goods selling (32) through the
// headless world: the way to the drop panel, the minus and plus bounds, the
// sale request on the wire, goods the request does not carry, the sale
// reply and the goods push.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChipWorld.h"
#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "core/UserGoodsData.h"
#include "items/CardChipCell.h"
#include "items/CardEvolveChipLayer.h"
#include "items/ChipResource.h"
#include "items/SellCardEvolveChip.h"
#include "items/SellGoodCell.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace itemstest {
namespace {

using trestle::NodeQuery;

// Fixture for panels 26 and 32. The accessors and box() search at each call, so a test that caches
// a cell or box has to fetch it again once a reply or push may have replaced it.
class MaterialsTest : public ChipWorld {
 protected:
  CardEvolveChipLayer* materials() const { return panel<CardEvolveChipLayer>(PanelId::CardEvolveChipLayer); }
  SellCardEvolveChip* selling() const { return panel<SellCardEvolveChip>(PanelId::SellCardEvolveChip); }
  // Gives null for a missing table, an index past the end or a cell of another class, so a test
  // asserts on the result before it reads from the cell.
  template <class Row>
  Row* row(PageTableView* table, unsigned i) const {
    trestle::RefArray* rows = table ? table->rows() : nullptr;
    return rows && i < rows->count() ? dynamic_cast<Row*>(rows->at(i)) : nullptr;
  }
  // One frame runs after each tap, so three taps count as three presses. The assertion leaves only
  // this helper; the calling test goes on after a null node.
  void tap(const trestle::Node* node, int times = 1) {
    ASSERT_NE(node, nullptr);
    for (int i = 0; i < times; ++i) {
      touch.tapNode(node);
      frames.step();
    }
  }
  MessageBoxLayer* box() const { return NodeQuery::find<MessageBoxLayer>(scene); }
};

TEST_F(MaterialsTest, AMaterialOpensItsDropsOnlyWithAnUnlockedDropChapter) {
  // Goods 6 to 10 get these counts and fill the second row: icon p of row s stands for good 5 * s
  // + p + 1. Icon 3 of row 1 is therefore good 9, with count 7, and icon 0 of row 0 is good 1.
  const int counts[] = {3, 5, 2, 7, 4};
  for (int p = 0; p < 5; ++p) addGoods(6 + p, counts[p]);
  open(PanelId::CardEvolveChipLayer);
  ASSERT_NE(materials()->table(), nullptr);
  ASSERT_EQ(materials()->table()->rows()->count(), 6u);
  CardChipCell* set1 = row<CardChipCell>(materials()->table(), 1);
  ASSERT_NE(set1, nullptr);
  EXPECT_NE(NodeQuery::findText(set1, "甲士套装"), nullptr);
  EXPECT_NE(NodeQuery::findText(set1->icons()[3], "7"), nullptr);

  CardChipCell* set0 = row<CardChipCell>(materials()->table(), 0);
  tap(set0->icons()[0]);
  ASSERT_NE(box(), nullptr);
  EXPECT_STREQ(box()->text(), CardEvolveChipLayer::kNotUnlockedText);
  EXPECT_EQ(box()->menuClass(), LMMESSAGEMENU_NONE);
  EXPECT_EQ(showing(), PanelId::CardEvolveChipLayer);
  // Two seconds let the first box go, so that the later tap on the same icon meets the panel and
  // not the box.
  frames.advance(2);  // the box closes itself

  addChapter(9);  // a drop chapter the chapter table lacks counts for nothing
  EXPECT_EQ(CardEvolveChipLayer::getCopyList(1), 0);
  addChapter(5, {501});
  EXPECT_EQ(CardEvolveChipLayer::getCopyList(1), 1);
  player();
  tap(set0->icons()[0]);
  ASSERT_EQ(showing(), PanelId::ChipResource);
  auto* source = panel<ChipResource>(PanelId::ChipResource);
  EXPECT_EQ(source->goodsId(), 1);
  EXPECT_EQ(source->fromId(), PanelId::CardEvolveChipLayer);

  open(PanelId::CardEvolveChipLayer);
  // The handler is called directly with the tag, so this step checks where the tag leads and not
  // whether the button can be touched.
  materials()->menuCallBack(nullptr, menuTagArg(CardEvolveChipLayer::kSellTag));
  frames.step();
  EXPECT_EQ(showing(), PanelId::SellCardEvolveChip);
}

TEST_F(MaterialsTest, SellingChoosesWithinTheOwnedCountsAndSendsThePairsInIdOrder) {
  addGoods(30, 1);
  addGoods(3, 2);
  addGoods(31, 4);  // the ascension pill: not on sale
  open(PanelId::SellCardEvolveChip);
  // Rows stand in the order the goods were added (30, 3, 31), which differs from id order. That
  // makes the id order of the request below a real check.
  SellGoodCell* thirty = row<SellGoodCell>(selling()->table(), 0);
  SellGoodCell* three = row<SellGoodCell>(selling()->table(), 1);
  SellGoodCell* pill = row<SellGoodCell>(selling()->table(), 2);
  ASSERT_NE(three, nullptr);
  ASSERT_NE(pill, nullptr);

  selling()->menuCallBack(nullptr, menuTagArg(SellCardEvolveChip::kSellTag));
  EXPECT_TRUE(sent().empty());  // nothing chosen

  tap(three->minusButton());  // minus at 0 changes nothing
  EXPECT_EQ(selling()->total(), 0);
  // The third tap finds both owned pieces chosen and changes nothing: 2 * 30 = 60.
  tap(three->plusButton(), 3);  // stops at the 2 owned
  EXPECT_EQ(three->chosen(), 2);
  EXPECT_EQ(selling()->choice().count(3), 2);
  EXPECT_EQ(selling()->total(), 60);
  tap(three->minusButton());
  tap(thirty->plusButton());
  // One piece of good 3 at 30 and one of good 30 at 300 remain chosen.
  EXPECT_EQ(selling()->total(), 30 + 300);
  EXPECT_EQ(selling()->totalLabel()->string(), "330");

  EXPECT_FALSE(pill->hasButtons());
  tap(pill);
  EXPECT_EQ(selling()->choice().count(31), 0);
  EXPECT_EQ(selling()->total(), 330);

  selling()->menuCallBack(nullptr, menuTagArg(SellCardEvolveChip::kSellTag));
  // The body is a run of id and count pairs, the lower id first although good 30 has the upper
  // row: 3, 1, 30, 1. The pill is absent.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20044).i32(3).i32(1).i32(30).i32(1)});

  // A refusal keeps the choice; a sale clears it.
  ASSERT_TRUE(deliver(PayloadWriter(20045).u8(12)));
  frames.step();
  ASSERT_NE(box(), nullptr);
  EXPECT_STREQ(box()->text(), "物品数量不够 ");
  EXPECT_EQ(selling()->total(), 330);
  // The refusal's box has to close first; otherwise box() could still find it when the success
  // text is checked.
  frames.advance(2);
  ASSERT_TRUE(deliver(PayloadWriter(20045).u8(1)));
  frames.step();
  EXPECT_STREQ(box()->text(), "操作成功");
  EXPECT_EQ(selling()->total(), 0);
  EXPECT_TRUE(selling()->choice().empty());
  EXPECT_EQ(selling()->totalLabel()->string(), "0");
  frames.advance(2);

  // The goods push: rows rebuilt with nothing chosen; no goods left, no table.
  tap(row<SellGoodCell>(selling()->table(), 1)->plusButton());
  // The push carries one good while the screen shows three rows, so a single row afterwards proves
  // a rebuild from the pushed list. The piece chosen just before is dropped with the old rows.
  ASSERT_TRUE(deliver(PayloadWriter(20035).i32(0).i32(3).i32(1)));
  frames.step();
  ASSERT_NE(selling()->table(), nullptr);
  EXPECT_EQ(selling()->total(), 0);
  EXPECT_EQ(selling()->table()->rows()->count(), 1u);
  // A push without entries empties the goods. The panel then has no table at all, so callers of
  // table() must expect null.
  ASSERT_TRUE(deliver(PayloadWriter(20035)));
  frames.step();
  EXPECT_EQ(selling()->table(), nullptr);
  selling()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(showing(), PanelId::CardEvolveChipLayer);
}

}  // namespace
}  // namespace itemstest
