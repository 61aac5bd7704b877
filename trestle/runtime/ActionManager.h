#pragma once

#include <unordered_map>
#include <vector>

namespace trestle {

class Node;
class Action;

// Runs actions per target node. Targets and actions are retained while they
// run. An action added during a frame makes its first step on the next frame
// (it joins the run list only when update() begins), so an instant action
// queued while a frame is being processed fires one frame later. Actions of a
// paused target (a node that is not running) keep their place and resume
// where they stopped.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void addAction(Action* action, Node* target, bool paused);  // retains both while running; first step on the NEXT frame
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);  // only the first action with that tag
  Action* getActionByTag(int tag, const Node* target) const;
  unsigned numberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  void update(float dt);  // called by the scheduler step, dt already time-scaled
  void removeAll();       // tests / purge

 private:
  struct Entry;
  Entry* find(const Node* target) const;
  Entry* findOrAdd(Node* target);

  void dropEntry(Entry* entry);

  std::vector<Entry*> entries_;  // in order of each target's first action
  std::unordered_map<const Node*, Entry*> index_;
};

}  // namespace trestle
