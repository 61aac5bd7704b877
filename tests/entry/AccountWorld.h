#pragma once
// A headless world for the e-mail account popups: their pictures declared
// under the Strict policy, a device with an IMEI, the account service on an
// https address answered by scripted replies, and the player state, reply
// pump, TCP client and web configuration reset afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/MenuDeleGate.h"
#include "control/ToastLayer.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "entry/AccountPopup.h"
#include "net/protocol/AnalyPackange.h"
#include "net/link/TcpClient.h"
#include "net/web/WebServiceConfig.h"
#include "support/GameWorldReset.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/NodeQuery.h"

namespace account_test {

constexpr const char* kDeviceImei = "861234567890123";
constexpr const char* kAccountHost = "https://acc.test";

// The reply of the account service with a result code (and an IMEI).
inline std::string reply(int code, const std::string& imei = "") {
  return "<r><result code=\"" + std::to_string(code) + "\"/><acc imei=\"" + imei + "\"/></r>";
}

class AccountWorld : public trestle::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    GlobalUserData::distroyInstance();
    java().setDeviceImei(std::string(kDeviceImei));
    WebServiceConfig::shared().setBase(AccountPopup::kAccountService, kAccountHost);
    assets()
        .images({"logon/bandBG.jpg", "logon/motifyPWBg.jpg"}, 600, 900)
        .image("logon/closeBtn.png", 60, 60)
        .image("logon/textField.jpg", 400, 70)
        .image("ui/button.png", 180, 70)
        .image("ui/Message.png", 600, 400)
        .image("ui/CommMenu.png", 150, 70)
        .image("ui/ConnetIcon.png", 120, 120)
        .image("ui/BottomNetIcon.png", 48, 48)
        .frames({"bindingBtnStr.png", "affirmBtnStr.png"}, 100, 40);
    scene = trestle::Scene::create();
    trestle::Director::instance().runWithScene(scene);
  }

  void TearDown() override {
    testsupport::resetGameWorld();
    HeadlessTest::TearDown();
  }

  // Adds a new popup to the running scene as the system menu does.
  template <class T>
  T* open() {
    auto* popup = new T();
    scene->addChild(popup, 1);
    popup->release();
    return popup;
  }
  static void fill(AccountPopup* popup, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) popup->field(static_cast<int>(i))->setString(texts[i]);
  }
  static void press(AccountPopup* popup) {
    popup->menuCallBack(nullptr, menuTagArg(AccountPopup::kButtonTag));
  }
  static std::vector<std::string> tips(const AccountPopup* popup) {
    std::vector<std::string> out;
    for (int i = 0; i < AccountPopup::kFieldCount; ++i) out.push_back(popup->tip(i)->string());
    return out;
  }
  std::vector<trestle::ScriptedHttp::Request> requestsTo(const std::string& path) {
    std::vector<trestle::ScriptedHttp::Request> out;
    for (const auto& r : http().requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  // The toasts on the running scene: text and z order.
  std::vector<std::pair<std::string, int>> toasts() const {
    std::vector<std::pair<std::string, int>> out;
    for (ToastLayer* t : trestle::NodeQuery::findAll<ToastLayer>(scene))
      for (const std::string& text : trestle::NodeQuery::texts(t)) out.emplace_back(text, t->zOrder());
    return out;
  }
  bool onScene(const trestle::Node* popup) const {
    for (trestle::Ref* r : scene->children())
      if (r == popup) return true;
    return false;
  }
  GlobalUserData& user() { return *GlobalUserData::getInstance(); }

  trestle::Scene* scene = nullptr;
};

}  // namespace account_test
