/*
 * Looks up and removes tasks by instance id; both act on the first match, and a miss yields 0.
 */
#include "core/UserTaskData.h"

int UserTaskData::getTaskId(int taskInstanceId) const {
  const TaskInfoEx* t =
      tasks_.findFirst([&](const TaskInfoEx& r) { return r.nTaskInstanceID == taskInstanceId; });
  return t ? t->nTaskID.get() : 0;
}

int UserTaskData::deleteTaskInfoById(int taskInstanceId) {
  return tasks_.eraseFirst([&](const TaskInfoEx& r) { return r.nTaskInstanceID == taskInstanceId; }) ? 1 : 0;
}
