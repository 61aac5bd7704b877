#pragma once
// Timers and per-frame updates bound to Ref targets.
//
// Firing rule: each live, unpaused timer adds the frame's scaled dt to its
// accumulated time; when that reaches the threshold (the delay for the first
// firing when one was given, else the interval) within 1e-6 s, the timer
// fires once with the accumulated time and the excess carries over. A timer
// fires at most once per frame, so a 0.05 s timer at 60 frames per second
// fires every frame and never catches up. Interval 0 fires every frame.
//
// Order of one step: the action manager (dt already scaled), then update()
// targets by priority (lower first) and registration order, then timers in
// the order their targets were first scheduled, each target's timers in
// scheduling order. Anything scheduled during a step starts counting on the
// next step. Unscheduling (also a timer from inside its own callback) takes
// effect at once. Targets are retained while they have a timer or update
// registered, and across each callback.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "trestle/base/Ref.h"

namespace trestle {

class ActionManager;
class Node;

class Scheduler {
 public:
  // Fires once and then as many more times as `repeat` says.
  static constexpr unsigned kRepeatForever = UINT_MAX;
  using Callback = std::function<void(float dt)>;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // A timer that is already scheduled for (target, fn) only gets the new
  // interval; its accumulated time, repeat count and delay stay.
  // `paused` applies when the target is new to the scheduler.
  void schedule(Ref* target, TimerFn fn, float interval, bool paused, unsigned repeat = kRepeatForever,
                float delay = 0);
  void scheduleOnce(Ref* target, TimerFn fn, float delay, bool paused);
  void unschedule(Ref* target, TimerFn fn);
  bool isScheduled(const Ref* target, TimerFn fn) const;

  // Closures for tests and helpers, keyed by (target, key); target may be
  // null (then nothing is retained).
  void schedule(Ref* target, const std::string& key, Callback fn, float interval, bool paused,
                unsigned repeat = kRepeatForever, float delay = 0);
  void unschedule(Ref* target, const std::string& key);
  bool isScheduled(const Ref* target, const std::string& key) const;

  // Calls node->update(dt) every frame. Re-registering changes the priority.
  void scheduleUpdate(Node* target, int priority, bool paused);
  void unscheduleUpdate(Node* target);

  // Every timer and the update of the target.
  void unscheduleAll(Ref* target);
  void unscheduleAll();

  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(const Ref* target) const;

  // Scales the dt of timers, updates and actions (the fight's speed levels).
  void setTimeScale(float scale) { timeScale_ = scale; }
  float timeScale() const { return timeScale_; }

  // The director's action manager, stepped first in every step.
  void setActionManager(ActionManager* actions) { actions_ = actions; }

  // One frame's step with the raw dt (scaled here).
  void step(float dt);

  // Number of live timers of a target (tests).
  unsigned timerCount(const Ref* target) const;

 private:
  struct Timer;
  struct Target;
  Target* find(const Ref* target) const;
  Target* findOrAdd(Ref* target, bool paused);
  Timer* findTimer(const Target* t, TimerFn fn, const std::string* key) const;
  void addTimer(Ref* target, TimerFn fn, const std::string* key, Callback cb, float interval, bool paused,
                unsigned repeat, float delay);
  void fire(Target* t, Timer* timer, double elapsed);
  void compact();

  std::vector<std::unique_ptr<Target>> targets_;  // in order of first scheduling
  ActionManager* actions_ = nullptr;
  float timeScale_ = 1.0f;
  int stepping_ = 0;
  uint64_t stepSerial_ = 0;
  uint64_t nextUpdateOrder_ = 0;
};

}  // namespace trestle
