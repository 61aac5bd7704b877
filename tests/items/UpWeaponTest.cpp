// The weapon upgrade (17) through the headless world: its entry records,
// the preview on the screen, the slot taps and the automatic filling, the
// upgrade request byte for byte with its questions, the reply and the
// weapon-list push with the input lock, and the return at the top level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UpWeaponWorld.h"
#include "control/BloodBar.h"
#include "control/CMenuUi.h"
#include "control/MessageBoxLayer.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "control/WeaponSprite.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "items/SelWeaponLayer.h"
#include "items/UpWeapon.h"
#include "items/WeaponDetailLayer.h"
#include "net/link/TcpClient.h"
#include "support/EditionSizes.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/testing/NodeQuery.h"

namespace itemstest {
namespace {

using trestle::NodeQuery;
using upweaponrules::Slots;

// White marks a preview value equal to the target's and green one that differs. In the pop menu,
// grey marks a star level without a spare weapon and white one that has some.
const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kGreen(0, 255, 0);
const trestle::Color3 kGrey(166, 166, 166);

// The target comes first, then all five slots with -1 for the empty ones. The body is therefore
// the same length for one material as for five: 6 * 4 = 24 bytes.
Bytes upgradeRequest(int target, const Slots& slots) {
  PayloadWriter w(20016);
  w.i32(target);
  for (int id : slots) w.i32(id);
  return w;
}

// Fixture with target 1 and nine further weapons, of which 6 is carried and so no candidate.
// press() calls the handler directly, while tapSlot() goes through a real touch; the lock has to
// hold for both.
class UpgradeTest : public UpWeaponWorld {
 protected:
  void SetUp() override {
    UpWeaponWorld::SetUp();
    assets()
        .images({"ui/ka_lv.png", "ui/LVBGui.png", "ui/BroadCast.png", "ui/Total.png", "ui/Current.png",
                 "ui/Bloodlight.png", "ui/backExp.png", "ui/button2.png", "ui/PopBtn.png", "ui/MenuStar1.png",
                 "ui/MenuStar2.png", "ui/MenuStar3.png"},
                100, 40)
        .image("ui/LVBGui.png", 600, 200)
        .image("ui/Total.png", 400, 30)
        .image("ui/Current.png", 380, 20)
        .frames({"weaponUpGradeStr.png", "aotuAddBtnStr.png", "fingerAddBtnStr.png"}, 100, 40);
    // The twenty numbered frames of the upgrade effect, which the success test looks for on the
    // target's icon.
    for (const std::string& name : trestle::FrameAnimation::numberedNames(UpWeapon::kEffectFrames, 1, 20))
      assets().frames({name}, 60, 60);
    // 1 the target (1101); 2, 3, 7, 8, 9, 10 one star; 4 two stars; 5 four
    // stars; 6 one star carried by card 50.
    const int ids[] = {1101, 2101, 2101, 2201, 2401, 2101, 2101, 2101, 2101, 2101};
    for (int i = 1; i <= 10; ++i) addWeapon(i, ids[i - 1]);
    addCard(50, 1001, 6);
    g->effectOn = true;
  }
  UpWeapon* up() const { return panel<UpWeapon>(PanelId::UpWeapon); }
  void press(int tag) {
    up()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // The picker's hand-over of five ids.
  void handIds(Slots ids) {
    // The record's payload is the address of five ids, not the ids themselves. They are copied
    // into a member first, because the parameter ends with this call while the panel may still
    // hold the address.
    m_handed = ids;
    open(PanelId::UpWeapon, PanelId::SelWeaponLayer, reinterpret_cast<intptr_t>(m_handed.data()));
  }
  void tapSlot(int i) {
    ASSERT_NE(up()->slotIcon(i), nullptr);
    touch.tapNode(up()->slotIcon(i));
    frames.step();
  }
  // Searches the whole scene and gives the first toast text found. It serves the toasts hung on
  // the scene, such as the four-star question and the top-level notice, which panelToast() does
  // not look for.
  std::string sceneToast() const {
    for (ToastLayer* t : NodeQuery::findAll<ToastLayer>(scene)) {
      const std::vector<std::string> texts = NodeQuery::texts(t);
      if (!texts.empty()) return texts.front();
    }
    return "";
  }
  // Reads only the panel's own toast, where the refusals appear; no toast gives an empty string.
  std::string panelToast() const {
    ToastLayer* t = up()->toast();
    const std::vector<std::string> texts = t ? NodeQuery::texts(t) : std::vector<std::string>{};
    return texts.empty() ? "" : texts.front();
  }
  // Each entry needs three values, as they are read by index without a check: the item id, the
  // weapon id and one more. The push replaces the list, so a weapon left out of it is gone from
  // the holder.
  Bytes weaponListPush(std::vector<std::vector<int>> weapons) {
    PayloadWriter w(20009);
    for (const auto& weapon : weapons) w.i32(weapon[0]).i32(weapon[1]).i32(weapon[2]);
    return w;
  }

  // Must stay an array of five int32_t, because the panel reads the slots through its bare
  // address.
  std::array<int32_t, 5> m_handed{};
};

// --- records in and out ------------------------------------------------------------

TEST_F(UpgradeTest, EntryRecordsSetTheTargetTheSlotsAndTheReturnPanel) {
  open(PanelId::UpWeapon, PanelId::TeamLayer, 1);
  EXPECT_EQ(up()->returnPanel(), PanelId::TeamLayer);
  EXPECT_EQ(up()->target(), 1);
  EXPECT_EQ(up()->slots(), (Slots{-1, -1, -1, -1, -1}));

  handIds({2, -1, 4, -1, -1});
  EXPECT_EQ(up()->returnPanel(), PanelId::WeaponDetailLayer) << "after the picker, back goes to the detail";
  EXPECT_EQ(up()->target(), 1) << "the picker's record keeps the target";
  EXPECT_EQ(up()->slots(), (Slots{2, -1, 4, -1, -1}));

  // Leaving for another panel is what empties the slots; the following entry without a record has
  // nothing to restore them from.
  open(PanelId::TeamLayer);
  open(PanelId::UpWeapon);  // no record: the target and the return panel stay
  EXPECT_EQ(up()->target(), 1);
  EXPECT_EQ(up()->returnPanel(), PanelId::WeaponDetailLayer);
  EXPECT_EQ(up()->slots(), (Slots{-1, -1, -1, -1, -1})) << "the slots empty on every exit";

  press(UpWeapon::kBackTag);
  ASSERT_EQ(showing(), PanelId::WeaponDetailLayer);
  // Another sender, standing as a placeholder to show what it was handed.
  const int sender = addPlaceholder();
  // An ordinary record makes its sender the return panel again, in place of the weapon detail set
  // by the picker's record. Going back then hands the sender the target.
  open(PanelId::UpWeapon, sender, 1);
  press(UpWeapon::kBackTag);
  ASSERT_EQ(showing(), sender);
  EXPECT_EQ(placeholder(sender)->recordFrom(), PanelId::UpWeapon);
  EXPECT_EQ(placeholder(sender)->recordPayload(), 1);
}

// --- the preview on the screen -------------------------------------------------------

// The two sums stand at a fifth and two thirds of their strip: the
// edition's strip is wide enough for both at five materials' worth.
TEST_F(UpgradeTest, TheSilverAndExperienceSumsStandApartOnTheEditionsStrip) {
  // The sizes are declared before the panel opens, so that it is laid out with them and the
  // overlap is measured on the edition's strip.
  testsupport::declareEditionSizes(assets());
  open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 1);
  // Five materials give long texts on both sides: 5 * 30 = 150 silver and 100 + 100 + 150 + 300 +
  // 100 = 750 experience.
  handIds({2, 3, 4, 5, 7});
  ASSERT_NE(up()->silverLabel(), nullptr);
  ASSERT_NE(up()->expLabel(), nullptr);
  EXPECT_FALSE(NodeQuery::worldRect(up()->silverLabel()).intersectsRect(NodeQuery::worldRect(up()->expLabel())))
      << up()->silverLabel()->string() << " / " << up()->expLabel()->string();
}

TEST_F(UpgradeTest, WithoutMaterialsThePreviewShowsTheNextRowInGreen) {
  open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 1);
  // With no gain the preview still shows the next row, 1102, so the player sees what a level
  // brings before choosing materials.
  EXPECT_EQ(up()->previewId(), 1102);
  EXPECT_EQ(up()->power(0)->string(), "11");
  EXPECT_EQ(up()->power(1)->string(), "22");
  EXPECT_EQ(up()->level(0)->string(), "1");
  EXPECT_EQ(up()->level(1)->string(), "2");
  EXPECT_EQ(up()->power(1)->color(), kGreen);
  EXPECT_EQ(up()->level(1)->color(), kGreen);
  EXPECT_EQ(up()->effect(1)->string(), "烈焰(等级:2)");
  EXPECT_EQ(up()->effect(1)->color(), kWhite) << "the same effect";
  EXPECT_EQ(up()->silverLabel()->string(), "消耗银两:0");
  EXPECT_EQ(up()->expLabel()->string(), "获得经验:0");
  EXPECT_EQ(up()->bar()->preview(), nullptr) << "no gain, no blinking preview";
}

TEST_F(UpgradeTest, MaterialsFillTheSumsAndTheBar) {
  open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 1);
  handIds({2, 3, 4, -1, 99});  // 99: unknown to the holder
  // The fee is the target's 30 for each known material, so the unknown 99 costs nothing and gives
  // nothing. The experience is 100 + 100 + 150 = 350.
  EXPECT_EQ(up()->silver(), 3 * 30);
  EXPECT_EQ(up()->expGain(), 350);
  EXPECT_EQ(up()->silverLabel()->string(), "消耗银两:90");
  EXPECT_EQ(up()->expLabel()->string(), "获得经验:350");
  // Levels cost 100 and then 200, so 350 passes two of them and leaves 50 of the 300 needed at
  // 1103. The effect changes on that row, hence the green text.
  EXPECT_EQ(up()->previewId(), 1103);
  EXPECT_EQ(up()->effect(1)->color(), kGreen);
  ASSERT_NE(up()->bar()->preview(), nullptr);
  EXPECT_EQ(up()->barSteps().size(), 5u) << "two fills, two resets and a partial fill";
}

TEST_F(UpgradeTest, ATargetWithoutNeededExperienceShowsAFullBarAndNoGain) {
  // Row 1301 needs 0 experience, so no share of a level can be worked out. The bar is shown full,
  // and the gain preview stays away although a material is in a slot.
  addWeapon(20, 1301);
  open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 20);
  handIds({2, -1, -1, -1, -1});
  EXPECT_FLOAT_EQ(up()->bar()->fill()->scaleX(), 1);
  EXPECT_EQ(up()->bar()->preview(), nullptr);
  EXPECT_EQ(up()->previewId(), 1302);
}

// --- slots and the automatic filling ---------------------------------------------------

TEST_F(UpgradeTest, TappingAFilledSlotEmptiesItAndAnEmptyOneOpensThePicker) {
  open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 1);
  handIds({2, 3, -1, -1, -1});
  // The first tap takes weapon 3 out and halves the gain from 200 to 100. The slot stays in its
  // place as -1, so the second tap on it finds an empty slot and opens the picker.
  tapSlot(1);
  EXPECT_EQ(up()->slots(), (Slots{2, -1, -1, -1, -1}));
  EXPECT_EQ(up()->expGain(), 100);
  tapSlot(1);
  ASSERT_EQ(showing(), PanelId::SelWeaponLayer);
  auto* picker = panel<SelWeaponLayer>(PanelId::SelWeaponLayer);
  EXPECT_EQ(picker->mode(), weaponrules::PickerMode::Material);
  // Besides the target, carried weapon 6 is missing as well.
  EXPECT_EQ(picker->listed(), (std::vector<int>{2, 3, 4, 5, 7, 8, 9, 10})) << "the target hidden";

  open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 1);
  // The pick button must lead to the same mode as a tap on an empty slot.
  press(UpWeapon::kPickTag);
  ASSERT_EQ(showing(), PanelId::SelWeaponLayer);
  EXPECT_EQ(panel<SelWeaponLayer>(PanelId::SelWeaponLayer)->mode(), weaponrules::PickerMode::Material);
}

TEST_F(UpgradeTest, AutoFillByStarsTakesFiveCandidatesAndGreysEntriesWithout) {
  open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 1);
  CMenuUi* pop = up()->popMenu();
  ASSERT_NE(pop, nullptr);
  EXPECT_FALSE(pop->isVisible());
  press(UpWeapon::kAutoTag);
  EXPECT_TRUE(pop->isVisible());
  // The tags 6, 7 and 8 stand for three, two and one star. Colours are checked after the menu
  // opens, against the weapons held at that moment.
  EXPECT_EQ(pop->getItemByTag(6)->color(), kGrey) << "no spare three-star weapon";
  EXPECT_EQ(pop->getItemByTag(6)->getChildByTag(6)->color(), kGrey);
  EXPECT_EQ(pop->getItemByTag(7)->color(), kWhite);
  EXPECT_EQ(pop->getItemByTag(8)->color(), kWhite);

  // A grey entry can still be pressed; it changes no slot and leaves the menu open for another
  // choice.
  press(6);
  EXPECT_EQ(up()->slots(), (Slots{-1, -1, -1, -1, -1})) << "nothing to take";
  EXPECT_TRUE(pop->isVisible());
  // The one-star candidates are 2, 3, 7, 8, 9 and 10; the first five fill the slots and 10 is left
  // over.
  press(8);
  EXPECT_EQ(up()->slots(), (Slots{2, 3, 7, 8, 9})) << "not the target, not the carried 6, five at most";
  EXPECT_FALSE(pop->isVisible());
  // Weapon 4 is the only one with two stars. The other four slots must become -1 and not keep ids
  // from the filling before.
  press(7);
  EXPECT_EQ(up()->slots(), (Slots{4, -1, -1, -1, -1})) << "a new filling replaces the slots";

  // By touch: the entry is pressed before the panel's own touch end hides
  // the menu.
  press(UpWeapon::kAutoTag);
  // A real touch reaches both the entry and the panel beneath. If the menu were hidden first, the
  // entry would get no press and the slots would still hold weapon 4.
  touch.tapNode(pop->getItemByTag(8));
  frames.step();
  EXPECT_EQ(up()->slots(), (Slots{2, 3, 7, 8, 9}));
  EXPECT_FALSE(pop->isVisible());
}

// --- the upgrade ------------------------------------------------------------------------------

TEST_F(UpgradeTest, NoMaterialShowsTheBoxAndSendsNothing) {
  open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 1);
  press(UpWeapon::kUpgradeTag);
  auto* box = NodeQuery::find<MessageBoxLayer>(scene);
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->text(), UpWeapon::kNoMaterialText);
  EXPECT_TRUE(sent().empty());
  // Nothing was sent, so no reply would come to lift a lock; the input has to stay open.
  EXPECT_TRUE(up()->inputEnabled());
}

TEST_F(UpgradeTest, TheRequestIs24BytesUnkeptAndLocksTheInput) {
  open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 1);
  // The gaps are deliberate: the request must repeat the slots place by place, without closing up
  // the empty ones.
  handIds({-1, 3, -1, 2, -1});
  press(UpWeapon::kUpgradeTag);
  const std::vector<Bytes> out = sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], upgradeRequest(1, {-1, 3, -1, 2, -1}));
  // Four bytes of request number, then the 24 of the body.
  EXPECT_EQ(out[0].size(), 4u + 24u);
  EXPECT_EQ(CCTcpClient::getInstance()->keptCount(), 0) << "not kept for resending";
  EXPECT_FALSE(up()->inputEnabled());

  // Tag 8 is the one-star filling, which would replace the slots, and the tap on slot 1 would
  // empty it. The unchanged slots below therefore speak for both ways of input.
  for (int tag : {UpWeapon::kUpgradeTag, UpWeapon::kBackTag, UpWeapon::kAutoTag, 8}) press(tag);
  tapSlot(1);
  EXPECT_EQ(showing(), PanelId::UpWeapon) << "every button and tap ignored while locked";
  EXPECT_EQ(up()->slots(), (Slots{-1, 3, -1, 2, -1}));
  EXPECT_FALSE(up()->popMenu()->isVisible());
  EXPECT_TRUE(sent().empty());
}

TEST_F(UpgradeTest, AFourStarMaterialAsksFirst) {
  open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 1);
  handIds({5, 2, -1, -1, -1});
  press(UpWeapon::kUpgradeTag);
  ASSERT_NE(up()->prompt(), nullptr);
  // The question hangs on the scene and not on the panel, so it has to be taken away on both
  // answers; the checks for a remaining ToastLayer below cover this.
  EXPECT_EQ(up()->prompt()->parent(), scene);
  EXPECT_EQ(up()->prompt()->zOrder(), UpWeapon::kSceneToastZ);
  EXPECT_EQ(sceneToast(), UpWeapon::kFourStarQuestion);
  EXPECT_TRUE(sent().empty());

  // Declining only closes the question: the materials stay in their slots, and no lock is set
  // because no request went out.
  up()->cancelUPWeapon(nullptr);
  frames.step();
  EXPECT_EQ(NodeQuery::find<ToastLayer>(scene), nullptr);
  EXPECT_EQ(up()->slots(), (Slots{5, 2, -1, -1, -1}));
  EXPECT_TRUE(up()->inputEnabled());
  EXPECT_TRUE(sent().empty());

  // Asking again shows that the refusal was not remembered. The request and the lock come only
  // with the confirming call that follows.
  press(UpWeapon::kUpgradeTag);
  up()->upWeapon(nullptr);
  frames.step();
  EXPECT_EQ(NodeQuery::find<ToastLayer>(scene), nullptr);
  EXPECT_EQ(sent(), std::vector<Bytes>{upgradeRequest(1, {5, 2, -1, -1, -1})});
  EXPECT_FALSE(up()->inputEnabled());
}

TEST_F(UpgradeTest, RefusalsUnlockWithTheirToastsAndOtherCodesStayLocked) {
  struct Case {
    int result;
    const char* toast;  // null: stays locked, no toast
  };
  const Case cases[] = {{11, "没有可以吞并的用户法宝"},
                        {12, "法宝达到最大等级"},
                        {13, "升级费用不足"},
                        {0, nullptr},
                        {7, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    open(PanelId::UpWeapon, PanelId::WeaponDetailLayer, 1);
    handIds({2, -1, -1, -1, -1});
    press(UpWeapon::kUpgradeTag);
    // The queue is emptied by this call in each round, so the count of one also shows that no lock
    // was carried over from the round before.
    ASSERT_EQ(sent().size(), 1u);
    ASSERT_TRUE(deliver(PayloadWriter(20017).u8(static_cast<uint8_t>(c.result))));
    // The codes 11, 12 and 13 end the attempt and open the input. For 0 and 7 there is no toast,
    // and the lock waits for the weapon list.
    EXPECT_EQ(up()->inputEnabled(), c.toast != nullptr);
    EXPECT_EQ(panelToast(), c.toast ? c.toast : "");
    EXPECT_EQ(up()->slots(), (Slots{2, -1, -1, -1, -1})) << "a refusal keeps the slots";
    EXPECT_NE(g->ownWeaponData->getUserWeaponById(2), nullptr);
    if (!c.toast) {
      // The pushed list holds just the target and weapon 2. That is all the next round needs, so
      // the cases can go on with the same ids.
      ASSERT_TRUE(deliver(weaponListPush({{1, 1101, 0}, {2, 2101, 0}})));
      EXPECT_TRUE(up()->inputEnabled()) << "the weapon-list push unlocks";
    }
    // Leaving the panel empties its slots and lets each case start from a fresh entry.
    open(PanelId::TeamLayer);
  }
}

TEST_F(UpgradeTest, SuccessRemovesTheMaterialsPlaysTheBarAndReturnsAtTheTopOnlyAfterIt) {
  addWeapon(20, 1103);
  open(PanelId::UpWeapon, PanelId::GodsLayer, 20);
  // Row 1103 needs 300, so 300 + 100 is enough for the top row 1104. The picker's record also
  // replaces GodsLayer as the return panel with the weapon detail.
  handIds({5, 2, -1, -1, -1});  // 400 experience: 1103 to the top
  up()->upWeapon(nullptr);      // past the four-star question
  frames.step();
  ASSERT_EQ(sent().size(), 1u);
  ASSERT_TRUE(deliver(PayloadWriter(20017).u8(1)));
  // The materials leave the holder with the reply, before any new list arrives. Weapon 3 was in no
  // slot and stays.
  EXPECT_EQ(g->ownWeaponData->getUserWeaponById(5), nullptr);
  EXPECT_EQ(g->ownWeaponData->getUserWeaponById(2), nullptr);
  EXPECT_NE(g->ownWeaponData->getUserWeaponById(3), nullptr);
  EXPECT_EQ(up()->slots(), (Slots{-1, -1, -1, -1, -1}));
  EXPECT_FALSE(up()->inputEnabled()) << "locked until the weapon-list push";
  // The bar is already running when the reply has been handled, and the blinking gain preview is
  // gone, so the two do not show together.
  EXPECT_NE(up()->bar()->isRun(), 0);
  EXPECT_EQ(up()->bar()->preview(), nullptr);
  EXPECT_NE(up()->targetIcon()->getChildByTag(UpWeapon::kEffectTag), nullptr);
  EXPECT_EQ(trestle::AudioPlayer::instance().effectsPlayed().back(), UpWeapon::kEffectSound);

  // The push brings the weapon at its top level while the bar still plays.
  ASSERT_TRUE(deliver(weaponListPush({{20, 1104, 0}, {3, 2101, 0}})));
  EXPECT_TRUE(up()->inputEnabled());
  // This frame gives the per-frame check a chance to see the top level. It must hold back while
  // the bar runs, or the player would be taken away in the middle of the animation.
  frames.step();
  ASSERT_NE(up()->bar()->isRun(), 0);
  EXPECT_EQ(showing(), PanelId::UpWeapon) << "no return while the bar runs";
  // Waits for the panel to change on its own, with 3 as the limit, so the test does not depend on
  // the exact length of the bar's steps.
  ASSERT_TRUE(frames.advanceUntil([this] { return showing() != PanelId::UpWeapon; }, 3));
  ASSERT_EQ(showing(), PanelId::WeaponDetailLayer) << "after the picker's record";
  EXPECT_EQ(panel<WeaponDetailLayer>(PanelId::WeaponDetailLayer)->weaponItemId(), 20) << "{17, target}";
  // The notice is found in the scene after the upgrade panel has been left, which is why it cannot
  // hang on that panel.
  EXPECT_EQ(sceneToast(), UpWeapon::kTopLevelText);
}

TEST_F(UpgradeTest, AtTheTopLevelTheUpgradeReturnsInsteadOfSending) {
  addWeapon(20, 1104);
  // The target is at its top row on entry. No picker's record came in between, so the way back
  // leads to GodsLayer and not to the weapon detail.
  open(PanelId::UpWeapon, PanelId::GodsLayer, 20);
  // The per-frame check has already taken the panel back.
  EXPECT_EQ(showing(), PanelId::GodsLayer);
  EXPECT_EQ(sceneToast(), UpWeapon::kTopLevelText);
  EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace itemstest
