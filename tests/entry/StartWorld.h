#pragma once
// A fresh headless world for the entry screens: the pictures they use
// declared under the Strict policy, a device with an IMEI on a reachable
// network, the Java part's channel and web-view methods defined (so their
// calls are recorded), scripted web services, and every process-wide
// piece the screens touch (player state, tables, reply pump, TCP client,
// configuration) reset afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ChargeType.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "entry/EntryServices.h"
#include "core/LoginConfig.h"
#include "entry/LoginUiLayer.h"
#include "entry/LogoLayer.h"
#include "entry/StoryDialogueList.h"
#include "net/protocol/AnalyPackange.h"
#include "net/link/TcpClient.h"
#include "net/web/WebServiceConfig.h"
#include "support/GameWorldReset.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/NodeQuery.h"
#include "trestle/testing/TouchInjector.h"

namespace start_test {

constexpr const char* kGameClass = "com.Halvermoor.Loremantle.kx.Game";
constexpr const char* kWebViewClass = "com/Halvermoor/Loremantle/kx/WebViewDialog";
constexpr const char* kDeviceImei = "861234567890123";
constexpr const char* kWebService = "http://ws.test";
constexpr const char* kSessionService = "http://sid.test";

using trestle::caseName;

class StartWorld : public trestle::HeadlessTest {
 protected:
  static constexpr float kButtonW = 200, kButtonH = 80;
  static constexpr float kListW = 600, kListH = 800;

  void SetUp() override {
    HeadlessTest::SetUp();
    GlobalUserData::distroyInstance();
    java().setNetworkReachable(true);
    java().setDeviceImei(std::string(kDeviceImei));
    java().setDeviceModel(std::string("TestPhone"));
    java().define(kGameClass, "MyYelkoInterface", "(I)V");
    java().define(kWebViewClass, "reMoveWebView", "()V");
    java().define(kGameClass, "onExitKx", "()V");
    WebServiceConfig::shared().setBase(WebServiceConfig::kWebService, kWebService);
    WebServiceConfig::shared().setBase(LoginConfig::kSessionCheckService, kSessionService);
    LoginConfig::shared().partnerId = "77";
    assets()
        .images({"ui/Bg0.jpg", "ui/Bg1.jpg", "ui/Bg2.jpg", "ui/Bg3.jpg", "ui/Bg4.jpg"}, 720, 1280)
        .images({"ui/ServerBtn.png", "ui/selServerBtn.png", "ui/enterGameBtn.png"}, kButtonW, kButtonH)
        .image(LoginUiLayer::kZoneListImage, kListW, kListH)
        .image("ui/Message.png", 600, 400)
        .image("ui/CommMenu.png", 150, 70)
        .image("ui/ConnetIcon.png", 120, 120)
        .image("ui/BottomNetIcon.png", 48, 48)
        .image("ui/PageBG.png", 80, 40)
        .frames({"affirmBtnStr.png", "cancelBtnStr.png"}, 100, 40);
  }

  void TearDown() override {
    testsupport::resetGameWorld();
    HeadlessTest::TearDown();
  }

  // The running scene's network toasts/prompts: the texts shown on it.
  bool sceneShows(const std::string& text) const {
    return trestle::NodeQuery::findText(trestle::Director::instance().runningScene(), text) != nullptr;
  }

  trestle::TouchInjector touch{&frames};
};

}  // namespace start_test
