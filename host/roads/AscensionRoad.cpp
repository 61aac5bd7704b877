// The ascension road: from the hub the ascension; both slots filled from
// the picker with the two five-and-a-half-star cards at upgrade 5, the
// ascension confirmed, the cards flown into the result card.
#include "cards/CardFlyLayer.h"
#include "cards/SelReplaceLayer.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/PanelIds.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

constexpr int kAscensionButton = 11;
constexpr int kMainCard = 13;  // the demo server's first card to ascend

CardFlyLayer* ascension(RoadPlay& p) {
  auto* panel = p.panel<CardFlyLayer>(PanelId::CardFlyLayer);
  return panel && RoadPlay::answered() && !panel->busy() ? panel : nullptr;
}

// Slot `slot`'s picker, its first card picked.
std::vector<RoadStep> fill(int slot, const char* opens) {
  return {
      {[slot, opens](RoadPlay& p) {
         CardFlyLayer* panel = ascension(p);
         if (!panel || !panel->slotFrame(slot)) return false;
         p.tap(panel->slotFrame(slot), opens);
         return true;
       }},
      {[](RoadPlay& p) {
         auto* picker = p.panel<SelReplaceLayer>(PanelId::SelReplaceLayer);
         trestle::Node* row = picker && !picker->candidates().empty() ? roadsteps::row(picker->table(), 0) : nullptr;
         if (!row) return false;
         p.tap(row, "picks the first card listed");
         return true;
       }},
      {[slot](RoadPlay& p) {
         CardFlyLayer* panel = ascension(p);
         return panel && (slot == 0 ? panel->mainCard() : panel->secondCard()) != -1;
       }},
  };
}

}  // namespace

Road ascensionRoad() {
  Road road;
  road.steps = {roadsteps::hubButton(kAscensionButton, "opens the ascension")};
  auto add = [&road](const std::vector<RoadStep>& steps) {
    road.steps.insert(road.steps.end(), steps.begin(), steps.end());
  };
  add(fill(0, "opens the picker for the main card"));
  add(fill(1, "opens the picker for the card to consume"));
  add({
      {[](RoadPlay& p) {
         CardFlyLayer* panel = ascension(p);
         return panel && panel->mainCard() == kMainCard &&
                p.tapMenuItemIn(panel, CardFlyLayer::kConfirmTag, "ascends the main card");
       }},
      roadsteps::confirmPrompt("confirms the ascension"),
      {[](RoadPlay& p) {
         CardFlyLayer* panel = ascension(p);
         if (!panel || panel->resultCard() != kMainCard || !panel->resultPortrait()) return false;
         p.say("the cards have flown into the ascended card");
         return true;
       }},
  });
  return road;
}
