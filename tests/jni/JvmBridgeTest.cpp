// The shared library in a real Java VM: the VM loads it (and so calls its
// JNI_OnLoad), Java stand-ins of the app's classes record each static call
// the bridge makes, and the exported natives are called through the VM as
// the app would call them. Waits are bounded and on conditions; nothing
// sleeps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JvmHarness.h"
#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "core/NativeEntry.h"
#include "net/link/LinkConfig.h"
#include "net/link/TcpClient.h"
#include "support/LinkFrames.h"
#include "support/PeerBytes.h"
#include "support/ScriptedPeer.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"
#include "trestle/base/MainQueue.h"
#include "trestle/jni/JniJavaBridge.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Application.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/services/Notifications.h"
#include "trestle/testing/LogCapture.h"
#include "trestle/testing/TempDir.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

using testsupport::Bytes;
using testsupport::PayloadWriter;
using testsupport::PeerScript;
using testsupport::ScriptedPeer;

namespace {

constexpr const char* kGame = "com/Halvermoor/Loremantle/kx/Game";
constexpr const char* kOuterGame = "com/Halvermoor/Loremantle/Game";
constexpr const char* kRenderer = "org/trestle/platform/Renderer";
constexpr int kWaitMs = 5000;

class JvmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(jvmtest::vm(), nullptr) << jvmtest::error();
    trestle::setLogToStderr(false);
    trestle::FileSystem& files = trestle::FileSystem::instance();
    files.setAssetRoots({JNI_TEST_ASSETS});
    files.setWritablePath(dir.path());
    trestle::KeyValueStore::instance().setPersistent(false);
    trestle::Director::instance().purge();
    trestle::MainQueue::instance().clear();
    jvmtest::takeCalls();
  }
  void TearDown() override {
    trestle::MainQueue::instance().clear();
    CCTcpClient::destroyInstance();
    GlobalUserData::distroyInstance();
    trestle::Director::instance().purge();
    trestle::KeyValueStore::resetForTests();
    trestle::FileSystem::resetForTests();
    trestle::setLogToStderr(true);
  }
  // What the natives posted, run as the frame loop runs it at the start of
  // a frame.
  static void runPosted() { trestle::MainQueue::instance().drain(); }

  trestle::TempDir dir{"jvmtest"};
  trestle::LogCapture log;
};

TEST_F(JvmTest, TheVmCallsTheLoadHookWhichKeepsTheVmAndAnswersJni14) {
  trestle::JniJavaBridge& bridge = trestle::JniJavaBridge::shared();
  EXPECT_EQ(&trestle::JavaBridge::instance(), &bridge);
  EXPECT_EQ(bridge.vm(), jvmtest::vm());
  // The hook as the VM called it, called again: the same answer, the same VM.
  EXPECT_EQ(JNI_OnLoad(jvmtest::vm(), nullptr), 0x10004);
  EXPECT_EQ(bridge.vm(), jvmtest::vm());
  EXPECT_EQ(&trestle::JavaBridge::instance(), &bridge);
}

TEST_F(JvmTest, BridgeCallsReachTheStaticMethodsWithTheirArguments) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string recorded;
  };
  const Case cases[] = {
      {"pay", [] { pay(1234, 600); }, "kx.Game.pay(1234,600)"},
      {"exitKX", [] { exitKX(); }, "kx.Game.onExitKx()"},
      {"setKXRole", [] { setKXRole("剑客", 42, 7, "一区"); }, "kx.Game.setKXRole(剑客,42,7,一区)"},
      // Beyond the basic plane: crosses as a surrogate pair and back.
      {"setKXRole astral", [] { setKXRole("𠀋x", -1, 0, ""); }, "kx.Game.setKXRole(𠀋x,-1,0,)"},
      // Bytes that are not UTF-8 arrive as replacement characters, one per
      // broken sequence (the overlong C0 AF is one).
      {"setKXRole broken",
       [] {
         setKXRole(
             "a\xFF\xE5\x89"
             "b",
             1, 1, "\xC0\xAF");
       },
       "kx.Game.setKXRole(a\uFFFD\uFFFDb,1,1,\uFFFD)"},
      {"yelkoInterface", [] { yelkoInterface(4); }, "kx.Game.MyYelkoInterface(4)"},
      {"showUpdataURL", [] { showUpdataURL("http://127.0.0.1/new.apk"); },
       "kx.UpdataHelper.showUpdataURL(http://127.0.0.1/new.apk)"},
      {"showUpdataURL null", [] { showUpdataURL(nullptr); }, "kx.UpdataHelper.showUpdataURL(null)"},
      {"showWebView", [] { showWebView("http://127.0.0.1/GameAd.aspx", 10, 20, 300, 400); },
       "kx.WebViewDialog.showWebViewWindow(http://127.0.0.1/GameAd.aspx,10,20,300,400)"},
      {"hideWebView", [] { hideWebView(); }, "kx.WebViewDialog.reMoveWebView()"},
      {"wakeLockCloseOrOpen", [] { wakeLockCloseOrOpen(1); }, "kx.Game.wakeLockCloseOrOpen(1)"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(jvmtest::takeCalls(), c.recorded) << c.what;
  }
  EXPECT_FALSE(log.contains("无法找到相应的方法函数！"));
}

TEST_F(JvmTest, DeviceQueriesAskThePlatformHelper) {
  EXPECT_STREQ(getTelephonyImei(), "860000000000001");
  EXPECT_EQ(getTelephonyModel(), nullptr);  // the helper answers null
  EXPECT_TRUE(isConnectingToInternet());
  EXPECT_EQ(jvmtest::takeCalls(),
            "DeviceHelper.getTelephonyImei()\nDeviceHelper.getTelephonyModel()\n"
            "DeviceHelper.isConnectingToInternet()");
}

TEST_F(JvmTest, FailedLookupsLeaveNoExceptionBehind) {
  trestle::JniJavaBridge& bridge = trestle::JniJavaBridge::shared();
  trestle::JavaMethod m;
  EXPECT_FALSE(bridge.findStatic("com.Halvermoor.Loremantle.kx.NoSuchClass", "pay", "(II)V", m));
  EXPECT_FALSE(bridge.findStatic("com.Halvermoor.Loremantle.kx.Game", "pay", "(I)V", m));
  EXPECT_FALSE(bridge.findStatic("com.Halvermoor.Loremantle.kx.Game", "noSuchMethod", "()V", m));
  EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
  // The dotted and the slashed spelling find the same method.
  trestle::JavaMethod dotted, slashed;
  ASSERT_TRUE(bridge.findStatic("com.Halvermoor.Loremantle.kx.Game", "pay", "(II)V", dotted));
  ASSERT_TRUE(bridge.findStatic("com/Halvermoor/Loremantle/kx/Game", "pay", "(II)V", slashed));
  EXPECT_EQ(dotted.methodId, slashed.methodId);
  bridge.callVoid(slashed, {5, 6});
  EXPECT_EQ(jvmtest::takeCalls(), "kx.Game.pay(5,6)");
}

TEST_F(JvmTest, PaidChargeCallBackPutsExactlyOne11006OnTheWire) {
  LinkConfig config;
  ASSERT_TRUE(LinkConfig::loadAsset(LinkConfig::kAssetName, config));
  ScriptedPeer peer(config);
  const Bytes report = PayloadWriter(11006).i32(777).i32(600).i32(5);
  // Anything after the report is recorded while the peer lingers, and
  // counted once the link is idle.
  peer.run(PeerScript().accept().expectExact(report));

  CCTcpClient* client = CCTcpClient::getInstance();
  ASSERT_TRUE(client->init());
  client->set_host_port("127.0.0.1", peer.port());
  client->connect();
  std::unique_ptr<CCTcpResponse> opened(client->waitResponse(kWaitMs));
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->cmd, CCTcpResponse::CONNECT_OK_RES);

  jvmtest::callVoid(kGame, "ChargeCallBack", "(III)V", 1, 776, 600);  // not paid: nothing
  jvmtest::callVoid(kGame, "ChargeCallBack", "(III)V", 0, 777, 600);
  // The natives only posted their work; the main thread runs it.
  EXPECT_EQ(client->keptCount(), 0);
  runPosted();
  EXPECT_EQ(client->keptCommands(), std::vector<int>{11006});

  EXPECT_TRUE(peer.waitDone(kWaitMs));
  for (const std::string& f : peer.failures()) ADD_FAILURE() << f;
  ASSERT_TRUE(testsupport::waitLinkIdle(*client));
  EXPECT_EQ(peer.receivedCommands(), std::vector<int>{11006});
  EXPECT_TRUE(log.contains("Java_com_Game_Game_ChargeCallBack ret=0, orderID=777, fee=600"));
}

TEST_F(JvmTest, UpCodeTwiceKeepsTheSecondAndLogsNeither) {
  {
    jvmtest::JavaText first("first-channel-code");
    jvmtest::JavaText second("second-channel-code");
    jvmtest::callVoid(kGame, "UpCode", "(Ljava/lang/String;)V", first.get());
    jvmtest::callVoid(kGame, "UpCode", "(Ljava/lang/String;)V", second.get());
  }
  runPosted();
  ASSERT_NE(GlobalUserData::getInstance()->channelCode, nullptr);
  EXPECT_STREQ(GlobalUserData::getInstance()->channelCode, "second-channel-code");
  EXPECT_FALSE(log.contains("first-channel-code"));
  EXPECT_FALSE(log.contains("second-channel-code"));
}

TEST_F(JvmTest, NativesOfTheClassOutsideKxBindAndRunOnTheMainThread) {
  {
    jvmtest::JavaText user("store-user-9");
    jvmtest::JavaText token("receipt-token-abc");
    jvmtest::callVoid(kOuterGame, "UpString", "(Ljava/lang/String;Ljava/lang/String;)V", user.get(),
                      token.get());
  }
  runPosted();
  std::unique_ptr<CCTcpRequest> receipt(CCTcpClient::getInstance()->takeRequest());
  ASSERT_TRUE(receipt);
  EXPECT_EQ(receipt->commandId(), 11010);
  EXPECT_FALSE(log.contains("receipt-token-abc"));

  jvmtest::callVoid(kOuterGame, "returnLoginGame", "()V");
  EXPECT_FALSE(GlobalUserData::getInstance()->bBackToLogin);
  runPosted();
  EXPECT_TRUE(GlobalUserData::getInstance()->bBackToLogin);
  trestle::Scene* next = trestle::Director::instance().pendingScene();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next->getChildByTag(10000), nullptr);
}

TEST_F(JvmTest, ChargeTypeAnswersAtOnceAndExitGameQuits) {
  EXPECT_EQ(jvmtest::callInt(kGame, "getChargeType", "()I"), 5);
  jvmtest::callVoid(kGame, "exitGame", "()V");
  EXPECT_FALSE(trestle::Director::instance().hasEnded());
  runPosted();
  EXPECT_EQ(jvmtest::takeCalls(), "kx.Game.onExitKx()");
  EXPECT_TRUE(trestle::Director::instance().hasEnded());
}

TEST_F(JvmTest, NativeInitBindsAndMakesOneApplication) {
  jvmtest::callVoid(kRenderer, "nativeInit", "(II)V", 720, 1280);
  trestle::Application* app = trestle::Application::shared();
  ASSERT_NE(app, nullptr);
  const int posted = trestle::Notifications::instance().postCount(kComeToForegroundEvent);
  jvmtest::callVoid(kRenderer, "nativeInit", "(II)V", 720, 1280);
  EXPECT_EQ(trestle::Application::shared(), app);
  EXPECT_EQ(trestle::Notifications::instance().postCount(kComeToForegroundEvent), posted + 1);
}

}  // namespace
