#pragma once
// A fresh headless world for the in-game scene tests: every picture the
// scene, its bars and the hub use, declared under the Strict policy with
// sizes that make positions easy to check; a small level table; a user
// record; GuideLayer as the tutorial overlay (as the start screen installs
// it); the requests sent, read from the unstarted TCP client's queue;
// and the singletons of the player state, the reply pump and the tables
// destroyed afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LifecycleHooks.h"
#include "core/UserInfoRecords.h"
#include "entry/GuideLayer.h"
#include "game/PanelPlaceholder.h"
#include "hub/BaseScene.h"
#include "hub/InGameScene.h"
#include "hub/MainMenuLayer.h"
#include "hub/TitleLayer.h"
#include "net/protocol/AnalyPackange.h"
#include "net/seams/SignInScreens.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "support/GameWorldReset.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

namespace scenetest {

using trestle::caseName;

// One request taken from the client's queue: command id and the bytes after it.
struct Sent {
  int command;
  std::vector<uint8_t> body;
};

class SceneWorld : public trestle::HeadlessTest {
 protected:
  // Window 720 x 1280.
  static constexpr float kW = 720, kH = 1280;
  static constexpr float kBarW = 720, kBarH = 120;      // "ui/MainButton.png": buttons every 120 points
  static constexpr float kBandH = 100;                  // "ui/BgIcon.png"
  static constexpr float kBadge = 30;                   // "ui/newInfo.png"
  static constexpr float kTitleW = 700, kTitleH = 160;  // "ui/UserInfo.png"
  static constexpr float kPanoramaW = 2160, kPanoramaH = 1280;  // "mainMenu/mainMenuBg.jpg"
  static constexpr float kArrowW = 60, kArrowH = 80;
  static constexpr float kChatW = 700, kChatH = 60;
  static constexpr float kHeadW = 700, kHeadH = 150;    // "mainMenu/headBg.png"
  static constexpr float kPopupW = 600, kPopupH = 800;  // "ui/explain.png"
  static constexpr int kUserId = 7001;

  void SetUp() override {
    HeadlessTest::SetUp();
    GuideLayer::installOverlayMaker();  // as the start screen does
    declareRegisteredPanels();          // first: the sizes below win where a picture is shared
    assets()
        .image("ui/MainButton.png", kBarW, kBarH)
        .image("ui/BgIcon.png", kW, kBandH)
        .images({"ui/HomePageBtn.png", "ui/GoodsBtn.png", "ui/FightBtn.png", "ui/ShoppingBtn.png",
                 "ui/StrategyBtn.png", "ui/SystemBtn.png"},
                100, 100)
        .image("ui/newInfo.png", kBadge, kBadge)
        .image("ui/UserInfo.png", kTitleW, kTitleH)
        .images({"ui/myuanbao.png", "ui/myinbi.png"}, 40, 40)
        .images({"ui/preExp.png", "ui/preStamina.png"}, 200, 20)
        .image("ui/explain.png", kPopupW, kPopupH)
        .image("ui/broadcastHeadBg.png", kW, 60)
        .image("ui/Message.png", 600, 400)
        .image("ui/CommMenu.png", 150, 70)
        .image(MainMenuLayer::kArrowImage, kArrowW, kArrowH)
        .image(MainMenuLayer::kChatLineImage, kChatW, kChatH)
        .image(MainMenuLayer::kHeaderImage, kHeadW, kHeadH)
        .images({MainMenuLayer::kExpImage, MainMenuLayer::kStaminaImage}, 150, 20)
        .frame(MainMenuLayer::kBackgroundFrame, kPanoramaW, kPanoramaH)
        .frames({"designation3.png", "designation4.png"}, 80, 40)
        .images({"newGuide/newCire.png", "newGuide/box.png", "newGuide/newArrow.png", "newGuide/gril.png",
                 "newGuide/newText.png"},
                100, 100);
    for (const MainMenuLayer::ButtonSpec& b : MainMenuLayer::kButtons) assets().image(b.image, 120, 120);
    // The sign-in calendar the hub opens.
    assets()
        .image("ui/everydayBg.jpg", 600, 900)
        .image("logon/closeBtn.png", 60, 60)
        .image("ui/Comm/check.png", 30, 30)
        .image("ui/PageBG.png", 80, 40)
        .images({"newGuide/q_01.png", "newGuide/q_02.png", "newGuide/q_03.png", "newGuide/q_04.png",
                 "newGuide/q_05.png", "newGuide/q_06.png", "newGuide/q_07.png"},
                50, 50);
    for (int icon = 1; icon <= 12; ++icon)
      assets().image("taskIcon/taskIcon" + std::to_string(icon) + ".png", 100, 100);
    levels({{9, 300}, {10, 200}, {11, 200}, {12, 200}, {59, 500}, {60, 500}});
  }

  void TearDown() override {
    testsupport::resetGameWorld();
    HeadlessTest::TearDown();
  }

  // "data/GradeInfo.xml" with the rows {level, experience to the next},
  // attack, HP and magic bonuses 1500, 2500, 3500 and speed 4.
  void levels(std::initializer_list<std::pair<int, int>> rows) {
    std::string xml = "<root>";
    for (const auto& r : rows) {
      xml += "<l lv='" + std::to_string(r.first) + "'><v>" + std::to_string(r.second) + "</v>";
      for (int v : {0, 0, 0, 0, 0, 1500, 2500, 3500, 4}) xml += "<v>" + std::to_string(v) + "</v>";
      xml += "</l>";
    }
    assets().file("data/GradeInfo.xml", xml + "</root>");
    LMMemData::GetInstance()->clearGradeInfoMap();
    LMMemData::GetInstance()->setGradeInfoMap();
  }

  // The pictures of every other registered panel (the panel frame, its
  // header captions and its own images), as the panel registry lists them.
  void declareRegisteredPanels() {
    assets().image("ui/MainMid.png", 700, 1000).image("ui/CommMenuMid.png", 300, 60);
    for (const PanelDesc* d : PanelRegistry::instance().all()) {
      if (d->id == PanelId::MainMenuLayer) continue;  // declared above with its own sizes
      for (const std::string& image : d->images) assets().image(image, 64, 64);
      for (const std::string& frame : d->frames) assets().frame(frame, 64, 64);
      for (const char* caption : {d->left, d->right})
        if (caption) assets().frame(std::string(caption) + ".png", 100, 40);
      if (d->mid) assets().frame(std::string(d->mid) + ".png", 100, 40);
    }
  }

  GlobalUserData& player() { return *GlobalUserData::getInstance(); }

  // A user record: level 10, stamina 50 of 60 with 120 s to the next point,
  // 40 experience, 1234 silver, 56 gold, title 3, a red name.
  tagUserInfo& user() {
    if (!player().userData) {
      auto* u = new tagUserInfo();
      u->nUserID = kUserId;
      u->cbLevel = 10;
      u->nTired = 50;
      u->nTiredSecond = 120;
      u->nExp = 40;
      u->nSilver = 1234;
      u->nGold = 56;
      u->cbMaxTired = 60;
      u->cbCaption = 3;
      std::strncpy(u->szName, "abc", sizeof u->szName);
      u->nNameColor = 0x0000FF;
      player().userData = u;
    }
    return *player().userData;
  }
  tagUserExtraInfo& extra() {
    if (!player().userExtraInfo) player().userExtraInfo = new tagUserExtraInfo();
    return *player().userExtraInfo;
  }

  // The in-game scene of the log-in road (panel 0 passes on to the hub),
  // running after one frame. The arrival requests are drained unless asked.
  BaseScene* openFromLogin(bool keepRequests = false) {
    InGameScene::open();
    frames.step();
    if (!keepRequests) sent();
    return running();
  }
  // The scene of a fight's end, showing `panelId`.
  BaseScene* openAfterFight(int panelId) {
    player().bLoginUI = false;
    InGameScene::openAt(panelId);
    frames.step();
    return running();
  }
  BaseScene* running() { return dynamic_cast<BaseScene*>(trestle::Director::instance().runningScene()); }
  trestle::LayerMultiplexer* panels() { return panelMultiplexer(); }
  MainMenuLayer* hub() { return dynamic_cast<MainMenuLayer*>(currentPanel()); }
  PanelPlaceholder* placeholder(int id) {
    return panels() ? dynamic_cast<PanelPlaceholder*>(panels()->getNodeById(static_cast<unsigned>(id)))
                    : nullptr;
  }
  // Leaves the hub for a placeholder panel, so the bottom bar shows.
  void showPanel(int id) {
    switchPanel(id);
    frames.step();
  }

  // Everything queued since the last call.
  std::vector<Sent> sent() {
    std::vector<Sent> out;
    CCTcpClient* client = CCTcpClient::getInstance();
    while (CCTcpRequest* r = client->takeRequest()) {
      std::unique_ptr<CCTcpRequest> owned(r);
      if (r->type != CCTcpRequest::SEND_DATA_REQ) continue;
      Sent s{r->commandId(), {}};
      if (r->size > 4) s.body.assign(r->data + 4, r->data + r->size);
      out.push_back(std::move(s));
    }
    return out;
  }
  static std::vector<int> commands(const std::vector<Sent>& list) {
    std::vector<int> out;
    for (const Sent& s : list) out.push_back(s.command);
    return out;
  }

  trestle::TouchInjector touch{&frames};
};

}  // namespace scenetest
