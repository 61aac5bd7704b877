// The weapon road: the bag, a sword's detail and its upgrade fed with the
// other sword from the picker, the sword carried by a card of the team,
// and the fan sold from the selling list.
#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "items/EquGodLayer.h"
#include "items/SelWeaponLayer.h"
#include "items/UpWeapon.h"
#include "items/WeaponDetailLayer.h"
#include "items/WeaponLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

// Tag of the hub button that opens the weapon bag, the road's first step.
constexpr int kWeaponButton = 5;
// The demo server's weapons: the sword grown and carried, the sword fed
// to it, the fan sold.
constexpr int kGrownSword = 201;
constexpr int kFedSword = 202;
constexpr int kSoldFan = 203;

// Ticks the row of weapon `id` in the weapon picker.
RoadStep tickWeapon(int id, const char* says) {
  // The lambda runs after tickWeapon has returned, so it holds id and says by value. Only the
  // pointer of says is copied: pass a literal or other text that outlives the road.
  return {[id, says](RoadPlay& p) {
    auto* picker = p.panel<SelWeaponLayer>(PanelId::SelWeaponLayer);
    if (!picker || !RoadPlay::answered()) return false;
    // The row is looked up by weapon id among the listed weapons, not by a fixed position. Without
    // a row for that id the step returns false and taps nothing.
    trestle::Node* row = roadsteps::rowOf(picker->table(), picker->listed(), id);
    if (!row) return false;
    p.tap(row, says);
    return true;
  }};
}

// Serves both the feeding and the selling, since both choose in SelWeaponLayer. It needs a ticked
// row, so a tickWeapon step has to come before it.
RoadStep confirmPick(const char* says) {
  return {[says](RoadPlay& p) {
    auto* picker = p.panel<SelWeaponLayer>(PanelId::SelWeaponLayer);
    return picker && !picker->selection().empty() && p.tapMenuItemIn(picker, SelWeaponLayer::kConfirmTag, says);
  }};
}

}  // namespace

// The order matters: 202 is fed to 201 before 201 is given to a card, and the sale of 203 starts
// from the bag the road has come back to.
Road weaponRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kWeaponButton, "opens the weapon bag"),
      {[](RoadPlay& p) {
         auto* bag = p.panel<WeaponLayer>(PanelId::WeaponLayer);
         trestle::Node* row = bag ? roadsteps::rowOf(bag->table(), bag->listed(), kGrownSword) : nullptr;
         if (!row) return false;
         p.tap(row, "opens the first sword's detail");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* detail = p.panel<WeaponDetailLayer>(PanelId::WeaponDetailLayer);
         return detail && p.tapItem(detail->buttons(), WeaponDetailLayer::kUpgradeTag, "opens its upgrade");
       }},
      {[](RoadPlay& p) {
         auto* upgrade = p.panel<UpWeapon>(PanelId::UpWeapon);
         // The picker is opened only after the upgrade panel's answers are in.
         return upgrade && RoadPlay::answered() &&
                p.tapMenuItemIn(upgrade, UpWeapon::kPickTag, "opens the picker for the weapons to feed");
       }},
      tickWeapon(kFedSword, "ticks the second sword"),
      confirmPick("confirms the pick"),
      {[](RoadPlay& p) {
         auto* upgrade = p.panel<UpWeapon>(PanelId::UpWeapon);
         // A gain above 0 shows that the picked sword has reached the upgrade panel; without this
         // test the upgrade could be tapped with nothing to feed.
         return upgrade && upgrade->expGain() > 0 && upgrade->inputEnabled() &&
                p.tapMenuItemIn(upgrade, UpWeapon::kUpgradeTag, "upgrades the sword");
       }},
      {[](RoadPlay& p) {
         auto* upgrade = p.panel<UpWeapon>(PanelId::UpWeapon);
         // The upgrade counts as done when its answer is in and the panel takes input again; only
         // then does the road leave for the detail.
         if (!upgrade || !RoadPlay::answered() || !upgrade->inputEnabled()) return false;
         p.say("the sword has taken the other in");
         return true;
       }},
      roadsteps::returnTo(PanelId::WeaponDetailLayer),
      {[](RoadPlay& p) {
         auto* detail = p.panel<WeaponDetailLayer>(PanelId::WeaponDetailLayer);
         return detail && RoadPlay::answered() &&
                p.tapItem(detail->buttons(), WeaponDetailLayer::kEquipTag, "chooses a card to carry it");
       }},
      {[](RoadPlay& p) {
         auto* carriers = p.panel<EquGodLayer>(PanelId::EquGodLayer);
         // The conditional keeps a missing panel from being read; row() then gets a null table.
         trestle::Node* row = roadsteps::row(carriers ? carriers->table() : nullptr, 0);
         if (!row) return false;
         p.tap(row, "gives it to the first card");
         return true;
       }},
      roadsteps::arrived(PanelId::WeaponLayer, "the card carries the sword; back in the bag"),
      {[](RoadPlay& p) {
         // The bag must be the current panel before the header is tapped, so that the tap goes to
         // the bag's own header.
         return p.panel<WeaponLayer>(PanelId::WeaponLayer) && p.tapHeader(2, "opens the selling list");
       }},
      tickWeapon(kSoldFan, "ticks the fan for sale"),
      confirmPick("sells it"),
      {[](RoadPlay& p) {
         auto* picker = p.panel<SelWeaponLayer>(PanelId::SelWeaponLayer);
         // confirmPick needed a ticked row, so an empty selection here, with the answers in, is
         // the sign that the sale went through.
         if (!picker || !RoadPlay::answered() || !picker->selection().empty()) return false;
         p.say("the fan is sold");
         return true;
       }},
  };
  return road;
}
