#include "trestle/runtime/Scheduler.h"

#include <algorithm>

#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Node.h"
#include "trestle/runtime/ActionManager.h"

namespace trestle {
namespace {
// Frame dts are sums of float fractions (1/60 s); a 1 s timer must fire on
// frame 60, not 61, although 60 additions land a hair below 1.
constexpr double kTolerance = 1e-6;
}  // namespace

struct Scheduler::Timer {
  TimerFn fn = nullptr;
  std::string key;
  bool keyed = false;
  Callback cb;
  double interval = 0;
  double delay = 0;
  unsigned repeat = kRepeatForever;
  unsigned fired = 0;
  double elapsed = 0;
  uint64_t addedInStep = 0;  // serial of the step it was added in (0: outside)
  bool dead = false;
};

struct Scheduler::Target {
  Ref* ref = nullptr;  // retained while it has live work (when non-null)
  bool paused = false;
  std::vector<std::unique_ptr<Timer>> timers;
  bool hasUpdate = false;
  int updatePriority = 0;
  uint64_t updateOrder = 0;
  uint64_t updateAddedInStep = 0;
  bool dead = false;

  bool idle() const {
    if (hasUpdate) return false;
    for (auto& t : timers)
      if (!t->dead) return false;
    return true;
  }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
  unscheduleAll();
}

Scheduler::Target* Scheduler::find(const Ref* target) const {
  for (auto& t : targets_)
    if (!t->dead && t->ref == target) return t.get();
  return nullptr;
}

Scheduler::Target* Scheduler::findOrAdd(Ref* target, bool paused) {
  if (Target* t = find(target)) return t;
  auto t = std::make_unique<Target>();
  t->ref = target;
  t->paused = paused;
  if (target) target->retain();
  targets_.push_back(std::move(t));
  return targets_.back().get();
}

Scheduler::Timer* Scheduler::findTimer(const Target* t, TimerFn fn, const std::string* key) const {
  if (!t) return nullptr;
  for (auto& timer : t->timers) {
    if (timer->dead) continue;
    if (key ? (timer->keyed && timer->key == *key) : (!timer->keyed && timer->fn == fn)) return timer.get();
  }
  return nullptr;
}

void Scheduler::addTimer(Ref* target, TimerFn fn, const std::string* key, Callback cb, float interval,
                         bool paused, unsigned repeat, float delay) {
  Target* t = findOrAdd(target, paused);
  if (Timer* existing = findTimer(t, fn, key)) {
    existing->interval = std::max(0.0f, interval);
    if (key) existing->cb = std::move(cb);
    return;
  }
  auto timer = std::make_unique<Timer>();
  timer->fn = fn;
  if (key) {
    timer->key = *key;
    timer->keyed = true;
    timer->cb = std::move(cb);
  }
  timer->interval = std::max(0.0f, interval);
  timer->delay = std::max(0.0f, delay);
  timer->repeat = repeat;
  timer->addedInStep = stepping_ ? stepSerial_ : 0;
  t->timers.push_back(std::move(timer));
}

void Scheduler::schedule(Ref* target, TimerFn fn, float interval, bool paused, unsigned repeat, float delay) {
  if (!target || !fn) return;
  addTimer(target, fn, nullptr, nullptr, interval, paused, repeat, delay);
}

void Scheduler::scheduleOnce(Ref* target, TimerFn fn, float delay, bool paused) {
  if (!target || !fn) return;
  // A one-shot that is already pending keeps its own delay, as any timer
  // that is scheduled again does.
  addTimer(target, fn, nullptr, nullptr, 0, paused, 0, delay);
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback fn, float interval, bool paused,
                         unsigned repeat, float delay) {
  if (!fn) return;
  addTimer(target, nullptr, &key, std::move(fn), interval, paused, repeat, delay);
}

void Scheduler::unschedule(Ref* target, TimerFn fn) {
  Target* t = find(target);
  if (Timer* timer = findTimer(t, fn, nullptr)) timer->dead = true;
  compact();
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
  Target* t = find(target);
  if (Timer* timer = findTimer(t, nullptr, &key)) timer->dead = true;
  compact();
}

bool Scheduler::isScheduled(const Ref* target, TimerFn fn) const {
  return findTimer(find(target), fn, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
  return findTimer(find(target), nullptr, &key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
  if (!target) return;
  Target* t = findOrAdd(target, paused);
  if (!t->hasUpdate) {
    t->updateOrder = ++nextUpdateOrder_;
    t->updateAddedInStep = stepping_ ? stepSerial_ : 0;
  }
  t->hasUpdate = true;
  t->updatePriority = priority;
}

void Scheduler::unscheduleUpdate(Node* target) {
  if (Target* t = find(target)) t->hasUpdate = false;
  compact();
}

void Scheduler::unscheduleAll(Ref* target) {
  if (Target* t = find(target)) {
    for (auto& timer : t->timers) timer->dead = true;
    t->hasUpdate = false;
  }
  compact();
}

void Scheduler::unscheduleAll() {
  for (auto& t : targets_) {
    for (auto& timer : t->timers) timer->dead = true;
    t->hasUpdate = false;
  }
  compact();
}

void Scheduler::pauseTarget(Ref* target) {
  if (Target* t = find(target)) t->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
  if (Target* t = find(target)) t->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
  Target* t = find(target);
  return t && t->paused;
}

unsigned Scheduler::timerCount(const Ref* target) const {
  Target* t = find(target);
  if (!t) return 0;
  unsigned n = 0;
  for (auto& timer : t->timers)
    if (!timer->dead) ++n;
  return n;
}

// Drops dead timers and idle targets. During a step the lists are only
// marked; the step compacts when it is done. Targets are released last,
// after the containers are consistent, because a release may destroy the
// target and its destructor may call back in here.
void Scheduler::compact() {
  if (stepping_) return;
  std::vector<Ref*> toRelease;
  for (auto& t : targets_) {
    auto& timers = t->timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [](auto& x) { return x->dead; }), timers.end());
    if (!t->dead && t->idle()) t->dead = true;
    if (t->dead && t->ref) {
      toRelease.push_back(t->ref);
      t->ref = nullptr;
    }
  }
  targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [](auto& t) { return t->dead; }),
                 targets_.end());
  for (Ref* r : toRelease) r->release();
}

void Scheduler::fire(Target* t, Timer* timer, double elapsed) {
  RefPtr<Ref> keep(t->ref);
  ++timer->fired;
  // Repeat n fires n + 1 times in all.
  if (timer->repeat != kRepeatForever && timer->fired > timer->repeat) timer->dead = true;
  if (timer->keyed) {
    Callback cb = timer->cb;  // the callback may reschedule and replace it
    cb(static_cast<float>(elapsed));
  } else {
    (t->ref->*(timer->fn))(static_cast<float>(elapsed));
  }
}

void Scheduler::step(float rawDt) {
  ++stepping_;
  uint64_t serial = ++stepSerial_;
  double dt = static_cast<double>(rawDt) * timeScale_;

  if (actions_) actions_->update(static_cast<float>(dt));

  // Updates by priority, then registration order.
  std::vector<Target*> updates;
  for (auto& t : targets_)
    if (!t->dead && t->hasUpdate && t->updateAddedInStep != serial) updates.push_back(t.get());
  std::stable_sort(updates.begin(), updates.end(), [](Target* a, Target* b) {
    if (a->updatePriority != b->updatePriority) return a->updatePriority < b->updatePriority;
    return a->updateOrder < b->updateOrder;
  });
  for (Target* t : updates) {
    if (t->dead || !t->hasUpdate || t->paused) continue;
    RefPtr<Ref> keep(t->ref);
    static_cast<Node*>(t->ref)->update(static_cast<float>(dt));
  }

  // Timers. Targets and timers added by callbacks are appended and skipped
  // by their step serial.
  for (size_t i = 0; i < targets_.size(); ++i) {
    Target* t = targets_[i].get();
    for (size_t j = 0; j < t->timers.size(); ++j) {
      if (t->dead || t->paused) break;
      Timer* timer = t->timers[j].get();
      if (timer->dead || timer->addedInStep == serial) continue;
      timer->elapsed += dt;
      double threshold = (timer->fired == 0 && timer->delay > 0) ? timer->delay : timer->interval;
      if (timer->elapsed + kTolerance < threshold) continue;
      double elapsed = timer->elapsed;
      // The excess carries over; an every-frame timer has nothing to carry.
      timer->elapsed = threshold > 0 ? std::max(0.0, timer->elapsed - threshold) : 0.0;
      fire(t, timer, elapsed);
    }
  }

  --stepping_;
  compact();
}

}  // namespace trestle
