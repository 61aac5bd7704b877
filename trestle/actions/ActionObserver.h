#pragma once
// The one hook through which the testing kit watches actions run (the
// action trace). Nothing is installed in the game; with no observer each
// hook costs a null check.
//
// The hooks, and where they are called:
//   updateBegins(dt) / updateEnds()  ActionManager::update, around the
//                                    steps of one update (dt already scaled)
//   started(a, node)                 Action::startWithTarget (every action,
//                                    composites and their parts alike)
//   stepped(a, dt, left)             TimedAction::step after the step and
//                                    InstantAction::step before its work;
//                                    the leaf actions, which do the timing
//   stopped(a)                       Action::stop, while target() is still set
//
// A leaf that is handed dt in an update that advances the clock to T runs
// from T - dt to T; when it finishes inside the step, it ends at
// T - left. That is how an observer places starts and ends inside a frame.
namespace trestle {

class Action;
class Node;

class ActionObserver {
 public:
  virtual ~ActionObserver() = default;

  virtual void updateBegins(float dt) = 0;
  virtual void updateEnds() = 0;
  virtual void started(Action& action, Node* target) = 0;
  virtual void stepped(Action& action, float dt, float left) = 0;
  virtual void stopped(Action& action) = 0;

  // At most one observer at a time; null uninstalls. Main thread only.
  static void install(ActionObserver* observer) { current_ = observer; }
  static ActionObserver* current() { return current_; }

 private:
  static inline ActionObserver* current_ = nullptr;
};

}  // namespace trestle
