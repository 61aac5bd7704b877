// The exchange road: the activities hub's card exchange while it runs; two
// five-star cards picked, a card drawn for them and taken.
#include <algorithm>

#include "cards/ReplayceLayer.h"
#include "cards/ReplayceRules.h"
#include "cards/SelReplaceLayer.h"
#include "control/CMenuUi.h"
#include "trestle/nodes/Sprite.h"
#include "control/PanelIds.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "social/ListVisitRules.h"

namespace {

// Drives the exchange through two panels: the exchange itself, whose first slot opens the picker,
// and the picker, where each card is tapped by its id. After that the exchange panel's own state
// orders the steps: picks present allow the draw, the drawn state allows the taking, and picks
// gone again prove the end.
constexpr int kActivitiesButton = 0;
// The demo server's two five-star cards.
constexpr int kFirstCard = 11;
constexpr int kSecondCard = 12;

// Makes the step that taps one card in the picker. The lambda copies the id and the pointer
// `says`, not the text, so callers must pass a string that outlives the road, such as a literal.
RoadStep pickCard(int id, const char* says) {
  return {[id, says](RoadPlay& p) {
    auto* picker = p.panel<SelReplaceLayer>(PanelId::SelReplaceLayer);
    trestle::Node* row = picker ? roadsteps::rowOf(picker->table(), picker->candidates(), id) : nullptr;
    // A null picker gives a null row, so the selection is read only when the picker exists. A card
    // already selected is not tapped a second time: with 11 selected, this step refuses 11 but
    // still accepts 12.
    if (!row || std::count(picker->selection().begin(), picker->selection().end(), id) > 0) return false;
    p.tap(row, says);
    return true;
  }};
}

}  // namespace

Road exchangeRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kActivitiesButton, "opens the activities"),
      roadsteps::visitRow(visit::kExchangeRow, "opens the card exchange"),
      {[](RoadPlay& p) {
         auto* exchange = p.panel<ReplayceLayer>(PanelId::ReplayceLayer);
         if (!exchange || !exchange->slot(0) || !RoadPlay::answered()) return false;
         p.tap(exchange->slot(0), "opens the picker for two five-star cards");
         return true;
       }},
      pickCard(kFirstCard, "picks the first five-star card"),
      pickCard(kSecondCard, "picks the second"),
      {[](RoadPlay& p) {
         auto* exchange = p.panel<ReplayceLayer>(PanelId::ReplayceLayer);
         // Both the answers and the panel's own busy flag are checked, and the draw button is
         // tapped only once the picks have reached this panel.
         return exchange && exchange->havePicks() && RoadPlay::answered() && !exchange->busy() &&
                p.tapItem(exchange->buttons(), ReplayceLayer::kDrawTag, "draws a card for them");
       }},
      {[](RoadPlay& p) {
         auto* exchange = p.panel<ReplayceLayer>(PanelId::ReplayceLayer);
         return exchange && RoadPlay::answered() && !exchange->busy() &&
                exchange->menuState() == replayce::kDrawn &&
                p.tapItem(exchange->buttons(), ReplayceLayer::kConfirmTag, "takes the drawn card");
       }},
      {[](RoadPlay& p) {
         // The draw step needed the picks to be there; their absence now shows that the exchange
         // has consumed them.
         auto* exchange = p.panel<ReplayceLayer>(PanelId::ReplayceLayer);
         if (!exchange || !RoadPlay::answered() || exchange->havePicks()) return false;
         p.say("the two cards are exchanged");
         return true;
       }},
  };
  return road;
}
