// The sign-in road: from the system menu today's sign-in gift asked for;
// the calendar its reply opens read (today signed and framed) and closed.
#include <string>

#include "control/CCButton.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "hub/EveryDayLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "trestle/nodes/TextLabel.h"

namespace {

// Tag of the icon tapped on PanelId::SystemLayer, the menu that the road's first steps open.
constexpr int kSignInIcon = 11;

}  // namespace

// The shared steps to the system menu come first and the calendar's are added behind them. Each
// lambda written here returns false until what it needs is on screen, and true once it has acted.
Road signInRoad() {
  Road road;
  road.steps = roadsteps::systemMenu();
  road.steps.insert(road.steps.end(), {
      roadsteps::menuIcon(PanelId::SystemLayer, kSignInIcon, "asks for today's sign-in gift"),
      {[](RoadPlay& p) {
         auto* calendar = p.find<EveryDayLayer>();
         // The null test stands first because the later tests read the calendar. The label is read
         // only once the answers, a first row and the frame are all there.
         if (!calendar || !RoadPlay::answered() || !roadsteps::row(calendar->table(), 0) || !calendar->frame())
           return false;
         p.screenShown("EveryDayLayer");
         p.say("day " + std::to_string(static_cast<int>(calendar->header().nSignedDays)) + " is signed: " +
               calendar->dayLabel()->string());
         return true;
       }},
      {[](RoadPlay& p) {
         auto* calendar = p.find<EveryDayLayer>();
         // A missing calendar and a missing button both end as null, so one test covers them.
         CCButton* close = calendar ? roadsteps::button(calendar->background(), EveryDayLayer::kCloseTag) : nullptr;
         if (!close) return false;
         p.tap(close, "closes the calendar");
         return true;
       }},
      {[](RoadPlay& p) {
         // The tap step returned true without waiting for its effect, so the closing is checked
         // here.
         if (p.find<EveryDayLayer>() || p.showing() != PanelId::SystemLayer) return false;
         p.say("the calendar is closed");
         return true;
       }},
  });
  return road;
}
