// The network-wait overlay: one per scene, spinning, swallowing everything.
#include <gtest/gtest.h>

#include "ControlWorld.h"
#include "control/NetPopUpBox.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/testing/DeathWatch.h"

namespace control_test {
namespace {

using trestle::Point;

class NetPopUpBoxTest : public ControlWorld {};

TEST_F(NetPopUpBoxTest, SecondBoxIsNotAddedAndIsDestroyed) {
  auto* first = new NetPopUpBox;
  ASSERT_TRUE(first->addToParent());
  EXPECT_EQ(scene->getChildByTag(NetPopUpBox::kTag), first);
  EXPECT_EQ(first->zOrder(), NetPopUpBox::kZOrder);

  auto* second = new NetPopUpBox;
  // Set before addToParent, because a refused box is destroyed inside that call and must not be
  // touched afterwards.
  trestle::DeathWatch watch(second);
  EXPECT_FALSE(second->addToParent());
  EXPECT_TRUE(watch.destroyed());
  // The first box stays the only child, so the refusal neither replaced it nor added to the scene.
  EXPECT_EQ(scene->childCount(), 1u);

  trestle::DeathWatch firstWatch(first);
  // The box is destroyed within this call; no frame has to pass first.
  first->delFromParent();
  EXPECT_EQ(scene->getChildByTag(NetPopUpBox::kTag), nullptr);
  EXPECT_TRUE(firstWatch.destroyed()) << "the scene held the only reference";
}

TEST_F(NetPopUpBoxTest, WithoutARunningSceneTheBoxIsDestroyed) {
  // Takes away the fixture's scene, then gives the director a surface again, so the call fails for
  // want of a scene and not of a display.
  trestle::Director::instance().purge();
  trestle::DisplaySurface& s = trestle::DisplaySurface::shared();
  s.setFrameSize(720, 1280);
  s.setDesignResolutionSize(720, 1280, trestle::ResolutionPolicy::ShowAll);
  trestle::Director::instance().setSurface(&s);
  auto* box = new NetPopUpBox;
  trestle::DeathWatch watch(box);
  EXPECT_FALSE(box->addToParent());
  EXPECT_TRUE(watch.destroyed());
}

TEST_F(NetPopUpBoxTest, IconAtTheCentreWithASpinnerTurningOnceEveryHalfSecond) {
  auto* box = new NetPopUpBox;
  ASSERT_TRUE(box->addToParent());
  ASSERT_EQ(box->childCount(), 1u);
  // The icon is the box's only child and the spinner the icon's only child, so index 0 is enough
  // at both levels.
  auto* icon = static_cast<trestle::Node*>(box->children().at(0));
  EXPECT_EQ(icon->position(), Point(360, 640));
  ASSERT_EQ(icon->childCount(), 1u);
  auto* spinner = static_cast<trestle::Node*>(icon->children().at(0));
  // Five sixths and a quarter of 120 put the spinner at (100, 30) within the icon.
  EXPECT_EQ(spinner->position(), Point(120 * 5 / 6.0f, 120 / 4.0f));
  // 720 degrees a second; timing checks allow one frame (12 degrees).
  frames.advance(0.25);
  // 0.25 s x 720 degrees is 180. The tolerance is the 12 degrees of one frame and a little for
  // rounding.
  EXPECT_NEAR(spinner->rotation(), 180, 12.5);
  frames.advance(0.5);
  // 0.75 s in all gives 540. The angle keeps growing and is not folded back below 360.
  EXPECT_NEAR(spinner->rotation(), 540, 12.5);
}

TEST_F(NetPopUpBoxTest, TakesTouchesFirstAndSwallowsThem) {
  auto* box = new NetPopUpBox;
  ASSERT_TRUE(box->addToParent());
  trestle::TouchDispatcher& touches = trestle::Director::instance().touches();
  EXPECT_TRUE(touches.isRegistered(box));
  // Lower numbers are asked first, so -129 comes before a layer at -128.
  EXPECT_EQ(touches.priorityOf(box), -129);
  EXPECT_TRUE(box->swallowsTouches());
  // Passing null shows that the box claims a touch without looking at where it is.
  EXPECT_TRUE(box->touchBegan(nullptr));
  box->delFromParent();
  EXPECT_FALSE(touches.isRegistered(box));
}

}  // namespace
}  // namespace control_test
