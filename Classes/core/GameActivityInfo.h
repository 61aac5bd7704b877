#pragma once
// The activity chapters: the player's list as the server gives it (reply 40017) and the cache
// of chapters with their stage tables (replies 40021 and 40025), which is kept across runs in
// the activity cache file. The player state's `gameActivityCopy` holds a GameActivityCopy.
//
// The cache file form (serialize / deserialize / deSerialize) is defined with the cache file
// in GameActivityCache.cpp.
#include <memory>

#include "core/ActivityRecords.h"
#include "core/OwnedList.h"

// One cached chapter: its record, the player's stage states and the stage records.
class GameActivitySceneInfo {
 public:
  GameActivitySceneInfo();  // the chapter record is created zeroed
  GameActivitySceneInfo(const GameActivitySceneInfo&) = delete;
  GameActivitySceneInfo& operator=(const GameActivitySceneInfo&) = delete;

  // Never null: the chapter record, owned.
  TaskCopyInfo* taskCopyInfo() const { return taskCopyInfo_.get(); }

  TaskSceneInfo* addTaskSceneInfo(const TaskSceneInfo& stage) { return taskSceneInfo_.add(stage); }
  UserTaskSceneInfo* addUserTaskSceneInfo(const UserTaskSceneInfo& state) {
    return userTaskSceneInfo_.add(state);
  }

  // A stage record by scene id or 0-based position, or null.
  TaskSceneInfo* getTaskSceneInfoByID(int sceneId) const;
  TaskSceneInfo* getTaskSceneInfoByIndex(int index) const { return taskSceneInfo_.at(index); }
  // The player's stage state with that scene id, or null.
  UserTaskSceneInfo* getTaskSceneInfoByScenceID(int sceneId) const;

  void clearUserTaskSceneInfo() { userTaskSceneInfo_.clear(); }
  void clearTaskSceneInfo() { taskSceneInfo_.clear(); }
  void clear() {
    clearUserTaskSceneInfo();
    clearTaskSceneInfo();
  }

  const OwnedList<TaskSceneInfo>::Items& taskSceneInfos() const { return taskSceneInfo_.items(); }
  const OwnedList<UserTaskSceneInfo>::Items& userTaskSceneInfos() const { return userTaskSceneInfo_.items(); }
  int taskSceneCount() const { return taskSceneInfo_.count(); }
  int userTaskSceneCount() const { return userTaskSceneInfo_.count(); }

  // Cache file form of one chapter: appends record, stage count and stages at `position`
  // and returns the bytes written; reads them back from `available` bytes and returns the
  // bytes consumed (0 = refused).
  int serialize(unsigned char* buffer, int position);
  int deSerialize(const unsigned char* data, int available);

 private:
  std::unique_ptr<TaskCopyInfo> taskCopyInfo_;
  OwnedList<UserTaskSceneInfo> userTaskSceneInfo_;
  OwnedList<TaskSceneInfo> taskSceneInfo_;
};

class GameActivityInfo {
 public:
  GameActivityInfo() = default;
  GameActivityInfo(const GameActivityInfo&) = delete;
  GameActivityInfo& operator=(const GameActivityInfo&) = delete;

  UserTaskCopyInfo* addUserTaskCopyInfo(const UserTaskCopyInfo& entry) {
    return userTaskCopyInfo_.add(entry);
  }
  GameActivitySceneInfo* addTaskCopyInfo(std::unique_ptr<GameActivitySceneInfo> chapter) {
    return taskCopyInfo_.add(std::move(chapter));
  }

  // The cached chapter with that chapter id, or null (logged either way).
  GameActivitySceneInfo* getTaskCopyInfoByID(int copyId) const;
  // The player's activity chapter at a 0-based index, or null.
  UserTaskCopyInfo* getUserTaskCopyInfo(int index) const { return userTaskCopyInfo_.at(index); }

  void clearUserTaskCopyInfo() { userTaskCopyInfo_.clear(); }
  void clearTaskCopyInfo() { taskCopyInfo_.clear(); }
  void clear() {
    clearUserTaskCopyInfo();
    clearTaskCopyInfo();
  }

  const OwnedList<UserTaskCopyInfo>::Items& userTaskCopyInfos() const { return userTaskCopyInfo_.items(); }
  const OwnedList<GameActivitySceneInfo>::Items& taskCopyInfos() const { return taskCopyInfo_.items(); }
  int userTaskCopyCount() const { return userTaskCopyInfo_.count(); }
  int taskCopyCount() const { return taskCopyInfo_.count(); }

  // The cache file: written after a chapter's stage table arrives, read when the log-in
  // screen opens (a refused file leaves the cache unchanged).
  bool serialize();
  bool deserialize();

 private:
  OwnedList<UserTaskCopyInfo> userTaskCopyInfo_;
  OwnedList<GameActivitySceneInfo> taskCopyInfo_;
};

class GameActivityCopy : public GameActivityInfo {
 public:
  // Every chapter of the player's list has a cached chapter with the same id (true for an
  // empty list; false when the cache is empty while the list is not).
  bool isOwnTaskCopyInfo() const;
};
