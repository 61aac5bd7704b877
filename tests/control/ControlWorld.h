#pragma once
// A fresh headless world for the widget and panel tests: a running scene,
// the pictures the shared widgets use declared under the Strict policy,
// a touch injector, and the player state and tables destroyed afterwards.
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

namespace control_test {

using trestle::caseName;

class ControlWorld : public trestle::HeadlessTest {
 protected:
  // Sizes chosen so that positions are easy to check by hand.
  static constexpr float kPanelW = 700, kPanelH = 1000;     // "ui/MainMid.png"
  static constexpr float kButtonW = 150, kButtonH = 70;     // "ui/CommMenu.png"
  static constexpr float kMessageW = 600, kMessageH = 400;  // "ui/Message.png"

  void SetUp() override {
    HeadlessTest::SetUp();
    assets()
        .image("ui/MainMid.png", kPanelW, kPanelH)
        .image("ui/CommMenu.png", kButtonW, kButtonH)
        .image("ui/CommMenuMid.png", 300, 60)
        .image("ui/newInfo.png", 30, 30)
        .image("ui/Message.png", kMessageW, kMessageH)
        .image("ui/button.png", 200, 80)
        .image("ui/ConnetIcon.png", 120, 120)
        .image("ui/BottomNetIcon.png", 48, 48)
        .frames({"returnBtnStr.png", "affirmBtnStr.png", "cancelBtnStr.png"}, 100, 40);
    scene = trestle::Scene::create();
    trestle::Director::instance().runWithScene(scene);
  }

  void TearDown() override {
    GlobalUserData::distroyInstance();
    LMMemData::destroyInstance();
    HeadlessTest::TearDown();
  }

  trestle::Scene* scene = nullptr;
  trestle::TouchInjector touch{&frames};
};

}  // namespace control_test
