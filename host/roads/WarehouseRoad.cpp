// The warehouse road: from the bag menu the cards taken out, turned to
// storing: a card stored, then taken out again; the weapons the same way.
// The bag and the warehouse end as they began.
#include <memory>

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "items/HouseLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

constexpr int kBagButton = 1;
constexpr int kWarehouseIcon = 4;
constexpr int kOtherKindButton = 2;

// Panel `id`, every answer in (an empty list has no table).
HouseLayer* house(RoadPlay& p, int id) {
  auto* panel = p.panel<HouseLayer>(id);
  return panel && RoadPlay::answered() ? panel : nullptr;
}

// The panel's other direction.
RoadStep turn(int id, const char* says) {
  return {[id, says](RoadPlay& p) {
    HouseLayer* panel = house(p, id);
    return panel && p.tapMenuItemIn(panel, HouseLayer::kSwitchTag, says);
  }};
}

// The first row chosen (on its text: its portrait opens a card's detail)
// and the choice confirmed; then the item left the list.
std::vector<RoadStep> moveFirst(int id, const char* choose, const char* confirm, const char* done) {
  auto listedBefore = std::make_shared<size_t>(0);
  return {
      {[id, choose, listedBefore](RoadPlay& p) {
         HouseLayer* panel = house(p, id);
         trestle::Node* row = panel ? roadsteps::row(panel->table(), 0) : nullptr;
         if (!row) return false;
         *listedBefore = panel->listed().size();
         roadsteps::tapRowText(p, row, choose);
         return true;
       }},
      {[id, confirm](RoadPlay& p) {
         HouseLayer* panel = house(p, id);
         return panel && panel->selection().size() == 1 && p.tapMenuItemIn(panel, HouseLayer::kConfirmTag, confirm);
       }},
      {[id, done, listedBefore](RoadPlay& p) {
         HouseLayer* panel = house(p, id);
         if (!panel || panel->listed().size() + 1 != *listedBefore) return false;
         p.say(done);
         return true;
       }},
  };
}

}  // namespace

Road warehouseRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kBagButton, "opens the bag menu"),
      roadsteps::menuIcon(PanelId::ArticleLayer, kWarehouseIcon, "opens the warehouse"),
      turn(PanelId::CardOutHouse, "turns to storing cards"),
  };
  auto add = [&road](const std::vector<RoadStep>& steps) {
    road.steps.insert(road.steps.end(), steps.begin(), steps.end());
  };
  add(moveFirst(PanelId::CardInHouse, "chooses the first card", "stores it", "the card is stored"));
  add({turn(PanelId::CardInHouse, "turns to taking cards out")});
  add(moveFirst(PanelId::CardOutHouse, "chooses the stored card", "takes it out", "the card is back in the bag"));
  add({{[](RoadPlay& p) {
         return house(p, PanelId::CardOutHouse) && p.tapHeader(kOtherKindButton, "turns to the weapons");
       }},
       turn(PanelId::WeaponOutHouse, "turns to storing weapons")});
  add(moveFirst(PanelId::WeaponInHouse, "chooses the first weapon", "stores it", "the weapon is stored"));
  add({turn(PanelId::WeaponInHouse, "turns to taking weapons out")});
  add(moveFirst(PanelId::WeaponOutHouse, "chooses the stored weapon", "takes it out", "the weapon is back in the bag"));
  return road;
}
