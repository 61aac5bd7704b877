// The whole log-in road against the scripted servers: the log-in server on
// one port names the game server on a second; the pump follows the
// redirect, logs in and the pushes fill the player state and open the
// in-game scene. Then the new-account road with a refused and an accepted
// name.
#include <gtest/gtest.h>

#include <string>

#include "../SessionTestKit.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "net/protocol/AnalyPackange.h"
#include "net/commands/ChannelId.h"
#include "net/commands/LoginCommands.h"
#include "net/commands/SessionFlags.h"
#include "support/ScriptedPeer.h"
#include "support/SessionPayloads.h"
#include "support/TestLinkConfig.h"
#include "trestle/runtime/Director.h"

using testsupport::cardRecord;
using testsupport::logonReply;
using testsupport::PayloadWriter;
using testsupport::PeerScript;
using testsupport::redirectReply;
using testsupport::ScriptedPeer;
using testsupport::userRecordPush;
using Kind = RecordingNetDialogs::Kind;

namespace sessiontest {
namespace {

constexpr int kChannel = 2301;
const Bytes kGbkName = {0xC0, 0xEE, 0xE5, 0xD0, 0xD2, 0xA3};  // 李逍遥

class LoginFlowTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    setChannelId(kChannel);
    runPlainScene();
    startLink(config);
  }
  void TearDown() override {
    setChannelId(kDefaultChannelId);
    SessionTest::TearDown();
  }
  GlobalUserData& user() { return *GlobalUserData::getInstance(); }

  // The log-in screen's enter button: the zone's address, then the pump.
  void enterGame(int port) {
    wire::copyText(user().host, "127.0.0.1");
    user().port = port;
    pump().initConNet();
  }

  LinkConfig config = testsupport::shuffledLinkConfig(2105);
};

TEST_F(LoginFlowTest, FromTheLogInServerToTheInGameScene) {
  // The line-up as the server keeps it: card 101, then the captain 202.
  user().battleCardId = new BattleCardID();
  user().battleCardId->battleCard[0] = 101;
  user().battleCardId->battleCard[1] = 202;

  ScriptedPeer peer(config, 2);
  Bytes extra(16, 0);
  extra[2] = 1;
  const Bytes cards = PayloadWriter(20003)
                          .raw(cardRecord(101, 1001, false))
                          .raw(cardRecord(202, 1002, true))
                          .raw(cardRecord(303, 1003, false))
                          .bytes();
  peer.run(PeerScript()
               .accept(0)
               .expectExact(loginRequest(kChannel))
               .send(redirectReply("127.0.0.1", peer.port(1)))
               .waitClientClose()
               .accept(1)
               .expectExact(gameLoginRequest(kChannel))
               .send(logonReply(1, 4, 2, 0, 1))
               .send(userRecordPush(4242, 12, kGbkName))
               .send(PayloadWriter(20049).raw(extra).bytes())
               .send(cards)
               .waitClientClose(),
           15000);
  enterGame(peer.port(0));
  ASSERT_TRUE(runUntil([&] { return screens.inGameScenes == 1; }, 20))
      << ::testing::PrintToString(peer.receivedCommands()) << ::testing::PrintToString(peer.failures());

  EXPECT_EQ(peer.receivedCommands(), (std::vector<int>{10000, 10002}));
  EXPECT_EQ(peer.connectionsAccepted(), 2);
  EXPECT_TRUE(logs().contains("response->len==DISCONNECTUSER"));
  EXPECT_EQ(pump().connectState, AnalyPackange::kIdle);
  EXPECT_TRUE(dialogs.shown().empty());

  ASSERT_NE(user().userData, nullptr);
  EXPECT_EQ(user().userData->nUserID, 4242);
  EXPECT_EQ(user().userData->cbLevel, 12);
  EXPECT_EQ(user().userData->nGold, 88);
  EXPECT_STREQ(user().userData->szName, "李逍遥");
  ASSERT_NE(user().userExtraInfo, nullptr);
  EXPECT_EQ(user().userExtraInfo->cbNewMail, 1);
  ASSERT_NE(user().ownCardData, nullptr);
  EXPECT_EQ(user().ownCardData->count(), 3);
  EXPECT_EQ(user().team->id[0], 202);  // the captain first
  EXPECT_EQ(user().team->id[1], 101);
  EXPECT_EQ(user().newStep, 4);
  EXPECT_EQ(user().maxFightSpeed, 2);
  EXPECT_FALSE(SessionFlags::instance().isEntry);
  EXPECT_TRUE(logs().contains("GAME_LOGON_RET_SUCCESS"));
}

TEST_F(LoginFlowTest, ANewAccountChoosesARoleAndANameTheServerFirstRefuses) {
  ScriptedPeer peer(config, 2);
  const Bytes registration =
      PayloadWriter(10004).i32(1001).raw(testsupport::fixedText(kGbkName, 32)).i32(kChannel).u8(0).bytes();
  peer.run(PeerScript()
               .accept(0)
               .expect(10000)
               .send(redirectReply("127.0.0.1", peer.port(1)))
               .waitClientClose()
               .accept(1)
               .expect(10002)
               .send(logonReply(13, 0, 1, 0, 1))
               .expectExact(registration)
               .send(PayloadWriter(10015).bytes())
               .expectExact(registration)
               .send(userRecordPush(5150, 1, kGbkName))
               .send(PayloadWriter(20003).raw(cardRecord(7, 1001, true)).bytes())
               .waitClientClose(),
           15000);
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  enterGame(peer.port(0));
  ASSERT_TRUE(runUntil([&] { return screens.roleChoices == 1; }, 20));
  EXPECT_TRUE(SessionFlags::instance().isEntry);
  EXPECT_FALSE(user().bStoryIntro);

  // The role choice and name screen (stand-in) send the name.
  scene->addChild(NameScreenStandIn::create(&calls), 0, ChooseNameLayerReplies::kTag);
  registerGameUp("李逍遥", 1001, 0);
  EXPECT_NE(scene->getChildByTag(NetDialogs::kWaitOverlayTag), nullptr);
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Prompt) == 1; }));
  EXPECT_EQ(dialogs.last(Kind::Prompt)->text, "注册界面该用户名含有敏感字");
  EXPECT_EQ(calls, CallLog{"Name::setItemEnabel(1)"});
  EXPECT_EQ(scene->getChildByTag(NetDialogs::kWaitOverlayTag), nullptr);

  registerGameUp("李逍遥", 1001, 0);
  ASSERT_TRUE(runUntil([&] { return screens.inGameScenes == 1; }));
  EXPECT_EQ(user().userData->nUserID, 5150);
  EXPECT_FALSE(SessionFlags::instance().isEntry);
  EXPECT_EQ(peer.receivedCommands(), (std::vector<int>{10000, 10002, 10004, 10004}));
}

// A log-in reply too short to act on is refused; the player is not left on
// the log-in screen waiting for a game that never comes: the log-in ends in
// the network dialog, from the log-in server as from the game server.
struct ShortReplyCase {
  const char* name;
  Bytes loginReply;  // empty: the redirect
  Bytes gameReply;   // empty: the log-in server's reply was the short one
};
void PrintTo(const ShortReplyCase& c, std::ostream* os) {
  *os << c.name;
}

class LoginShortReply : public LoginFlowTest, public ::testing::WithParamInterface<ShortReplyCase> {};

TEST_P(LoginShortReply, EndsTheLogInInTheNetworkDialog) {
  const ShortReplyCase& c = GetParam();
  ScriptedPeer peer(config, 2);
  PeerScript script;
  script.accept(0).expect(10000);
  if (c.gameReply.empty()) {
    script.send(c.loginReply).waitClientClose();
  } else {
    script.send(redirectReply("127.0.0.1", peer.port(1))).waitClientClose();
    script.accept(1).expect(10002).send(c.gameReply).waitClientClose();
  }
  peer.run(script, 15000);
  enterGame(peer.port(0));
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }, 20))
      << ::testing::PrintToString(peer.receivedCommands()) << ::testing::PrintToString(peer.failures());
  EXPECT_EQ(dialogs.last(Kind::Shared)->text, "网络不稳定,游戏连接失败,您可以尝试重新连接或退出游戏。");
  EXPECT_TRUE(peer.waitDone(5000)) << "the client closed the connection";
  EXPECT_EQ(screens.inGameScenes, 0);
  EXPECT_EQ(screens.roleChoices, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, LoginShortReply,
    ::testing::Values(ShortReplyCase{"short_10001", PayloadWriter(10001).u8(1).zeros(17).bytes(), {}},
                      ShortReplyCase{"short_10003", {}, PayloadWriter(10003).u8(1).u8(0).u8(0).bytes()},
                      ShortReplyCase{
                          "10003_text_unterminated", {}, PayloadWriter(10003).u8(1).text("abcdef").bytes()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sessiontest
