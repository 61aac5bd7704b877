// The fragment road: from the bag menu the card fragments, a card composed
// of a full set; decomposing a card into universal fragments; splitting a
// once-evolved card into fragments.
#include <algorithm>

#include "cards/CardDivision.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "core/GlobalUserData.h"
#include "core/UserFragData.h"
#include "items/ComposeChip.h"
#include "items/DeComposeChip.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

// Runs three jobs on three neighbouring panels, changing from one to the next through header
// buttons. Each job taps a row, confirms, and then waits for evidence of the result: a toast on
// the first two panels, the card's absence from the candidates on the third. Rows are found by id
// where a particular card or fragment matters, and by position where the first will do.
constexpr int kBagButton = 1;
constexpr int kCardFragmentIcon = 5;
constexpr int kFullSet = 1001;  // the demo server's composable fragment
constexpr int kSplitCard = 9;   // and its once-evolved card

// Waits for every answer and the panel's toast, then says `says`.
template <class Panel>
RoadStep toldInToast(int id, const char* says) {
  // The panel type is a template parameter because the lookup by id returns a typed pointer; `id`
  // and `Panel` must therefore name the same panel. `says` is kept as a bare pointer and has to
  // stay valid as long as the step.
  return {[id, says](RoadPlay& p) {
    auto* panel = p.panel<Panel>(id);
    if (!panel || !RoadPlay::answered() || !panel->toast()) return false;
    p.say(says);
    return true;
  }};
}

}  // namespace

Road fragmentRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kBagButton, "opens the bag menu"),
      roadsteps::menuIcon(PanelId::ArticleLayer, kCardFragmentIcon, "opens the card fragments"),
      {[](RoadPlay& p) {
         auto* compose = p.panel<ComposeChip>(PanelId::ComposeChip);
         // The fragment record is fetched anew at each try, and a null record counts as not ready.
         const UserFragData* frags = GlobalUserData::getInstance()->userFragData;
         if (!compose || !frags || !RoadPlay::answered()) return false;
         // The ids are collected in the order of the record, so that the position of 1001 in this
         // list can lead to its table row. For ids 1003, 1001 the wanted entry is the second, at
         // index 1.
         std::vector<int32_t> rows;
         for (const tagFragInfo& f : frags->cardFragVtl) rows.push_back(f.nCardFragID.get());
         trestle::Node* row = roadsteps::rowOf(compose->table(), rows, kFullSet);
         if (!row) return false;
         roadsteps::tapRowText(p, row, "taps the full set of fragments");
         return true;
       }},
      roadsteps::confirmBox("confirms the compose"),
      toldInToast<ComposeChip>(PanelId::ComposeChip, "the card is composed"),
      {[](RoadPlay& p) {
         return p.panel<ComposeChip>(PanelId::ComposeChip) &&
                p.tapHeader(ComposeChip::kDecomposeTag, "turns to decomposing");
       }},
      {[](RoadPlay& p) {
         auto* decompose = p.panel<DeComposeChip>(PanelId::DeComposeChip);
         // An empty candidate list keeps the step from asking for row 0, and the answers must be
         // in before the list is read.
         if (!decompose || !RoadPlay::answered() || decompose->candidates().empty()) return false;
         trestle::Node* row = roadsteps::row(decompose->table(), 0);
         if (!row) return false;
         roadsteps::tapRowText(p, row, "taps the first card to decompose");
         return true;
       }},
      roadsteps::confirmBox("confirms the decomposing"),
      toldInToast<DeComposeChip>(PanelId::DeComposeChip, "the card is decomposed"),
      {[](RoadPlay& p) {
         // Waiting for the answers here keeps the turn to splitting behind the decomposing.
         return p.panel<DeComposeChip>(PanelId::DeComposeChip) && RoadPlay::answered() &&
                p.tapHeader(DeComposeChip::kSplitTag, "turns to splitting");
       }},
      {[](RoadPlay& p) {
         auto* split = p.panel<CardDivision>(PanelId::CardDivision);
         // Looked up by id rather than by position, so the step holds wherever the card stands
         // among the candidates.
         trestle::Node* row = split ? roadsteps::rowOf(split->table(), split->candidates(), kSplitCard) : nullptr;
         if (!row) return false;
         p.tap(row, "taps the once-evolved card");
         return true;
       }},
      roadsteps::confirmPrompt("confirms the split"),
      {[](RoadPlay& p) {
         auto* split = p.panel<CardDivision>(PanelId::CardDivision);
         // Success is read from the data: candidates 9 and 14 give a count of 1 and the step
         // waits, while 14 alone gives 0 and the split is announced.
         if (!split || !RoadPlay::answered() ||
             std::count(split->candidates().begin(), split->candidates().end(), kSplitCard) > 0)
           return false;
         p.say("the card is split");
         return true;
       }},
  };
  return road;
}
