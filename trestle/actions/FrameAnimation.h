#pragma once
// Plays a list of sprite frames on a sprite: frame k of each loop shows
// from k x delay on, for `loops` loops (duration = frames x delay x loops;
// put it in a Forever for an endless one). With `restoreFirstFrame` the
// sprite shows the first frame again when the action ends or is stopped;
// otherwise it keeps the last frame shown. On a node that is not a sprite
// the action just takes its time.
//
// Frames come from the sprite-frame cache by name, or from image files (one
// frame covering each whole image); names or files that cannot be had are
// skipped with a log line, and a list left empty gives no action (null).
#include <string>
#include <vector>

#include "trestle/actions/Action.h"
#include "trestle/assets/SpriteFrame.h"
#include "trestle/base/RefPtr.h"

namespace trestle {

class Sprite;

class FrameAnimation : public TimedAction {
 public:
  static FrameAnimation* create(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops = 1,
                                bool restoreFirstFrame = false);
  static FrameAnimation* createWithFrameNames(const std::vector<std::string>& names, float delay,
                                              unsigned loops = 1, bool restoreFirstFrame = false);
  static FrameAnimation* createWithFiles(const std::vector<std::string>& files, float delay,
                                         unsigned loops = 1, bool restoreFirstFrame = false);
  // "animation/%s%d.png"-style names: the format filled with n from `first`
  // to `last` (printf %d; the format must take exactly one int).
  static std::vector<std::string> numberedNames(const char* format, int first, int last);

  unsigned frameCount() const { return static_cast<unsigned>(frames_.size()); }
  SpriteFrame* frameAt(unsigned index) const;
  float delayPerFrame() const { return delay_; }
  unsigned loops() const { return loops_; }
  bool restoresFirstFrame() const { return restore_; }
  // The frame shown last (0-based), or -1 before the first step.
  long shownIndex() const { return shown_; }

  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Action* clone() const override;

 private:
  FrameAnimation(std::vector<RefPtr<SpriteFrame>> frames, float delay, unsigned loops, bool restore);
  void show(long index);

  std::vector<RefPtr<SpriteFrame>> frames_;
  float delay_;
  unsigned loops_;
  bool restore_;
  Sprite* sprite_ = nullptr;  // the target, when it is a sprite
  long shown_ = -1;
};

}  // namespace trestle
