/*
 * Asks for the task list and for task rewards, and passes the replies on to the task panel. A list
 * reply rebuilds the stored tasks first and the panel is told afterwards; a reward reply stores
 * nothing here and only hands its fields over.
 */
#include "net/commands/TaskCommands.h"

#include <cstring>

#include "core/GlobalUserData.h"
#include "core/UserTaskData.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"

namespace {

// Instance id 4 + result 1 + type 2 + skipped 4 + reward id 4 + amount 4 = 19; it must change
// together with the reads in getTaskGiftToolDown.
constexpr int kRewardReplyBytes = 19;

}  // namespace

void getTaskListUp() {
  request::send(70004, {}, true);
}
void getTaskGiftToolUp(int taskInstanceId) {
  request::send(70006, {taskInstanceId}, false);
}

void getTaskListDown(CommandUtilDown& reader, const CCTcpResponse&) {
  UserTaskData& tasks = reply::ensureHolder(GlobalUserData::getInstance()->userTaskData);
  // Emptied before any record is added, so a reply without records leaves no tasks.
  tasks.clearAllTask();
  reader.forEachRecord(static_cast<int>(sizeof(TaskInfoEx)), [&tasks](const char* bytes, int) {
    TaskInfoEx task;
    std::memcpy(static_cast<void*>(&task), bytes, sizeof task);
    tasks.addUserTask(task);
  });
  if (auto* panel = panelAs<TaskMoneyLayerReplies>()) panel->NetReqAllTaskDataDown();
}

void getTaskGiftToolDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // Each field is read into a local because the evaluation order of call arguments is unspecified,
  // and these reads must follow the wire order.
  const int instanceId = reader.analGetInt();
  const int result = reply::readResult(reader);
  const int rewardType = reader.analGetUshort();
  reader.analGetBytes(4);  // not interpreted
  const int rewardId = reader.analGetInt();
  const int amount = reader.analGetInt();
  if (auto* panel = panelAs<TaskMoneyLayerReplies>())
    panel->NetReqDataDown(instanceId, result, rewardType, rewardId, amount);
}

namespace {

const ReplyRoute kTaskReplies[] = {
    NET_REPLY(70005, getTaskListDown, 0),
    NET_REPLY(70007, getTaskGiftToolDown, kRewardReplyBytes),
};

}  // namespace

const ReplyFamily& taskReplies() {
  static const ReplyFamily family = replyFamily("task", kTaskReplies);
  return family;
}
