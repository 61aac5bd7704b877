#include "trestle/runtime/ActionManager.h"

#include <algorithm>
#include <utility>

#include "trestle/actions/Action.h"
#include "trestle/actions/ActionObserver.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Node.h"
#include "trestle/runtime/Director.h"

namespace trestle {

// Ownership: an entry holds one reference on its target and one on each of
// its actions. References are dropped only after the lists are consistent
// again, because a release may destroy a node or a call action whose
// destructor reaches back into the manager.
struct ActionManager::Entry {
  struct Item {
    Action* action;
    bool started;
    uint64_t addedInFrame;  // director frame count when added
  };
  Node* target = nullptr;
  std::vector<Item> items;
  bool paused = false;

  long indexOf(const Action* action) const {
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].action == action) return static_cast<long>(i);
    }
    return -1;
  }
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
  removeAll();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = index_.find(target);
  return it == index_.end() ? nullptr : it->second;
}

ActionManager::Entry* ActionManager::findOrAdd(Node* target) {
  if (Entry* e = find(target)) return e;
  auto* e = new Entry;
  e->target = target;
  target->retain();
  entries_.push_back(e);
  index_[target] = e;
  return e;
}

// Unlinks an entry whose action list is empty and releases its target.
void ActionManager::dropEntry(Entry* entry) {
  index_.erase(entry->target);
  entries_.erase(std::find(entries_.begin(), entries_.end(), entry));
  Node* target = entry->target;
  delete entry;
  target->release();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  for (Entry* e : entries_) {
    if (e->indexOf(action) >= 0) {
      log("ActionManager: action %p already runs; not added again", static_cast<void*>(action));
      return;
    }
  }
  bool isNew = find(target) == nullptr;
  Entry* e = findOrAdd(target);
  // A target that already has actions keeps its paused state: the node
  // pauses and resumes it with its own life cycle.
  if (isNew) e->paused = paused;
  action->retain();
  e->items.push_back({action, false, Director::instance().frameCount()});
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* e = find(target);
  if (!e) return;
  std::vector<Entry::Item> items;
  items.swap(e->items);
  RefPtr<Node> keep(target);  // the entry's reference goes with the entry
  dropEntry(e);
  for (auto& item : items) {
    if (item.started) item.action->stop();
  }
  for (auto& item : items) item.action->release();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Entry* e = nullptr;
  long i = -1;
  if (Node* t = action->originalTarget()) {
    e = find(t);
    if (e) i = e->indexOf(action);
  }
  if (i < 0) {
    // Not started yet (no original target) or started elsewhere: search.
    e = nullptr;
    for (Entry* candidate : entries_) {
      i = candidate->indexOf(action);
      if (i >= 0) {
        e = candidate;
        break;
      }
    }
  }
  if (!e || i < 0) return;
  Entry::Item item = e->items[static_cast<size_t>(i)];
  e->items.erase(e->items.begin() + i);
  RefPtr<Node> keep(e->target);
  if (e->items.empty()) dropEntry(e);
  if (item.started) item.action->stop();
  item.action->release();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  Entry* e = find(target);
  if (!e) return nullptr;
  for (auto& item : e->items) {
    if (item.action->tag() == tag) return item.action;
  }
  return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  Entry* e = find(target);
  return e ? static_cast<unsigned>(e->items.size()) : 0;
}

void ActionManager::pauseTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
  // The director counts a frame when its tick begins, so an action added
  // earlier in this frame carries this frame's number and waits for the
  // next one.
  uint64_t frame = Director::instance().frameCount();
  bool sameFrame = frame == lastUpdateFrame_;
  lastUpdateFrame_ = frame;
  // Work on a retained snapshot: what is added during this step waits too,
  // and whatever a callback removes is skipped (checked again before every
  // step) but stays alive until the loop has left it.
  std::vector<std::pair<RefPtr<Node>, RefPtr<Action>>> work;
  work.swap(spareWork_);  // an update started by a step of this one starts without it
  for (Entry* e : entries_) {
    if (e->paused) continue;
    for (auto& item : e->items) {
      if (sameFrame || item.addedInFrame < frame) work.emplace_back(e->target, item.action);
    }
  }
  // The testing kit's trace hook (see ActionObserver.h).
  if (ActionObserver* o = ActionObserver::current()) o->updateBegins(dt);
  for (auto& [node, action] : work) {
    Entry* e = find(node.get());
    if (!e || e->paused) continue;
    long i = e->indexOf(action.get());
    if (i < 0) continue;
    if (!e->items[static_cast<size_t>(i)].started) {
      e->items[static_cast<size_t>(i)].started = true;
      action->startWithTarget(node.get());
    }
    action->step(dt);
    if (action->isDone()) removeAction(action.get());
  }
  if (ActionObserver* o = ActionObserver::current()) o->updateEnds();
  work.clear();  // the references go as before, first to last
  if (spareWork_.capacity() < work.capacity()) spareWork_.swap(work);
}

void ActionManager::removeAll() {
  while (!entries_.empty()) removeAllActionsFromTarget(entries_.front()->target);
  lastUpdateFrame_ = 0;
}

}  // namespace trestle
