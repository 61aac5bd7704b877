/*
 * Runs actions inside other actions by handing time along: step(dt) returns the part of dt that
 * was not used, and the composite offers that remainder to whatever comes next. Composites hold
 * counted references to their parts and take each through startWithTarget, step until isDone, then
 * stop. A part may stop the composite from inside its own step, so target() is tested again after
 * every such call, and a null target ends the step. Copies and reverses are built from new parts
 * through the same factories, and come out null when a part yields null.
 */
#include "trestle/actions/CompositeActions.h"

#include <algorithm>

#include "trestle/base/Log.h"
#include "trestle/nodes/Node.h"

namespace trestle {

namespace {

// Nulls are dropped here, so the loops over actions_ can dereference without a check.
std::vector<RefPtr<Action>> collect(const std::vector<Action*>& range) {
  std::vector<RefPtr<Action>> out;
  for (Action* a : range) {
    if (a) out.emplace_back(a);
  }
  return out;
}

// A null array gives an empty list. Null elements fail the cast and are dropped silently; only
// real objects of another type are logged, under the name in who.
std::vector<Action*> fromArray(const RefArray* array, const char* who) {
  std::vector<Action*> out;
  if (!array) return out;
  for (Ref* r : *array) {
    if (auto* a = dynamic_cast<Action*>(r)) {
      out.push_back(a);
    } else if (r) {
      log("%s: array element %p is not an action; skipped", who, static_cast<void*>(r));
    }
  }
  return out;
}

// kForever absorbs anything added to it, so one endless part makes the whole sum exactly kForever.
float addDurations(float a, float b) {
  return (a >= Action::kForever || b >= Action::kForever) ? Action::kForever : a + b;
}

// Clones or reverses every part; empty when one part cannot.
template <class Fn>
std::vector<Action*> mapParts(const std::vector<RefPtr<Action>>& parts, Fn fn) {
  std::vector<Action*> out;
  for (const auto& p : parts) {
    Action* a = fn(*p);
    // One failure drops the whole list rather than leaving a shorter one. Callers compare the
    // empty result with their own actions_, because a composite without parts also maps to an
    // empty list and may still be copied.
    if (!a) return {};
    out.push_back(a);
  }
  return out;
}

}  // namespace

// --- Sequence ---------------------------------------------------------------

Sequence* Sequence::create(const RefArray* actions) {
  return createFromVector(fromArray(actions, "Sequence"));
}

Sequence* Sequence::createFromList(std::initializer_list<Action*> actions) {
  return createFromVector(actions);
}

Sequence* Sequence::createFromVector(const std::vector<Action*>& actions) {
  Sequence* s = made(new Sequence);
  s->actions_ = collect(actions);
  return s;
}

// Resets all progress, so a sequence can be run again, for instance as the inner action of a
// Repeat.
void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  index_ = 0;
  currentStarted_ = false;
  done_ = false;
}

float Sequence::step(float dt) {
  // A sequence that is done or has no target uses no time and returns all of dt.
  if (done_ || !target()) return dt;
  RefPtr<Action> self(this);  // a part may stop and release this sequence
  float left = dt;
  while (index_ < actions_.size()) {
    Action* part = actions_[index_].get();
    if (!currentStarted_) {
      // Set before the call, so that a stop() arriving from inside the part's start still reaches
      // that part.
      currentStarted_ = true;
      part->startWithTarget(target());
    }
    // With dt 0.5 and a part that needs 0.2 more, left becomes 0.3 and the next part is started
    // and stepped with 0.3 in this same call.
    left = part->step(left);
    if (!target()) return 0;  // stopped by the part itself
    if (!part->isDone()) return 0;
    part->stop();
    // Cleared once the part is stopped, so a later Sequence::stop() does not stop it a second
    // time.
    currentStarted_ = false;
    ++index_;
  }
  // An empty sequence gets here on its first step and returns dt untouched.
  done_ = true;
  return left;
}

void Sequence::stop() {
  // Only the current part can need stopping: step() has stopped the earlier ones, and the later
  // ones were never started.
  if (currentStarted_ && index_ < actions_.size()) actions_[index_]->stop();
  currentStarted_ = false;
  Action::stop();
}

float Sequence::duration() const {
  float total = 0;
  for (const auto& a : actions_) total = addDurations(total, a->duration());
  return total;
}

Action* Sequence::clone() const {
  auto parts = mapParts(actions_, [](const Action& a) { return a.clone(); });
  if (parts.empty() && !actions_.empty()) return nullptr;
  return createFromVector(parts);
}

Action* Sequence::reverse() const {
  auto parts = mapParts(actions_, [](const Action& a) { return a.reverse(); });
  if (parts.empty() && !actions_.empty()) return nullptr;
  // Undoing A then B means reversed B first, then reversed A.
  std::reverse(parts.begin(), parts.end());
  return createFromVector(parts);
}

// --- Parallel ---------------------------------------------------------------

Parallel* Parallel::create(const RefArray* actions) {
  return createFromVector(fromArray(actions, "Parallel"));
}

Parallel* Parallel::createFromList(std::initializer_list<Action*> actions) {
  return createFromVector(actions);
}

Parallel* Parallel::createFromVector(const std::vector<Action*>& actions) {
  Parallel* p = made(new Parallel);
  p->actions_ = collect(actions);
  return p;
}

void Parallel::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
  for (auto& a : actions_) a->startWithTarget(target);
}

float Parallel::step(float dt) {
  if (done_ || !target()) return dt;
  RefPtr<Action> self(this);
  float left = dt;  // the least time left over by any part still running
  bool allDone = true;
  for (auto& a : actions_) {
    // A part that finished in an earlier step has been stopped already and has no say in the time
    // left now.
    if (a->isDone()) continue;
    float partLeft = a->step(dt);
    if (!target()) return 0;
    if (a->isDone()) {
      // A finished part is stopped at once, as in a sequence, so its end
      // work (restoring a first frame, a blink's visibility) is not lost.
      a->stop();
      // If two parts finish in this step with 0.3 and 0.1 left, the longer one decides and 0.1 is
      // handed on.
      left = std::min(left, partLeft);
    } else {
      allDone = false;
    }
  }
  // A part still running has used the whole dt. Without parts the flag stays true, and an empty
  // Parallel is done at once.
  if (!allDone) return 0;
  done_ = true;
  return left;
}

void Parallel::stop() {
  for (auto& a : actions_) {
    // Parts that finished in an earlier step were stopped there; stopping them again would repeat
    // their end work.
    if (!a->isDone()) a->stop();
  }
  Action::stop();
}

float Parallel::duration() const {
  float longest = 0;
  for (const auto& a : actions_) longest = std::max(longest, a->duration());
  return longest;
}

Action* Parallel::clone() const {
  auto parts = mapParts(actions_, [](const Action& a) { return a.clone(); });
  if (parts.empty() && !actions_.empty()) return nullptr;
  return createFromVector(parts);
}

Action* Parallel::reverse() const {
  auto parts = mapParts(actions_, [](const Action& a) { return a.reverse(); });
  if (parts.empty() && !actions_.empty()) return nullptr;
  // The order is kept, as all parts start together.
  return createFromVector(parts);
}

// --- Repeat and Forever -----------------------------------------------------

Repeat* Repeat::create(Action* inner, unsigned times) {
  if (!inner) {
    log("Repeat: no action to repeat");
    return nullptr;
  }
  return made(new Repeat(inner, times, false));
}

void Repeat::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  completed_ = 0;
  innerStarted_ = false;
  // Zero repeats are done before the inner action is ever started. Forever also passes 0 for
  // times, hence the test of forever_.
  done_ = !forever_ && times_ == 0;
}

float Repeat::step(float dt) {
  if (done_ || !target()) return dt;
  RefPtr<Action> self(this);
  float left = dt;
  // False when the current cycle began in an earlier step, which may already have used time, so
  // that cycle is not taken for an instant one below.
  bool cycleStartsHere = !innerStarted_;
  for (;;) {
    if (!innerStarted_) {
      innerStarted_ = true;
      inner_->startWithTarget(target());
    }
    float before = left;
    left = inner_->step(left);
    if (!target()) return 0;
    if (!inner_->isDone()) return 0;
    inner_->stop();
    innerStarted_ = false;
    // With times_ 3 the third completion ends the repeat and returns the remainder. The count goes
    // up here for limited repeats only, as the && skips it for endless ones.
    if (!forever_ && ++completed_ >= times_) {
      done_ = true;
      return left;
    }
    // The endless count stays at its maximum instead of wrapping to 0.
    if (forever_ && completed_ < UINT32_MAX) ++completed_;
    // A whole cycle that used no time would spin here for ever; the next
    // one waits for the next frame.
    if (cycleStartsHere && left >= before) return 0;
    cycleStartsHere = true;
  }
}

void Repeat::stop() {
  if (innerStarted_) inner_->stop();
  innerStarted_ = false;
  Action::stop();
}

float Repeat::duration() const {
  if (forever_) return kForever;
  float d = inner_->duration();
  return d >= kForever ? kForever : d * static_cast<float>(times_);
}

// The copy takes the number of repeats but not the cycles completed.
Action* Repeat::clone() const {
  Action* inner = inner_->clone();
  return inner ? create(inner, times_) : nullptr;
}

Action* Repeat::reverse() const {
  Action* inner = inner_->reverse();
  return inner ? create(inner, times_) : nullptr;
}

Forever* Forever::create(Action* inner) {
  if (!inner) {
    log("Forever: no action to repeat");
    return nullptr;
  }
  return made(new Forever(inner));
}

// Needed although Repeat has a clone: that one would build a plain Repeat with times 0, which is
// done as soon as it starts. The same holds for reverse.
Action* Forever::clone() const {
  Action* inner = this->inner()->clone();
  return inner ? create(inner) : nullptr;
}

Action* Forever::reverse() const {
  Action* inner = this->inner()->reverse();
  return inner ? create(inner) : nullptr;
}

}  // namespace trestle
