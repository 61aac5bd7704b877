#pragma once
// A headless in-game scene for the social popups: the panel multiplexer at
// tag 0 with plain stand-ins (the hub's place, panel 65, showing), the
// pictures the popups use declared under the Strict policy, chat replies
// dispatched as the pump does, requests taken from the unstarted TCP client
// and the player state reset afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/ChatCommands.h"
#include "net/commands/LoginCommands.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/protocol/ReplyIndex.h"
#include "net/seams/RecordingNetDialogs.h"
#include "support/GameWorldReset.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/NodeQuery.h"
#include "trestle/testing/TouchInjector.h"
#include "support/WireTraffic.h"

namespace socialtest {

using testsupport::Bytes;

class SocialWorld : public trestle::HeadlessTest {
 protected:
  static constexpr int kPanels = 67;

  void SetUp() override {
    HeadlessTest::SetUp();
    assets()
        .image("ui/chatBg.png", 700, 1000)
        .image("logon/closeBtn.png", 60, 60)
        .image("ui/button.png", 180, 70)
        .image("ui/inviteInputbg.png", 400, 60)
        .image("ui/listBG.png", 680, 120)
        .image("ui/chatSystemInfo.png", 100, 100)
        .image("ui/ka_lv.png", 80, 30)
        .image("ui/chatDialogInfo.png", 500, 100)
        .image("ui/Message.png", 600, 400)
        .image("ui/CommMenu.png", 150, 70)
        .image("ui/ConnetIcon.png", 120, 120)
        .image("ui/BottomNetIcon.png", 48, 48)
        .image("logon/textField.jpg", 400, 70)
        .image("ui/gameNoticeBg.jpg", 600, 900)
        .frames({"sendBtnStr.png", "affirmBtnStr.png", "cancelBtnStr.png", "ChargeStr.png"}, 100, 40);
    NetDialogs::install(&dialogs);
    scene = trestle::Scene::create();
    panels = trestle::LayerMultiplexer::create(trestle::Layer::create());
    for (int id = 1; id < kPanels; ++id) panels->addLayer(trestle::Layer::create());
    scene->addChild(panels, 0, 0);
    trestle::Director::instance().runWithScene(scene);
    panels->switchTo(static_cast<unsigned>(PanelId::MainMenuLayer));
    g = GlobalUserData::getInstance();
    g->userData = new tagUserInfo;
  }
  void TearDown() override {
    NetDialogs::install(nullptr);
    testsupport::resetGameWorld();
    HeadlessTest::TearDown();
  }

  trestle::Node* hub() { return panels->getNodeById(static_cast<unsigned>(PanelId::MainMenuLayer)); }
  int showing() const { return static_cast<int>(panels->getCurrentLayerId()); }

  // Adds a popup to the hub panel as its chat line does.
  template <class T>
  T* onHub(trestle::Node* popup) {
    hub()->addChild(popup, 1, ChatLayerReplies::kTag);
    return static_cast<T*>(popup);
  }

  // A reply (command id first) through the chat and session families (the
  // latter carries the broadcast 100005), as the pump does.
  bool deliver(const Bytes& payload) {
    static const ReplyIndex families({&chatReplies(), &sessionReplies()});
    return testsupport::dispatchPayload(families, payload);
  }
  // Requests queued since the last call, each as its payload.
  std::vector<Bytes> sent() {
    std::vector<Bytes> out;
    while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
      if (r->data && r->size > 0) out.emplace_back(r->data, r->data + r->size);
      delete r;
    }
    return out;
  }
  // The command ids of the requests queued since the last call.
  std::vector<int> sentCommands() {
    std::vector<int> ids;
    for (const Bytes& b : sent())
      if (b.size() >= 4) ids.push_back(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24);
    return ids;
  }
  // The first node under `root` (depth first) with the tag, or null.
  static trestle::Node* byTag(const trestle::Node* root, int tag) {
    for (trestle::Node* n : trestle::NodeQuery::findAll<trestle::Node>(root))
      if (n != root && n->tag() == tag) return n;
    return nullptr;
  }
  // The texts of every toast on the running scene.
  std::vector<std::string> toastTexts() const {
    std::vector<std::string> out;
    for (ToastLayer* t : trestle::NodeQuery::findAll<ToastLayer>(scene))
      for (const std::string& text : trestle::NodeQuery::texts(t)) out.push_back(text);
    return out;
  }

  RecordingNetDialogs dialogs;
  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
  trestle::TouchInjector touch{&frames};
};

}  // namespace socialtest
