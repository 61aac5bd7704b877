#pragma once
// The director: owns the frame loop, the running scene, the scheduler, the
// action manager and the touch dispatcher.
//
// One frame (tick):
//   1. nothing at all while the animation is stopped or the director ended;
//   2. the main queue is drained in posting order;
//   3. the scheduler step with dt x time scale (actions, updates, timers);
//   4. a pending scene change: the running scene gets exit-transition-start,
//      exit, clean-up and release; the new one enter and end-of-entry. A fade
//      becomes the running scene instead and finishes the change itself;
//   5. the visit of the running scene;
//   6. the autorelease pool is drained.
#include <cstdint>
#include <functional>
#include <memory>

#include "trestle/base/Geometry.h"

namespace trestle {

class ActionManager;
class DisplaySurface;
class FadeTransition;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
 public:
  static Director& instance();

  DisplaySurface* surface() const { return surface_; }
  // Not owned (the surface is a process-wide singleton).
  void setSurface(DisplaySurface* surface) { surface_ = surface; }
  // Frame size in pixels until a design size is set, then the design size
  // in points; zero without a surface.
  Size winSize() const;

  void setDisplayStats(bool on) { displayStats_ = on; }
  bool displayStats() const { return displayStats_; }
  // The frame interval the frame driver uses by default (1/60 s).
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double animationInterval() const { return animationInterval_; }

  // The first scene: enters at once (no frame in between).
  void runWithScene(Scene* scene);
  // Takes effect at step 4 of the next frame; a second call before then
  // replaces the first request.
  void replaceScene(Scene* scene);
  Scene* runningScene() const { return running_; }
  Scene* pendingScene() const { return pending_; }

  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // A no-op for the headless surface; counted for the re-initialisation path.
  void setDefaultGraphicsValues() { ++defaultGraphicsValuesCalls_; }
  int defaultGraphicsValuesCalls() const { return defaultGraphicsValuesCalls_; }

  Scheduler& scheduler() { return *scheduler_; }
  ActionManager& actions() { return *actions_; }
  TouchDispatcher& touches() { return *touches_; }

  // View coordinates: origin top-left, y down; GL: origin bottom-left, y up.
  Point convertToGL(Point view) const;
  Point convertToView(Point gl) const;
  float contentScaleFactor() const { return 1.0f; }

  void tick(double dt);
  uint64_t frameCount() const { return frames_; }

  // Tests: the running and pending scenes exit and are released, timers,
  // actions and touch handlers are dropped, settings return to defaults.
  void purge();
  // Tests: called once at the start of the next purge, while the scene a
  // test left still stands (the test kit draws it there); the purge drops it.
  void setBeforePurge(std::function<void()> hook) { beforePurge_ = std::move(hook); }

  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

 private:
  Director();
  ~Director();
  void applyPendingScene();
  // A fade that has run its time hands over to its incoming scene.
  void finishFade(FadeTransition* fade);

  DisplaySurface* surface_ = nullptr;
  bool displayStats_ = false;
  double animationInterval_ = 1.0 / 60;
  bool animating_ = true;
  bool ended_ = false;
  int defaultGraphicsValuesCalls_ = 0;
  uint64_t frames_ = 0;

  Scene* running_ = nullptr;  // retained
  Scene* pending_ = nullptr;  // retained

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actions_;
  std::unique_ptr<TouchDispatcher> touches_;
  std::function<void()> beforePurge_;
};

}  // namespace trestle
