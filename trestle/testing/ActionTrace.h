#pragma once
// Records, while it lives, when each action starts and ends on which node
// and when each call action fires, on the virtual clock of the action
// manager, so tests can check the order and timing of a choreography
// without rendering anything.
//
// Virtual time: the sum of the (time-scaled) dt handed to the action manager
// since the trace was made; 0 before the first frame. Times fall inside
// frames where the actions put them: in a sequence of 0.3 s and 0.5 s at
// 60 frames a second the second part starts at 0.3 and ends at 0.8, not on
// the next frame boundary. Precisely:
//   - a timed or instant action starts at the point of its first step and
//     a timed one ends where its duration runs out (from the step's unused
//     remainder); an instant one ends where it starts;
//   - a sequence, parallel group or repeat starts with its first part and
//     ends with its last (for a parallel group whose target was paused
//     half-way, at the end of the frame in which it finished at the latest);
//   - an action stopped before its end gets a Stop event at the time of
//     whatever stopped it (the call's time, or the frame's end for timers,
//     touches and test code between frames);
//   - an eased action is one action named "EaseOut(MoveBy)" and the like;
//     its inner action is not listed on its own.
// Scheduler timers are not actions and are not traced.
//
// Events are listed by time, then in the order they happened. Actions and
// nodes are identified by address (compare only; they may be gone) and by
// name: a label given before the action starts, else the class name
// ("Sequence", "MoveBy"); nodes by label, else class name and tag.
//
// One trace at a time; it installs itself as the action observer and
// uninstalls on destruction. Main thread.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "trestle/actions/ActionObserver.h"

namespace trestle {

class ActionTrace : public ActionObserver {
 public:
  enum class Kind { Start, End, Stop, Call };
  struct Event {
    Kind kind;
    double time;     // virtual seconds
    uint64_t frame;  // director frame number when it happened
    const Action* action;
    const Node* node;
    std::string actionName;
    std::string nodeName;
  };

  ActionTrace();
  ~ActionTrace() override;
  ActionTrace(const ActionTrace&) = delete;
  ActionTrace& operator=(const ActionTrace&) = delete;

  // Names used in the events; give them before the action starts.
  void label(const Action* action, const std::string& name);
  void label(const Node* node, const std::string& name);

  // Virtual time reached so far.
  double now() const;
  // Every event so far, by time then order of occurrence.
  std::vector<Event> events() const;
  // The events of one action / on one node / of actions with that name.
  std::vector<Event> eventsOf(const Action* action) const;
  std::vector<Event> eventsOn(const Node* node) const;
  std::vector<Event> eventsNamed(const std::string& actionName) const;
  // First start, and first End or Stop, of the action; nullopt when none.
  std::optional<double> startOf(const Action* action) const;
  std::optional<double> endOf(const Action* action) const;
  std::optional<double> startOf(const std::string& actionName) const;
  std::optional<double> endOf(const std::string& actionName) const;
  // Times at which a call action (or the calls with that name) fired.
  std::vector<double> callTimes(const Action* call) const;
  std::vector<double> callTimes(const std::string& actionName) const;

  // One line per event, for failure messages.
  std::string dump() const;
  static const char* kindName(Kind kind);
  // Forgets the events (the clock and running actions are kept).
  void clear();

  // ActionObserver
  void updateBegins(float dt) override;
  void updateEnds() override;
  void started(Action& action, Node* target) override;
  void stepped(Action& action, float dt, float left) override;
  void stopped(Action& action) override;

 private:
  struct Open {
    Action* action;
    const Node* node;
    size_t startEvent;  // index into events_
    bool startKnown;
    double start;
    double duration;
    std::string name;
    std::string nodeName;
    bool parallel;
  };

  void emit(Kind kind, double time, const Open& open);
  void resolvePending(double time);
  void close(uint64_t id, Kind kind, double time);
  double doneEnd(const Open& open, bool useCursor) const;
  double frameEnd() const { return inUpdate_ ? frameEnd_ : clock_; }
  std::string nameOf(const Action& action) const;
  std::string nameOf(const Node* node) const;
  void forgetDestroyed(uint64_t id);
  template <class Pred>
  std::vector<Event> select(Pred pred) const;

  mutable std::recursive_mutex lock_;
  std::vector<Event> events_;                // in order of occurrence
  std::unordered_map<uint64_t, Open> open_;  // by object id
  std::vector<uint64_t> pending_;            // started, start time not known yet
  std::unordered_set<uint64_t> hidden_;      // inner actions of easings
  std::unordered_map<uint64_t, std::string> actionLabels_;
  std::unordered_map<uint64_t, std::string> nodeLabels_;
  double clock_ = 0;
  double frameEnd_ = 0;
  double cursor_ = 0;
  bool inUpdate_ = false;
  int destroyObserver_ = -1;
  ActionObserver* previous_ = nullptr;
};

}  // namespace trestle
