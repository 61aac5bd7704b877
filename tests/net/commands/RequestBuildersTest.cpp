// The exact bytes and the keep flag of every request builder of the card,
// weapon, goods, fragment, campaign and battle commands (BuilderTable.h).
#include <gtest/gtest.h>

#include <memory>

#include "../BuilderTable.h"
#include "core/BattleEntryRecords.h"
#include "core/GameActivityInfo.h"
#include "core/GlobalUserData.h"
#include "net/commands/ActivityCommands.h"
#include "net/commands/BattleCommands.h"
#include "net/commands/CampaignCommands.h"
#include "net/commands/CardCommands.h"
#include "net/commands/FragCommands.h"
#include "net/commands/GoodsCommands.h"
#include "net/commands/RequestRecords.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/commands/WeaponCommands.h"

namespace {

using buildertest::BuilderCase;
using buildertest::BuilderTest;
using buildertest::ids;
using testsupport::Bytes;
using testsupport::PayloadWriter;

tagUpgradeCard levelUp() {
  tagUpgradeCard body;  // every id -1
  body.nCardItemID = 501;
  body.nMaterialItemID[0] = 502;
  body.nMaterialItemID[1] = 503;
  return body;
}

tagUpgradeWeapon weaponUp() {
  tagUpgradeWeapon body;
  body.nWeaponItemID = 71;
  body.nMaterialItemID[4] = 76;
  return body;
}

tagStartBattle entry() {
  tagStartBattle body;
  body.nSceneID = 10103;
  body.nAssistUserID = -1;
  for (int i = 0; i < 6; ++i) body.nCardItemID[i] = i < 5 ? 900 + i : -1;
  return body;
}

ContinueBattle alive() {
  ContinueBattle body;  // every position -1
  body.nCardItemID[0] = 900;
  body.nCardItemID[2] = 902;
  return body;
}

const int32_t kSlots[6] = {11, 12, -1, 14, 15, 99};
const int32_t kSold[3] = {7, 8, 9};
const int32_t kMaterials[5] = {21, 22, -1, -1, 25};

int32_t* goodsCounts() {
  static int32_t counts[31] = {};
  counts[0] = 5;  // not read
  counts[3] = 2;
  counts[7] = -4;  // not a count: left out
  counts[30] = 9;
  return counts;
}

const BuilderCase kCases[] = {
    // cards
    {"setCaptain", [] { setCaptainUp(305); }, ids(20004, {305}), true},
    {"setCaptainNone", [] { setCaptainUp(-1); }, {}, false},
    {"cardGrade",
     [] {
       auto b = levelUp();
       cardGradeUp(&b);
     },
     ids(20006, {501, 502, 503, -1, -1, -1}), false},
    {"setChangeForm", [] { setChangeFormUp(kSlots); }, ids(20010, {11, 12, -1, 14, 15, 99}), true},
    {"sellCard", [] { sellCardUp(3, kSold); }, ids(20012, {7, 8, 9}), false},
    {"sellCardNone", [] { sellCardUp(0, kSold); }, ids(20012, {}), false},
    {"getOneCard", [] { getOneCardUp(); }, ids(20020, {}), false},
    {"cardEvolve", [] { cardEvolveUp(40, kMaterials); }, ids(20032, {40, 21, 22, -1, -1, 25}), false},
    {"getRenameCount", [] { getRenameCountUp(); }, ids(20040, {}), false},
    {"sendName", [] { sendNameUp("张三"); }, PayloadWriter(20042).u8(0xD5).u8(0xC5).u8(0xC8).u8(0xFD).u8(0),
     false},
    {"getUserCard", [] { getUserCardUp(); }, ids(20046, {}), true},
    {"cardDivison", [] { cardDivisonUp(66); }, ids(20050, {66}), true},
    {"cardExcharge", [] { cardExchargeUp(1, 2); }, ids(20052, {1, 2}), true},
    {"cardExchargeConfirm", [] { cardExchargeConfirmUp('x', 3, 4); }, ids(20054, {3, 4}), true},
    {"changeTime", [] { changeTimeUp(); }, ids(20060, {}), true},
    // weapons
    {"getUserWeapon", [] { getUserWeaponUp(); }, ids(20008, {}), true},
    {"sellWeapon", [] { sellWeaponUp(2, kSold); }, ids(20014, {7, 8}), false},
    {"upgradeWeapon",
     [] {
       auto b = weaponUp();
       upgradeWeaponUp(&b);
     },
     ids(20016, {71, -1, -1, -1, -1, 76}), false},
    {"equipWeapon", [] { equipWeaponUp(-1, 73); }, ids(20018, {-1, 73}), false},
    {"getOneWeapon", [] { getOneWeaponUp(); }, ids(20022, {}), false},
    {"weaponExcharge", [] { weaponExchargeUp(5, 6); }, ids(20056, {5, 6}), true},
    {"weaponExchargeConfirm", [] { weaponExchargeConfirmUp(1, 7, 8); }, ids(20058, {7, 8}), true},
    // goods
    {"getUserGoods", [] { getUserGoodsUp(); }, ids(20034, {}), true},
    {"sellGood", [] { sellGoodUp(goodsCounts()); }, ids(20044, {3, 2, 30, 9}), false},
    {"sellGoodNone",
     [] {
       int32_t none[31] = {};
       sellGoodUp(none);
     },
     ids(20044, {}), false},
    // fragments
    {"getCardFrag", [] { getCardFragUp(); }, ids(20024, {}), true},
    {"getWeaponFrag", [] { getWeaponFragUp(); }, ids(20026, {}), true},
    {"fragCompose", [] { fragComposeUp(3001, 1); }, ids(20028, {3001}).u8(1), true},
    {"weaponFragCompose", [] { WeaponFragComposeUp(4001, 0); }, ids(20030, {4001}).u8(0), true},
    {"cardResolve", [] { CardResolveUp(88); }, ids(20036, {88}), true},
    {"weaponResolve", [] { WeaponResolveUp(89); }, ids(20038, {89}), true},
    // campaign
    {"getUserCopyInfo", [] { getUserCopyInfoUp(255); }, PayloadWriter(40000).u8(255), true},
    {"getDuserScene", [] { getDuserSceneUp(102); }, ids(40002, {102}), true},
    {"getAssistFriendCard", [] { getAssistFriendCardUp(); }, ids(40004, {}), true},
    {"getTaskCopyList", [] { getTaskCopyListUp(); }, ids(40016, {}), true},
    {"getTaskScene", [] { getTaskSceneUp(9001); }, ids(40018, {9001}), true},
    {"getTaskCopyContent", [] { getTaskCopyContentUp(9002); }, ids(40020, {9002}), true},
    {"getTaskSceneContentNotCached", [] { getTaskSceneContentUp(9003); }, ids(40024, {9003}), true},
    // battle
    {"entryBattle",
     [] {
       auto b = entry();
       entryBattleUp(&b);
     },
     ids(40006, {10103, -1, 900, 901, 902, 903, 904, -1}), true},
    {"startBattle",
     [] {
       auto b = alive();
       startBattleUp(&b);
     },
     ids(40008, {900, -1, 902, -1, -1, -1}), true},
    {"endBattle", [] { endBattleUp(); }, ids(40010, {}), true},
    {"reviveCard", [] { reviveCardUp(903); }, ids(40012, {903}), false},
    {"startSceneSweep", [] { startSceneSweepUp(101, 10104, 77); }, ids(40026, {101, 10104, 77}), true},
};

class RequestBuildersTest : public buildertest::BuilderTableTest {};

TEST_P(RequestBuildersTest, SendsExactBytes) {
  expectQueued();
}

INSTANTIATE_TEST_SUITE_P(AllBuilders, RequestBuildersTest, ::testing::ValuesIn(kCases),
                         buildertest::builderCaseName);

// 40024 asks for an activity chapter's stage table only while the cache
// does not hold one.
TEST_F(BuilderTest, TaskSceneContentNotSentForACachedTable) {
  CCTcpClient* client = CCTcpClient::getInstance();
  GlobalUserData* g = GlobalUserData::getInstance();
  g->gameActivityCopy = new GameActivityCopy();
  auto chapter = std::make_unique<GameActivitySceneInfo>();
  chapter->taskCopyInfo()->nCopyID = 9001;
  GameActivitySceneInfo* cached = g->gameActivityCopy->addTaskCopyInfo(std::move(chapter));

  getTaskSceneContentUp(9001);  // cached, but without stages
  std::unique_ptr<CCTcpRequest> asked(client->takeRequest());
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(Bytes(asked->data, asked->data + asked->size), Bytes(ids(40024, {9001})));

  TaskSceneInfo stage;
  stage.nCopyID = 9001;
  cached->addTaskSceneInfo(stage);
  getTaskSceneContentUp(9001);
  EXPECT_EQ(client->takeRequest(), nullptr);
}

}  // namespace
