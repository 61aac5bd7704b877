// The battle records: the owner kept in the player state from the record
// that opens the list, the two command pairs by source, the rows, the
// replay into the fight scene and the rebuilt panels that list the same
// owner again, and the back button's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArenaWorld.h"
#include "control/BtnBattleInfo.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "core/ArenaRecords.h"
#include "hub/InGameScene.h"
#include "net/commands/CrossArenaCommands.h"
#include "social/BattleInfoListLayer.h"
#include "support/ServerRecordBytes.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/testing/NodeQuery.h"

namespace arenatest {
namespace {

using trestle::NodeQuery;

constexpr int kOwner = 3003;

RankInfo* ownerRecord(int user = kOwner) {
  auto* r = new RankInfo;
  r->nUserID = user;
  return r;
}

class BattleInfoListLayerTest : public ArenaWorld {
 protected:
  BattleInfoListLayer* records() const { return panelAs<BattleInfoListLayer>(PanelId::BattleInfoListLayer); }
  void openFrom(int source, int user = kOwner) {
    show(PanelId::BattleInfoListLayer, source, reinterpret_cast<intptr_t>(ownerRecord(user)));
  }
  BtnBattleInfo* row(size_t i) const {
    std::vector<trestle::Node*> rows = rowsOf(records()->table());
    return i < rows.size() ? dynamic_cast<BtnBattleInfo*>(rows[i]) : nullptr;
  }
};

struct SourceCase {
  const char* what;
  int source;
  int listCommand;    // asked on entry
  int replyCommand;   // the list reply
  int replayCommand;  // asked by the replay button
  int detailReply;    // the replay's battle record
  int fightMode;
};

class RecordSources : public BattleInfoListLayerTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(RecordSources, ListReplayAndTheRebuiltPanelsListTheKeptOwnerAgain) {
  const SourceCase& c = GetParam();
  openFrom(c.source);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(c.listCommand).i32(kOwner)});
  Fought a;
  a.id = 71;
  a.user = 4004;
  Fought b;
  b.id = 72;
  b.won = 0;
  // A list of the other kind is not the one asked for: nothing shows.
  ASSERT_TRUE(deliver(recordList(c.replyCommand == 160011 ? 160017 : 160011, {a, b})));
  EXPECT_EQ(records()->table(), nullptr);
  EXPECT_EQ(records()->shownList(), nullptr);
  ASSERT_TRUE(deliver(recordList(c.replyCommand, {a, b})));
  ASSERT_NE(records()->table(), nullptr);
  ASSERT_NE(row(1), nullptr);
  EXPECT_EQ(row(0)->ranking(), g->battleListPage);

  tap(row(0)->replayButton());
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(c.replayCommand).i32(4004).i32(71)});
  ASSERT_TRUE(deliver(PayloadWriter(c.detailReply).raw(testsupport::battleRecord())));
  EXPECT_EQ(fights.openCount, 1);
  EXPECT_EQ(fights.lastMapId, FightScreens::kArenaMap);
  EXPECT_EQ(g->fightMode, c.fightMode);

  // The fight's end builds every panel anew and shows the records without a record.
  buildPanels(PanelId::BattleInfoListLayer);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(c.listCommand).i32(kOwner)});
  EXPECT_EQ(records()->source(), c.source);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, RecordSources,
    ::testing::Values(SourceCase{"rivals", PanelId::AthleticsListView, 160010, 160011, 160012, 160013, 5},
                      SourceCase{"ranking", PanelId::RankingListView, 160010, 160011, 160012, 160013, 5},
                      SourceCase{"crossRank", PanelId::CrossRank, 160016, 160017, 160018, 160019, 4},
                      SourceCase{"crossRival", PanelId::CrossRival, 160016, 160017, 160018, 160019, 4}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.what); });

TEST_F(BattleInfoListLayerTest, TheHubSceneBuiltAfterAReplayShowsTheRecordsOfTheKeptOwner) {
  openFrom(PanelId::RankingListView);
  sent();
  ASSERT_TRUE(deliver(PayloadWriter(160013).raw(testsupport::battleRecord())));
  ASSERT_EQ(fights.openCount, 1);
  // What the fight's end does for modes 4 and 5: the game's own panels
  // anew, on the records panel, without a record.
  InGameScene::openAt(PanelId::BattleInfoListLayer);
  frames.step();
  frames.advance(1);
  EXPECT_EQ(currentPanelId(), PanelId::BattleInfoListLayer);
  // The new scene asks its own things as well (its bars' state).
  const std::vector<Bytes> asked = sent();
  const Bytes list = PayloadWriter(160010).i32(kOwner);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), list), 1);
  ASSERT_TRUE(deliver(recordList(160011, {Fought()})));
  auto* rebuilt = dynamic_cast<BattleInfoListLayer*>(currentPanel());
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->recordCount(), 1);
  tap(rebuilt->headMenu()->getItemByTag(0));
  EXPECT_EQ(currentPanelId(), PanelId::AthleticsListView);
  sent();
}

TEST_F(BattleInfoListLayerTest, BackLeadsToTheSourceAndBothArenaSourcesToTheRivals) {
  const struct {
    int source;
    int back;
  } cases[] = {{PanelId::AthleticsListView, PanelId::AthleticsListView},
               {PanelId::RankingListView, PanelId::AthleticsListView},
               {PanelId::CrossRank, PanelId::CrossRank},
               {PanelId::CrossRival, PanelId::CrossRival}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    openFrom(c.source);
    // Back from a list the replay rebuilt still knows its source.
    buildPanels(PanelId::BattleInfoListLayer);
    sent();
    tap(records()->headMenu()->getItemByTag(0));
    EXPECT_EQ(current(), c.back);
    sent();
  }
}

TEST_F(BattleInfoListLayerTest, ANewOwnerReplacesTheKeptOneAndOtherRecordsKeepIt) {
  openFrom(PanelId::RankingListView, 5005);
  sent();
  show(PanelId::AthleticsListView);
  sent();
  openFrom(PanelId::CrossRival, 6006);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(160016).i32(6006)});
  EXPECT_EQ(g->battleListPage->nUserID.get(), 6006);
  show(PanelId::AthleticsListView);
  sent();
  // A record from a panel that names no owner is freed; the kept one stays.
  show(PanelId::BattleInfoListLayer, PanelId::MainPageLayer, 0);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(160016).i32(6006)});
  EXPECT_EQ(records()->source(), PanelId::CrossRival);
}

TEST_F(BattleInfoListLayerTest, WithoutAnOwnerNothingIsAskedAndBackLeadsToTheActivities) {
  show(PanelId::BattleInfoListLayer);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(records()->table(), nullptr);
  tap(records()->headMenu()->getItemByTag(0));
  EXPECT_EQ(current(), PanelId::ListVisitLayer);
}

TEST_F(BattleInfoListLayerTest, AnEmptyListShowsTheHeaderOnlyAndRowsReadTheirFieldsWithinBounds) {
  openFrom(PanelId::AthleticsListView);
  sent();
  ASSERT_TRUE(deliver(recordList(160011, {})));
  EXPECT_EQ(records()->table(), nullptr);

  // A date filling its 20 bytes, the card id right after it; a name
  // filling its 28 bytes in GBK.
  Fought full;
  full.date = Bytes(20, '9');
  Bytes record = foughtRow(full);
  const Bytes name = testsupport::fullGbkName();
  std::copy(name.begin(), name.end(), record.begin() + 37);
  ASSERT_TRUE(deliver(PayloadWriter(160011).raw(record)));
  ASSERT_NE(row(0), nullptr);
  EXPECT_NE(NodeQuery::findText(row(0), "对战日期:" + std::string(20, '9')), nullptr);
  EXPECT_NE(NodeQuery::findText(row(0), testsupport::fullNameAsUtf8()), nullptr);
  EXPECT_EQ(row(0)->record()->nCardID.get(), kCard);
  EXPECT_EQ(row(0)->record()->nNameColor1.get(), 0x00FFFFFF);
}

}  // namespace
}  // namespace arenatest
