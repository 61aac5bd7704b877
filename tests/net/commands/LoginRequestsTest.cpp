// The log-in and session request builders, byte by byte (the expected
// payloads are written with the peer's own writer, not the request builder).
#include <gtest/gtest.h>

#include <string>

#include "../SessionTestKit.h"
#include "core/GlobalUserData.h"
#include "net/commands/ChannelId.h"
#include "net/commands/LoginCommands.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "support/SessionPayloads.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/KeyValueStore.h"

using testsupport::PayloadWriter;

namespace sessiontest {
namespace {

class LoginRequestsTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    setChannelId(2301);
  }
  void TearDown() override {
    setChannelId(kDefaultChannelId);
    SessionTest::TearDown();
  }
  // The one request queued, which must be a send.
  Bytes onlySent() {
    std::vector<Sent> sent = sentRequests();
    EXPECT_EQ(sent.size(), 1u);
    if (sent.empty()) return {};
    EXPECT_EQ(sent[0].type, CCTcpRequest::SEND_DATA_REQ);
    return sent[0].payload;
  }
  bool kept(int command) {
    for (int c : client().keptCommands())
      if (c == command) return true;
    return false;
  }
  static Bytes model27(const std::string& model) { return testsupport::fixedText(model, 27); }
};

TEST_F(LoginRequestsTest, LoginUpAsksTheLogInServerAndIsKept) {
  loginUp();
  EXPECT_EQ(onlySent(), loginRequest(2301));
  EXPECT_TRUE(kept(10000));
  EXPECT_TRUE(logs().contains("loginUp() CHANNELMANAGEMENT===[2301]"));
}

TEST_F(LoginRequestsTest, LoginGameUpSendsDeviceImeiWindowAndModel) {
  loginGameUp();
  const std::string imei = kDeviceImei;
  EXPECT_EQ(onlySent(), gameLoginRequest(2301));
  EXPECT_FALSE(kept(10002));
  // The IMEI is the account's identity: the log shows only its tail.
  EXPECT_FALSE(logs().contains(imei));
  EXPECT_TRUE(logs().contains("imei=***********0123"));
}

TEST_F(LoginRequestsTest, LoginGameUpPrefersTheRememberedAccountAndBoundsItsFields) {
  const std::string stored(70, '7');
  store().seed({{"UserName", "player"}, {"Imei", stored}});
  GlobalUserData::distroyInstance();  // the account is read when the player state is made
  java().setDeviceModel(std::string("A-MODEL-NAME-THAT-IS-LONGER-THAN-27"));
  loginGameUp();
  Bytes sent = onlySent();
  ASSERT_EQ(sent.size(), 4u + 1 + 64 + 8 + 27 + 1 + 4);
  EXPECT_EQ(sent[4], 64);  // cut to 64 bytes
  EXPECT_EQ(Bytes(sent.begin() + 5, sent.begin() + 69), Bytes(64, '7'));
  EXPECT_EQ(Bytes(sent.begin() + 77, sent.begin() + 104), model27("A-MODEL-NAME-THAT-IS-LONGER-THAN-27"));

  // No model at all: 27 zero bytes.
  java().setDeviceModel(std::nullopt);
  loginGameUp();
  sent = onlySent();
  EXPECT_EQ(Bytes(sent.begin() + 77, sent.begin() + 104), Bytes(27, 0));
}

TEST_F(LoginRequestsTest, RegisterGameUpShowsTheOverlayAndSendsTheNameAsGbk) {
  runPlainScene();
  registerGameUp("李逍遥", 1001, 1);
  Bytes name(32, 0);
  const Bytes gbk = {0xC0, 0xEE, 0xE5, 0xD0, 0xD2, 0xA3};
  std::copy(gbk.begin(), gbk.end(), name.begin());
  EXPECT_EQ(onlySent(), PayloadWriter(10004).i32(1001).raw(name).i32(2301).u8(1).bytes());
  EXPECT_FALSE(kept(10004));
  EXPECT_NE(trestle::Director::instance().runningScene()->getChildByTag(NetDialogs::kWaitOverlayTag),
            nullptr);
}

TEST_F(LoginRequestsTest, RegisterGameUpCutsALongNameAtACharacterBoundary) {
  // "a" and sixteen two-byte characters: 33 GBK bytes; the cut keeps 31.
  std::string name = "a";
  for (int i = 0; i < 16; ++i) name += "李";
  registerGameUp(name.c_str(), 1, 0);
  const Bytes sent = onlySent();
  ASSERT_EQ(sent.size(), 4u + 4 + 32 + 4 + 1);
  EXPECT_EQ(sent[8], 'a');
  EXPECT_EQ(sent[8 + 29], 0xC0);  // the fifteenth character's lead byte
  EXPECT_EQ(sent[8 + 30], 0xEE);
  EXPECT_EQ(sent[8 + 31], 0);  // no half character in the last byte
}

TEST_F(LoginRequestsTest, ReConnectUpSendsUserIdThenKey) {
  reConnectUp(4242, 0x01020304);
  EXPECT_EQ(onlySent(), PayloadWriter(10005).i32(4242).i32(0x01020304).bytes());
  EXPECT_FALSE(kept(10005));
}

TEST_F(LoginRequestsTest, CommitNewGuideSetpSendsTheStepAnd255ForTheLast) {
  struct Case {
    int step;
    unsigned sent;
    bool over;
  };
  for (const Case& c : {Case{3, 3, false}, Case{7, 255, true}}) {
    GlobalUserData* user = GlobalUserData::getInstance();
    user->bGuideOver = false;
    commitNewGuideSetp(c.step);
    EXPECT_EQ(onlySent(), PayloadWriter(10011).u8(c.sent).bytes()) << c.step;
    EXPECT_EQ(user->newStep, c.step);
    EXPECT_EQ(user->bGuideOver, c.over) << c.step;
  }
  EXPECT_TRUE(logs().contains("void commitNewGuideSetp(int step=7)"));
}

}  // namespace
}  // namespace sessiontest
