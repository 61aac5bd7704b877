// The handbook road: from the strategy menu the card handbook, its pages
// built from the collection record, and the collection rewards beside it.
#include "cards/CardShowLayer.h"
#include "cards/cardRewardLayer.h"
#include "control/PanelIds.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

// Goes two menus deep to the handbook, then by a header button to the rewards, checking on each
// panel that its content is built before saying that it is read. Nothing is bought or changed on
// the way.
constexpr int kStrategyButton = 8;
constexpr int kHandbookIcon = 4;
constexpr int kRewardsButton = 2;

}  // namespace

Road handbookRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kStrategyButton, "opens the strategy menu"),
      roadsteps::menuIcon(PanelId::SteategyLayer, kHandbookIcon, "opens the card handbook"),
      {[](RoadPlay& p) {
         auto* handbook = p.panel<CardShowLayer>(PanelId::CardShowLayer);
         // The panel alone is not enough: the page view must exist and hold at least one page, or
         // the line below would speak of a first page of 0.
         if (!handbook || !RoadPlay::answered() || !handbook->pageView() || handbook->pageCount() == 0) return false;
         p.say("reads the handbook's first page of " + std::to_string(handbook->pageCount()));
         return p.tapHeader(kRewardsButton, "opens the collection rewards");
       }},
      {[](RoadPlay& p) {
         auto* rewards = p.panel<cardRewardLayer>(PanelId::cardRewardLayer);
         // Both boards must exist, so a half-built panel is not reported as read.
         if (!rewards || !rewards->starBoard() || !rewards->bonusBoard()) return false;
         p.say("reads the collection rewards");
         return true;
       }},
  };
  return road;
}
