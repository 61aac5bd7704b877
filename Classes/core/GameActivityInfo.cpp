/*
 * Finds activity chapters and stages by id with linear searches, and checks the player's chapter
 * list against the cache. The pointers returned still belong to the lists.
 */
#include "core/GameActivityInfo.h"

#include "trestle/base/Log.h"

GameActivitySceneInfo::GameActivitySceneInfo() : taskCopyInfo_(std::make_unique<TaskCopyInfo>()) {}

TaskSceneInfo* GameActivitySceneInfo::getTaskSceneInfoByID(int sceneId) const {
  return taskSceneInfo_.findFirst([&](const TaskSceneInfo& s) { return s.nSceneID == sceneId; });
}

// Searches the player's stage states, not the stage records searched above, so one scene id may be
// found by one method and not the other.
UserTaskSceneInfo* GameActivitySceneInfo::getTaskSceneInfoByScenceID(int sceneId) const {
  return userTaskSceneInfo_.findFirst([&](const UserTaskSceneInfo& s) { return s.nSceneID == sceneId; });
}

GameActivitySceneInfo* GameActivityInfo::getTaskCopyInfoByID(int copyId) const {
  GameActivitySceneInfo* chapter = taskCopyInfo_.findFirst(
      [&](const GameActivitySceneInfo& c) { return c.taskCopyInfo()->nCopyID == copyId; });
  if (chapter)
    trestle::log("getTaskCopyInfoByID find %d", copyId);
  else
    trestle::log("getTaskCopyInfoByID  no find %d", copyId);
  return chapter;
}

bool GameActivityCopy::isOwnTaskCopyInfo() const {
  for (const auto& entry : userTaskCopyInfos()) {
    // Starts afresh for each listed chapter: with 3 and 7 listed and 3 and 5 cached, 7 stays
    // unmatched and the result is false.
    bool cached = false;
    for (const auto& chapter : taskCopyInfos()) {
      if (chapter->taskCopyInfo()->nCopyID == entry->nCopyID) {
        cached = true;
        break;
      }
    }
    if (!cached) return false;
  }
  return true;
}
