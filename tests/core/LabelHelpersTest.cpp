#include "core/LabelHelpers.h"

#include <gtest/gtest.h>

#include "trestle/actions/CompositeActions.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/HeadlessTest.h"

namespace {

class LabelHelpersTest : public trestle::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    scene_ = trestle::Scene::create();
    trestle::Director::instance().runWithScene(scene_);
    frames.step();
  }
  trestle::Scene* scene_ = nullptr;
};

TEST_F(LabelHelpersTest, CreateTextIsAPlainLabel) {
  trestle::TextLabel* label = CreateText("LV:12", "Arial", 22);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->string(), "LV:12");
  EXPECT_EQ(label->fontName(), "Arial");
  EXPECT_EQ(label->contentSize(), trestle::Size(55, 27.5f));
}

TEST_F(LabelHelpersTest, OutlinedLabelPutsTheTextColourOnTopOfFourOutlineCopies) {
  const trestle::Color3 outline(10, 20, 30), color(200, 100, 50);
  for (bool grey : {false, true}) {
    trestle::TextLabel* label = CreateTexts("操作成功", "Arial", 28, outline, color, grey);
    const float w = 112, h = 35;  // the label metrics of 28-point CJK text
    ASSERT_EQ(label->contentSize(), trestle::Size(w, h));
    ASSERT_EQ(label->childCount(), 5u);
    const trestle::Point at[] = {{w / 2, h / 2 + 2}, {w / 2, h / 2 - 2}, {w / 2 - 2, h / 2}, {w / 2 + 2, h / 2},
                                 {w / 2, h / 2}};
    for (unsigned i = 0; i < 5; ++i) {
      auto* child = static_cast<trestle::TextLabel*>(label->children().at(i));
      EXPECT_EQ(child->string(), "操作成功");
      EXPECT_EQ(child->position(), at[i]) << i;
      EXPECT_EQ(child->color(), i < 4 ? outline : (grey ? kGreyTextColor : color)) << i << grey;
    }
  }
}

TEST_F(LabelHelpersTest, NewInfoBadgeBobsTwiceThenRests) {
  trestle::Sprite* badge = trestle::Sprite::createEmpty();
  badge->setPosition(100, 200);
  scene_->addChild(badge);
  runNewInfoAction(badge);
  auto* action = static_cast<trestle::Repeat*>(badge->getActionByTag(kNewInfoActionTag));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->times(), 0xFFFFFFFu);
  // The action starts on the next frame and takes that frame's time.
  struct Sample {
    double at;  // seconds after the start
    float y;
  } samples[] = {{0.05, 206}, {0.1, 212}, {0.2, 200}, {0.3, 212}, {0.4, 200}, {1.5, 200}, {2.8, 200}, {2.9, 212}};
  double done = 0;
  for (const auto& s : samples) {
    frames.advance(s.at - done);
    done = s.at;
    EXPECT_NEAR(badge->position().y, s.y, 0.01) << s.at;
    EXPECT_FLOAT_EQ(badge->position().x, 100);
  }
  badge->stopActionByTag(kNewInfoActionTag);
  EXPECT_EQ(badge->getActionByTag(kNewInfoActionTag), nullptr);
}

TEST_F(LabelHelpersTest, CursorIsA4PointWhiteBarThatBlinks) {
  for (int height : {22, 33}) {
    trestle::Sprite* cursor = cursorSprite(height);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->contentSize(), trestle::Size(4, static_cast<float>(height)));
    ASSERT_NE(cursor->texture(), nullptr);
    EXPECT_EQ(cursor->texture()->pixelSize(), trestle::Size(1, 1));
    scene_->addChild(cursor);
    frames.advance(0.25);
    EXPECT_LE(cursor->opacity(), 5);
    frames.advance(0.25);
    EXPECT_GE(cursor->opacity(), 250);
    frames.advance(10);  // forever
    EXPECT_EQ(cursor->runningActionCount(), 1u);
    cursor->removeFromParent();
  }
}

TEST_F(LabelHelpersTest, LabelAlimentIsLeftWithAnchorAtTheLeftMiddle) {
  trestle::TextLabel* label = CreateText("x", "", 20);
  label->setHorizontalAlignment(trestle::TextAlignH::Center);
  setLabelAliment(label);
  EXPECT_EQ(label->horizontalAlignment(), trestle::TextAlignH::Left);
  EXPECT_EQ(label->anchorPoint(), trestle::Point(0, 0.5f));
}

}  // namespace
