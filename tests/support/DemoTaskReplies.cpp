#include "support/DemoTaskReplies.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "support/DemoRequests.h"
#include "support/DemoWorldState.h"
#include "support/SessionPayloads.h"

namespace testsupport {

namespace {

constexpr int kSilverReward = 7;
constexpr int kCalendarDays = 7;

// A 134-byte sign-in header (activity on) and its 84-byte days: day
// number, reward icon (the task icons 1 to 3) and amount, and the day's
// text (GBK: plain ASCII here).
Bytes signInReply(const DemoWorldState& world) {
  PayloadWriter w(14001);
  w.u16(1).u16(static_cast<uint16_t>(world.signedDays)).u16(kCalendarDays);
  w.raw(fixedText("Sign in every day of the week for a gift", 128));
  for (int day = 1; day <= kCalendarDays; ++day) {
    const int amount = day * 100;
    w.zeros(2).u16(static_cast<uint16_t>(day)).i32((day - 1) % 3 + 1).zeros(6).i32(amount).zeros(2);
    w.raw(fixedText("Day " + std::to_string(day) + ": " + std::to_string(amount) + " silver", 64));
  }
  return w.bytes();
}

// A 179-byte task: instance, task id, state (1 claimable), short text,
// reward type, icon, name and description (GBK: plain ASCII here).
void putTask(PayloadWriter& w, const DemoTask& t) {
  w.i32(t.instanceId).i32(t.taskId).u8(t.claimable ? 1 : 0).raw(fixedText(t.name, 36));
  w.u16(kSilverReward).i32(1).raw(fixedText(t.name, 64)).raw(fixedText("Win a campaign stage", 64));
}

}  // namespace

bool answerTasks(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  switch (command) {
    case 70004: {
      PayloadWriter w(70005);
      for (const DemoTask& t : world.tasks) putTask(w, t);
      out.push_back(w.bytes());
      return true;
    }
    case 70006: {  // a claim: the task's 500 silver, and the task is gone
      const std::vector<int> ids = requestInts(request);
      auto task = std::find_if(world.tasks.begin(), world.tasks.end(), [&ids](const DemoTask& t) {
        return !ids.empty() && t.instanceId == ids[0] && t.claimable;
      });
      const bool claimed = task != world.tasks.end();
      if (claimed) world.tasks.erase(task);
      out.push_back(PayloadWriter(70007)
                        .i32(ids.empty() ? -1 : ids[0])
                        .u8(claimed ? 1 : 0)
                        .u16(kSilverReward)
                        .zeros(4)
                        .i32(0)
                        .i32(500)
                        .bytes());
      return true;
    }
    case 14000:  // the first asking of the day signs today
      if (!world.signedToday && world.signedDays < kCalendarDays) {
        ++world.signedDays;
        world.signedToday = true;
      }
      out.push_back(signInReply(world));
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
