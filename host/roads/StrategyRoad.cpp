// The strategy road: the strategy menu from the hub, read and left (the
// help and handbook roads go on through its icons).
#include "control/PanelIds.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

constexpr int kStrategyButton = 8;

}  // namespace

Road strategyRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kStrategyButton, "opens the strategy menu"),
      {[](RoadPlay& p) {
         if (p.showing() != PanelId::SteategyLayer) return false;
         p.say("reads the strategy menu");
         return true;
       }},
  };
  return road;
}
