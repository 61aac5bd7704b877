// The roads through the popups' hand-overs, walked to their end: a popup
// over a panel opens a growth or weapon panel, and back, pressed on each
// panel in turn, leads through the panels entered to the one the popup lay
// over, never into the panel showing again.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "CardsWorld.h"
#include "cards/CardDetailLayer.h"
#include "cards/EvolveLayer.h"
#include "cards/UpLVLayer.h"
#include "control/CMenuUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelIds.h"
#include "control/WeaponPopupSeams.h"
#include "items/WeaponDetailLayer.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/testing/CaseName.h"

namespace cardstest {
namespace {

using testsupport::Bytes;
using testsupport::PayloadWriter;

// Item ids of the holder's cards and weapons. The first card carries no weapon, so its weapon icon
// leads to the picker; the armed one carries weapon 70, so the same icon leads to that weapon's
// popup. Weapon 71 is carried by nobody and serves the roads that start from a weapon popup.
constexpr int kCard = 1;
constexpr int kArmedCard = 2;
constexpr int kCarriedWeapon = 70;
constexpr int kSpareWeapon = 71;

// What each step does: open a popup (card or weapon) over the panel
// showing, press a popup button or the card popup's weapon icon, or press
// a button of the panel showing (tag 0: back). The player is at level 50.
enum class Step { CardPopup, ArmedCardPopup, WeaponPopup, PopupButton, WeaponIcon, RefineButton, PanelButton };

// One walk and what must be showing along it. The steps and the shown panels run in parallel, one
// entry each. The payload counts only when from is not negative.
struct Road {
  const char* name;
  int first, from, payload;                 // the panel opened first, with {from, payload} (-1: none)
  std::vector<std::pair<Step, int>> steps;  // with the button's tag
  std::vector<int> shown;                   // the panel showing after each step
  int statusAsks = 0;                       // evolution entries: 20046 each
};

// GoogleTest finds this by argument lookup and prints the road's name when a case fails, instead
// of the raw bytes of the struct. It has to stay in the namespace of Road.
void PrintTo(const Road& road, std::ostream* os) {
  *os << road.name;
}

class PopupRoadsTest : public CardsWorld, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    CardsWorld::SetUp();
    addWeapon(kCarriedWeapon, 201);
    addWeapon(kSpareWeapon, 101);
    addOwn(card(kCard));
    UserCard_V5 armed = card(kArmedCard);
    // The weapon is set on the local card before addOwn, so the holder receives the card already
    // armed.
    armed.nEquipWeaponID = kCarriedWeapon;
    addOwn(armed);
    setPlayerLevel(50);
  }

  // Walks a road step by step and checks the panel after each one, then that no popup is left and
  // that the evolution requests add up. The fatal checks leave this function at once, so after a
  // failed step the rest of the road is not walked.
  void run(const Road& road) {
    if (road.from < 0)
      open(road.first);
    else
      open(road.first, road.from, road.payload);
    // The loop indexes shown by the step number, so a road with lists of different lengths must
    // stop here before it reads past the end.
    ASSERT_EQ(road.steps.size(), road.shown.size());
    for (size_t i = 0; i < road.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      const auto [step, tag] = road.steps[i];
      switch (step) {
        case Step::CardPopup:
        case Step::ArmedCardPopup:
          // The popup is opened through the seam that the game's panels use, not by building the
          // layer directly, so the walk covers the real entry.
          CardDetailScreens::current().getShowID(step == Step::CardPopup ? kCard : kArmedCard);
          frames.step();
          ASSERT_NE(tagged(), nullptr);
          break;
        case Step::WeaponPopup:
          showWeaponItemID(kSpareWeapon);
          frames.step();
          ASSERT_NE(weaponPopup(), nullptr);
          break;
        case Step::PopupButton:
          // A card popup takes the press if there is one, otherwise a weapon popup must be open.
          // That lets one kind of step serve both, as in the armed card's road, where the icon has
          // replaced the first popup by the second. The weapon popup's callback is called
          // directly, so the frame has to be stepped here.
          if (CardDetailLayer* popup = tagged()) {
            press(popup->menu(), tag);
          } else {
            ASSERT_NE(weaponPopup(), nullptr);
            weaponPopup()->menuCallBack(nullptr, menuTagArg(tag));
            frames.step();
          }
          break;
        case Step::WeaponIcon:
          ASSERT_NE(tagged(), nullptr);
          tap(tagged()->weaponIcon());
          break;
        case Step::RefineButton:
          ASSERT_NE(tagged(), nullptr);
          tap(tagged()->refineButton());
          break;
        case Step::PanelButton: {
          // Panels are found by their panel id and pressed through the shared menu interface, so
          // the same step works on whichever panel the road has reached.
          auto* delegate = dynamic_cast<MenuDeleGate*>(panels->getNodeById(static_cast<unsigned>(showing())));
          ASSERT_NE(delegate, nullptr);
          delegate->menuCallBack(nullptr, menuTagArg(tag));
          frames.step();
          break;
        }
      }
      // Opening a popup does not change the panel showing, so a popup step repeats the id before
      // it in the shown list.
      EXPECT_EQ(showing(), road.shown[i]);
    }
    // A hand-over must close its popup; one left in the scene would lie over the panel that back
    // returns to.
    EXPECT_EQ(tagged(), nullptr);
    EXPECT_EQ(weaponPopup(), nullptr);
    const std::vector<Bytes> requests = sent();
    // Each entry into the evolution panel sends one 20046, including the entries made by back.
    // Evolution from the team, then level-up, then back enters it twice, so that road expects 2.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), Bytes(PayloadWriter(20046))), road.statusAsks);
  }

  // Null when no node has the tag or when the node is of another type, so it also serves as the
  // check that the popup is gone.
  WeaponDetailLayer* weaponPopup() const {
    return dynamic_cast<WeaponDetailLayer*>(scene->getChildByTag(kWeaponPopupTag));
  }
};

constexpr int kTeam = PanelId::TeamLayer;
constexpr int kLevelUp = PanelId::UpLVLayer;
constexpr int kEvolve = PanelId::EvolveLayer;
constexpr int kWeapon = PanelId::WeaponDetailLayer;
constexpr int kUpgrade = PanelId::UpWeapon;
constexpr int kCarrier = PanelId::EquGodLayer;
constexpr int kDecompose = PanelId::DeComposeChip;
constexpr int kCardUpgrade = 0;  // the card popup's buttons
constexpr int kCardEvolve = 1;
const std::pair<Step, int> kBack{Step::PanelButton, 0};

// The fifth road shows the rule best. Level-up opens evolution, and the popup over evolution opens
// level-up again. Back then gives evolution, and the next back gives the team, not the level-up
// panel entered first, so the two panels cannot lead to each other without end. Roads that never
// enter evolution leave the request count at 0.
const Road kRoads[] = {
    {"team, card popup, level-up, back",
     kTeam, -1, 0,
     {{Step::CardPopup, 0}, {Step::PopupButton, kCardUpgrade}, kBack},
     {kTeam, kLevelUp, kTeam}},
    {"team, card popup, evolution, back",
     kTeam, -1, 0,
     {{Step::CardPopup, 0}, {Step::PopupButton, kCardEvolve}, kBack},
     {kTeam, kEvolve, kTeam},
     1},
    {"evolution from the team, card popup, evolution again, back",
     kEvolve, kTeam, kCard,
     {{Step::CardPopup, 0}, {Step::PopupButton, kCardEvolve}, kBack},
     {kEvolve, kEvolve, kTeam},
     2},
    {"evolution from the team, card popup, level-up, back, back",
     kEvolve, kTeam, kCard,
     {{Step::CardPopup, 0}, {Step::PopupButton, kCardUpgrade}, kBack, kBack},
     {kEvolve, kLevelUp, kEvolve, kTeam},
     2},
    {"level-up from the team, evolution, card popup, level-up again, back, back",
     kLevelUp, kTeam, kCard,
     {{Step::PanelButton, UpLVLayer::kEvolveTag},
      {Step::CardPopup, 0},
      {Step::PopupButton, kCardUpgrade},
      kBack,
      kBack},
     {kEvolve, kEvolve, kLevelUp, kEvolve, kTeam},
     2},
    {"team, card popup, its weapon, upgrade, back, back",
     kTeam, -1, 0,
     {{Step::ArmedCardPopup, 0},
      {Step::WeaponIcon, 0},
      {Step::PopupButton, WeaponDetailLayer::kUpgradeTag},
      kBack,
      kBack},
     {kTeam, kTeam, kUpgrade, kWeapon, kTeam}},
    {"team, card popup, the weapon picker, back",
     kTeam, -1, 0,
     {{Step::CardPopup, 0}, {Step::WeaponIcon, 0}, kBack},
     {kTeam, PanelId::SelWeaponLayer, kTeam}},
    {"team, card popup, refining, back",
     kTeam, -1, 0,
     {{Step::CardPopup, 0}, {Step::RefineButton, 0}, kBack},
     {kTeam, PanelId::SuccinctLayer, kTeam}},
    {"decomposing, weapon popup, carrier choice, back, back",
     kDecompose, -1, 0,
     {{Step::WeaponPopup, 0}, {Step::PopupButton, WeaponDetailLayer::kEquipTag}, kBack, kBack},
     {kDecompose, kCarrier, kWeapon, kDecompose}},
    {"decomposing, weapon popup, upgrade, back, back",
     kDecompose, -1, 0,
     {{Step::WeaponPopup, 0},
      {Step::PopupButton, WeaponDetailLayer::kUpgradeTag},
      kBack,
      kBack},
     {kDecompose, kUpgrade, kWeapon, kDecompose}},
};

TEST_P(PopupRoadsTest, BackAfterEachHandOverLeadsToThePanelBeneathThePopup) {
  run(GetParam());
}

// GoogleTest accepts only letters, digits and underscores in a case name, so the road names with
// their spaces and commas go through caseName. The results must also differ from road to road.
INSTANTIATE_TEST_SUITE_P(Popups, PopupRoadsTest, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return trestle::caseName(info.param.name); });

}  // namespace
}  // namespace cardstest
