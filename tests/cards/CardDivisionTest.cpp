// Card splitting (53): the candidates (no battle slot, a split row), the
// question's text, the request on confirm and nothing on cancel, paging at
// ten, the list rebuilt by the card list push, and both header buttons to
// the decomposing panel in its card mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthWorld.h"
#include "cards/CardDivision.h"
#include "cards/CardDivisionRules.h"
#include "control/CardDecomposeCell.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/BattleCardID.h"
#include "core/CardRecords.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "items/DeComposeChip.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/testing/NodeQuery.h"

namespace growthtest {
namespace {

class SplitTest : public GrowthWorld {
 protected:
  void SetUp() override {
    GrowthWorld::SetUp();
    // Star code 55 at upgrade 0 and 5, 60 at 0: count, level, -, gold.
    assets().file("data/CardSplit.xml",
                  "<?xml version=\"1.0\"?>\n<t><s a='55' b='0'><v>3</v><v>2</v><v>0</v><v>40</v></s>"
                  "<s a='55' b='5'><v>6</v><v>4</v><v>0</v><v>90</v></s>"
                  "<s a='60' b='0'><v>8</v><v>5</v><v>0</v><v>200</v></s></t>");
    assets().frames({"CardSplit.png", "CardDecomposeBtn.png", "cancelBtnStr.png"}, 100, 40);
    LMMemData::GetInstance()->setCardSplit();
  }
  CardDivision* split() const { return panel<CardDivision>(PanelId::CardDivision); }
  unsigned rowCount() const { return split()->table() ? split()->table()->rows()->count() : 0; }
  void tapRow(unsigned i) {
    ASSERT_NE(split()->table(), nullptr);
    ASSERT_LT(i, rowCount());
    touch.tapNode(static_cast<trestle::Node*>(split()->table()->rows()->at(i)));
    frames.step();
  }
  void press(int tag) {
    split()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
};

TEST_F(SplitTest, OnlyCardsOutOfTheBattleSlotsWithASplitRowAreListed) {
  addCard({1, 5501, 55});     // in the line-up
  addCard({2, 5502, 55});     // listed
  addCard({3, 5001, 50});     // no split row for 50
  addCard({4, 6001, 60});     // the assist slot
  addCard({5, 5501, 55, 5});  // listed
  addCard({6, 5501, 55, 3});  // no row for 55 at upgrade 3
  setSlots({1, -1, -1, -1, -1, 4});
  open(PanelId::CardDivision);
  EXPECT_EQ(split()->candidates(), (std::vector<int>{2, 5}));
  EXPECT_EQ(rowCount(), 2u);
  EXPECT_NE(dynamic_cast<CardDecomposeCell*>(split()->table()->rows()->at(0)), nullptr);

  delete g->battleCardId;  // before the battle slots arrive: six empty slots
  g->battleCardId = nullptr;
  EXPECT_EQ(carddivision::candidates(g->ownCardData, g->battleCardId), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_TRUE(carddivision::candidates(nullptr, nullptr).empty());
}

TEST_F(SplitTest, TheQuestionNamesYieldAndCostAndOnlyTheConfirmSends) {
  addCard({7, 5502, 55, 5});
  setSlots({});
  open(PanelId::CardDivision);
  sent();
  tapRow(0);
  EXPECT_EQ(split()->chosenCard(), 7);
  EXPECT_EQ(toastText(split()->toast()), "\n是否要折分 五星乙?\n可获得4级五星乙*6\n需要消耗元宝*90");
  touch.tapNode(split()->toast()->button(2));  // cancel
  frames.step();
  EXPECT_EQ(split()->toast(), nullptr);
  EXPECT_TRUE(sent().empty());

  tapRow(0);
  touch.tapNode(split()->toast()->button(1));
  frames.step();
  EXPECT_EQ(split()->toast(), nullptr);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20050).i32(7).bytes()});

  g->ownCardData->clearByID(7);
  pushCardList();  // the split card is gone
  EXPECT_TRUE(split()->candidates().empty());
  ASSERT_TRUE(deliver(PayloadWriter(20051).u8(1)));
}

TEST_F(SplitTest, TenCandidatesMakeOnePageElevenTwoAndAnEmptyListShowsTheHeaderAlone) {
  setSlots({});
  open(PanelId::CardDivision);
  EXPECT_EQ(split()->table(), nullptr);
  for (int i = 0; i < 10; ++i) addCard({100 + i, 5501, 55});
  open(PanelId::CardDivision);
  EXPECT_EQ(split()->table()->pageCount(), 1);
  EXPECT_EQ(rowCount(), 10u);
  addCard({110, 5501, 55});
  open(PanelId::CardDivision);
  EXPECT_EQ(split()->table()->pageCount(), 2);
  EXPECT_EQ(rowCount(), 10u);
  trestle::RefArray secondPage;
  split()->createCellForTable(&secondPage, 2);
  ASSERT_EQ(secondPage.count(), 1u);
  EXPECT_EQ(static_cast<trestle::Node*>(secondPage.at(0))->tag(), 110);
}

TEST_F(SplitTest, BothHeaderButtonsOpenTheDecomposingPanelInItsCardMode) {
  for (int tag : {0, 2}) {
    open(PanelId::DeComposeChip, PanelId::ComposeChip, 0);  // left in its weapon mode
    ASSERT_FALSE(panel<DeComposeChip>(PanelId::DeComposeChip)->cardMode());
    open(PanelId::CardDivision);
    press(tag);
    EXPECT_EQ(showing(), PanelId::DeComposeChip) << tag;
    EXPECT_TRUE(panel<DeComposeChip>(PanelId::DeComposeChip)->cardMode()) << tag;
  }
}

}  // namespace
}  // namespace growthtest
