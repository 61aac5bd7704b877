// Where a material drops (33) through the headless world: the records in
// and out, the chapter and stage lists with their requests, the hand-over
// to the helper choice, the back rules, the entry checks' prompts and
// their purchases on the wire, and stage replies that replace what a list
// shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChipWorld.h"
#include "battle/AssistFriendListView.h"
#include "cards/EvolveLayer.h"
#include "control/EvolveMaterialChoice.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/CapacityInfo.h"
#include "core/GameCopyData.h"
#include "core/UserInfoRecords.h"
#include "items/ChipResource.h"
#include "support/EditionSizes.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace itemstest {
namespace {

using trestle::NodeQuery;

class ChipResourceTest : public ChipWorld {
 protected:
  void SetUp() override {
    ChipWorld::SetUp();
    player();
    addChapter(3, {301});
    addChapter(5, {501, 502});
    addChapter(9, {901});
  }
  ChipResource* source() const { return panel<ChipResource>(PanelId::ChipResource); }
  AssistFriendListView* helperChoice() const {
    return panel<AssistFriendListView>(PanelId::AssistFriendListView);
  }
  trestle::Node* row(unsigned i) const {
    trestle::RefArray* rows = source()->table() ? source()->table()->rows() : nullptr;
    return rows && i < rows->count() ? dynamic_cast<trestle::Node*>(rows->at(i)) : nullptr;
  }
  void tapRow(unsigned i) {
    ASSERT_NE(row(i), nullptr) << i;
    touch.tapNode(row(i));
    frames.step();
  }
  void back() {
    source()->menuCallBack(nullptr, menuTagArg(0));
    frames.step();
  }
  // Opens the stages of chapter 5 (the first chapter row).
  void openChapter5() {
    open(PanelId::ChipResource, PanelId::CardEvolveChipLayer, 1);
    sent();
    tapRow(0);
    ASSERT_TRUE(source()->stageMode());
  }
  void press(int tag) {
    ToastLayer* prompt = source()->toast();
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(prompt->button(tag), nullptr) << tag;
    prompt->button(tag)->activate();
    frames.step();
  }
  bool says(const char* text) const {
    return source()->toast() && NodeQuery::findText(source()->toast(), text) != nullptr;
  }
  void dismiss() {
    if (ToastLayer* shown = source()->toast()) shown->closeToast(nullptr);
    frames.step();
  }
  void setPrices(int cardBag, int stamina) {
    if (!g->capacityInfo) g->capacityInfo = new CapacityInfo;
    g->capacityInfo->nValue[0] = cardBag;
    g->capacityInfo->nValue[3] = stamina;
  }
};

TEST_F(ChipResourceTest, ChaptersHighestFirstThenTheirStagesReversedWithRates) {
  open(PanelId::ChipResource, PanelId::CardEvolveChipLayer, 1);
  ASSERT_EQ(showing(), PanelId::ChipResource);
  EXPECT_EQ(source()->chapters(), (std::vector<int>{5, 3}));  // 9 is not in the chapter table
  EXPECT_EQ(source()->rowCount(), 2);
  EXPECT_EQ(sent(), (std::vector<Bytes>{PayloadWriter(40002).i32(5), PayloadWriter(40002).i32(3)}));
  ASSERT_NE(source()->frame(), nullptr);
  EXPECT_NE(NodeQuery::findText(row(0), "第五章"), nullptr);

  tapRow(0);
  EXPECT_TRUE(source()->stageMode());
  ASSERT_EQ(source()->stages().size(), 2u);  // 509 is not in the scene table
  EXPECT_EQ(source()->stages()[0].sceneId, 501);
  // Drawn from the end of the list.
  EXPECT_NE(NodeQuery::findText(row(0), "关502"), nullptr);
  EXPECT_NE(NodeQuery::findText(row(0), "掉落概率:25.00%"), nullptr);
  EXPECT_NE(NodeQuery::findText(row(1), "掉落概率:5.00%"), nullptr);
  EXPECT_TRUE(sent().empty());  // the chapters were asked for on entry

  back();  // stage mode goes back to the chapter list, not to the sender
  EXPECT_EQ(showing(), PanelId::ChipResource);
  EXPECT_FALSE(source()->stageMode());
  EXPECT_EQ(source()->rowCount(), 2);
  EXPECT_TRUE(sent().empty());  // asked already this visit, and the chapters have stages
  back();
  EXPECT_EQ(showing(), PanelId::CardEvolveChipLayer);
}

// The tries left stand 121 points from a stage row's right end and run
// about 20 points beyond it: on the edition's rows the list, as wide as
// the frame, still shows every text of a row whole.
TEST_F(ChipResourceTest, TheListShowsEveryTextOfAStageRowWhole) {
  testsupport::declareEditionSizes(assets());
  openChapter5();
  ASSERT_NE(source()->table(), nullptr);
  const trestle::TablePane* pane = NodeQuery::find<trestle::TablePane>(source()->table());
  ASSERT_NE(pane, nullptr);
  const trestle::Rect list = NodeQuery::worldRect(pane);  // clips the rows
  std::string cut;
  for (unsigned i = 0; i < 2; ++i) {
    ASSERT_NE(row(i), nullptr) << i;
    const trestle::Rect box = NodeQuery::worldRect(row(i));
    for (const trestle::TextLabel* label : NodeQuery::findAll<trestle::TextLabel>(row(i))) {
      if (dynamic_cast<const trestle::TextLabel*>(label->parent())) continue;  // its outline
      const trestle::Rect text = NodeQuery::worldRect(label);
      if (text.minX() < list.minX() || text.maxX() > list.maxX() || text.minY() < box.minY() ||
          text.maxY() > box.maxY())
        cut += " row " + std::to_string(i) + " \"" + label->string() + "\" x " +
               std::to_string(static_cast<int>(text.minX())) + ".." +
               std::to_string(static_cast<int>(text.maxX())) + ";";
    }
  }
  EXPECT_EQ(cut, "") << "the list shows x " << list.minX() << ".." << list.maxX();
}

TEST_F(ChipResourceTest, APassingStageGoesToTheHelperChoiceAsACampaignStage) {
  openChapter5();
  g->m_nFightID = 7;
  g->fightMode = 3;
  tapRow(1);  // the last row: scene 501
  ASSERT_EQ(showing(), PanelId::AssistFriendListView);
  ASSERT_NE(helperChoice(), nullptr);
  EXPECT_EQ(helperChoice()->returnPanel(), PanelId::ChipResource);  // the record {33, scene}
  EXPECT_EQ(helperChoice()->sceneId(), 501);
  EXPECT_EQ(g->m_nFightID, -1);
  EXPECT_EQ(g->fightMode, 0);
}

TEST_F(ChipResourceTest, FromTheEvolutionBackToItUntilAnotherSenderReplacesIt) {
  open(PanelId::ChipResource, PanelId::EvolveLayer,
       reinterpret_cast<intptr_t>(new EvolveMaterialChoice{77, 8}));  // freed by the panel (ASan)
  EXPECT_EQ(source()->goodsId(), 8);
  EXPECT_EQ(source()->cardItemId(), 77);
  back();
  ASSERT_EQ(showing(), PanelId::EvolveLayer);
  // The evolution panel took {33, card}: the card is its target again.
  EXPECT_EQ(panel<EvolveLayer>(PanelId::EvolveLayer)->target(), 77);

  open(PanelId::ChipResource, PanelId::AssistFriendListView, 0);
  EXPECT_EQ(source()->fromId(), PanelId::AssistFriendListView);
  EXPECT_EQ(source()->goodsId(), 8);  // kept
  back();
  EXPECT_EQ(showing(), PanelId::CardEvolveChipLayer);
}

TEST_F(ChipResourceTest, TheChecksPromptsAndTheirPurchases) {
  openChapter5();
  // Tries spent, stamina short as well: the tries refusal.
  g->gameCopyData->getGameCopyById(5)->getGameLevelByID(501)->record.nLeftTimes = 0;
  g->userData->nTired = 0;
  tapRow(1);
  EXPECT_TRUE(says("今日当前关卡次数已用完"));
  EXPECT_EQ(source()->table(), nullptr);  // removed by the tap
  EXPECT_EQ(showing(), PanelId::ChipResource);
  dismiss();

  // Stamina short, purchases left, no price record: 11002 and nothing shown.
  source()->menuCallBack(nullptr, menuTagArg(0));  // stage mode -> chapters
  frames.step();
  tapRow(0);
  g->userExtraInfo = new tagUserExtraInfo;
  g->userExtraInfo->nBuyTiredLeft = 2;
  sent();
  tapRow(0);  // scene 502
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11002)});
  EXPECT_EQ(source()->toast(), nullptr);

  // With prices: the buy offer, whose button buys stamina.
  back();
  tapRow(0);
  setPrices(80, 50);
  tapRow(0);
  EXPECT_TRUE(says("你的体力不足,现在花费50元宝即可在现有体力基础上再获得100体力。\n今天剩余购买次数 2"));
  press(1);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11004).u8(4).i32(0)});

  // A full card bag: the expansion by its middle button, then its purchase.
  g->userData->nTired = 50;
  g->userData->nMaxCard = 0;
  back();
  tapRow(0);
  tapRow(0);
  EXPECT_TRUE(says("卡牌背包已满(0/0),请整理背包后再来挑战!"));
  press(2);
  EXPECT_TRUE(says("是否花费80元宝购买5格卡牌背包上限？"));
  press(1);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11004).u8(1).i32(0)});

  // The purchase replies.
  ASSERT_TRUE(deliver(PayloadWriter(11005).u8(11)));
  frames.step();
  EXPECT_TRUE(says("你当前元宝不足,是否充值元宝?"));
  EXPECT_FALSE(source()->toast()->isClickRemove());
  press(1);
  EXPECT_EQ(showing(), PanelId::MaketLayer);
}

TEST_F(ChipResourceTest, AChapterAboveThePlayersLevelOrWithoutDropsIsRefused) {
  player().cbLevel = 10;
  addChapter(7, {701});
  open(PanelId::ChipResource, PanelId::CardEvolveChipLayer, 2);
  ASSERT_EQ(source()->chapters(), std::vector<int>{7});
  tapRow(0);
  EXPECT_TRUE(says("需要玩家等级到达40级开启！"));
  EXPECT_FALSE(source()->stageMode());

  // A material of a set whose drops the player has not unlocked.
  open(PanelId::ChipResource, PanelId::CardEvolveChipLayer, 30);
  EXPECT_EQ(source()->rowCount(), 0);
  EXPECT_EQ(source()->table(), nullptr);
  EXPECT_TRUE(says(ChipResource::kNotUnlockedText));
}

TEST_F(ChipResourceTest, AStageReplyWhileTheStagesShowLeavesNoDanglingRow) {
  openChapter5();
  // 40003 frees chapter 5's stages and brings 501 alone.
  ASSERT_TRUE(deliver(PayloadWriter(40003).i32(5).i32(501).u8(0).i32(3).u8(0)));
  frames.step();
  ASSERT_EQ(g->gameCopyData->getGameCopyById(5)->count(), 1);
  tapRow(0);  // the row of 502, gone: nothing happens
  EXPECT_EQ(showing(), PanelId::ChipResource);
  EXPECT_EQ(source()->toast(), nullptr);
  back();
  tapRow(0);
  ASSERT_EQ(source()->stages().size(), 1u);
  tapRow(0);
  EXPECT_EQ(showing(), PanelId::AssistFriendListView);
  ASSERT_NE(helperChoice(), nullptr);
  EXPECT_EQ(helperChoice()->sceneId(), 501);
}

TEST_F(ChipResourceTest, TappingAnotherMaterialOfTheSetChoosesIt) {
  open(PanelId::ChipResource, PanelId::CardEvolveChipLayer, 1);
  tapRow(0);
  ASSERT_TRUE(source()->stageMode());
  trestle::Node* frame = source()->frame();
  ASSERT_NE(frame, nullptr);
  const trestle::Point before = frame->position();
  touch.tapNode(source()->icons()[1]);
  frames.step();
  EXPECT_EQ(source()->goodsId(), 2);
  EXPECT_FALSE(source()->stageMode());
  EXPECT_NE(frame->position().x, before.x);
  EXPECT_EQ(source()->chapters(), std::vector<int>{});  // goods 2 drops in chapter 7 only
}

}  // namespace
}  // namespace itemstest
