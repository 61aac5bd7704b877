#pragma once
// Targeted touch handlers.
//
// Order: priority ascending; at equal priority the handler registered last
// is asked first (a layer registers before its children enter, so its own
// menus are asked before it). A began touch is offered down the list until
// a swallowing handler claims it; handlers that return true from touchBegan
// claim the touch and alone receive its moved, ended and cancelled events.
// Registrations, removals and priority changes made during a dispatch take
// effect when it is over; a handler removed during a dispatch is not called
// again, yet a touch it claimed stays claimed: a swallowing claim still
// ends the offer, and a claimer that registers again within the same
// dispatch hears the rest of the touch. Registered handlers are retained.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace trestle {

class Ref;
class Touch;

// Implemented by Ref-derived classes.
class TouchTarget {
 public:
  virtual ~TouchTarget() = default;
  virtual bool touchBegan(Touch* touch) = 0;
  virtual void touchMoved(Touch*) {}
  virtual void touchEnded(Touch*) {}
  virtual void touchCancelled(Touch*) {}
};

class TouchDispatcher {
 public:
  TouchDispatcher() = default;
  ~TouchDispatcher();
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  // Re-adding a registered target replaces its entry (it then counts as
  // the latest registration; touches it claimed stay claimed).
  void addTargeted(TouchTarget* target, int priority, bool swallows);
  void remove(TouchTarget* target);
  void setPriority(TouchTarget* target, int priority);
  void removeAll();

  bool isRegistered(const TouchTarget* target) const;
  // Priority of a registered target (0 when not registered).
  int priorityOf(const TouchTarget* target) const;
  size_t handlerCount() const;
  bool isDispatching() const { return dispatching_ > 0; }

  void began(Touch* touch);
  void moved(Touch* touch);
  void ended(Touch* touch);
  void cancelled(Touch* touch);

 private:
  struct Handler {
    TouchTarget* target;
    Ref* ref;
    int priority;
    bool swallows;
    uint64_t order;
    std::set<int> claimed;
    bool removed = false;
  };
  enum class Op { Add, Remove, SetPriority };
  struct Pending {
    Op op;
    TouchTarget* target;
    Ref* ref;  // retained while queued (Add only)
    int priority;
    bool swallows;
  };

  // `claimed`: touches the target claimed before it left in the same
  // dispatch; they stay its own.
  void applyAdd(TouchTarget* target, Ref* ref, int priority, bool swallows, std::set<int> claimed = {});
  // The touches the removed entry had claimed.
  std::set<int> applyRemove(TouchTarget* target);
  void applySetPriority(TouchTarget* target, int priority);
  void sort();
  void flushPending();
  Handler* find(const TouchTarget* target) const;
  enum class Phase { Moved, Ended, Cancelled };
  void dispatchClaimed(Touch* touch, Phase phase);

  std::vector<std::unique_ptr<Handler>> handlers_;  // kept in asking order
  std::vector<Pending> pending_;
  uint64_t nextOrder_ = 0;
  int dispatching_ = 0;
};

}  // namespace trestle
