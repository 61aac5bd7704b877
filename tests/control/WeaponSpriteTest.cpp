// Weapon pictures, small and large: empty slots, unknown weapons, known
// weapons and the fragment mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "control/WeaponSprite.h"

namespace widgets_test {
namespace {

using trestle::Point;
using trestle::Size;

// One picture to build: small or big, the weapon id, the expected image of the sprite itself and
// the expected images of its children in draw order. The id -1 stands for an empty slot.
struct WeaponCase {
  const char* name;
  bool big;
  int weaponId;
  const char* frame;
  std::vector<std::string> parts;
};

class WeaponSpriteTest : public WidgetWorld, public ::testing::WithParamInterface<WeaponCase> {};

// Expectations for weapon 301 follow its table row in WidgetWorld: class 5 picks weapon_1_5.png or
// 5.png, and star level 3 picks WQ3.png or Q3.png.
TEST_P(WeaponSpriteTest, FrameAndParts) {
  const WeaponCase& c = GetParam();
  auto* w = new WeaponSprite();
  if (c.big)
    w->createBigWeapon(c.weaponId);
  else
    w->createWeapon(c.weaponId);
  // An empty name means that the sprite has no texture, which is what the big empty slot expects.
  EXPECT_EQ(image(w), c.frame);
  // Children without a texture are left out of this list, so it does not prove that there are no
  // other children.
  EXPECT_EQ(childImages(w), c.parts);
  w->release();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponSpriteTest,
    ::testing::Values(WeaponCase{"SmallEmptySlot", false, -1, "weapon/weapon_1_0.png", {"ui/addIcon.png"}},
                      WeaponCase{"SmallUnknown", false, 999, "weapon/weapon_1_0.png", {}},
                      WeaponCase{"SmallZero", false, 0, "weapon/weapon_1_0.png", {}},
                      WeaponCase{"SmallKnown", false, 301, "weapon/WQ3.png", {"weapon/weapon_1_5.png"}},
                      WeaponCase{"BigEmptySlot", true, -1, "", {"ui/addIcon.png"}},
                      WeaponCase{"BigZero", true, 0, "card/Q5.png", {}},
                      WeaponCase{"BigUnknown", true, 999, "card/Q1.png", {}},
                      WeaponCase{
                          "BigKnown", true, 301, "card/Q3.png", {"weapon/5.png", "weapon/Weapon.png"}}),
    [](const ::testing::TestParamInfo<WeaponCase>& info) { return std::string(info.param.name); });

class WeaponSpritePartsTest : public WidgetWorld {};

// Positions are worked out from the frame sizes declared in WidgetWorld, so changing a size there
// changes the expected numbers here.
TEST_F(WeaponSpritePartsTest, PartsSitAtTheirPlaces) {
  auto* small = new WeaponSprite();
  small->createWeapon(301);
  // The small frame is 90 x 90, so its centre is (45, 45) and the class picture sits at (43, 48).
  EXPECT_EQ(childShowing(small, "weapon/weapon_1_5.png")->position(), Point(45 - 2, 45 + 3));
  small->release();

  auto* empty = new WeaponSprite();
  empty->createWeapon(-1);
  // The add icon sits at 0.7 of the frame's width and height, which is 63 on both axes.
  EXPECT_EQ(childShowing(empty, "ui/addIcon.png")->position(), Point(0.7f * 90, 0.7f * 90));
  empty->release();

  auto* big = new WeaponSprite();
  big->createBigWeapon(301);
  // With a card 100 wide and a weapon picture 110 high this gives (56, 40): x comes from the card,
  // y from the weapon picture itself.
  EXPECT_EQ(childShowing(big, "weapon/5.png")->position(), Point(kCardW / 2 + 6, 110 / 2 - 15));
  EXPECT_EQ(childShowing(big, "weapon/Weapon.png")->position(),
            Point(kCardW * 0.79f + 5, kCardH * 0.183f - 8));
  big->release();

  auto* bigEmpty = new WeaponSprite();
  bigEmpty->createBigWeapon(-1);
  // A big empty slot has no frame picture, so its size is zero and the icon lies at the origin,
  // unlike in the small slot.
  EXPECT_EQ(bigEmpty->contentSize(), Size());
  EXPECT_EQ(childShowing(bigEmpty, "ui/addIcon.png")->position(), Point(0, 0));
  bigEmpty->release();
}

TEST_F(WeaponSpritePartsTest, FragmentMark) {
  auto* w = new WeaponSprite();
  w->createWeapon(301);
  // The mark is added to a weapon that has already been built, and (45, 45) is the centre of its
  // 90 x 90 frame.
  w->setFrag();
  trestle::Sprite* frag = childShowing(w, "ui/Comm/fragmentIcon.png");
  ASSERT_NE(frag, nullptr);
  EXPECT_FLOAT_EQ(frag->scale(), 0.88f);
  EXPECT_EQ(frag->zOrder(), 10);
  EXPECT_EQ(frag->position(), Point(45, 45));
  w->release();
}

}  // namespace
}  // namespace widgets_test
