// The lottery road: from the shop menu the lottery; one card drawn for
// friendship points, its result played out and closed.
#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "hub/LotteryLayer.h"
#include "hub/LotteryResultLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

// Draws through the lottery panel and a result popup laid over it, the popup being found by type.
// The road waits for the prices before the draw, for the popup to finish before closing it, and
// for the popup to vanish before it ends.
constexpr int kShopButton = 2;
constexpr int kLotteryIcon = 3;

}  // namespace

Road lotteryRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kShopButton, "opens the shop menu"),
      roadsteps::menuIcon(PanelId::ShopLayer, kLotteryIcon, "opens the lottery"),
      {[](RoadPlay& p) {
         auto* lottery = p.panel<LotteryLayer>(PanelId::LotteryLayer);
         // The panel can be open before its prices are known, so they are awaited separately.
         return lottery && RoadPlay::answered() && lottery->pricesArrived() &&
                p.tapItem(lottery->drawMenu(), LotteryLayer::kPointsCardTag, "draws a card for friendship points");
       }},
      roadsteps::confirmPrompt("draws one"),
      {[](RoadPlay& p) {
         auto* result = p.find<LotteryResultLayer>();
         // The tap to close waits until the result reports itself finished, so it does not land in
         // the middle of the play.
         if (!result || !RoadPlay::answered() || !result->isFinished()) return false;
         p.screenShown("LotteryResultLayer");
         p.say("the drawn card has landed");
         // This taps a fixed point rather than a node, so it depends on the popup's layout leaving
         // that point beside the card.
         p.tapAt(trestle::Point(360, 200), "taps beside it to close the result");
         return true;
       }},
      {[](RoadPlay& p) {
         // Both halves are needed: the popup gone and the lottery panel found.
         if (p.find<LotteryResultLayer>() || !p.panel<LotteryLayer>(PanelId::LotteryLayer)) return false;
         p.say("back on the lottery");
         return true;
       }},
  };
  return road;
}
