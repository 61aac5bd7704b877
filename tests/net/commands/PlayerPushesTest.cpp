// The player's own pushes: user record, card list, extra flags, and what
// they refresh on the screen showing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../SessionTestKit.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "net/seams/FightFlag.h"
#include "net/commands/SessionFlags.h"
#include "support/SessionPayloads.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/LogCapture.h"

using testsupport::PayloadWriter;

namespace sessiontest {
namespace {

const Bytes kGbkName = {0xC0, 0xEE, 0xE5, 0xD0, 0xD2, 0xA3};  // 李逍遥

// The last argument is the card's level, 5 here; the duplicate test below builds its records
// directly in order to vary it.
Bytes card(int itemId, int cardId, bool captain) {
  return testsupport::cardRecord(itemId, cardId, captain, 5);
}

class PlayerPushesTest : public SessionTest {
 protected:
  GlobalUserData& user() { return *GlobalUserData::getInstance(); }
  // Three cards, the captain (202) second; the battle slots as the line-up
  // reply left them.
  Bytes cardList() {
    return PayloadWriter(20003)
        .raw(card(101, 1001, false))
        .raw(card(202, 1002, true))
        .raw(card(303, 70101, false))
        .bytes();
  }
  // Creates the slot holder only if the player has none, then overwrites just the slots listed;
  // later slots keep what they had. Callers therefore pass all six, with -1 for an empty slot.
  void lineUp(std::initializer_list<int> slots) {
    if (!user().battleCardId) user().battleCardId = new BattleCardID();
    int i = 0;
    for (int id : slots) user().battleCardId->battleCard[i++] = id;
  }
};

TEST_F(PlayerPushesTest, UserRecordIsCopiedWithItsNameInUtf8) {
  deliver(testsupport::userRecordPush(4242, 12, kGbkName));
  ASSERT_NE(user().userData, nullptr);
  const tagUserInfo& r = *user().userData;
  // The test passes in only the id, the level and the name. The other expected values are the ones
  // the payload builder writes, so a field read from the wrong offset shows up here.
  EXPECT_EQ(r.nHead, 0x5A5A0001);
  EXPECT_EQ(r.nUserID, 4242);
  EXPECT_EQ(r.cbLevel, 12);
  EXPECT_EQ(r.nTired, 37);
  EXPECT_EQ(r.nTiredSecond, 120);
  EXPECT_EQ(r.cbMaxTired, 120);
  EXPECT_EQ(r.nLeader, 77);
  EXPECT_EQ(r.nNameColor, 0x0000FF00);
  EXPECT_STREQ(r.szName, "李逍遥");
}

TEST_F(PlayerPushesTest, ANameFillingItsFieldIsConvertedWithinIt) {
  // Fourteen characters would need 42 bytes in UTF-8 but the field has 28. Nine of them take 27
  // and leave one byte for the closing 0, so the conversion has to stop at a whole character.
  Bytes name;
  for (int i = 0; i < 14; ++i) name.insert(name.end(), {0xD6, 0xD0});  // 28 bytes, no closing 0
  deliver(testsupport::userRecordPush(1, 1, name));
  const tagUserInfo& r = *user().userData;
  // Nine characters of three UTF-8 bytes fit 28 bytes with the closing 0.
  EXPECT_EQ(std::string(r.szName, strnlen(r.szName, 28)).size(), 27u);
  EXPECT_EQ(r.szName[27], '\0');
  EXPECT_EQ(r.nNameColor, 0x0000FF00);  // the colour after the name is untouched
}

TEST_F(PlayerPushesTest, LevelTenUnlocksTheSecondBattleSpeed) {
  struct Case {
    int level, before, after;
  };
  // Level 9 changes nothing, and level 10 lifts 0 or 1 to 2. The rows starting at 2 and 3 show
  // that the push only ever raises the speed: 3 at level 15 is not brought back to 2.
  for (const Case& c : {Case{9, 1, 1}, Case{10, 1, 2}, Case{10, 0, 2}, Case{15, 3, 3}, Case{10, 2, 2}}) {
    user().maxFightSpeed = c.before;
    deliver(testsupport::userRecordPush(1, c.level, {}));
    EXPECT_EQ(user().maxFightSpeed, c.after) << "level " << c.level << " from " << c.before;
  }
}

TEST_F(PlayerPushesTest, UserRecordRefreshesTheBarsAndTheShowingPanel) {
  struct Case {
    int panel;
    CallLog calls;
  };
  // The bars are refreshed first, whatever the panel; the panel's own call follows. Panel 5 stands
  // for those with no call of their own.
  const Case cases[] = {
      {12, {"BaseScene::upDataUser", "12:UpdateBattlePower"}},
      {31, {"BaseScene::upDataUser", "31:setFriendPointChange"}},
      {0, {"BaseScene::upDataUser", "0:UpdateBattle"}},
      {5, {"BaseScene::upDataUser"}},
  };
  runInGameScene();
  for (const Case& c : cases) {
    showPanel(c.panel);
    calls.clear();
    deliver(testsupport::userRecordPush(1, 1, {}));
    EXPECT_EQ(calls, c.calls) << "panel " << c.panel;
  }
  // Panel 5 is still showing from the last row, where the bars were refreshed; with the fight flag
  // set even that call must be missing.
  isFight = true;
  calls.clear();
  deliver(testsupport::userRecordPush(1, 1, {}));
  EXPECT_TRUE(calls.empty());
}

TEST_F(PlayerPushesTest, UserRecordOutsideTheInGameSceneRefreshesNothing) {
  runPlainScene();
  deliver(testsupport::userRecordPush(1, 1, {}));
  EXPECT_TRUE(calls.empty());
  // The record is stored even though there is no in-game scene to refresh.
  EXPECT_NE(user().userData, nullptr);
}

TEST_F(PlayerPushesTest, CardListAfterAdmissionOpensTheInGameSceneWithTheCaptainFirst) {
  runPlainScene();
  // The slots must be set before the card list arrives, because the team is built from them
  // together with the captain flag in the cards.
  lineUp({101, 202, -1, -1, -1, -1});
  SessionFlags::instance().isEntry = true;
  deliver(cardList());
  ASSERT_NE(user().ownCardData, nullptr);
  EXPECT_EQ(user().ownCardData->count(), 3);
  EXPECT_EQ(screens.inGameScenes, 1);
  // The flag is used up by opening the scene, so a later card list does not open it again.
  EXPECT_FALSE(SessionFlags::instance().isEntry);
  // Slots {101, 202} become the team {202, 101}: the captain moves to the front, and the empty
  // slots stay -1.
  EXPECT_EQ(user().team->id[0], 202);
  EXPECT_EQ(user().team->id[1], 101);
  EXPECT_EQ(user().team->id[2], -1);
  EXPECT_TRUE(logs().contains("isEntry==true"));
}

TEST_F(PlayerPushesTest, CardListReplacesTheCardsAndIgnoresARemainder) {
  runPlainScene();
  deliver(cardList());
  // One whole record and 40 bytes that do not make up another. A count of 1 shows both that the
  // tail is dropped and that the three earlier cards are gone; appending would give 4.
  Bytes shorter = PayloadWriter(20003).raw(card(7, 1, false)).raw(Bytes(40, 0xEE)).bytes();
  deliver(shorter);
  ASSERT_EQ(user().ownCardData->count(), 1);
  EXPECT_EQ(user().ownCardData->at(0)->nItemID, 7);
  EXPECT_EQ(screens.inGameScenes, 0);
}

TEST_F(PlayerPushesTest, CardListKeepsOneCardPerItemIdTheLaterOne) {
  runPlainScene();
  // Created before the push, since it has to be listening when the duplicate is reported.
  trestle::LogCapture log;
  deliver(PayloadWriter(20003)
              .raw(testsupport::cardRecord(101, 1001, false, 5))
              .raw(testsupport::cardRecord(202, 1002, false, 5))
              .raw(testsupport::cardRecord(101, 1001, false, 9))
              .bytes());
  ASSERT_EQ(user().ownCardData->count(), 2) << "two cards, not three, count against the bag";
  ASSERT_NE(user().ownCardData->getUserCardById(101), nullptr);
  EXPECT_EQ(user().ownCardData->getUserCardById(101)->cbLevel, 9);
  EXPECT_NE(user().ownCardData->getUserCardById(202), nullptr);
  EXPECT_EQ(log.count("card list: item id 101 sent twice, the later record kept"), 1u);
}

TEST_F(PlayerPushesTest, CardListFlagsDecideWhatItOpens) {
  struct Case {
    const char* name;
    bool scene, entry, entryBattle, resumeFailed;
    int inGameScenes;
    bool entryAfter, entryBattleAfter, resumeFailedAfter;
  };
  // Without a running scene the entry flag stays set and nothing opens. A refused resume uses up
  // its own flag and leaves the entry flag. On the way into a battle both entry flags are cleared
  // and no in-game scene opens. Only the plain admission opens it.
  const Case cases[] = {
      {"noScene", false, true, false, false, 0, true, false, false},
      {"afterRefusedResume", true, true, false, true, 0, true, false, false},
      {"intoABattle", true, true, true, false, 0, false, false, false},
      {"admitted", true, true, false, false, 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the scene left by the previous row; otherwise "noScene" would depend on the order of
    // the table.
    trestle::Director::instance().purge();
    if (c.scene) runPlainScene();
    // A fresh recorder puts the scene counter back to 0, so each row counts only its own.
    screens = RecordingSessionScreens();
    SessionFlags& flags = SessionFlags::instance();
    flags.isEntry = c.entry;
    flags.isEntryBattle = c.entryBattle;
    flags.bResumeFailed = c.resumeFailed;
    lineUp({101, 202, -1, -1, -1, -1});
    // With the team emptied first, 202 in the first place can only come from a rebuild during this
    // push, and -1 means none took place.
    user().team->clearData();
    deliver(cardList());
    EXPECT_EQ(user().ownCardData->count(), 3);
    EXPECT_EQ(screens.inGameScenes, c.inGameScenes);
    EXPECT_EQ(flags.isEntry, c.entryAfter);
    EXPECT_EQ(flags.isEntryBattle, c.entryBattleAfter);
    EXPECT_EQ(flags.bResumeFailed, c.resumeFailedAfter);
    // Into a battle or the game, the line-up is rebuilt from the slots.
    const bool rebuilt = c.entryBattle || c.inGameScenes == 1;
    EXPECT_EQ(user().team->id[0], rebuilt ? 202 : -1);
  }
}

TEST_F(PlayerPushesTest, CardListRefreshesWhicheverCardPanelShows) {
  struct Case {
    int panel;
    CallLog calls;
  };
  // The order within a row is checked as well. Panels 21, 0 and 65 are listed with no calls, so a
  // refresh added to them by mistake fails the test.
  const Case cases[] = {
      {20, {"20:setUserCard", "20:setLeftLabel", "20:setUpLabel", "20:setTouch(true)"}},
      {21, {}},
      {14, {"14:freshData"}},
      {28, {"28:refreshData"}},
      {18, {"18:syncCard"}},
      {12, {"12:UpDateData"}},
      {22, {"22:UpdateList"}},
      {15, {"15:UpdateList"}},
      {49, {"49:synCardList"}},
      {53, {"53:synCardList"}},
      {61, {"61:synSkillLayer"}},
      {63, {"63:updataInfo"}},
      {64, {"64:animationCard"}},
      {0, {}},
      {65, {}},
  };
  runInGameScene();
  for (const Case& c : cases) {
    showPanel(c.panel);
    // Cleared after the panel change, so that only calls made by the push itself are compared.
    calls.clear();
    deliver(cardList());
    EXPECT_EQ(calls, c.calls) << "panel " << c.panel;
  }
  // The entry flag was not set in this test, so fifteen card lists refresh panels and open no
  // scene.
  EXPECT_EQ(screens.inGameScenes, 0);
}

TEST_F(PlayerPushesTest, ExtraFlagsUnlockTheThirdSpeedAndRefreshTheSystemIcon) {
  runInGameScene();
  // Byte 1 is read as the new-friend flag, bytes 3 to 6 as the fragment count and byte 12 as the
  // unlock of the third speed.
  Bytes flags(16, 0);
  flags[1] = 1;
  flags[3] = 9;  // universal fragments, little-endian at byte 3
  flags[12] = 1;
  deliver(PayloadWriter(20049).raw(flags).bytes());
  ASSERT_NE(user().userExtraInfo, nullptr);
  EXPECT_EQ(user().userExtraInfo->cbNewFriend, 1);
  EXPECT_EQ(user().userExtraInfo->nUniversalFrag, 9);
  EXPECT_EQ(user().maxFightSpeed, 3);
  EXPECT_EQ(calls, CallLog{"BaseScene::upSysIcon"});

  isFight = true;
  calls.clear();
  flags[12] = 0;
  // Starting from 2 with byte 12 cleared shows that the speed is raised to 3 only by that flag;
  // the fight flag separately holds back the icon refresh.
  user().maxFightSpeed = 2;
  deliver(PayloadWriter(20049).raw(flags).bytes());
  EXPECT_EQ(user().maxFightSpeed, 2);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace sessiontest
