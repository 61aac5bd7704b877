// The parameterless holder operations work on the player state's holders.
#include <gtest/gtest.h>

#include <string>

#include "AssetDir.h"
#include "HolderFixtures.h"
#include "core/AssistCardData.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserFragData.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "trestle/services/KeyValueStore.h"

using holder_test::itemIds;
using holder_test::makeCard;

namespace {

class PlayerStateHolders : public ::testing::Test {
 protected:
  void SetUp() override {
    trestle::KeyValueStore::resetForTests();
    trestle::KeyValueStore::instance().setPersistent(false);
    GlobalUserData::distroyInstance();
    g = GlobalUserData::getInstance();
    g->ownCardData = new OwnCardData(&g->wareHouse);
    g->battleCardId = new BattleCardID();
  }
  void TearDown() override {
    GlobalUserData::distroyInstance();  // frees the holders and the static tables
    trestle::KeyValueStore::resetForTests();
  }
  void setSlots(std::array<int, 6> s) {
    for (int i = 0; i < 6; ++i) g->battleCardId->battleCard[i] = s[i];
  }
  GlobalUserData* g = nullptr;
};

TEST_F(PlayerStateHolders, TeamAndSlotsUseTheSingletonsHolders) {
  g->ownCardData->addUserCard(makeCard(1));
  g->ownCardData->addUserCard(makeCard(2, 10101, 1));
  g->wareHouse.addUserCard(makeCard(900));
  setSlots({-1, 1, 900, 777, 2, -1});

  g->team->IniData();
  EXPECT_EQ(2, g->team->id[0]);
  EXPECT_EQ(1, g->team->id[1]);
  EXPECT_EQ(900, g->team->id[2]) << "a warehouse card is the player's";
  EXPECT_EQ(3, g->team->count);

  EXPECT_EQ(777, g->battleCardId->getAssistCardIteamID());
  g->battleCardId->deleteAssistCard();
  EXPECT_EQ(-1, g->battleCardId->battleCard[3]);
  g->battleCardId->addAssistCardToArr(778);
  EXPECT_EQ(778, g->battleCardId->battleCard[0]);

  g->ownCardData->sortCard();
  EXPECT_EQ((std::vector<int>{1, 2}), itemIds(*g->ownCardData));

  g->team->setBattleTeam();
  EXPECT_EQ(2, g->battleCardId->battleCard[0]);
  EXPECT_EQ(-1, g->battleCardId->battleCard[5]);
  g->team->addTeamer(3, 1);
  EXPECT_EQ(1, g->team->id[3]);
  g->team->UpTeamByItemID(1, 5);
  EXPECT_EQ(5, g->team->id[1]);
  g->team->UpData();  // 5 is no card: the position empties
  EXPECT_EQ(-1, g->team->id[1]);
  g->team->sortByKing();
  EXPECT_EQ(2, g->team->id[0]);
}

TEST_F(PlayerStateHolders, HelperLookupsReadFriendsAndStrangers) {
  EXPECT_EQ(-1, g->battleCardId->getAssistCardIDByIteamID(7001)) << "no holders yet";
  EXPECT_EQ(-1, g->battleCardId->getAssistLevelByIteamID(7001));
  EXPECT_EQ(0, g->battleCardId->getAssistUpGradeByItemID(7001));
  g->userFriendData = new UserFriendData();
  UserFriendInfoEx f;
  f.nCardItemID = 7001;
  f.nCardID = 30105;
  f.cbCardLevel = 40;
  f.cbCardUpGrade = 2;
  g->userFriendData->addUserFriend(f);
  g->assistCardData = new AssistCardData();
  AssistCardInfo s;
  s.card = makeCard(8001, 20101);
  s.card.cbLevel = 25;
  g->assistCardData->addAssistCard(s);
  EXPECT_EQ(30105, g->battleCardId->getAssistCardIDByIteamID(7001));
  EXPECT_EQ(40, g->battleCardId->getAssistLevelByIteamID(7001));
  EXPECT_EQ(2, g->battleCardId->getAssistUpGradeByItemID(7001));
  EXPECT_EQ(20101, g->battleCardId->getAssistCardIDByIteamID(8001));
  EXPECT_EQ(25, g->battleCardId->getAssistLevelByIteamID(8001));
}

TEST_F(PlayerStateHolders, FragmentRulesComeFromTheTablesAndTheExtraInfo) {
  AssetDir assets;
  assets.put("data/CardFrag.xml", "<root><f id='601'><n>a</n><e>5</e><s>100</s><t>30105</t></f></root>");
  assets.put("data/WeaponFrag.xml", "<root><f id='701'><n>b</n><e>4</e><s>100</s><t>301</t></f></root>");
  LMMemData::GetInstance()->setCardFragMap();
  LMMemData::GetInstance()->setWeaponFragMap();

  tagFragInfo card;
  card.nCardFragID = 601;
  card.nCount = 3;
  EXPECT_FALSE(UserFragData::bComposerCardFrag(card)) << "no extra-info record yet";
  g->userExtraInfo = new tagUserExtraInfo();
  g->userExtraInfo->nUniversalFrag = 2;
  EXPECT_TRUE(UserFragData::bComposerCardFrag(card));
  EXPECT_FALSE(UserFragData::bComposerWeaponFrag(card)) << "601 is no weapon fragment";

  UserFragData frags;
  tagFragInfo weapon;
  weapon.nID = 2;
  weapon.nCardFragID = 701;
  weapon.nCount = 2;
  frags.weaponFragVtl = {weapon};
  EXPECT_TRUE(frags.bHaveComposeWeaponFrag());
  g->weaponFragBadge = 0;
  EXPECT_FALSE(frags.bHaveComposeWeaponFrag());
  frags.cardFragVtl = {tagFragInfo(), card};
  frags.sortCardFrag();
  EXPECT_EQ(601, frags.cardFragVtl[0].nCardFragID);
  EXPECT_TRUE(frags.bHaveComposeCardFrag());
}

}  // namespace
