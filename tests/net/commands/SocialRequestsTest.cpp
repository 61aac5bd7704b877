// The exact bytes and the keep flag of every request builder of the friend,
// mail, chat, arena, cross-server, shop, lottery, sign-in, task, warehouse
// and growth commands (and the payment reports they sit beside), in the
// table form of BuilderTable.h.
#include <gtest/gtest.h>

#include <string>

#include "../BuilderTable.h"
#include "core/ChargeType.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/ChargeUp.h"
#include "net/commands/ChatCommands.h"
#include "net/commands/CrossArenaCommands.h"
#include "net/commands/FriendCommands.h"
#include "net/commands/GrowthCommands.h"
#include "net/commands/LotteryCommands.h"
#include "net/commands/MailCommands.h"
#include "net/commands/PelgarChargeUp.h"
#include "net/commands/ShopCommands.h"
#include "net/commands/SignInCommands.h"
#include "net/commands/TaskCommands.h"
#include "net/commands/WareHouseCommands.h"

namespace {

using buildertest::BuilderCase;
using buildertest::ids;
using testsupport::Bytes;
using testsupport::PayloadWriter;

const int32_t kSlots[6] = {11, 12, -1, 14, 15, 99};
const int32_t kItems[3] = {301, 302, 303};
const bool kLocks[4] = {true, false, false, true};

// GBK: 63 ASCII bytes and then "测" (2 bytes): the character would end past
// byte 64, so it is left out whole.
const std::string kChat63 = std::string(63, 'a') + "\xB2\xE2" + "tail";
// 32 characters "测": exactly 64 bytes.
std::string chat64() {
  std::string s;
  for (int i = 0; i < 32; ++i) s += "\xB2\xE2";
  return s;
}

// A packet holds 4,084 payload bytes: the command id, the text and its 0
// (and the recipient's id for mail) must fit, or nothing is queued or kept.
const std::string kGmLongest(4084 - 4 - 1, 'g');
const std::string kGmTooLong(4084 - 4, 'g');
const std::string kMailTooLong(4084 - 8, 'm');

const BuilderCase kCases[] = {
    // friends
    {"FriendList", [] { getFriendListUp(0, 255); }, PayloadWriter(50000).u8(0).u8(255), true},
    {"ApplyList", [] { getApplyFriendUp(); }, PayloadWriter(50002), true},
    {"ApplyAdd", [] { applyAddFriendUp(700123); }, ids(50004, {700123}), true},
    {"Agree", [] { agreeAddFriendUp(5); }, ids(50006, {5}), true},
    {"Refuse", [] { refuseAddFriendUp(6); }, ids(50008, {6}), true},
    {"DeleteFriend", [] { deleteFriendUp(7); }, ids(50010, {7}), true},
    {"GiveStamina", [] { giveFiredPointUp(8); }, ids(50012, {8}), true},
    {"TakeStamina", [] { recvFiredPointUp(9); }, ids(50014, {9}), true},
    // mail
    {"MailList", [] { getMailListUp(1, 10); }, PayloadWriter(60000).u8(1).u8(10), true},
    {"MailDetail", [] { getMailDetailUp(44); }, ids(60002, {44}), true},
    {"MailDelete", [] { deleteMailUp(45); }, ids(60004, {45}), true},
    // UTF-8 as typed, then one 0 (the caller counts it); no length field.
    {"SendMail", [] { sendMailUp(88, 10, "\xE4\xBD\xA0\xE5\xA5\xBD ok"); },
     PayloadWriter(60006).i32(88).text("\xE4\xBD\xA0\xE5\xA5\xBD ok").u8(0), true},
    {"SendMailLengthWithoutZero", [] { sendMailUp(88, 2, "hi there"); },
     PayloadWriter(60006).i32(88).text("hi").u8(0), true},
    {"MailGift", [] { getMailGiftToolUp(46); }, ids(60008, {46}), true},
    {"GameMaster", [] { GMMessageUp("\xB2\xE2 help"); }, PayloadWriter(100000).text("\xB2\xE2 help").u8(0),
     true},
    {"GameMasterFillsAPacket", [] { EXPECT_TRUE(GMMessageUp(kGmLongest.c_str())); },
     PayloadWriter(100000).text(kGmLongest).u8(0), true},
    {"GameMasterPastAPacket", [] { EXPECT_FALSE(GMMessageUp(kGmTooLong.c_str())); }, {}, true},
    {"SendMailPastAPacket",
     [] { EXPECT_FALSE(sendMailUp(88, static_cast<int>(kMailTooLong.size()) + 1, kMailTooLong.c_str())); },
     {},
     true},
    // chat
    {"ChatTime", [] { getChatTimeUp(); }, PayloadWriter(220000), true},
    {"ChatList", [] { getChatListInfoUp(); }, PayloadWriter(220002), true},
    {"ChatCutAtCharacter", [] { sendChatInfoUp(kChat63.data(), static_cast<int>(kChat63.size())); },
     PayloadWriter(220004).text(std::string(63, 'a')), true},
    {"ChatFull64", [] { sendChatInfoUp(chat64().data(), 64); }, PayloadWriter(220004).text(chat64()), true},
    {"ChatStopsAtZero", [] { sendChatInfoUp("hi\0junk", 7); }, PayloadWriter(220004).text("hi"), true},
    // arena
    {"Board", [] { getBoarUp(2); }, PayloadWriter(18000).u8(2), true},
    {"RankList", [] { getRankListUp(0, 50); }, PayloadWriter(80000).u8(0).u8(50).u8(1), true},
    {"RingInfo", [] { getUserRingInfoUp(); }, PayloadWriter(80002), true},
    {"Rivals", [] { getRIVALUsersListUp(); }, PayloadWriter(80004).u8(1), true},
    {"Challenge", [] { startChallengeUp1(4242, kSlots); }, ids(80006, {4242, 11, 12, -1, 14, 15, 99}), true},
    {"BuyAttempts", [] { payAttackTimesUp(1); }, PayloadWriter(80008).u8(1), false},
    {"RaiseTitle", [] { upGradeRingUp(); }, PayloadWriter(80010), false},
    {"TitlePay", [] { awardCaptionUp(); }, PayloadWriter(80012), false},
    {"RankReward", [] { awardRankUp(); }, PayloadWriter(80014), false},
    {"CaptainDetail", [] { getUserCaptainDetailUp(31337); }, ids(80016, {31337}), false},
    // cross-server arena and records
    {"CrossRank", [] { getCrossRankUp(0, 20); }, PayloadWriter(160000).u8(0).u8(20), true},
    {"CrossRingInfo", [] { getCrossRingInfoUp(); }, PayloadWriter(160002), true},
    {"CrossRivals", [] { getCrossRivalusersUp(); }, PayloadWriter(160004), true},
    {"CrossChallenge", [] { challengeCrossRivalUp(77, kSlots); }, ids(160006, {77, 11, 12, -1, 14, 15, 99}),
     true},
    {"CrossBuyAttempts", [] { payAttackCrossTimesUp(1); }, PayloadWriter(160008).u8(1), true},
    {"CommonRecords", [] { getCommonRingBattleListUp(12); }, ids(160010, {12}), true},
    {"CommonReplay", [] { getCommonRingBattleDetailUp(12, 900); }, ids(160012, {12, 900}), true},
    {"LastWinner", [] { getCrossRingLastWinnerUp(); }, PayloadWriter(160014), true},
    {"RingRecords", [] { getRingBattleListUp(13); }, ids(160016, {13}), true},
    {"RingReplay", [] { getRingBattleDetailUp(13, 901); }, ids(160018, {13, 901}), true},
    {"SecondsLeft", [] { getCrossRingStillSecondUp(); }, PayloadWriter(160020), true},
    {"ZoneScores", [] { getCrossDistRankUp(); }, PayloadWriter(160022), true},
    {"DoubleExp", [] { doubelExpUp(); }, PayloadWriter(190000), true},
    // shop, payment reports
    {"Mall", [] { getMarketListUp(); }, PayloadWriter(11000).u8(0).u8(1), true},
    {"BuyLimits", [] { getBuyMaxUp(); }, PayloadWriter(11002), true},
    {"CapBuy", [] { getCapBuyUp(9, 10103); }, PayloadWriter(11004).u8(9).i32(10103), false},
    {"Charge", [] { ChargeUp(123456, 600); }, ids(11006, {123456, 600, kDefaultChargeType}), true},
    {"VerifyReceipt", [] { verifyReceiptUp(1, "rcpt", 4); }, PayloadWriter(11008).u8(1).text("rcpt"), true},
    {"StoreReceipt", [] { PelgarChargeUp("user-7", "tok:en"); },
     PayloadWriter(11010).u8(0).u16(6).text("user-7").text("tok:en"), true},
    // lottery, sign-in, tasks
    {"Draw", [] { commitBuyGiftUp(2, 10); }, PayloadWriter(90000).u8(2).i32(10), false},
    {"DrawPrices", [] { getLotteryPriceUp(); }, PayloadWriter(90002), true},
    {"SignIn", [] { getSignInfoUp(); }, PayloadWriter(14000), true},
    {"Tasks", [] { getTaskListUp(); }, PayloadWriter(70004), true},
    {"TaskReward", [] { getTaskGiftToolUp(5001); }, ids(70006, {5001}), false},
    // warehouse
    {"CardsIn", [] { cardInhouseUp(3, kItems); }, ids(17000, {301, 302, 303}), true},
    {"CardsInNone", [] { cardInhouseUp(0, kItems); }, PayloadWriter(17000), true},
    {"CardsOut", [] { cardOuthouseUp(2, kItems); }, ids(17002, {301, 302}), true},
    {"CardHouse", [] { cardHouseListUp(); }, PayloadWriter(17004), true},
    {"WeaponsIn", [] { weaponInHouseUp(1, kItems); }, ids(17006, {301}), true},
    {"WeaponsOut", [] { weaponOutHouseUp(3, kItems); }, ids(17008, {301, 302, 303}), true},
    {"WeaponHouse", [] { weaponHouseListUp(); }, PayloadWriter(17010), true},
    // growth
    {"SkillReroll", [] { orderSkillResetUp(61); }, ids(200000, {61}), true},
    {"SkillKeep", [] { orderSkillComfirmUp(62); }, ids(200002, {62}), true},
    {"Refine", [] { cardExtResetUp(63, kLocks); }, PayloadWriter(210000).i32(63).u8(1).u8(0).u8(0).u8(1),
     true},
    {"RefineKeep", [] { cardExtComfirmUp(64); }, ids(210002, {64}), true},
    {"Ascend", [] { cardFlyUp(65, 66); }, ids(210004, {65, 66}), true},
};

class SocialRequestsTest : public buildertest::BuilderTableTest {};

TEST_P(SocialRequestsTest, SendsExactBytes) {
  expectQueued();
}

INSTANTIATE_TEST_SUITE_P(Builders, SocialRequestsTest, ::testing::ValuesIn(kCases), buildertest::builderCaseName);

}  // namespace
