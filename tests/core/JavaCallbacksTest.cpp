// The native callbacks of the Java part as they run on the main thread:
// the payment report, the channel code, the store receipt, the way back to
// the log-in screen and the exit; and no secret in the log.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/ChargeType.h"
#include "core/GlobalUserData.h"
#include "core/JavaCallbacks.h"
#include "core/LifecycleHooks.h"
#include "core/UserMailInfoData.h"
#include "net/link/TcpClient.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/DeathWatch.h"
#include "trestle/testing/HeadlessTest.h"

using trestle::Director;

namespace {

std::vector<std::string> g_hooks;
void hubDragReset() {
  g_hooks.push_back("hub drag reset");
}
void netDialogsOff() {
  g_hooks.push_back("net dialogs off");
}

class JavaCallbacksTest : public trestle::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_hooks.clear();
  }
  void TearDown() override {
    CCTcpClient::destroyInstance();
    GlobalUserData::distroyInstance();
    LifecycleHooks::resetForTests();
    setChargeType(kDefaultChargeType);
    HeadlessTest::TearDown();
  }
  // The commands queued on the (unstarted) process client, in order.
  static std::vector<int> queuedCommands() {
    std::vector<int> out;
    while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
      out.push_back(r->commandId());
      delete r;
    }
    return out;
  }
  static GlobalUserData& user() { return *GlobalUserData::getInstance(); }
};

TEST_F(JavaCallbacksTest, OnlyAPaidResultReportsThePaymentOnce) {
  struct Case {
    int result;
    std::vector<int> sent;
  };
  for (const Case& c : {Case{0, {11006}}, Case{1, {}}, Case{-1, {}}, Case{6, {}}}) {
    SCOPED_TRACE(c.result);
    JavaCallbacks::ChargeCallBack(c.result, 31337, 600);
    EXPECT_EQ(queuedCommands(), c.sent);
    EXPECT_TRUE(logs().contains("Java_com_Game_Game_ChargeCallBack ret=" + std::to_string(c.result) +
                                ", orderID=31337, fee=600"));
  }
  // The report is kept for resending after a reconnect.
  EXPECT_EQ(CCTcpClient::getInstance()->keptCommands(), std::vector<int>{11006});
}

TEST_F(JavaCallbacksTest, ChargeTypeIsFiveUnlessTheBuildChoseAnother) {
  EXPECT_EQ(getChargeType(), 5);
  setChargeType(10);
  EXPECT_EQ(getChargeType(), 10);
}

TEST_F(JavaCallbacksTest, UpCodeKeepsOnlyTheLastCode) {
  JavaCallbacks::UpCode("first");
  const char* first = user().channelCode;
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, "first");

  std::string second = "second-code";
  JavaCallbacks::UpCode(second.c_str());
  second.assign(second.size(), 'x');  // the player state holds its own copy
  EXPECT_STREQ(user().channelCode, "second-code");

  JavaCallbacks::UpCode(nullptr);
  EXPECT_EQ(user().channelCode, nullptr);
  EXPECT_TRUE(logs().contains("Up the string to server"));
}

TEST_F(JavaCallbacksTest, UpStringSendsTheStoreReceipt) {
  JavaCallbacks::UpString("uid", "tok");
  std::unique_ptr<CCTcpRequest> r(CCTcpClient::getInstance()->takeRequest());
  ASSERT_TRUE(r);
  const std::vector<uint8_t> expected = {0x02, 0x2B, 0x00, 0x00, 0, 3, 0, 'u', 'i', 'd', 't', 'o', 'k'};
  EXPECT_EQ(std::vector<uint8_t>(r->data, r->data + r->size), expected);
  EXPECT_TRUE(logs().contains("Java_com_Halvermoor_Loremantle_Game_UpString"));
}

TEST_F(JavaCallbacksTest, SecretsNeverReachTheLog) {
  const char* channelCode = "CHANNEL-SESSION-5f3a9c";
  const char* storeUser = "store-user-77a1";
  const char* receipt = "RECEIPT-TOKEN-e41b07";
  JavaCallbacks::UpCode(channelCode);
  JavaCallbacks::UpString(storeUser, receipt);
  JavaCallbacks::returnLoginGame();
  frames.step();
  for (const char* secret : {channelCode, storeUser, receipt})
    EXPECT_FALSE(logs().contains(secret)) << secret;
  // What arrived is still told, by its length.
  EXPECT_TRUE(logs().contains("Pcode=<22 bytes>"));
  EXPECT_TRUE(logs().contains("Ptoken=<20 bytes>"));
}

TEST_F(JavaCallbacksTest, ReturnLoginGameForgetsTheSessionAndOpensANewLoginScreen) {
  LifecycleHooks::setHubDragReset(&hubDragReset);
  LifecycleHooks::setNetDialogsOff(&netDialogsOff);
  JavaCallbacks::UpCode("code");
  strcpy(user().host, "10.1.2.3");
  user().userMailInfoData = new UserMailInfoData();
  user().userMailInfoData->addUserMailInfo(UserMailInfo());
  user().userMailInfoData->addUserMailDetail(MailDetail());
  trestle::Scene* old = trestle::Scene::create();
  Director::instance().runWithScene(old);

  JavaCallbacks::returnLoginGame();
  EXPECT_EQ(user().channelCode, nullptr);
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"hub drag reset", "net dialogs off"}));
  EXPECT_EQ(user().userMailInfoData->mailCount(), 0);
  EXPECT_EQ(user().userMailInfoData->detailCount(), 0);
  EXPECT_STREQ(user().host, "");
  EXPECT_TRUE(user().bBackToLogin);
  EXPECT_EQ(queuedCommands(), std::vector<int>{});  // closed at once: nothing queued

  EXPECT_EQ(Director::instance().runningScene(), old);  // the change waits for the frame
  frames.step();
  trestle::Scene* scene = Director::instance().runningScene();
  ASSERT_NE(scene, old);
  ASSERT_EQ(scene->children().count(), 1u);
  auto* login = dynamic_cast<trestle::Layer*>(scene->getChildByTag(JavaCallbacks::kLoginScreenTag));
  ASSERT_NE(login, nullptr);
  // No reference is kept beside the scene's and those of what runs in it.
  trestle::DeathWatch gone(login);
  Director::instance().purge();
  trestle::AutoreleasePool::drainAll();
  EXPECT_TRUE(gone.destroyed());
}

TEST_F(JavaCallbacksTest, ReturnLoginGameLeavesAMailListThatNeverCameAlone) {
  ASSERT_EQ(user().userMailInfoData, nullptr);
  JavaCallbacks::returnLoginGame();
  EXPECT_EQ(user().userMailInfoData, nullptr);
  frames.step();
}

TEST_F(JavaCallbacksTest, ExitGameLeavesThroughTheChannelAndEndsTheGame) {
  java().define("com/Halvermoor/Loremantle/kx/Game", "onExitKx", "()V");
  user().bBackToLogin = true;
  JavaCallbacks::exitGame();
  EXPECT_EQ(java().callCount("onExitKx"), 1u);
  EXPECT_TRUE(Director::instance().hasEnded());
  // The player state went with it: a later use starts from scratch.
  EXPECT_FALSE(user().bBackToLogin);
}

}  // namespace
