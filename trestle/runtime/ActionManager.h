#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "trestle/base/RefPtr.h"

namespace trestle {

class Node;
class Action;

// Runs actions per target node. Targets and actions are retained while they
// run. An action added during a frame (in the main-queue drain, a timer, an
// action's callback, the scene change) makes its first step on the next
// frame, so an instant action queued while a frame is being processed fires
// one frame later; one added between frames (a touch handler, test set-up)
// steps in the next frame. Actions of a paused target (a node that is not
// running) keep their place and resume where they stopped.
class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void addAction(Action* action, Node* target,
                 bool paused);  // retains both while running; first step on the NEXT frame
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
  // Director frame of the last update(); a second update in the same frame
  // (or steps driven without frames) only leaves out what it added itself.
  uint64_t lastUpdateFrame_ = 0;
  // The storage of update()'s work list, kept between frames so that a
  // frame allocates nothing for it (empty while an update runs).
  std::vector<std::pair<RefPtr<Node>, RefPtr<Action>>> spareWork_;
};

}  // namespace trestle
