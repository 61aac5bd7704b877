/*
 * Turns the action manager's callbacks into a list of timed events. An update moves clock_ to the
 * frame's end and lets cursor_ walk through the frame as steps report how much of it they used.
 * started() opens an entry and writes a Start event, whose time waits in pending_ during an update
 * until the next step fixes it; a finishing step, a stop, the end of the update or the action's
 * destruction closes the entry with End or Stop. Queries work on a sorted copy, so events_ keeps
 * its order and the startEvent indexes stay valid.
 */
#include "trestle/testing/ActionTrace.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "trestle/actions/Action.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Easing.h"
#include "trestle/base/Ref.h"
#include "trestle/nodes/Node.h"
#include "trestle/runtime/Director.h"

namespace trestle {
namespace {

// Class name without the namespace ("MoveBy").
std::string className(const std::type_info& type) {
  int status = 0;
  // The demangled text is allocated with malloc, so it is released with free, which accepts null
  // after a failure.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  const std::string prefix = "trestle::";
  for (size_t at; (at = name.find(prefix)) != std::string::npos;) name.erase(at, prefix.size());
  return name;
}

// Times in a frame are differences of doubles made from float steps; events
// closer than this count as simultaneous and keep their order of occurrence.
long long timeKey(double t) {
  // Rounding to whole keys gives a consistent sort order, which a comparison with a tolerance
  // would not: 0.3 and 0.30000001 both become 3000000.
  return std::llround(t * 1e7);
}

}  // namespace

ActionTrace::ActionTrace() {
  previous_ = ActionObserver::current();
  ActionObserver::install(this);
  destroyObserver_ = Ref::addDestroyObserver([this](uint64_t id) { forgetDestroyed(id); });
}

ActionTrace::~ActionTrace() {
  Ref::removeDestroyObserver(destroyObserver_);
  // An observer installed after this one is left in place.
  if (ActionObserver::current() == this) ActionObserver::install(previous_);
}

void ActionTrace::label(const Action* action, const std::string& name) {
  std::lock_guard<std::recursive_mutex> g(lock_);
  if (action) actionLabels_[action->objectId()] = name;
}

void ActionTrace::label(const Node* node, const std::string& name) {
  std::lock_guard<std::recursive_mutex> g(lock_);
  if (node) nodeLabels_[node->objectId()] = name;
}

double ActionTrace::now() const {
  std::lock_guard<std::recursive_mutex> g(lock_);
  return clock_;
}

// --- recording ----------------------------------------------------------------

void ActionTrace::updateBegins(float dt) {
  std::lock_guard<std::recursive_mutex> g(lock_);
  inUpdate_ = true;
  // With clock_ at 1.0 and a dt of 0.02, the cursor starts at 1.0 and the frame ends at 1.02.
  cursor_ = clock_;
  clock_ += static_cast<double>(dt);
  frameEnd_ = clock_;
}

void ActionTrace::updateEnds() {
  std::lock_guard<std::recursive_mutex> g(lock_);
  // Starts that no step followed get the last point reached in the frame.
  resolvePending(cursor_);
  // Parts of a parallel group are not stopped when they finish; a composite
  // among them is found done here.
  std::vector<std::pair<double, uint64_t>> finished;
  // Collected first because close() erases from open_, which would break this loop.
  for (auto& [id, open] : open_) {
    if (open.action->isDone()) finished.emplace_back(doneEnd(open, false), id);
  }
  // Orders by time, then id, so the recording order does not depend on the hash map.
  std::sort(finished.begin(), finished.end());
  for (auto& [time, id] : finished) close(id, Kind::End, time);
  inUpdate_ = false;
  cursor_ = clock_;
}

void ActionTrace::started(Action& action, Node* target) {
  std::lock_guard<std::recursive_mutex> g(lock_);
  uint64_t id = action.objectId();
  if (hidden_.count(id)) return;
  // Started again without a stop (a finished part of a repeated parallel
  // group): the earlier run ends first.
  if (auto it = open_.find(id); it != open_.end()) {
    if (action.isDone()) {
      close(id, Kind::End, doneEnd(it->second, true));
    } else {
      close(id, Kind::Stop, inUpdate_ ? cursor_ : clock_);
    }
  }
  if (auto* ease = dynamic_cast<EaseAction*>(&action)) {
    // The inner action's own start is ignored from here on, and its steps and stops then find no
    // open entry.
    if (ease->inner()) hidden_.insert(ease->inner()->objectId());
  }
  // startEvent is the index the emit() below will fill, so no other event may be added in between.
  // Names are copied here; a label given later affects only the next start.
  Open open{&action,
            target,
            events_.size(),
            false,
            0,
            action.duration(),
            nameOf(action),
            nameOf(target),
            dynamic_cast<Parallel*>(&action) != nullptr};
  if (!inUpdate_) {
    open.startKnown = true;
    open.start = clock_;
  } else {
    // The Start event is written with time 0 for now to keep its place in the order;
    // resolvePending() fills in the real time.
    pending_.push_back(id);
  }
  emit(Kind::Start, open.start, open);
  open_.emplace(id, std::move(open));
}

void ActionTrace::stepped(Action& action, float dt, float left) {
  std::lock_guard<std::recursive_mutex> g(lock_);
  // dt is the part of the frame still unused when the step begins. In a frame from 0.29 to 0.31, a
  // 0.3 s part gets dt 0.02 and left 0.01, so it ends at 0.30; the next part gets dt 0.01 and
  // starts there.
  double at = frameEnd() - static_cast<double>(dt);
  // Done before the lookup, so a hidden inner action's step also fixes the start of its easing.
  resolvePending(at);
  uint64_t id = action.objectId();
  auto it = open_.find(id);
  if (it == open_.end()) return;
  cursor_ = at;
  if (dynamic_cast<Call*>(&action)) emit(Kind::Call, at, it->second);
  if (action.isDone()) {
    double end = frameEnd() - static_cast<double>(left);
    cursor_ = end;
    close(id, Kind::End, end);
  } else {
    cursor_ = frameEnd();
  }
}

void ActionTrace::stopped(Action& action) {
  std::lock_guard<std::recursive_mutex> g(lock_);
  uint64_t id = action.objectId();
  auto it = open_.find(id);
  if (it == open_.end()) return;
  double now = inUpdate_ ? cursor_ : clock_;
  // Stopped before its first step, so the start is fixed at the point of the stop.
  if (!it->second.startKnown) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), id), pending_.end());
    it->second.startKnown = true;
    it->second.start = now;
    events_[it->second.startEvent].time = now;
  }
  if (action.isDone()) {
    double end = doneEnd(it->second, true);
    close(id, Kind::End, end);
    // What comes next in the parent starts from here.
    if (inUpdate_) cursor_ = end;
  } else {
    close(id, Kind::Stop, now);
  }
}

void ActionTrace::forgetDestroyed(uint64_t id) {
  std::lock_guard<std::recursive_mutex> g(lock_);
  hidden_.erase(id);
  actionLabels_.erase(id);
  nodeLabels_.erase(id);
  // updateEnds() calls through the stored action pointer, so the entry must not outlive the
  // action.
  if (open_.count(id)) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), id), pending_.end());
    close(id, Kind::Stop, inUpdate_ ? cursor_ : clock_);
  }
}

void ActionTrace::emit(Kind kind, double time, const Open& open) {
  events_.push_back(
      {kind, time, Director::instance().frameCount(), open.action, open.node, open.name, open.nodeName});
}

void ActionTrace::resolvePending(double time) {
  for (uint64_t id : pending_) {
    auto it = open_.find(id);
    if (it == open_.end()) continue;
    it->second.startKnown = true;
    it->second.start = time;
    events_[it->second.startEvent].time = time;
  }
  pending_.clear();
}

void ActionTrace::close(uint64_t id, Kind kind, double time) {
  auto it = open_.find(id);
  if (it == open_.end()) return;
  // emit() reads the names from the entry, so it comes before the erase.
  emit(kind, time, it->second);
  open_.erase(it);
}

// A finished composite ends with its last part. A sequence or repeat is
// stopped right after that part ends, so the cursor is its end; a parallel
// group ends with its longest part, which need not be the last one stepped,
// so start + duration counts too (never past the end of the frame). Parts
// of a parallel group found done after the update (`afterLastPart` false)
// have only start + duration to go by.
double ActionTrace::doneEnd(const Open& open, bool afterLastPart) const {
  double end = cursor_;
  if (open.parallel || !afterLastPart) {
    // Started at 1.0 with duration 0.5, cursor at 1.49 and frame end at 1.51, byDuration is 1.5
    // and wins over the cursor; with duration 0.6 it is capped at 1.51.
    double byDuration = std::min(frameEnd(), open.start + open.duration);
    end = afterLastPart ? std::max(cursor_, byDuration) : byDuration;
  }
  return std::max(end, open.start);
}

std::string ActionTrace::nameOf(const Action& action) const {
  // A label replaces the whole name, so a labelled easing does not show its inner action.
  if (auto it = actionLabels_.find(action.objectId()); it != actionLabels_.end()) return it->second;
  std::string name = className(typeid(action));
  if (auto* ease = dynamic_cast<const EaseAction*>(&action); ease && ease->inner()) {
    name += "(" + nameOf(*ease->inner()) + ")";
  }
  return name;
}

std::string ActionTrace::nameOf(const Node* node) const {
  if (!node) return "(none)";
  if (auto it = nodeLabels_.find(node->objectId()); it != nodeLabels_.end()) return it->second;
  std::string name = className(typeid(*node));
  if (node->tag() != kNoTag) name += " tag " + std::to_string(node->tag());
  return name;
}

// --- queries ----------------------------------------------------------------

template <class Pred>
std::vector<ActionTrace::Event> ActionTrace::select(Pred pred) const {
  // events() locks and returns a copy, so the filter runs on that without the lock and keeps its
  // order.
  std::vector<Event> out = events();
  out.erase(std::remove_if(out.begin(), out.end(), [&](const Event& e) { return !pred(e); }), out.end());
  return out;
}

std::vector<ActionTrace::Event> ActionTrace::events() const {
  std::lock_guard<std::recursive_mutex> g(lock_);
  std::vector<Event> out = events_;
  std::stable_sort(out.begin(), out.end(),
                   [](const Event& a, const Event& b) { return timeKey(a.time) < timeKey(b.time); });
  return out;
}

std::vector<ActionTrace::Event> ActionTrace::eventsOf(const Action* action) const {
  return select([&](const Event& e) { return e.action == action; });
}

std::vector<ActionTrace::Event> ActionTrace::eventsOn(const Node* node) const {
  return select([&](const Event& e) { return e.node == node; });
}

std::vector<ActionTrace::Event> ActionTrace::eventsNamed(const std::string& actionName) const {
  return select([&](const Event& e) { return e.actionName == actionName; });
}

namespace {
template <class Events>
std::optional<double> firstOf(const Events& events, bool wantStart) {
  // Events arrive sorted by time, so the first match is the earliest; later runs of the same
  // action are not seen.
  for (const auto& e : events) {
    bool isStart = e.kind == ActionTrace::Kind::Start;
    bool isEnd = e.kind == ActionTrace::Kind::End || e.kind == ActionTrace::Kind::Stop;
    if (wantStart ? isStart : isEnd) return e.time;
  }
  return std::nullopt;
}
template <class Events>
std::vector<double> callsIn(const Events& events) {
  std::vector<double> out;
  for (const auto& e : events) {
    if (e.kind == ActionTrace::Kind::Call) out.push_back(e.time);
  }
  return out;
}
}  // namespace

std::optional<double> ActionTrace::startOf(const Action* action) const {
  return firstOf(eventsOf(action), true);
}

std::optional<double> ActionTrace::endOf(const Action* action) const {
  return firstOf(eventsOf(action), false);
}

std::optional<double> ActionTrace::startOf(const std::string& actionName) const {
  return firstOf(eventsNamed(actionName), true);
}

std::optional<double> ActionTrace::endOf(const std::string& actionName) const {
  return firstOf(eventsNamed(actionName), false);
}

std::vector<double> ActionTrace::callTimes(const Action* call) const {
  return callsIn(eventsOf(call));
}

std::vector<double> ActionTrace::callTimes(const std::string& actionName) const {
  return callsIn(eventsNamed(actionName));
}

const char* ActionTrace::kindName(Kind kind) {
  switch (kind) {
    case Kind::Start:
      return "start";
    case Kind::End:
      return "end";
    case Kind::Stop:
      return "stop";
    case Kind::Call:
      return "call";
  }
  return "?";
}

std::string ActionTrace::dump() const {
  std::string out;
  // Holds only the fixed columns; names can be any length and are appended separately, and
  // snprintf cuts off what does not fit.
  char line[64];
  for (const Event& e : events()) {
    std::snprintf(line, sizeof line, "%9.4f  f%-6llu %-5s ", e.time, static_cast<unsigned long long>(e.frame),
                  kindName(e.kind));
    out += line + e.actionName + " on " + e.nodeName + "\n";
  }
  return out;
}

void ActionTrace::clear() {
  std::lock_guard<std::recursive_mutex> g(lock_);
  // Start events of running actions whose time is still open keep their
  // slot; everything else goes.
  std::vector<Event> kept;
  // Kept events move to new slots, so startEvent is renumbered. Running actions whose start is
  // already known lose their Start event, so startOf() finds nothing for that run.
  for (auto& [id, open] : open_) {
    if (!open.startKnown) {
      kept.push_back(events_[open.startEvent]);
      open.startEvent = kept.size() - 1;
    }
  }
  events_ = std::move(kept);
}

}  // namespace trestle
