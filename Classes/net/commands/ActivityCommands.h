#pragma once
// The activity chapter commands. The chapter and stage records are cached
// across runs in the activity cache file and fetched only when missing;
// the player's list of activity chapters and their stage states come fresh.
//
// Requests (after the 32-bit command id, little-endian; all kept for resending):
//   40016 getTaskCopyListUp       nothing
//   40018 getTaskSceneUp          i32 activity chapter id
//   40020 getTaskCopyContentUp    i32 activity chapter id
//   40024 getTaskSceneContentUp   i32 activity chapter id; nothing is sent when that
//                                 chapter is cached with at least one stage
//
// Replies (the reader stands after the command id):
//   40017 getTaskCopyListDown     n x 8-byte UserTaskCopyInfo; asks 40020 for each
//                                 chapter not cached -> panel 2
//   40019 getTaskSceneDown        i32 chapter id, (length - 8) / 14 UserTaskSceneInfo
//   40021 getTaskCopyContentDown  i32 id, 64 bytes GBK name, i32 map id, u8 level,
//                                 the rest GBK description
//   40025 getTaskSceneContentDown n x 83-byte TaskSceneInfo into their cached
//                                 chapters; then the cache file is written
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

// --- what the replies call on the panels (the panels implement these) ------

class GameCopyLayerReplies {  // the chapter list
 public:
  static constexpr int kPanelId = PanelId::GameCopyLayer;
  virtual ~GameCopyLayerReplies() = default;
  // The activity chapter list has arrived.
  virtual void TaskCopyCallBack() = 0;
};

// --- requests ---------------------------------------------------------------

void getTaskCopyListUp();
void getTaskSceneUp(int chapterId);
void getTaskCopyContentUp(int chapterId);
void getTaskSceneContentUp(int chapterId);

// --- replies ----------------------------------------------------------------

void getTaskCopyListDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getTaskSceneDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getTaskCopyContentDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getTaskSceneContentDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& activityReplies();
