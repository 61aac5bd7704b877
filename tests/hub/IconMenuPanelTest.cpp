// The bag, shop, strategy and system menus: which icons each shows (the
// system menu by charge type), where each icon leads and with which record,
// the popups and the request some icons make instead, the badges, and the
// shop's tutorial pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusWorld.h"
#include "control/CCButton.h"
#include "control/IGuideOverlay.h"
#include "control/MenuDeleGate.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "core/ChargeType.h"
#include "core/LMMemData.h"
#include "core/UserFragData.h"
#include "core/UserInfoRecords.h"
#include "entry/BandName.h"
#include "entry/ModifyPW.h"
#include "hub/ArticleLayer.h"
#include "hub/ShopLayer.h"
#include "hub/SteategyLayer.h"
#include "hub/SystemLayer.h"
#include "support/RecordingGuide.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/RefArray.h"
#include "trestle/testing/NodeQuery.h"

namespace menustest {
namespace {

using trestle::NodeQuery;

// A tutorial overlay that remembers how it was set up.
using FakeGuide = testsupport::RecordingGuide;

class MenuTest : public MenusWorld {
 protected:
  void SetUp() override {
    MenusWorld::SetUp();
    assets()
        .images({"logon/bandBG.jpg", "logon/motifyPWBg.jpg"}, 600, 900)
        .image("logon/closeBtn.png", 60, 60)
        .image("logon/textField.jpg", 400, 70)
        .frames({"bindingBtnStr.png"}, 100, 40);
  }
  // The maker set by the shop test captures a local variable of the test body. That variable is
  // gone by now, so the maker is removed before the rest is torn down.
  void TearDown() override {
    setGuideOverlayMaker(nullptr);
    MenusWorld::TearDown();
  }

  IconMenuPanel* menu(int id) const { return panel<IconMenuPanel>(id); }
  // Fires the icon as its button does.
  void press(int id, int tag) {
    IconMenuPanel* m = menu(id);
    ASSERT_NE(m, nullptr);
    CCButton* icon = m->icon(tag);
    ASSERT_NE(icon, nullptr) << "no icon " << tag;
    // The panel tells its icons apart by the button it is handed, so calling action() directly
    // takes the same path as a tap, without needing the icon to be on screen or uncovered.
    m->action(icon);
    frames.step();
  }
  // The header's buttons report through menuCallBack() with a tag, not through action() as the
  // icons do.
  void pressBack(int id) {
    menu(id)->menuCallBack(nullptr, menuTagArg(0));
    frames.step();
  }
  // A menu that is missing, or has thrown its table away, counts as having no rows.
  size_t rowCount(int id) const {
    IconMenuPanel* m = menu(id);
    return m && m->table() && m->table()->rows() ? m->table()->rows()->count() : 0;
  }
  // Looks for the badge picture among the icon's direct children only. An icon that is not in the
  // menu counts as unbadged, but the menu itself must exist.
  bool badged(int id, int tag) const {
    CCButton* icon = menu(id)->icon(tag);
    if (!icon) return false;
    for (trestle::Ref* r : icon->children()) {
      auto* s = dynamic_cast<trestle::Sprite*>(r);
      if (s && s->texture() && s->texture()->name() == "ui/newInfo.png") return true;
    }
    return false;
  }
};

// --- the icons each menu shows ----------------------------------------------------

struct LayoutCase {
  const char* name;
  int panel;
  int chargeType;
  // In the order iconTags() returns them, which is also part of the check.
  std::vector<int> tags;
  // Two icons share a row, so seven icons need 4 rows and ten need 5.
  size_t rows;
  const char* banner;  // null: none
  float bannerY;       // fraction of the frame's height
};

class MenuLayout : public MenuTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MenuLayout, ShowsItsIconsInRowsOnOnePage) {
  const LayoutCase& c = GetParam();
  // Has to come before show(): the menu is built on entering, so a later change would not alter
  // the icons already there.
  setChargeType(c.chargeType);
  show(c.panel);
  IconMenuPanel* m = menu(c.panel);
  ASSERT_NE(m->table(), nullptr);
  EXPECT_EQ(m->iconTags(), c.tags);
  EXPECT_EQ(rowCount(c.panel), c.rows);
  // Even the five rows of the full system menu stay on a single page.
  EXPECT_EQ(m->table()->pageCount(), 1);
  trestle::RefArray* rows = m->table()->rows();
  for (trestle::Ref* r : *rows) EXPECT_EQ(static_cast<trestle::Node*>(r)->contentSize().height, 190);
  if (c.banner) {
    ASSERT_NE(m->banner(), nullptr);
    EXPECT_EQ(m->banner()->texture()->name(), c.banner);
    // Given as a fraction of the frame's height, so the expected position follows the size of the
    // frame picture.
    EXPECT_FLOAT_EQ(m->banner()->position().y, c.bannerY * m->background()->contentSize().height);
  } else {
    EXPECT_EQ(m->banner(), nullptr);
  }
  // Leaving throws the screen away.
  show(0);
  // The multiplexer still holds the panel, so m stays valid; only its contents are gone, and the
  // next visit builds them again.
  EXPECT_EQ(m->table(), nullptr);
  EXPECT_EQ(m->childCount(), 0u);
}

// The system menu comes in two shapes. Charge types 4, 5, 7, 8 and 10 lack icons 9, 10 and 12,
// while types 1, 6 and 9 have all ten.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuLayout,
    ::testing::Values(
        LayoutCase{"bag", 1, 5, {3, 4, 5, 6}, 2, "menuIcon/ADBad.jpg", 0.2f},
        LayoutCase{"shop", 3, 5, {3, 4, 5, 6}, 2, "menuIcon/ADShop1.jpg", 0.2f},
        LayoutCase{"strategy", 4, 5, {3, 4}, 1, "menuIcon/ADStrategy.jpg", 0.3f},
        // Channels with their own accounts: no account row, the sign-in gifts alone last.
        LayoutCase{"system_charge_type_5", 5, 5, {3, 4, 5, 6, 7, 8, 11}, 4, nullptr, 0},
        LayoutCase{"system_charge_type_4", 5, 4, {3, 4, 5, 6, 7, 8, 11}, 4, nullptr, 0},
        LayoutCase{"system_charge_type_7", 5, 7, {3, 4, 5, 6, 7, 8, 11}, 4, nullptr, 0},
        LayoutCase{"system_charge_type_8", 5, 8, {3, 4, 5, 6, 7, 8, 11}, 4, nullptr, 0},
        LayoutCase{"system_charge_type_10", 5, 10, {3, 4, 5, 6, 7, 8, 11}, 4, nullptr, 0},
        LayoutCase{"system_charge_type_1", 5, 1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 5, nullptr, 0},
        LayoutCase{"system_charge_type_6", 5, 6, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 5, nullptr, 0},
        LayoutCase{"system_charge_type_9", 5, 9, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 5, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, TheSystemMenusLastRowHoldsTheSignInGiftsAloneForChargeType5) {
  setChargeType(5);
  show(PanelId::SystemLayer);
  trestle::RefArray* rows = menu(5)->table()->rows();
  // Asserted, not just expected, because the next line reads the row at index 3.
  ASSERT_EQ(rows->count(), 4u);
  auto* last = static_cast<trestle::Node*>(rows->at(3));
  ASSERT_NE(last->getChildByTag(11), nullptr);
  // Icon 12 is the one that shares this row in the full menu. Without it, 11 stands alone and no
  // icon moves up to fill the place.
  EXPECT_EQ(last->getChildByTag(12), nullptr);
  EXPECT_EQ(menu(5)->icon(9), nullptr);
  EXPECT_EQ(menu(5)->icon(10), nullptr);
}

// --- where the icons lead -----------------------------------------------------------

struct PressCase {
  const char* name;
  int panel;
  int tag;  // 0: the header's back button
  int chargeType;
  int target;  // the panel showing afterwards
  // When false, the target must have been entered without a record, and the two values below are
  // not compared.
  bool record;
  int from;
  int payload;
};

class MenuPress : public MenuTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MenuPress, SwitchesToItsPanel) {
  const PressCase& c = GetParam();
  setChargeType(c.chargeType);
  show(c.panel);
  RecordingPanel* target = stand(c.target);
  // The target may have been entered before the press, so the test compares the difference:
  // exactly one more entry.
  const int entriesBefore = target ? target->entries : 0;
  if (c.tag == 0)
    pressBack(c.panel);
  else
    press(c.panel, c.tag);
  EXPECT_EQ(showing(), c.target);
  if (target) {
    EXPECT_EQ(target->entries, entriesBefore + 1);
    EXPECT_EQ(target->hadRecord, c.record);
    if (c.record) {
      EXPECT_EQ(target->from, c.from);
      EXPECT_EQ(target->payload, c.payload);
    }
  }
}

// Both fragment icons lead to panel 27 and differ only in the payload, 1 for cards and 0 for
// weapons. System icons 8 and 12 lead to the same settings panel. Where a case names its own panel
// as target, the press must not switch at all: the shop's gift icon, and tag 0 in the system menu.
INSTANTIATE_TEST_SUITE_P(Menus, MenuPress,
                         ::testing::Values(PressCase{"bag_materials", 1, 3, 5, 26, false, 0, 0},
                                           PressCase{"bag_warehouse", 1, 4, 5, 50, false, 0, 0},
                                           PressCase{"bag_card_fragments", 1, 5, 5, 27, true, 1, 1},
                                           PressCase{"bag_weapon_fragments", 1, 6, 5, 27, true, 1, 0},
                                           PressCase{"bag_back", 1, 0, 5, 0, false, 0, 0},
                                           PressCase{"shop_lottery", 3, 3, 5, 31, false, 0, 0},
                                           PressCase{"shop_capacity", 3, 4, 5, 34, false, 0, 0},
                                           PressCase{"shop_top_up", 3, 5, 5, 66, false, 0, 0},
                                           PressCase{"shop_gift_popup_stays", 3, 6, 5, 3, false, 0, 0},
                                           PressCase{"shop_back", 3, 0, 5, 0, false, 0, 0},
                                           PressCase{"strategy_help", 4, 3, 5, 46, false, 0, 0},
                                           PressCase{"strategy_handbook", 4, 4, 5, 44, false, 0, 0},
                                           PressCase{"strategy_back", 4, 0, 5, 0, false, 0, 0},
                                           PressCase{"system_friends", 5, 3, 1, 40, false, 0, 0},
                                           PressCase{"system_mail", 5, 4, 1, 6, false, 0, 0},
                                           PressCase{"system_gm", 5, 5, 1, 9, false, 0, 0},
                                           PressCase{"system_notice", 5, 6, 1, 48, false, 0, 0},
                                           PressCase{"system_rename", 5, 7, 1, 10, false, 0, 0},
                                           PressCase{"system_settings", 5, 8, 1, 11, false, 0, 0},
                                           PressCase{"system_settings_again", 5, 12, 1, 11, false, 0, 0},
                                           PressCase{"system_has_no_back", 5, 0, 1, 5, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, TheFragmentIconsRememberWhichKindWasChosen) {
  show(PanelId::ArticleLayer);
  // Weapons first, then cards, so the second press has to overwrite the first choice. The menu is
  // shown again in between because the press has moved on to panel 27.
  press(1, 6);
  // Read after the menu was left: the choice is kept on the panel and not in the icons, which are
  // gone by then.
  EXPECT_FALSE(panel<ArticleLayer>(1)->cardFragChosen());
  show(PanelId::ArticleLayer);
  press(1, 5);
  EXPECT_TRUE(panel<ArticleLayer>(1)->cardFragChosen());
  EXPECT_EQ(stand(27)->payload, 1);
}

TEST_F(MenuTest, TheSignInIconAsksForTheCalendarAndStays) {
  show(PanelId::SystemLayer);
  // Empties the queue, so that the comparison below sees only what the press itself sends.
  sent();
  press(5, 11);
  // One request, made of the command id with no fields after it.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(14000).bytes()});
  EXPECT_EQ(showing(), PanelId::SystemLayer);
}

TEST_F(MenuTest, TheAccountIconsOpenTheirPopupsOnTheRunningScene) {
  // Charge type 1 is one of those whose menu has the account icons 9 and 10; with type 5 press()
  // would find neither.
  setChargeType(1);
  show(PanelId::SystemLayer);
  press(5, 9);
  auto* bind = NodeQuery::find<BandName>(scene);
  ASSERT_NE(bind, nullptr);
  // The popup hangs on the scene and not on the menu, so it lies over the panels and the menu
  // stays the one showing.
  EXPECT_EQ(bind->parent(), scene);
  EXPECT_EQ(bind->zOrder(), 1);
  EXPECT_FALSE(bind->isEnterGame());
  // The first popup is still open. That does not matter, as press() calls the panel directly and
  // no touch has to get past it.
  press(5, 10);
  auto* change = NodeQuery::find<ModifyPW>(scene);
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->parent(), scene);
  EXPECT_EQ(change->zOrder(), 1);
  EXPECT_EQ(showing(), PanelId::SystemLayer);
}

// --- badges -------------------------------------------------------------------------

TEST_F(MenuTest, FragmentBadgesFollowWhatCanBeComposed) {
  // Card fragment row 7 needs 10; weapon fragment row 8 needs 10.
  assets().file("data/CardFrag.xml", "<t><r id=\"7\"><v>c</v><v>10</v><v>100</v><v>1</v></r></t>");
  assets().file("data/WeaponFrag.xml", "<t><r id=\"8\"><v>w</v><v>10</v><v>100</v><v>1</v></r></t>");
  // Reads the tables from the files declared above, so those must come first.
  LMMemData::GetInstance()->setCardFragMap();
  LMMemData::GetInstance()->setWeaponFragMap();
  g->userExtraInfo = new tagUserExtraInfo;
  g->userFragData = new UserFragData;
  tagFragInfo enough;
  enough.nID = 1;
  enough.nCardFragID = 7;
  enough.nCount = 10;
  g->userFragData->cardFragVtl.push_back(enough);
  // Two of the ten needed: owning some fragments is not enough for a badge.
  tagFragInfo few;
  few.nID = 2;
  few.nCardFragID = 8;
  few.nCount = 2;
  g->userFragData->weaponFragVtl.push_back(few);

  show(PanelId::ArticleLayer);
  // 10 of 10 is enough, so reaching the required count exactly already earns the badge.
  EXPECT_TRUE(badged(1, 5));
  EXPECT_FALSE(badged(1, 6));
  EXPECT_FALSE(badged(1, 3));
  trestle::Node* badge = nullptr;
  // Keeps the last child, which relies on the badge being added to the icon after everything else.
  for (trestle::Ref* r : menu(1)->icon(5)->children()) badge = static_cast<trestle::Node*>(r);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->zOrder(), IconMenuPanel::kBadgeZ);
  EXPECT_EQ(badge->anchorPoint(), trestle::Point(0, 0));
  // At the icon's top-right corner, bobbing up to 12 points above it.
  EXPECT_FLOAT_EQ(badge->position().x, 240 - 30);
  EXPECT_GE(badge->position().y, 160 - 30);
  EXPECT_LE(badge->position().y, 160 - 30 + 12);
  EXPECT_GT(badge->runningActionCount(), 0u);

  // Changing the count does not touch the menu already built; the badge appears because the menu
  // is left and entered again.
  g->userFragData->weaponFragVtl[0].nCount = 10;
  show(0);
  show(PanelId::ArticleLayer);
  EXPECT_TRUE(badged(1, 6));
}

// The two counts follow different rules: any value but 0 marks the friends icon, while the mail
// icon is marked by exactly 1.
struct BadgeCase {
  const char* name;
  bool record;
  int newFriend;
  int newMail;
  bool friendBadge;
  bool mailBadge;
};

class SystemBadges : public MenuTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(SystemBadges, FromTheExtraInfoRecord) {
  const BadgeCase& c = GetParam();
  // Without a record the counts of the case are not stored anywhere, and the menu must show no
  // badge instead of reading a null record.
  if (c.record) {
    g->userExtraInfo = new tagUserExtraInfo;
    g->userExtraInfo->cbNewFriend = static_cast<uint8_t>(c.newFriend);
    g->userExtraInfo->cbNewMail = static_cast<uint8_t>(c.newMail);
  }
  show(PanelId::SystemLayer);
  EXPECT_EQ(badged(5, 3), c.friendBadge);
  EXPECT_EQ(badged(5, 4), c.mailBadge);
  // These icons are in the system menu for every charge type listed above; 9, 10 and 12 are left
  // out because they depend on it.
  for (int tag : {5, 6, 7, 8, 11}) EXPECT_FALSE(badged(5, tag)) << tag;
}

// The value 2 separates the rules: it gives a friends badge but no mail badge.
INSTANTIATE_TEST_SUITE_P(Menus, SystemBadges,
                         ::testing::Values(BadgeCase{"no_record", false, 1, 1, false, false},
                                           BadgeCase{"nothing_new", true, 0, 0, false, false},
                                           BadgeCase{"friend_news", true, 1, 0, true, false},
                                           BadgeCase{"friend_any_non_zero", true, 2, 0, true, false},
                                           BadgeCase{"mail_news", true, 0, 1, false, true},
                                           BadgeCase{"mail_only_one", true, 0, 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the shop's tutorial pointer ------------------------------------------------------

struct GuideCase {
  const char* name;
  int step;
  bool done;
  // Expected only when the step is 4 and the tutorial is not over; each of the other cases breaks
  // one of the two conditions.
  bool pointer;
};

class ShopGuide : public MenuTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(ShopGuide, PointsAtTheLotteryOnlyAtStep4) {
  const GuideCase& c = GetParam();
  // Stays null unless the shop asks for an overlay, which is how the cases without a pointer show
  // that none was even made.
  FakeGuide* made = nullptr;
  setGuideOverlayMaker([&made]() -> IGuideOverlay* {
    made = new FakeGuide;
    made->init();
    // The maker keeps no reference of its own, so the overlay lives on because the scene it is
    // added to holds it.
    made->autorelease();
    return made;
  });
  // Some other screen's child with the same tag, to see what the press removes.
  if (!c.pointer) scene->addChild(trestle::Layer::create(), 0, ShopLayer::kGuideTag);
  // Both values are set before show(), since the shop decides about the pointer as it is entered.
  g->newStep = c.step;
  g->bGuideOver = c.done;
  show(PanelId::ShopLayer);
  trestle::Node* child = scene->getChildByTag(ShopLayer::kGuideTag);
  if (c.pointer) {
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(child, made);
    EXPECT_EQ(made->rect, (std::vector<int>{87, 630, 257, 210}));
    EXPECT_EQ(made->key, (std::vector<int>{31, 0}));
    // The pointer is a child of the scene, so it is not thrown away with the shop's own contents.
    // A second visit could therefore leave two of them, and the count below guards against that.
    show(0);
    show(PanelId::ShopLayer);
    int pointers = 0;
    for (trestle::Ref* r : scene->children())
      if (static_cast<trestle::Node*>(r)->tag() == ShopLayer::kGuideTag) ++pointers;
    EXPECT_EQ(pointers, 1) << "one pointer however often the shop is entered";
  } else {
    EXPECT_EQ(made, nullptr);
  }
  // In the cases without a pointer the scene holds the plain layer added above under the same tag,
  // and this press must leave it alone.
  press(3, 3);
  EXPECT_EQ(showing(), 31);
  // The draw icon takes its pointer away, and only at the step.
  EXPECT_EQ(scene->getChildByTag(ShopLayer::kGuideTag) == nullptr, c.pointer);
}

// The last case has the right step with the tutorial already over, so the step alone must not
// bring the pointer up.
INSTANTIATE_TEST_SUITE_P(Menus, ShopGuide,
                         ::testing::Values(GuideCase{"step_4", 4, false, true},
                                           GuideCase{"step_3", 3, false, false},
                                           GuideCase{"step_4_after_the_tutorial", 4, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menustest
