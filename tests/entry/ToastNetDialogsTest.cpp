// The network dialogs over the real toasts: a lost connection shows the
// reconnect prompt once; prompts, toasts and the wait overlay land on the
// running scene.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "StartWorld.h"
#include "control/NetPopUpBox.h"
#include "control/ToastLayer.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "entry/LoginUiLayer.h"
#include "entry/ToastNetDialogs.h"
#include "net/link/LinkConfig.h"
#include "net/link/TcpClient.h"
#include "net/protocol/AnalyPackange.h"
#include "net/protocol/CommandUtilUp.h"
#include "support/LinkConfigText.h"
#include "support/LinkFrames.h"
#include "support/ScriptedPeer.h"
#include "support/TestLinkConfig.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Scheduler.h"

namespace start_test {
namespace {

using trestle::Director;

class DialogsWorld : public StartWorld {
 protected:
  void SetUp() override {
    StartWorld::SetUp();
    NetDialogs::install(&dialogs);
    scene = trestle::Scene::create();
    Director::instance().runWithScene(scene);
  }
  void TearDown() override {
    NetDialogs::install(nullptr);
    dialogs.removeSharedPrompt();
    StartWorld::TearDown();
  }
  int toastCount() const { return static_cast<int>(trestle::NodeQuery::findAll<ToastLayer>(scene).size()); }
  // Frames, each on a settled link (the network threads have delivered
  // or have nothing on its way).
  bool runUntil(const std::function<bool()>& done, int maxFrames = 600) {
    return testsupport::runLinkedFrames(frames, done, maxFrames);
  }

  ToastNetDialogs dialogs;
  trestle::Scene* scene = nullptr;
};

TEST_F(DialogsWorld, ALostConnectionShowsTheReconnectPromptOnce) {
  const LinkConfig config = testsupport::shuffledLinkConfig(4102);
  assets().file(LinkConfig::kAssetName, testsupport::linkConfigText(config));
  testsupport::ScriptedPeer peer(config);
  peer.run(testsupport::PeerScript().accept().expect(10000).close(), 10000);

  const std::string port = std::to_string(peer.port());
  http()
      .on("POST", LoginUiLayer::kServerListPage)
      .reply(200, "<l><n v=\"0\"/><z n=\"一区\" a=\"127.0.0.1\" p=\"" + port + "\" s=\"1\"/></l>");
  http().on("POST", LoginUiLayer::kSessionCheckPage).hold();
  GlobalUserData* user = GlobalUserData::getInstance();
  user->channelCode = new char[8];
  std::strcpy(user->channelCode, "code-1");
  LoginUiLayer* login = LoginUiLayer::create();
  scene->addChild(login, 0, LoginUiLayer::kTag);
  frames.step(2);
  login->menuCallBack(nullptr, menuTagArg(LoginUiLayer::kEnterTag));

  ASSERT_TRUE(runUntil([&] { return dialogs.hasSharedPrompt(); }))
      << ::testing::PrintToString(peer.failures());
  EXPECT_TRUE(peer.waitDone(1000));
  ToastLayer* prompt = dialogs.sharedPrompt();
  EXPECT_EQ(prompt->parent(), scene);
  EXPECT_EQ(prompt->zOrder(), NetDialogs::kSharedPromptZ);
  EXPECT_FALSE(prompt->isClickRemove());
  EXPECT_NE(trestle::NodeQuery::findText(prompt, "网络不稳定,游戏连接失败,您可以尝试重新连接或退出游戏。"),
            nullptr);
  EXPECT_NE(prompt->button(1), nullptr);
  EXPECT_NE(prompt->button(2), nullptr);

  runUntil([] { return false; }, 120);  // two seconds more: the watchdog and the link stay quiet
  EXPECT_EQ(toastCount(), 1);
}

// A game server that goes silent after the log-in: after one silent
// reconnect the reconnect prompt shows with no wait overlay over it, and
// both its buttons take a finger's tap.
TEST_F(DialogsWorld, ASilentGameServerEndsInTheReconnectPromptWhoseButtonsTakeTaps) {
  const LinkConfig config = testsupport::shuffledLinkConfig(4103);
  assets().file(LinkConfig::kAssetName, testsupport::linkConfigText(config));
  testsupport::ScriptedPeer peer(config);
  peer.run(testsupport::PeerScript()
               .accept().expect(20046).waitClientClose()
               .accept().expect(10005).waitClientClose()
               .accept().expect(10005).waitClientClose(),
           30000);
  GlobalUserData* user = GlobalUserData::getInstance();
  user->userData = new tagUserInfo();
  wire::copyText(user->host, "127.0.0.1");
  user->port = peer.port();
  AnalyPackange* pump = AnalyPackange::getInstance();
  Director::instance().scheduler().schedule(pump, trestle::timer(&AnalyPackange::getPackangeAnalysis), 0, false);
  pump->connectTo(AnalyPackange::kIdle);
  ASSERT_TRUE(runUntil([] { return CCTcpClient::getInstance()->isConnected(); }));
  CommandUtilUp up;
  up.appendInt(20046);
  up.appendSendData(true);

  const int kMinute = 60 * 60;  // frames
  ASSERT_TRUE(runUntil([&] { return dialogs.hasSharedPrompt(); }, kMinute + 60));
  EXPECT_EQ(peer.connectionsAccepted(), 2);
  EXPECT_TRUE(trestle::NodeQuery::findAll<NetPopUpBox>(scene).empty());
  touch.tapNode(dialogs.sharedPrompt()->button(1));  // 重新连接
  frames.step();
  EXPECT_FALSE(dialogs.hasSharedPrompt());
  ASSERT_TRUE(runUntil([&] { return peer.received().size() == 3; })) << ::testing::PrintToString(peer.failures());

  ASSERT_TRUE(runUntil([&] { return dialogs.hasSharedPrompt(); }, kMinute / 2 + 60));
  EXPECT_TRUE(trestle::NodeQuery::findAll<NetPopUpBox>(scene).empty());
  touch.tapNode(dialogs.sharedPrompt()->button(2));  // 退出游戏
  EXPECT_TRUE(Director::instance().hasEnded());
  EXPECT_TRUE(peer.waitDone(5000));
}

// The shared prompt stands on the running scene: when that scene is
// replaced the prompt is gone with it, and the pump may show the next one.
TEST_F(DialogsWorld, TheSharedPromptGoesWithItsScene) {
  dialogs.showSharedPrompt("网络不稳定", {{"重新连接", nullptr}});
  ASSERT_TRUE(dialogs.hasSharedPrompt());
  Director::instance().replaceScene(trestle::Scene::create());
  frames.step(2);
  EXPECT_FALSE(dialogs.hasSharedPrompt());
}

TEST_F(DialogsWorld, PromptsToastsAndTheOverlayLandOnTheRunningScene) {
  int pressed = 0;
  const NetDialogs::PromptId id =
      dialogs.showPrompt("更新", {{"更新", [&] { ++pressed; }}, {"以后再说", nullptr}}, false);
  ASSERT_NE(id, 0);
  ToastLayer* prompt = trestle::NodeQuery::find<ToastLayer>(scene);
  ASSERT_NE(prompt, nullptr);
  prompt->button(1)->activate();
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(toastCount(), 1) << "a button does not close its prompt";
  dialogs.removePrompt(id);
  EXPECT_EQ(toastCount(), 0);

  dialogs.showToast("操作成功");
  EXPECT_EQ(toastCount(), 1);
  EXPECT_TRUE(trestle::NodeQuery::find<ToastLayer>(scene)->isAnimated());

  dialogs.addWaitOverlay();
  EXPECT_NE(dynamic_cast<NetPopUpBox*>(scene->getChildByTag(NetDialogs::kWaitOverlayTag)), nullptr);
}

}  // namespace
}  // namespace start_test
