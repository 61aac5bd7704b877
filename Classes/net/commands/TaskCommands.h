#pragma once
// The tasks and their rewards.
//
// Requests (after the 32-bit command id, little-endian):
//   70004 getTaskListUp       nothing                                     kept
//   70006 getTaskGiftToolUp   i32 task instance id
//
// Replies (the reader stands after the command id):
//   70005 getTaskListDown     n x 179-byte TaskInfoEx -> userTaskData, panel 30
//   70007 getTaskGiftToolDown i32 instance id, u8 result, u16 reward type, 4 bytes not
//                             read, i32 reward id, i32 amount -> panel 30
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

class TaskMoneyLayerReplies {  // the task rewards
 public:
  static constexpr int kPanelId = PanelId::TaskMoneyLayer;
  virtual ~TaskMoneyLayerReplies() = default;
  // The task holder has the new list.
  virtual void NetReqAllTaskDataDown() = 0;
  virtual void NetReqDataDown(int taskInstanceId, int result, int rewardType, int rewardId, int amount) = 0;
};

void getTaskListUp();
void getTaskGiftToolUp(int taskInstanceId);

void getTaskListDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getTaskGiftToolDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& taskReplies();
