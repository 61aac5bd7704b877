// The cross-server replies: which list each record reply fills, the replay
// modes, the winner's name bound and the season state.
#include <gtest/gtest.h>

#include <cstring>

#include "../SocialPanels.h"
#include "core/ArenaLists.h"
#include "net/commands/BattleInfo.h"

namespace {

using namespace socialtest;

// Delivers cross-server replies as raw payloads and checks the lists, the fight launcher and the
// panel calls they change in the shared player state. The panel to be told has to be showing
// before the reply is delivered, since the calls are logged against it. Records are built as
// structs and sent as their bytes, with names in GBK that the handlers turn into UTF-8. Here a
// name is copied only when it is not empty, as an empty vector may hand memcpy a null pointer, and
// at most to the field's size, so a full name leaves no closing 0.
RingBattleInfo record(int id, const Bytes& name1, const Bytes& name2) {
  RingBattleInfo r;
  r.nID = id;
  r.nUserID = 500 + id;
  if (!name1.empty()) std::memcpy(r.szName1, name1.data(), std::min(name1.size(), sizeof r.szName1));
  if (!name2.empty()) std::memcpy(r.szName2, name2.data(), std::min(name2.size(), sizeof r.szName2));
  r.nNameColor1 = 1;
  r.nNameColor2 = 2;
  return r;
}

class CrossArenaCommandsTest : public SocialTest {};

TEST_F(CrossArenaCommandsTest, RecordListsFollowTheirCommandIds) {
  show(BattleInfoListLayerReplies::kPanelId);
  // Both commands carry the same record type, so the command id alone picks the list. The panel
  // gets the number of rows and a flag: (1,1) for the common list of 160011, (2,0) for the list of
  // 160017.
  ASSERT_TRUE(deliver(PayloadWriter(160011).raw(bytesOf(record(1, fullGbkName(), {'b'})))));
  ASSERT_TRUE(deliver(
      PayloadWriter(160017).raw(bytesOf(record(2, {'c'}, fullGbkName()))).raw(bytesOf(record(3, {}, {})))));
  ASSERT_NE(g->commonRingBattleList, nullptr);
  ASSERT_NE(g->ringBattleList, nullptr);
  ASSERT_EQ(g->commonRingBattleList->rows.size(), 1u);
  ASSERT_EQ(g->ringBattleList->rows.size(), 2u);
  const RingBattleInfo& common = g->commonRingBattleList->rows[0];
  EXPECT_EQ(common.nID, 1);
  EXPECT_EQ(std::string(common.szName1), fullNameAsUtf8());
  EXPECT_EQ(std::string(common.szName2), "b");
  EXPECT_EQ(common.nNameColor1, 1);
  EXPECT_EQ(std::string(g->ringBattleList->rows[0].szName2), fullNameAsUtf8());
  EXPECT_EQ(g->ringBattleList->rows[0].nNameColor2, 2);
  EXPECT_EQ(calls, (Log{"57 setBattleInfoData(1,1)", "57 setBattleInfoData(2,0)"}));

  // A later reply replaces its own list only.
  ASSERT_TRUE(deliver(PayloadWriter(160011)));
  EXPECT_TRUE(g->commonRingBattleList->rows.empty());
  EXPECT_EQ(g->ringBattleList->rows.size(), 2u);
}

TEST_F(CrossArenaCommandsTest, ReplaysAndTheCrossChallengeSetTheirFightModes) {
  struct Case {
    Bytes reply;
    int mode;
  } cases[] = {
      {PayloadWriter(160013).raw(battleRecord(5)), 5},
      {PayloadWriter(160019).raw(battleRecord(4)), 4},
      {PayloadWriter(160007).u8(1).raw(battleRecord(3)).i32(250), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Cleared so that the mode checked below can only come from this reply. The same number was
    // put into the record, where nGold shows that the fight was opened with this record and not
    // the one before.
    g->fightMode = 0;
    const int opened = fights.openCount;
    ASSERT_TRUE(deliver(c.reply));
    EXPECT_EQ(fights.openCount, opened + 1);
    EXPECT_EQ(fights.lastMapId, 22);
    EXPECT_EQ(fights.lastRecord->nGold, c.mode);
    EXPECT_EQ(g->fightMode, c.mode);
  }
  // Only the 160007 reply has a value behind its record, the 250 that becomes the arena score.
  EXPECT_EQ(g->arenaScore, 250);

  // A replay whose record is refused changes nothing.
  g->fightMode = 2;
  // Ten bytes are too few for a battle record, yet deliver still returns true: the handler itself
  // turns the record down, and must do so before it sets the mode or opens a fight.
  ASSERT_TRUE(deliver(PayloadWriter(160019).raw(Bytes(10, 0))));
  EXPECT_EQ(g->fightMode, 2);
  EXPECT_EQ(fights.openCount, 3);
}

TEST_F(CrossArenaCommandsTest, LastWinnerKeepsAtMost63BytesOfName) {
  Bytes longName;
  for (int i = 0; i < 40; ++i)
    longName.insert(longName.end(), {0xB2, 0xE2});  // 40 characters, 120 UTF-8 bytes
  ASSERT_TRUE(deliver(PayloadWriter(160015).i32(9001).raw(longName)));
  ASSERT_NE(g->crossRivalUserList, nullptr);
  EXPECT_EQ(g->crossRivalUserList->nLastWinnerID, 9001);
  std::string expected;
  // 63 / 3 = 21, so the bound falls exactly between two characters here.
  for (int i = 0; i < 21; ++i) expected += "\xE6\xB5\x8B";  // 63 bytes, whole characters
  EXPECT_EQ(std::string(g->crossRivalUserList->szLastWinnerName), expected);

  ASSERT_TRUE(deliver(PayloadWriter(160015).i32(9002).text("ab")));
  EXPECT_EQ(std::string(g->crossRivalUserList->szLastWinnerName), "ab");  // the old name is gone
}

TEST_F(CrossArenaCommandsTest, SeasonStateCollectsInOneHolder) {
  userRingInfo ring;
  ring.nScore = 4321;
  show(ListVisitLayerReplies::kPanelId);
  ASSERT_TRUE(deliver(PayloadWriter(160003).raw(bytesOf(ring))));
  ASSERT_TRUE(deliver(PayloadWriter(160021).i32(3600)));
  ASSERT_TRUE(deliver(PayloadWriter(190001).i32(2)));
  CrossRankInfo rival;
  rival.nRank = 8;
  std::memcpy(rival.szServerName, fullGbkName().data(), 28);
  // Two more GBK characters fill the field to its last byte, so the conversion has to stop at the
  // field's size and not at a 0.
  std::memset(rival.szServerName + 28, 0xB2, 4);  // 32 bytes of GBK, no closing 0
  rival.nCrossScore = 77;
  ASSERT_TRUE(deliver(PayloadWriter(160005).raw(bytesOf(rival))));

  // The values arrived in four separate replies. Had a later reply made a new holder, the score of
  // the first would be gone by now.
  CrossRivalUsersList& cross = *g->crossRivalUserList;
  EXPECT_EQ(cross.ringInfo.nScore, 4321);
  EXPECT_EQ(cross.nStillSecond, 3600);
  EXPECT_EQ(cross.nDoubleExp, 2);
  ASSERT_EQ(cross.rows.size(), 1u);
  std::string zone;
  for (int i = 0; i < 10; ++i) zone += "\xE6\xB5\x8B";  // 30 of 31 bytes: whole characters only
  // An eleventh character would need 33 bytes, so it is dropped whole instead of being split.
  EXPECT_EQ(std::string(cross.rows[0].szServerName), zone);
  EXPECT_EQ(cross.rows[0].nCrossScore, 77);
  EXPECT_EQ(calls, (Log{"54 skipCrossModel", "54 callBackFunc"}));
}

TEST_F(CrossArenaCommandsTest, RankingsConvertTheirTexts) {
  CrossRankInfo row;
  std::memcpy(row.szName, fullGbkName().data(), 28);
  std::memcpy(row.szServerName, "zone", 4);
  show(CrossRankReplies::kPanelId);
  ASSERT_TRUE(deliver(PayloadWriter(160001).raw(bytesOf(row))));
  ASSERT_EQ(g->crossRankList->rows.size(), 1u);
  EXPECT_EQ(std::string(g->crossRankList->rows[0].szName), fullNameAsUtf8());
  EXPECT_EQ(std::string(g->crossRankList->rows[0].szServerName), "zone");

  CrossDistRankInfo zoneRow;
  zoneRow.nRank = 1;
  std::memcpy(zoneRow.szServerName, "\xB2\xE2", 2);
  zoneRow.nScore = 99;
  show(CrossScoreRankReplies::kPanelId);
  ASSERT_TRUE(deliver(PayloadWriter(160023).raw(bytesOf(zoneRow)).raw(bytesOf(zoneRow))));
  ASSERT_EQ(g->crossDistRankList->rows.size(), 2u);
  // The second row is read because each row needs its own conversion: the GBK pair B2 E2 becomes
  // the three bytes E6 B5 8B.
  EXPECT_EQ(std::string(g->crossDistRankList->rows[1].szServerName), "\xE6\xB5\x8B");
  EXPECT_EQ(g->crossDistRankList->rows[1].nScore, 99);
  EXPECT_EQ(calls, (Log{"55 addAthleticsList", "62 addAthleticsList"}));
}

}  // namespace
