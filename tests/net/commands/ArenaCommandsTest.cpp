// The arena replies: lists with names converted in their fields, the
// challenge's fight and optional score, where refusals go, and the captain
// card of another player.
#include <gtest/gtest.h>

#include <cstring>

#include "../SocialPanels.h"
#include "core/ArenaLists.h"
#include "net/commands/BattleInfo.h"

namespace {

using namespace socialtest;

// Builds one ranking row as the server sends it, with the name in GBK bytes. The copy is capped at
// the field's size, so a name that fills szName leaves no terminating 0. The score follows from
// the rank: rank 3 gives 1003.
RankInfo_V5 rankRow(int rank, const Bytes& gbkName) {
  RankInfo_V5 r;
  r.nRank = rank;
  std::memcpy(r.szName, gbkName.data(), std::min(gbkName.size(), sizeof r.szName));
  r.nNameColor = 0x123456;
  r.nScore = 1000 + rank;
  return r;
}

class ArenaCommandsTest : public SocialTest {};

// The reply carries no row count, so two raw rows after the command id must come out as two rows.
// The first name fills its field in GBK and is expected in the same field as UTF-8, with the
// colour beside it unchanged.
TEST_F(ArenaCommandsTest, RankingAndRivalsKeepTheirRowsAndTheRingState) {
  show(RankingListViewReplies::kPanelId);
  ASSERT_TRUE(
      deliver(PayloadWriter(80001).raw(bytesOf(rankRow(1, fullGbkName()))).raw(bytesOf(rankRow(2, {'b'})))));
  ASSERT_NE(g->rankList, nullptr);
  ASSERT_EQ(g->rankList->rows.size(), 2u);
  EXPECT_EQ(std::string(g->rankList->rows[0].szName), fullNameAsUtf8());
  EXPECT_EQ(g->rankList->rows[0].nNameColor, 0x123456);

  userRingInfo ring;
  ring.nRank = 17;
  ring.cbLeftTimes = 5;
  show(TitleUpGradeViewReplies::kPanelId);
  ASSERT_TRUE(deliver(PayloadWriter(80003).raw(bytesOf(ring))));
  show(AthleticsListViewReplies::kPanelId);
  // Both rival replies hold one row. The second replaces the first, so one row with rank 4 remains
  // instead of two.
  ASSERT_TRUE(deliver(PayloadWriter(80005).raw(bytesOf(rankRow(3, {'c'})))));
  ASSERT_TRUE(deliver(PayloadWriter(80005).raw(bytesOf(rankRow(4, {'d'})))));
  ASSERT_EQ(g->rivalUsersList->rows.size(), 1u);
  EXPECT_EQ(g->rivalUsersList->rows[0].nRank, 4);
  // The 80003 reply stored its state in the same object that holds the rivals, so replacing the
  // rows must not reset it.
  EXPECT_EQ(g->rivalUsersList->ringInfo.nRank, 17);  // the rivals leave the state as it was
  // The log follows the order of delivery: ranking on 38, ring state on 39, then one refresh on 37
  // for each rival reply.
  EXPECT_EQ(calls,
            (Log{"38 addAthleticsList", "39 upDataData", "37 addAthleticsList", "37 addAthleticsList"}));
}

TEST_F(ArenaCommandsTest, BoardRowsStayAsReceived) {
  BoardItem row;
  row.cbKind = 1;
  // Copies a full field without a length check, so fullGbkName() must supply at least sizeof
  // row.szName bytes.
  std::memcpy(row.szName, fullGbkName().data(), sizeof row.szName);
  show(RankHeroLayerReplies::kPanelId);
  // The single byte after the two rows is less than a row, so the panel is told 2.
  ASSERT_TRUE(deliver(PayloadWriter(18001).raw(bytesOf(row)).raw(bytesOf(row)).u8(1)));
  EXPECT_EQ(calls, (Log{"58 NetBoarDown(2)"}));
}

// The score is an optional four-byte value after the battle record. With 0 to 3 bytes left the
// score becomes 0, and the fight still opens. The last case uses the writer's command id argument
// to encode 345 as its four bytes.
TEST_F(ArenaCommandsTest, ChallengeScoreIsReadOnlyWhenAWholeValueFollows) {
  struct Case {
    const char* name;
    Bytes trailing;
    int score;
  } cases[] = {
      {"none", {}, 0},
      {"one byte", {0x05}, 0},
      {"two bytes", {0x05, 0x06}, 0},
      {"three bytes", {0x05, 0x06, 0x07}, 0},
      {"four bytes", PayloadWriter(345).bytes(), 345},
  };
  show(AthleticsListViewReplies::kPanelId);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at -1 so that a score set to 0 can be told from one that was not written.
    g->arenaScore = -1;
    g->fightMode = 5;  // left by an arena replay watched since the arena opened
    // The count keeps growing over the cases, so each case compares with the value just before its
    // own reply.
    const int opened = fights.openCount;
    ASSERT_TRUE(deliver(PayloadWriter(80007).u8(1).raw(battleRecord(77)).raw(c.trailing)));
    EXPECT_EQ(fights.openCount, opened + 1);
    EXPECT_EQ(fights.lastMapId, 22);
    EXPECT_EQ(fights.lastRecord->nGold, 77);
    EXPECT_EQ(g->arenaScore, c.score);
    EXPECT_EQ(g->fightMode, 2);  // the arena's own: its end shows the result screen
  }
  EXPECT_TRUE(calls.empty());
}

// The number shown depends on both command and panel. 80007 adds 2 to the result (11 becomes 13),
// 80013 adds 13 (1 becomes 14), and 80009, 80011, 80015 and 160009 pass it on as it is. Panel 25
// uses showMessageBox1 and stays silent for 12, while 160007 result 13 becomes 15 there.
TEST_F(ArenaCommandsTest, RefusedChallengeGoesToTheShowingPanelShifted) {
  struct Case {
    int panel;
    int command;
    int result;
    const char* call;  // null: nothing
  } cases[] = {
      {37, 80007, 11, "37 showMessageBox(13)"},
      {37, 80007, 12, "37 showMessageBox(14)"},
      {25, 80007, 11, "25 showMessageBox1(13)"},
      {25, 80007, 12, nullptr},  // the confirmation says nothing for 12
      {25, 160007, 13, "25 showMessageBox1(15)"},
      {25, 160007, 12, nullptr},
      {56, 160007, 11, nullptr},
      {37, 80009, 1, "37 showMessageBox(1)"},
      {39, 80011, 12, "39 showMessageBox(12)"},
      {39, 80013, 1, "39 showMessageBox(14)"},
      {38, 80015, 11, "38 showMessageBox(11)"},
      {56, 160009, 13, "56 showMessageBox(13)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.command) + " result " + std::to_string(c.result) + " on " +
                 std::to_string(c.panel));
    // Cleared before the panel is shown, so the comparison below also covers anything that showing
    // it logs.
    calls.clear();
    show(c.panel);
    ASSERT_TRUE(deliver(PayloadWriter(c.command).u8(c.result)));
    EXPECT_EQ(calls, c.call ? Log{c.call} : Log{});
  }
  EXPECT_EQ(fights.openCount, 0);
}

// The record has to be accepted before anything else in the reply takes effect: the score 9 behind
// it is whole, yet arenaScore stays -1. The reply still counts as delivered, because a refused
// record is not a dispatch failure.
TEST_F(ArenaCommandsTest, RefusedBattleRecordOpensNoFight) {
  Bytes broken = battleRecord();
  broken[3] = 13;  // more cards than a record holds
  g->arenaScore = -1;
  ASSERT_TRUE(deliver(PayloadWriter(80007).u8(1).raw(broken).i32(9)));
  EXPECT_EQ(fights.openCount, 0);
  EXPECT_EQ(g->arenaScore, -1);
}

// Panels 38, 37, 55, 56 and 24 get their own callback and must not open the popup. Panels 41, 40
// and 58 open the shared popup instead, once per reply, which gives the count of 3.
TEST_F(ArenaCommandsTest, CaptainDetailGoesToTheShowingPanelOrTheSharedPopup) {
  UserCard_V5 card;
  card.nItemID = 9;
  card.nCardID = 20305;
  card.cbLevel = 40;
  card.cbExtraUpgrade = 3;
  card.nHP = 5000;
  card.nAttack = 700;
  card.nPower = 300;
  card.nSpeed = 90;
  card.nEquipWeaponID = 66;
  card.nOrderSkillID = 12;
  for (int i = 0; i < 4; ++i) card.nExtAttrID[i] = 100 + i;

  for (int panel : {38, 37, 55, 56, 24}) {
    calls.clear();
    show(panel);
    ASSERT_TRUE(deliver(PayloadWriter(80017).raw(bytesOf(card))));
    EXPECT_EQ(calls, (Log{std::to_string(panel) + " userCardDetailCallBack"}));
  }
  EXPECT_EQ(cardDetails.cardDetails, 0);
  for (int panel : {41, 40, 58}) {
    show(panel);
    ASSERT_TRUE(deliver(PayloadWriter(80017).raw(bytesOf(card))));
  }
  EXPECT_EQ(cardDetails.cardDetails, 3);
  // The popup receives a DetailInfo made from the wire card. Several fields change name on the
  // way: cbExtraUpgrade 3 arrives as nUpGrade and nEquipWeaponID 66 as nWeaponID. The first and
  // last extra attributes, 100 and 103, show that the whole array was copied.
  const DetailInfo& d = cardDetails.lastCard;
  EXPECT_EQ((std::vector<int>{d.nCardID, d.nLevel, d.nUpGrade, d.nOrderSkillID, d.nHP, d.nAttack, d.nPower,
                              d.nSpeed, d.nWeaponID, d.nExtAttrID[0], d.nExtAttrID[3]}),
            (std::vector<int>{20305, 40, 3, 12, 5000, 700, 300, 90, 66, 100, 103}));
  // The card is also kept in the player state, whichever way it was shown.
  EXPECT_EQ(g->captainDetail.nCardID, 20305);

  // Nothing after the id (or less than a card) changes nothing.
  calls.clear();
  show(38);
  ASSERT_TRUE(deliver(PayloadWriter(80017)));
  // Eight bytes are less than a card, so the reply is accepted but the held card 20305 stays.
  ASSERT_TRUE(deliver(PayloadWriter(80017).i32(1).i32(2)));
  EXPECT_EQ(g->captainDetail.nCardID, 20305);
  EXPECT_TRUE(calls.empty());
  // Nor, where the reply itself would open the popup, does it open one.
  show(40);
  ASSERT_TRUE(deliver(PayloadWriter(80017)));
  ASSERT_TRUE(deliver(PayloadWriter(80017).i32(7)));
  EXPECT_EQ(cardDetails.cardDetails, 3);
}

}  // namespace
