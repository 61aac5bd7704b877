// The battle replies: starting or continuing a fight (40009), its fight
// mode, chapter kind and map, the drops of the end of a fight (40011) and
// of a sweep (40027), and revives (40013).
#include <gtest/gtest.h>

#include <ostream>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "support/BattleRecordBytes.h"
#include "../HubPanels.h"
#include "core/AttackResult.h"
#include "core/GameActivityInfo.h"
#include "core/LMMemData.h"
#include "net/protocol/AnalyPackange.h"
#include "net/commands/OpeningBattle.h"
#include "trestle/testing/CaseName.h"

namespace {

using hubtest::HubTest;
using testsupport::Bytes;
using testsupport::PayloadWriter;

// Lays out a 40009 payload: the record, then nine bytes with chapter id, kind and activity scene
// id. The record has no length in front of it, so the handler finds the chapter id only by reading
// the record to its end.
Bytes startBattle(const Bytes& record, int chapter, int kind, int activityScene) {
  return PayloadWriter(40009).raw(record).i32(chapter).u8(kind).i32(activityScene);
}

class BattleCommandsTest : public HubTest {
 protected:
  // Copy.xml has to be registered before setFBMap() runs, because the chapter-to-map table is
  // built from it. The tests rely on chapter 101 having map 5 and chapter 102 map 6.
  void SetUp() override {
    HubTest::SetUp();
    assets().file(
        "data/Copy.xml",
        "<copies><c id='101'><n>a</n><m>5</m><l>1</l></c><c id='102'><n>b</n><m>6</m><l>8</l></c></copies>");
    LMMemData::GetInstance()->setFBMap();
  }

  // Installs a new activity holder with this single chapter in it. The chapter is filled in before
  // it is moved, since the local pointer is empty afterwards.
  void cacheActivity(int chapterId, int mapId) {
    g->gameActivityCopy = new GameActivityCopy();
    auto chapter = std::make_unique<GameActivitySceneInfo>();
    chapter->taskCopyInfo()->nCopyID = chapterId;
    chapter->taskCopyInfo()->nMapID = mapId;
    g->gameActivityCopy->addTaskCopyInfo(std::move(chapter));
  }

  // Lists the drop types in their stored order, which the tests compare as well. A reply must have
  // set attackResult first, as it is read without a null check.
  std::vector<int> dropTypes() const {
    std::vector<int> types;
    for (const DropItem& d : g->attackResult->dropItems) types.push_back(d.nType);
    return types;
  }
};

// One value of the kind byte with what it should leave behind. Kinds 1, 3 and 5 give fight mode 0,
// and the others here give 1. Kinds 1, 2, 3 and 5 are stored as the chapter kind, while 0 and 4
// leave it alone.
struct KindCase {
  const char* name;
  int kind;
  int fightMode;
  int copyType;  // 77: left as it was
};
// Listed by its name (gtest would print the raw bytes, pointers included).
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

const KindCase kKinds[] = {
    {"Ordinary", 1, 0, 1}, {"Activity", 2, 1, 2}, {"Elite", 3, 0, 3},
    {"Kind4", 4, 1, 77},   {"Hell", 5, 0, 5},     {"Kind0", 0, 1, 77},
};

class FightKindTest : public BattleCommandsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FightKindTest, KindGivesFightModeAndChapterKind) {
  const KindCase& c = GetParam();
  // Neither 77 nor 9 is a value the handler is expected to write, so an untouched chapter kind
  // stays visible and a fight mode of 0 or 1 proves that it was set.
  g->copyType = 77;
  g->fightMode = 9;
  // This test caches no activity, so kind 2 also finds map 6 for chapter 102 in Copy.xml.
  ASSERT_TRUE(deliver(startBattle(battletest::smallRecord(), 102, c.kind, 0)));
  EXPECT_EQ(fights.openCount, 1);
  EXPECT_EQ(fights.lastMapId, 6);
  EXPECT_EQ(g->fightMode, c.fightMode);
  EXPECT_EQ(g->copyType, c.copyType);
}

// Names each case after its KindCase instead of gtest's default index, so a failure says which
// kind broke.
INSTANTIATE_TEST_SUITE_P(Kinds, FightKindTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           return trestle::caseName(info.param.name);
                         });

// Chapter id 0 stands for no chapter and falls back to the first one in Copy.xml, 101 with map 5.
TEST_F(BattleCommandsTest, ChapterZeroUsesTheFirstChaptersMap) {
  const Bytes record = battletest::smallRecord();
  ASSERT_TRUE(deliver(startBattle(record, 0, 1, 0)));
  ASSERT_EQ(fights.openCount, 1);
  EXPECT_EQ(fights.lastMapId, 5);
  EXPECT_EQ(battletest::wireOf(*fights.lastRecord), record);  // the scene gets the record as sent
}

// Chapter 9001 is not in Copy.xml, so map 14 can only come from the cached activity. The chapter
// and scene ids are kept in saveCopyVaule for later use.
TEST_F(BattleCommandsTest, ActivityChapterMapAndStageAreRemembered) {
  cacheActivity(9001, 14);
  ASSERT_TRUE(deliver(startBattle(battletest::smallRecord(), 9001, 2, 900103)));
  EXPECT_EQ(fights.lastMapId, 14);
  EXPECT_EQ(g->saveCopyVaule.nCopyID, 9001);
  EXPECT_EQ(g->saveCopyVaule.nSceneID, 900103);
}

// Chapter 4242 is in neither source. The fight's map stays at its default, and an ordinary fight
// leaves saveCopyVaule empty even though the reply carries scene id 7.
TEST_F(BattleCommandsTest, UnknownChapterKeepsTheScenesOwnMap) {
  ASSERT_TRUE(deliver(startBattle(battletest::smallRecord(), 4242, 1, 7)));
  EXPECT_EQ(fights.lastMapId, FightScreens::kDefaultMap);
  EXPECT_EQ(g->saveCopyVaule.nCopyID, 0);
}

// A later wave is put into the existing scene when a fight is running and its layer is waiting.
// The new record must be set before the map starts to move, so the order of the two calls is
// checked. The layer lives on this test's stack and fights only points to it.
TEST_F(BattleCommandsTest, LaterWaveContinuesAWaitingFightInPlace) {
  hubtest::FakeFightLayer layer;
  fights.fightLayer = &layer;
  isFight = true;
  ASSERT_TRUE(deliver(startBattle(battletest::smallRecord(2, 3), 101, 1, 0)));
  EXPECT_EQ(fights.openCount, 0);
  EXPECT_EQ(layer.calls, (std::vector<std::string>{"setFightData", "mapMoveStart"}));

  layer.calls.clear();
  layer.waiting = false;  // the fight is not waiting: the reply is ignored
  ASSERT_TRUE(deliver(startBattle(battletest::smallRecord(3, 3), 101, 1, 0)));
  EXPECT_EQ(fights.openCount, 0);
  EXPECT_TRUE(layer.calls.empty());

  // The first wave always makes a new fight scene, running fight or not.
  ASSERT_TRUE(deliver(startBattle(battletest::smallRecord(1, 3), 101, 1, 0)));
  EXPECT_EQ(fights.openCount, 1);
  EXPECT_TRUE(layer.calls.empty());
}

// Wave 2 of 3 arrives while isFight is not set, so there is nothing to continue and a new scene
// opens.
TEST_F(BattleCommandsTest, LaterWaveWithoutAFightMakesOne) {
  ASSERT_TRUE(deliver(startBattle(battletest::smallRecord(2, 3), 101, 1, 0)));
  EXPECT_EQ(fights.openCount, 1);
}

// Three broken replies: a target code of 200, which means side 2, a missing activity scene id, and
// a record one byte short. Each is accepted by the dispatcher but opens no fight, and fightMode
// stays 9 because the state is not written until the whole payload has been read.
TEST_F(BattleCommandsTest, RecordThatDoesNotCheckOutIsNotPlayed) {
  g->fightMode = 9;
  // A target on side 2.
  const Bytes bad =
      battletest::record({battletest::card(1, 1, 1)},
                         {battletest::round({battletest::action(0, {battletest::target(200, -1)})})});
  ASSERT_TRUE(deliver(startBattle(bad, 101, 1, 0)));
  const Bytes good = battletest::smallRecord();
  ASSERT_TRUE(deliver(PayloadWriter(40009).raw(good).i32(101).u8(1)));  // without the activity scene id
  ASSERT_TRUE(deliver(PayloadWriter(40009).raw(Bytes(good.begin(), good.end() - 1))));
  EXPECT_EQ(fights.openCount, 0);
  EXPECT_EQ(g->fightMode, 9);
}

TEST_F(BattleCommandsTest, OpeningBattleOpensTheFirstChaptersFight) {
  // The caller owns the response, so the unique_ptr frees it after the dispatch.
  std::unique_ptr<CCTcpResponse> response(makeOpeningBattleResponse());
  ASSERT_NE(response, nullptr);
  // A mode other than 0, so the check below proves that the opening battle resets it.
  g->fightMode = 3;
  ASSERT_TRUE(index().dispatch(*response));
  ASSERT_EQ(fights.openCount, 1);
  EXPECT_EQ(fights.lastMapId, 5);
  EXPECT_EQ(g->fightMode, 0);
  EXPECT_EQ(g->copyType, 1);
  EXPECT_EQ(fights.lastRecord->GetCurrentWave(), 1);
  EXPECT_EQ(fights.lastRecord->GetMaxWave(), 3);
  EXPECT_EQ(fights.lastRecord->cbCardCount, 7);
}

// The pump's entry point, through the game's whole command index.
TEST_F(BattleCommandsTest, DealFightInfoPlaysTheOpeningBattle) {
  AnalyPackange::getInstance()->dealFightInfo();
  // Ends the singleton that the call above used, so it does not outlive this test. The checks
  // below need only the fakes and the player state.
  AnalyPackange::destroyInstance();
  EXPECT_EQ(fights.openCount, 1);
  EXPECT_EQ(fights.lastMapId, 5);
  EXPECT_EQ(g->fightMode, 0);
}

// The header is 29 bytes: the result, 17 bytes up to the scene id, the drop count and 10 more.
// Drops of 13 bytes each follow, then the gold amount. Gold is not a drop on the wire. The client
// appends it as a last entry with id -1 and reserved byte 0xFF.
TEST_F(BattleCommandsTest, EndOfFightDrops) {
  PayloadWriter none(40011);
  none.u8(1).i32(0).i32(320).u8(1).i32(101).i32(10103).u8(0).i32(0).u16(6).i32(50).i32(880);
  ASSERT_TRUE(deliver(none));
  ASSERT_NE(g->attackResult, nullptr);
  EXPECT_EQ(g->attackResult->battleResult.nExp, 320);
  EXPECT_EQ(g->attackResult->battleResult.nSceneID, 10103);
  ASSERT_EQ(g->attackResult->dropItems.size(), 1u);  // only the client's gold entry
  const DropItem& gold = g->attackResult->dropItems[0];
  EXPECT_EQ(gold.nType, kGoldDrop);
  EXPECT_EQ(gold.nID, -1);
  EXPECT_EQ(gold.cbReserved, 0xFF);
  EXPECT_EQ(gold.nCount, 880);

  PayloadWriter two(40011);
  two.u8(1).zeros(17).u8(2).zeros(10);
  two.i32(1).i32(10101).u8(0).i32(1).i32(2).i32(5).u8(0).i32(3);
  two.i32(40);
  ASSERT_TRUE(deliver(two));
  // The server's drops keep their order and gold comes last. The single entry of the first reply
  // is gone, so each result starts a new list.
  EXPECT_EQ(dropTypes(), (std::vector<int>{1, 2, kGoldDrop}));
  EXPECT_EQ(g->attackResult->dropItems[1].nCount, 3);
  EXPECT_EQ(g->attackResult->dropItems[2].nCount, 40);
}

// The drop count is the server's: no more drops are read than the payload
// holds.
TEST_F(BattleCommandsTest, DropCountIsCappedByThePayload) {
  PayloadWriter w(40011);
  w.u8(1).zeros(17).u8(200).zeros(10);
  w.i32(4).i32(3001).u8(0).i32(1);
  w.i32(25);
  ASSERT_TRUE(deliver(w));
  // One whole drop fits; the 4 bytes after it are too few for another and
  // are the gold amount.
  EXPECT_EQ(dropTypes(), (std::vector<int>{4, kGoldDrop}));
  EXPECT_EQ(g->attackResult->dropItems[1].nCount, 25);
  EXPECT_FALSE(deliver(PayloadWriter(40011).u8(1).zeros(20)));  // shorter than the header
}

TEST_F(BattleCommandsTest, SweepDropsAndTheSwitchToTheResultPanel) {
  show(25);
  PayloadWriter w(40027);
  // A sweep puts its own result byte in front of the 29 bytes that 40011 uses as its header. After
  // the drops come two amounts, gold and then sweep tokens, and each becomes an entry of its own.
  w.u8(1).u8(1).zeros(17).u8(1).zeros(10);
  w.i32(3).i32(3005).u8(0).i32(2);
  w.i32(60).i32(7);
  ASSERT_TRUE(deliver(w));
  EXPECT_EQ(dropTypes(), (std::vector<int>{3, kGoldDrop, kSweepTokenDrop}));
  EXPECT_EQ(g->attackResult->dropItems[1].nCount, 60);
  EXPECT_EQ(g->attackResult->dropItems[2].nCount, 7);
  EXPECT_EQ(g->attackResult->dropItems[2].nID, -1);
  EXPECT_EQ(g->m_nFightID, INT_MAX);
  EXPECT_EQ(panels->getCurrentLayerId(), 29u);
  // The call is logged for panel 29, not 25, so the panel has to be switched before it is told to
  // show the drops.
  EXPECT_EQ(calls, (std::vector<std::string>{"29 createDropGoods"}));
}

// Four results have a toast of their own. The silent ones include 10, 13 and 19, which lie right
// beside them, so a range check in place of exact values would fail here. No refusal creates an
// attackResult.
TEST_F(BattleCommandsTest, SweepRefusalToasts) {
  show(25);
  const std::pair<int, const char*> kToasts[] = {
      {11, "当前体力值不足"},
      {12, "今日次数已用完"},
      {14, "等级不够"},
      {18, "该关卡还没有通关,不能使用清场令"},
  };
  std::vector<std::string> expected;
  for (const auto& [result, text] : kToasts) {
    ASSERT_TRUE(deliver(PayloadWriter(40027).u8(result)));
    expected.push_back(text);
  }
  for (int silent : {0, 2, 10, 13, 19, 255}) ASSERT_TRUE(deliver(PayloadWriter(40027).u8(silent)));
  EXPECT_EQ(toasts(), expected);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(g->attackResult, nullptr);
}

// Having a fight layer is not enough: the same reply does nothing until isFight is set. Then the
// result is shown before the hero is revived, and both calls receive the result 1.
TEST_F(BattleCommandsTest, ReviveReachesOnlyARunningFight) {
  hubtest::FakeFightLayer layer;
  fights.fightLayer = &layer;
  ASSERT_TRUE(deliver(PayloadWriter(40013).u8(1).i32(903)));
  EXPECT_TRUE(layer.calls.empty());
  isFight = true;
  ASSERT_TRUE(deliver(PayloadWriter(40013).u8(1).i32(903)));
  EXPECT_EQ(layer.calls, (std::vector<std::string>{"showMessageBox(1)", "reviveHero(1,903)"}));
}

}  // namespace
