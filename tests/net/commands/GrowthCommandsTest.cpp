// The growth, lottery and task replies: what each passes its panel.
#include <gtest/gtest.h>

#include "../SocialPanels.h"
#include "core/UserTaskData.h"

namespace {

using namespace socialtest;

// Delivers growth, lottery and task replies while a chosen panel is showing and compares the
// logged call with the expected text, which fixes both the method and its arguments. The same
// bytes are then sent again with another panel showing and must reach nobody. The task list is
// also checked in the player state, where it is stored.
class GrowthCommandsTest : public SocialTest {};

TEST_F(GrowthCommandsTest, RepliesReachTheirPanelWithTheirValues) {
  DropItem drop;
  drop.nType = 1;
  // Several rows are short or odd on purpose: a missing skill id arrives as -1, a 210001 result of
  // 12 passes zeros even though a value follows it, and a drop count of 3 with two drops becomes
  // 2. Values the panel does not take, such as the ninth of 90003 and the -1 in 70007, are left
  // out of the call.
  struct Case {
    int panel;
    Bytes reply;
    const char* call;
  } cases[] = {
      {61, PayloadWriter(200001).u8(1).i32(808), "61 resetSkill(1,808)"},
      {61, PayloadWriter(200001).u8(11), "61 resetSkill(11,-1)"},
      {61, PayloadWriter(200001).u8(1), "61 resetSkill(1,-1)"},  // the id missing
      {61, PayloadWriter(200003).u8(11), "61 comfirmSkill(11)"},
      {63, PayloadWriter(210001).u8(1).i32(5).i32(6).i32(7).i32(8), "63 resultDown(1,5,6,7,8,0,0,0,0)"},
      {63, PayloadWriter(210001).u8(12).i32(5), "63 resultDown(12,0,0,0,0,0,0,0,0)"},
      {63, PayloadWriter(210003).u8(1), "63 synSuccinctNet(1)"},
      {64, PayloadWriter(210005).u8(12), "64 netDown(12)"},
      {64, PayloadWriter(210005).u8(0xFF), "64 netDown(-1)"},  // a signed result
      // lottery: the drop count is capped by the drops that arrived
      {31, PayloadWriter(90001).u8(2).u8(1).u8(3).raw(bytesOf(drop)).raw(bytesOf(drop)),
       "31 setValueBuyResult(2,1,2)"},
      {31, PayloadWriter(90003).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8).i32(99),
       "31 setValue(1,2,3,4,5,6,7,8)"},
      // tasks
      {30, PayloadWriter(70007).i32(5001).u8(1).u16(8).i32(-1).i32(3).i32(50),
       "30 NetReqDataDown(5001,1,8,3,50)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    calls.clear();
    show(c.panel);
    ASSERT_TRUE(deliver(c.reply));
    EXPECT_EQ(calls, (Log{c.call}));
    show(3);  // another panel: nobody is told
    // Drops the call logged by the first delivery, which would otherwise fail the check below.
    calls.clear();
    ASSERT_TRUE(deliver(c.reply));
    EXPECT_TRUE(calls.empty());
  }
}

TEST_F(GrowthCommandsTest, TaskListReplacesTheTasks) {
  TaskInfoEx task;
  task.nTaskInstanceID = 1;
  show(30);
  ASSERT_TRUE(deliver(PayloadWriter(70005).raw(bytesOf(task)).raw(bytesOf(task))));
  task.nTaskInstanceID = 2;
  ASSERT_TRUE(deliver(PayloadWriter(70005).raw(bytesOf(task))));
  // The first list held two tasks, so a handler that appended would leave three.
  ASSERT_EQ(g->userTaskData->count(), 1);
  EXPECT_EQ(g->userTaskData->at(0)->nTaskInstanceID, 2);
  EXPECT_EQ(calls, (Log{"30 NetReqAllTaskDataDown", "30 NetReqAllTaskDataDown"}));
  EXPECT_FALSE(deliver(PayloadWriter(70007).i32(1).u8(1)));  // a part of the reward reply is refused
}

}  // namespace
