#pragma once
// The player's tasks (reply 70005 replaces them), in reply order.
#include "core/OwnedList.h"
#include "core/TaskInfoEx.h"

class UserTaskData {
 public:
  TaskInfoEx* addUserTask(const TaskInfoEx& record) { return tasks_.add(record); }
  void clearAllTask() { tasks_.clear(); }

  // The task id of the task with that instance id; 0 when none.
  int getTaskId(int taskInstanceId) const;
  // Frees the first task with that instance id: 1, or 0 when none.
  int deleteTaskInfoById(int taskInstanceId);

  const OwnedList<TaskInfoEx>::Items& tasks() const { return tasks_.items(); }
  TaskInfoEx* at(int index) const { return tasks_.at(index); }
  int count() const { return tasks_.count(); }

 private:
  OwnedList<TaskInfoEx> tasks_;
};
