#pragma once
// The world of the dialogue, tutorial and new-role tests: a headless world
// with a running scene, the pictures of those screens declared (Strict: an
// undeclared picture cannot be made), a small card table, the recording
// network dialogs, and an unstarted TCP client whose queued requests the
// tests take. Everything the screens keep in process-wide state is emptied
// afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "entry/GuideLayer.h"
#include "entry/StoryFight.h"
#include "entry/TalkingLayer.h"
#include "net/protocol/AnalyPackange.h"
#include "net/seams/RecordingNetDialogs.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "support/GameWorldReset.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

namespace guide_test {

using Bytes = std::vector<uint8_t>;

class GuideWorld : public trestle::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    GlobalUserData::distroyInstance();
    NetDialogs::install(&dialogs);
    StoryFight::install(&fight);
    TalkingLayer::veInfo.clear();
    GuideLayer::veNewInfo.clear();
    assets()
        // Dialogue box and portraits.
        .image("ui/talkbg.png", 700, 200)
        .image("ui/talkFiger.png", 40, 40)
        .image("ui/talkFigerChird.png", 40, 20)
        .image("card/ka_3_11.png", 300, 400)
        .image("card/ka_3_12.png", 250, 380)
        // Tutorial overlay.
        .image("newGuide/newCire.png", 100, 100)
        .image("newGuide/box.png", 200, 100)
        .image("newGuide/newArrow.png", 60, 80)
        .image("newGuide/gril.png", 300, 500)
        .image("newGuide/newText.png", 400, 200)
        // Role screen.
        .images({"ui/chooseRoleTiltle.png", "ui/chooseBntBg.png"}, 600, 100)
        .images({"ui/roleNZ.png", "ui/roleCGB.png", "ui/roleTCY.png"}, 120, 120)
        .image("ui/ChooseRoleBnt.png", 200, 80)
        .image("ui/chooseRoleDirBnt.png", 80, 80)
        .image("ui/CardDetailBG.png", 400, 560)
        .images({"card/ka_3_188.png", "card/ka_3_192.png", "card/ka_3_195.png"}, 300, 400)
        .images({"ui/liShiNZ.png", "ui/shuShiCGB.png", "ui/xiuShiTCY.png"}, 60, 60)
        .image("ui/chooseRoleBG.png", 700, 300)
        // Name screen and its toasts.
        .images({"card/ka_4_188.png", "card/ka_4_192.png", "card/ka_4_195.png"}, 300, 400)
        .image("card/Q1.png", 320, 420)
        .image("ui/Comm/fightSuccessButton.png", 400, 400)
        .images({"card/li.png", "card/shu.png", "card/xiu.png"}, 50, 50)
        .image("ui/chooseInputName.png", 500, 400)
        .image("ui/CommMenu.png", 150, 70)
        .image("ui/button.png", 150, 70)
        .image("ui/Message.png", 600, 400)
        .frames({"randomBtnStr.png", "returnBtnStr.png", "affirmBtnStr.png", "skipBtnStr.png"}, 100, 40);
    // Base cards 1001 and 1002 show portraits 11 and 12.
    assets().file(
        "data/Card.xml",
        "<?xml version=\"1.0\"?>\n<t>"
        "<c id='1001'><n>甲</n><v>11</v><v>1</v><v>20</v><v>1</v><v>0</v><v>0</v><v>0</v><v>1</v></c>"
        "<c id='1002'><n>乙</n><v>12</v><v>1</v><v>20</v><v>1</v><v>0</v><v>0</v><v>0</v><v>2</v></c>"
        "</t>");
    LMMemData::GetInstance()->setBaseCardMap();
    scene = trestle::Scene::create();
    trestle::Director::instance().runWithScene(scene);
  }

  void TearDown() override {
    testsupport::resetGameWorld();
    HeadlessTest::TearDown();
  }

  // Every request queued in the (unstarted) TCP client, payloads only.
  std::vector<Bytes> sentPayloads() {
    std::vector<Bytes> out;
    while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
      if (r->type == CCTcpRequest::SEND_DATA_REQ && r->data && r->size > 0)
        out.emplace_back(r->data, r->data + r->size);
      delete r;
    }
    return out;
  }

  static Bytes le32(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
            static_cast<uint8_t>(u >> 24)};
  }

  trestle::Scene* running() const { return trestle::Director::instance().runningScene(); }

  trestle::Scene* scene = nullptr;
  trestle::TouchInjector touches{&frames};
  RecordingNetDialogs dialogs;
  RecordingStoryFight fight;
};

}  // namespace guide_test
