#pragma once
// Scene replacement through a colour (black by default).
//
// Given to Director::replaceScene. When the change takes effect the fade is
// the running scene: the outgoing scene gets exit-transition-start and the
// incoming scene enters at once, but neither is a child of the fade, so
// lookups of the running scene's children (the multiplexer at tag 0) find
// nothing while it lasts. The first half shows the outgoing scene under a
// colour layer going opaque, the second half the incoming scene under the
// layer clearing. When the duration has accumulated (scaled time, like
// every timer) the director finishes it within the same frame: the outgoing
// scene exits, is cleaned up and released, the incoming scene gets its
// end-of-entry hook and becomes the running scene.
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Scene.h"

namespace trestle {

class ColorLayer;

class FadeTransition : public Scene {
 public:
  static constexpr float kDefaultDuration = 0.5f;

  static FadeTransition* create(float duration, Scene* incoming, Color3 color = Color3(0, 0, 0));
  bool initWithDuration(float duration, Scene* incoming, Color3 color);
  ~FadeTransition() override;

  float duration() const { return duration_; }
  float elapsed() const { return static_cast<float>(elapsed_); }
  Scene* incoming() const { return incoming_.get(); }
  Scene* outgoing() const { return outgoing_.get(); }
  bool isDone() const { return done_; }
  // Opacity of the colour layer now (0 at both ends, 255 at half time).
  uint8_t curtainOpacity() const;

  // --- used by the director ---
  // Takes over the director's reference to the scene that was running.
  void adoptOutgoing(Scene* outgoing);
  // Ends the fade (the director then makes the incoming scene run).
  void finish();

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void update(float dt) override;
  void visit() override;

 private:
  float duration_ = kDefaultDuration;
  double elapsed_ = 0;
  bool done_ = false;
  bool finished_ = false;
  RefPtr<Scene> incoming_;
  RefPtr<Scene> outgoing_;
  ColorLayer* curtain_ = nullptr;  // a child
};

}  // namespace trestle
