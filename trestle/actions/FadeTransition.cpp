/*
 * Runs two scenes through their life-cycle calls while a colour layer hides the change between
 * them. The expected order is adoptOutgoing, onEnter, update until isDone, then finish. elapsed_
 * drives both the layer's opacity and the choice of scene to draw. done_ says that the time is up,
 * finished_ that the scenes have been handed over; until then onExit and cleanup answer for both
 * scenes.
 */
#include "trestle/actions/FadeTransition.h"

#include <algorithm>

#include "trestle/nodes/ColorLayer.h"

namespace trestle {
namespace {
constexpr double kTolerance = 1e-6;
}

FadeTransition* FadeTransition::create(float duration, Scene* incoming, Color3 color) {
  auto* f = new FadeTransition;
  return autoreleasedIf(f, f->initWithDuration(duration, incoming, color));
}

bool FadeTransition::initWithDuration(float duration, Scene* incoming, Color3 color) {
  // Refusing a null scene here lets the other methods use incoming_ unchecked.
  if (!incoming || !Scene::init()) return false;
  duration_ = std::max(0.0f, duration);
  incoming_ = incoming;
  curtain_ = ColorLayer::create(Color4(color.r, color.g, color.b, 0));
  // Untagged: nothing under the fade may answer a lookup by tag.
  addChild(curtain_, 0, kNoTag);
  return true;
}

FadeTransition::~FadeTransition() = default;

uint8_t FadeTransition::curtainOpacity() const {
  if (duration_ <= 0) return 0;
  double t = std::min(1.0, elapsed_ / duration_);
  // Rises to 1 at half time and falls again: 0.125 into a fade of 0.5 gives t 0.25, level 0.5 and
  // opacity 128.
  double level = t < 0.5 ? t * 2 : (1 - t) * 2;
  return static_cast<uint8_t>(level * 255 + 0.5);
}

void FadeTransition::adoptOutgoing(Scene* outgoing) {
  // The caller's reference passes to us.
  outgoing_ = outgoing;
  // Released only after outgoing_ holds its own reference, or the scene could be destroyed in
  // between.
  if (outgoing) outgoing->release();
}

void FadeTransition::onEnter() {
  Scene::onEnter();
  if (outgoing_) outgoing_->onExitTransitionDidStart();
  incoming_->onEnter();
  scheduleUpdate();
  if (duration_ <= 0) done_ = true;
}

void FadeTransition::update(float dt) {
  if (done_) return;
  elapsed_ += dt;
  curtain_->setOpacity(curtainOpacity());
  // The tolerance lets a sum of frame steps that lands just below the duration count as complete.
  if (elapsed_ + kTolerance >= duration_) {
    done_ = true;
    unscheduleUpdate();
  }
}

void FadeTransition::finish() {
  if (finished_) return;
  finished_ = true;
  done_ = true;
  // Moving the reference out leaves outgoing_ empty, while the local one keeps the scene alive
  // through both calls and lets go after them.
  if (RefPtr<Scene> out = std::move(outgoing_)) {
    out->onExit();
    out->cleanup();
  }
  incoming_->onEnterTransitionDidFinish();
}

void FadeTransition::onExit() {
  Scene::onExit();
  // Replaced or purged before the end: both scenes leave with it.
  if (!finished_) {
    if (outgoing_ && outgoing_->isRunning()) outgoing_->onExit();
    if (incoming_->isRunning()) incoming_->onExit();
  }
}

void FadeTransition::cleanup() {
  Scene::cleanup();
  // After finish() the incoming scene lives on without the fade and must not be cleaned up with
  // it.
  if (!finished_) {
    if (RefPtr<Scene> out = std::move(outgoing_)) out->cleanup();
    incoming_->cleanup();
  }
}

void FadeTransition::visit() {
  if (!isVisible()) return;
  // The scenes swap at the moment the layer is fully opaque. A zero duration counts as the end and
  // shows the incoming scene.
  double t = duration_ > 0 ? elapsed_ / duration_ : 1;
  if (t < 0.5) {
    if (outgoing_) outgoing_->visit();
  } else {
    incoming_->visit();
  }
  // Draws the fade's own child, the colour layer, over the scene just visited.
  Scene::visit();
}

}  // namespace trestle
