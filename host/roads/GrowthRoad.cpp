// The growth road: the team's third card levelled up by feeding it a card
// picked in the card picker; the second card, at its grade's top level,
// evolved with its copy and two experience cards; the captain refined and the offer kept; a
// six-star card picked for an order skill, rolled and published.
#include "cards/EvolveLayer.h"
#include "cards/SelReplaceLayer.h"
#include "cards/SelUpCardLayer.h"
#include "cards/SkillReplaceLayer.h"
#include "cards/SuccinctLayer.h"
#include "cards/TeamLayer.h"
#include "cards/UpLVLayer.h"
#include "control/CardUI.h"
#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

// Takes four trips out from the team panel: level-up, evolution, refining and order skill, with a
// return to the team after each of the first three. Slots are counted from 0, and the selected
// slot decides which card the next panel works on, so each of those three trips starts with a
// selection that the following step verifies. Within a trip the steps read the panels' state, such
// as a preview, an offer or a pending flag, to know when the next tap makes sense.
constexpr int kTeamButton = 3;
constexpr int kFedCard = 5;        // the demo server's spare disciple
constexpr int kSixStarCard = 10;   // and its six-star card

// A tap on the portrait of team slot `slot` when another is selected.
RoadStep selectSlot(int slot, const char* says) {
  // `slot` and `says` are copied into the lambda; `says` remains a pointer, so the text must
  // outlive the step.
  return {[slot, says](RoadPlay& p) {
    auto* team = p.panel<TeamLayer>(PanelId::TeamLayer);
    if (!team || !RoadPlay::answered() || !team->portrait(slot)) return false;
    // With the slot already selected nothing is tapped and the step still succeeds, so the road
    // does not depend on which card the team panel opened with. After a tap it also returns true
    // at once, without looking whether the selection changed; the next step does that.
    if (team->selectedSlot() != slot) p.tap(team->portrait(slot), says);
    return true;
  }};
}

}  // namespace

Road growthRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kTeamButton, "opens the team"),
      selectSlot(2, "selects the third card"),
      {[](RoadPlay& p) {
         auto* team = p.panel<TeamLayer>(PanelId::TeamLayer);
         // The third card has index 2. Testing the selection here keeps the upgrade from opening
         // for a different card.
         return team && team->selectedSlot() == 2 &&
                p.tapItem(team->menu(), TeamLayer::kUpgradeTag, "opens its level-up");
       }},
      {[](RoadPlay& p) {
         auto* upgrade = p.panel<UpLVLayer>(PanelId::UpLVLayer);
         return upgrade && RoadPlay::answered() &&
                p.tapItem(upgrade->buttons(), UpLVLayer::kPickTag, "opens the picker for the cards to feed");
       }},
      {[](RoadPlay& p) {
         auto* picker = p.panel<SelUpCardLayer>(PanelId::SelUpCardLayer);
         // The row is found through the picker's candidates, so the card with id 5 is tapped
         // wherever it stands; when it is not among them the step stays false.
         trestle::Node* row = picker ? roadsteps::rowOf(picker->table(), picker->candidates(), kFedCard) : nullptr;
         if (!row) return false;
         p.tap(row, "ticks the disciple to feed");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* picker = p.panel<SelUpCardLayer>(PanelId::SelUpCardLayer);
         return picker && p.tapItem(picker->menu(), SelUpCardLayer::kConfirmTag, "confirms the pick");
       }},
      {[](RoadPlay& p) {
         auto* upgrade = p.panel<UpLVLayer>(PanelId::UpLVLayer);
         // A preview that has found at least one card shows that the pick has come back from the
         // picker; at 0 there is nothing to feed.
         return upgrade && upgrade->preview().found > 0 &&
                p.tapItem(upgrade->buttons(), UpLVLayer::kLevelUpTag, "levels it up");
       }},
      {[](RoadPlay& p) {
         auto* upgrade = p.panel<UpLVLayer>(PanelId::UpLVLayer);
         // Besides the answers, touch must be enabled again on the panel before the new level is
         // announced.
         if (!upgrade || !RoadPlay::answered() || !upgrade->touchEnabled()) return false;
         p.say("the card is a level higher");
         return true;
       }},
      roadsteps::returnTo(PanelId::TeamLayer),
      selectSlot(1, "selects the second card"),
      {[](RoadPlay& p) {
         auto* team = p.panel<TeamLayer>(PanelId::TeamLayer);
         // The same guard as for the level-up, with index 1 for the second card.
         return team && team->selectedSlot() == 1 &&
                p.tapItem(team->menu(), TeamLayer::kEvolveTag, "opens its evolution");
       }},
      // On its own the road finds the copy and two experience cards; after
      // other roads sold or fed some of them the evolution refuses.
      {[](RoadPlay& p) {
         auto* evolve = p.panel<EvolveLayer>(PanelId::EvolveLayer);
         // The button is tapped only when the panel has a recipe for the card, which may come
         // after the panel itself.
         return evolve && RoadPlay::answered() && evolve->hasRecipe() &&
                p.tapMenuItemIn(evolve, EvolveLayer::kEvolveTag, "evolves it");
       }},
      {[](RoadPlay& p) {
         auto* evolve = p.panel<EvolveLayer>(PanelId::EvolveLayer);
         // Two endings let the road go on: an evolved card, or a toast without one. Requiring the
         // evolution alone would hold the road here whenever materials are missing.
         if (!evolve || !RoadPlay::answered() || (!evolve->evolved() && !evolve->toast())) return false;
         // The evolved state is asked first, so a toast shown along with a success is not told as
         // a lack of materials.
         p.say(evolve->evolved() ? "the card has evolved" : "the evolution lacks materials");
         return true;
       }},
      roadsteps::returnTo(PanelId::TeamLayer),
      selectSlot(0, "selects the captain"),
      {[](RoadPlay& p) {
         auto* team = p.panel<TeamLayer>(PanelId::TeamLayer);
         // The captain is slot 0, and the refine button is a node of its own, tested for null and
         // tapped directly instead of through the team's menu.
         if (!team || team->selectedSlot() != 0 || !team->refineButton() || !RoadPlay::answered()) return false;
         p.tap(team->refineButton(), "opens its refining");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* refine = p.panel<SuccinctLayer>(PanelId::SuccinctLayer);
         return refine && RoadPlay::answered() && p.tapMenuItemIn(refine, SuccinctLayer::kRefineTag, "refines it");
       }},
      {[](RoadPlay& p) {
         auto* refine = p.panel<SuccinctLayer>(PanelId::SuccinctLayer);
         // A nonzero first attribute shows that an offer has arrived; while it is 0 there is
         // nothing to keep.
         return refine && RoadPlay::answered() && refine->offered()[0] != 0 &&
                p.tapMenuItemIn(refine, SuccinctLayer::kKeepTag, "keeps the new attributes");
       }},
      {[](RoadPlay& p) {
         auto* refine = p.panel<SuccinctLayer>(PanelId::SuccinctLayer);
         if (!refine || !RoadPlay::answered() || !refine->toast()) return false;
         p.say("the attributes are kept");
         return true;
       }},
      roadsteps::returnTo(PanelId::TeamLayer),
      {[](RoadPlay& p) {
         // This trip needs no slot selected beforehand: its card is chosen in a picker further on.
         return p.panel<TeamLayer>(PanelId::TeamLayer) && RoadPlay::answered() &&
                p.tapHeader(2, "opens the order skills");
       }},
      {[](RoadPlay& p) {
         auto* skills = p.panel<SkillReplaceLayer>(PanelId::SkillReplaceLayer);
         if (!skills || !skills->portrait() || !RoadPlay::answered()) return false;
         p.tap(skills->portrait(), "opens the picker for a six-star card");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* picker = p.panel<SelReplaceLayer>(PanelId::SelReplaceLayer);
         // The same picker class serves the card exchange; here a single card, id 10, is picked
         // from it.
         trestle::Node* row = picker ? roadsteps::rowOf(picker->table(), picker->candidates(), kSixStarCard) : nullptr;
         if (!row) return false;
         p.tap(row, "picks the six-star card");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* skills = p.panel<SkillReplaceLayer>(PanelId::SkillReplaceLayer);
         // The panel must already hold card 10, which proves that the pick was carried over, and
         // must not be busy when the roll starts.
         return skills && skills->cardItemId() == kSixStarCard && RoadPlay::answered() && !skills->busy() &&
                p.tapMenuItemIn(skills, SkillReplaceLayer::kRollTag, "rolls an order skill");
       }},
      {[](RoadPlay& p) {
         auto* skills = p.panel<SkillReplaceLayer>(PanelId::SkillReplaceLayer);
         // Skill ids above 0 count as an offer, so publishing waits until the roll has produced
         // one.
         return skills && RoadPlay::answered() && skills->offeredSkillId() > 0 && !skills->busy() &&
                p.tapMenuItemIn(skills, SkillReplaceLayer::kPublishTag, "publishes it");
       }},
      {[](RoadPlay& p) {
         auto* skills = p.panel<SkillReplaceLayer>(PanelId::SkillReplaceLayer);
         // The pending flag is checked apart from the answers and the busy flag; all three must be
         // clear before the skill is said to belong to the card.
         if (!skills || !RoadPlay::answered() || skills->publishPending() || skills->busy()) return false;
         p.say("the order skill is the card's");
         return true;
       }},
  };
  return road;
}
