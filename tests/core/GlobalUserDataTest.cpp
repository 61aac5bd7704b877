/*
 * Exercises the process-wide player state: the values of a fresh instance, the sound switches kept
 * in the key-value store, a colour conversion and the freeing of the objects it holds. The fixture
 * resets the store and destroys the instance around each test, so the first getInstance call in a
 * test builds a new one. The constructor reads the store, so a stored value has to be set before
 * that first call.
 */
#include "core/GlobalUserData.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CampaignRecords.h"
#include "core/GameCopyData.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/LogCapture.h"

namespace {

class GlobalUserDataTest : public ::testing::Test {
 protected:
  // With the store emptied and the old instance gone, the next constructor run finds no sound keys
  // from an earlier test.
  void SetUp() override {
    trestle::KeyValueStore::resetForTests();
    trestle::KeyValueStore::instance().setPersistent(false);
    GlobalUserData::distroyInstance();
  }
  void TearDown() override {
    GlobalUserData::distroyInstance();
    trestle::KeyValueStore::resetForTests();
  }
};

TEST_F(GlobalUserDataTest, DefaultsOfAFreshInstance) {
  // The capture must be open before the first getInstance, since it is the constructor that writes
  // both lines.
  trestle::LogCapture log;
  GlobalUserData* g = GlobalUserData::getInstance();
  EXPECT_TRUE(log.contains("GlobalUserData::GlobalUserData()"));
  EXPECT_TRUE(log.contains("GlobalUserData::GlobalUserData()_end"));
  EXPECT_EQ(GlobalUserData::getInstance(), g);

  // Flags and numbers are widened to long so that one table holds them all; the name tells which
  // row failed.
  struct Case {
    const char* name;
    long value, expect;
  } cases[] = {
      {"fightSpeed", g->fightSpeed, 1},       {"maxFightSpeed", g->maxFightSpeed, 1},
      {"copyType", g->copyType, 1},           {"bAnimation", g->bAnimation, 1},
      {"refreshTime", g->refreshTime, 22},    {"m_nFightID", g->m_nFightID, -1},
      {"arenaScore", g->arenaScore, -1},      {"cardFragBadge", g->cardFragBadge, 1},
      {"weaponFragBadge", g->weaponFragBadge, 1}, {"bLoginUI", g->bLoginUI, 1},
      {"musicOn", g->musicOn, 1},             {"effectOn", g->effectOn, 1},
      {"port", g->port, 0},                   {"selUserId", g->selUserId, 0},
      {"fightMode", g->fightMode, 0},         {"newStep", g->newStep, 0},
      {"bGuideOver", g->bGuideOver, 0},       {"broadcastOn", g->broadcastOn, 0},
      {"bBackToLogin", g->bBackToLogin, 0},   {"totalDamage", g->totalDamage, 0},
      {"selServerIndex", g->selServerIndex, 0}, {"bConnectStarted", g->bConnectStarted, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, c.expect) << c.name;

  for (char ch : g->host) EXPECT_EQ(ch, '\0');
  // Made by the constructor; every other holder starts null.
  ASSERT_NE(g->team, nullptr);
  ASSERT_NE(g->startBattle, nullptr);
  EXPECT_EQ(static_cast<int>(g->startBattle->nSceneID), 0);
  EXPECT_NE(g->localCard, nullptr);
  EXPECT_NE(g->localUserInfo, nullptr);
  // Holders of unrelated types share one loop by way of const void*.
  const void* holders[] = {g->userData,     g->gameCopyData,  g->gameActivityCopy, g->assistCardData,
                           g->ownCardData,  g->ownWeaponData, g->battleCardId,     g->userFriendData,
                           g->applyFriendData, g->userMailInfoData, g->userTaskData, g->userGoodsData,
                           g->userFragData, g->rankList,      g->rivalUsersList,   g->attackResult,
                           g->crossRankList, g->crossRivalUserList, g->ringBattleList,
                           g->commonRingBattleList, g->crossDistRankList, g->userExtraInfo,
                           g->userCardStatus, g->capacityInfo, g->selCopy, g->channelCode,
                           g->battleListPage};
  for (const void* p : holders) EXPECT_EQ(p, nullptr);
  EXPECT_EQ(static_cast<int>(g->buySenceInfo.nPrice), 0);
  EXPECT_EQ(static_cast<int>(g->captainDetail.nItemID), 0);
  EXPECT_TRUE(g->serverList.empty());
  EXPECT_TRUE(g->chatList.empty());
  EXPECT_EQ(g->wareHouse.cardCount(), 0);
}

TEST_F(GlobalUserDataTest, SoundSwitchesComeFromTheStore) {
  // Stored before the instance exists, so the constructor picks it up. The other key stays absent,
  // which leaves effects on.
  trestle::KeyValueStore::instance().setBool("bgMusic", false);
  GlobalUserData* g = GlobalUserData::getInstance();
  EXPECT_FALSE(g->musicOn);
  EXPECT_TRUE(g->effectOn);  // not stored: on
}

TEST_F(GlobalUserDataTest, SetSoundStoresBothKeysAndFlushesOnce) {
  GlobalUserData* g = GlobalUserData::getInstance();
  auto& store = trestle::KeyValueStore::instance();
  // Taken after the instance exists, so that the difference counts only the flushes made by
  // setSound.
  const int flushes = store.flushCount();
  g->setSound(false, true);
  EXPECT_FALSE(g->musicOn);
  EXPECT_TRUE(g->effectOn);
  EXPECT_EQ(store.flushCount(), flushes + 1);
  store.reload();  // what was flushed survives a restart
  // The fallbacks are the opposite of the stored values, so a key that was never written would
  // fail here instead of passing by its default.
  EXPECT_FALSE(store.getBool("bgMusic", true));
  EXPECT_TRUE(store.getBool("soundEffect", false));
  // Puts the member out of step with the store, so that getSound has something to restore.
  g->musicOn = true;
  g->getSound();
  EXPECT_FALSE(g->musicOn);
}

TEST_F(GlobalUserDataTest, ServerColourIsRedInTheLowByte) {
  struct Case {
    int color;
    trestle::Color3 rgb;
  } cases[] = {
      {0x00336699, {0x99, 0x66, 0x33}},
      {0x000000FF, {0xFF, 0, 0}},
      {0x00FF0000, {0, 0, 0xFF}},
      {static_cast<int>(0xFF123456), {0x56, 0x34, 0x12}},  // the top byte is ignored
  };
  for (const auto& c : cases) EXPECT_EQ(GlobalUserData::ColorTransformTo3B(c.color), c.rgb) << c.color;
  trestle::LogCapture log;
  GlobalUserData::ColorTransformTo3B(0x00336699);
  // The log uses decimal: 0x99, 0x66 and 0x33 are 153, 102 and 51, and 3368601 is 0x00336699.
  EXPECT_TRUE(log.contains("nameColor.r=153,nameColor.g=102,nameColor.b=51,color=3368601"));
}

TEST_F(GlobalUserDataTest, DestroyFreesTheHoldersAndALaterInstanceIsFresh) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // Holders of every kind; the asan preset reports any left unfreed.
  g->userData = new tagUserInfo();
  g->ownCardData = new OwnCardData(&g->wareHouse);
  g->gameCopyData = new GameCopyData();
  // Allocated as an array, so it has to be freed with delete[].
  g->channelCode = new char[8]();
  g->setSelCopy(new GameFB(), true);
  g->systemMessages.push_back("tick");
  g->fightSpeed = 3;
  // From here g points at a destroyed object. The speed of 3 and the message set above must not
  // show up in the next instance.
  GlobalUserData::distroyInstance();

  GlobalUserData* fresh = GlobalUserData::getInstance();
  EXPECT_EQ(fresh->fightSpeed, 1);
  EXPECT_EQ(fresh->userData, nullptr);
  EXPECT_TRUE(fresh->systemMessages.empty());
  GlobalUserData::distroyInstance();
  GlobalUserData::distroyInstance();  // none left: nothing happens
}

TEST_F(GlobalUserDataTest, AnOwnedChapterIsFreedWhenReplaced) {
  GlobalUserData* g = GlobalUserData::getInstance();
  GameFB table;  // a static chapter: never freed here
  // The flag says whether the instance owns the chapter. The calls go from owned to borrowed, back
  // to owned and then to null: both owned chapters must be freed when replaced, while table, which
  // lives on the stack, must not be.
  g->setSelCopy(new GameFB(), true);
  g->setSelCopy(&table, false);
  EXPECT_EQ(g->selCopy, &table);
  g->setSelCopy(new GameFB(), true);
  // Ending on null also leaves no pointer to table, which is gone before TearDown destroys the
  // instance.
  g->setSelCopy(nullptr, false);
  EXPECT_EQ(g->selCopy, nullptr);
}

}  // namespace
