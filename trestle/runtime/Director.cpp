/*
 * Drives frames and moves scenes through their life cycle. Requests park a retained scene in
 * pending_, and applyPendingScene() passes that reference to running_, at once for a first scene
 * and otherwise late in tick(). A fade occupies running_ until it is done, then finishFade() puts
 * its incoming scene there. purge() returns the whole state to its defaults.
 */
#include "trestle/runtime/Director.h"

#include "trestle/actions/FadeTransition.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Log.h"
#include "trestle/base/MainQueue.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/ActionManager.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/runtime/Graphics.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/runtime/TouchDispatcher.h"

namespace trestle {

Director& Director::instance() {
  // Never destroyed: nodes released at process exit must still find it.
  static Director* d = new Director;
  return *d;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      touches_(std::make_unique<TouchDispatcher>()) {
  scheduler_->setActionManager(actions_.get());
}

Director::~Director() = default;

Size Director::winSize() const {
  if (!surface_) return Size();
  return surface_->hasDesignSize() ? surface_->designSize() : surface_->frameSize();
}

Point Director::convertToGL(Point view) const {
  return Point(view.x, winSize().height - view.y);
}

Point Director::convertToView(Point gl) const {
  return Point(gl.x, winSize().height - gl.y);
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (running_) {
    log("Director::runWithScene: a scene is running already; replacing it");
    replaceScene(scene);
    return;
  }
  scene->retain();
  if (pending_) pending_->release();
  pending_ = scene;
  applyPendingScene();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  // Retained before the old request is released, so asking twice for the same scene cannot destroy
  // it.
  scene->retain();
  if (pending_) pending_->release();
  pending_ = scene;
}

void Director::applyPendingScene() {
  Scene* next = pending_;  // its reference passes to running_
  // Cleared before any scene callback runs, so a replaceScene() made in onEnter() stays queued for
  // a later frame.
  pending_ = nullptr;
  if (!next) return;
  // A fade still under way is cut short: its incoming scene becomes the
  // scene that the new one replaces.
  if (auto* fade = dynamic_cast<FadeTransition*>(running_)) finishFade(fade);

  if (auto* fade = dynamic_cast<FadeTransition*>(next)) {
    fade->adoptOutgoing(running_);
    running_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
    return;
  }
  if (Scene* old = running_) {
    // During the exit callbacks runningScene() is null; the local pointer still holds the
    // reference until release().
    running_ = nullptr;
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
    old->release();
  }
  running_ = next;
  next->onEnter();
  next->onEnterTransitionDidFinish();
}

void Director::finishFade(FadeTransition* fade) {
  // Keeps the fade alive until this function returns, past the release of the reference running_
  // held.
  RefPtr<FadeTransition> keep(fade);
  Scene* incoming = fade->incoming();
  // This reference becomes the one running_ owns, taken before the fade lets go of anything.
  incoming->retain();
  fade->finish();
  running_ = incoming;
  fade->onExit();
  fade->cleanup();
  fade->release();  // the reference running_ held
}

void Director::tick(double dt) {
  if (!animating_ || ended_) return;
  // Counted before the drain, so an action added while frame 7 is processed is stamped 7 and first
  // steps in frame 8.
  ++frames_;
  MainQueue::instance().drain();
  scheduler_->step(static_cast<float>(dt));
  if (auto* fade = dynamic_cast<FadeTransition*>(running_)) {
    if (fade->isDone()) finishFade(fade);
  }
  // Comes after the drain and the scheduler step, so a change requested by either is applied and
  // visited in this same frame.
  if (pending_) applyPendingScene();
  if (running_) running_->visit();
  AutoreleasePool::current().drain();
}

void Director::purge() {
  if (beforePurge_) {
    // Moved out and cleared before the call, so a hook that installs another leaves it for the
    // next purge.
    std::function<void()> hook = std::move(beforePurge_);
    beforePurge_ = nullptr;
    hook();
  }
  if (Scene* p = pending_) {
    pending_ = nullptr;
    p->release();
  }
  if (Scene* old = running_) {
    running_ = nullptr;
    if (old->isRunning()) {
      old->onExitTransitionDidStart();
      old->onExit();
    }
    old->cleanup();
    old->release();
  }
  touches_->removeAll();
  actions_->removeAll();
  scheduler_->unscheduleAll();
  scheduler_->setTimeScale(1.0f);
  surface_ = nullptr;
  displayStats_ = false;
  animationInterval_ = 1.0 / 60;
  animating_ = true;
  ended_ = false;
  defaultGraphicsValuesCalls_ = 0;
  frames_ = 0;
  DisplaySurface::resetForTests();
  Graphics::resetForTests();
}

}  // namespace trestle
