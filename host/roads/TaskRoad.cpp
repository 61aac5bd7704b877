// The task road: the task rewards from the hub, a finished task's reward
// claimed.
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "hub/TaskMoneyLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

constexpr int kTaskButton = 10;

}  // namespace

// Opens the rewards, claims from the first row, then checks the count that is left.
Road taskRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kTaskButton, "opens the task rewards"),
      {[](RoadPlay& p) {
         auto* tasks = p.panel<TaskMoneyLayer>(PanelId::TaskMoneyLayer);
         // The tests run left to right: the count is read only after the answers are in, and a row
         // is asked for only when there is a task. Otherwise row is null and the step returns
         // false.
         trestle::Node* row = tasks && RoadPlay::answered() && tasks->taskCount() > 0
                                  ? roadsteps::row(tasks->table(), 0)
                                  : nullptr;
         if (!row) return false;
         p.tap(row, "claims the finished task's reward");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* tasks = p.panel<TaskMoneyLayer>(PanelId::TaskMoneyLayer);
         // Exactly one task must remain, so the road counts on two at the start: 2, one claimed,
         // 1. With three it would find 2 and return false.
         if (!tasks || !RoadPlay::answered() || tasks->taskCount() != 1) return false;
         p.say("the reward is in; one task is left");
         return true;
       }},
  };
  return road;
}
