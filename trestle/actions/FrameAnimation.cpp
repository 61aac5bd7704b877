/*
 * Turns the progress of a timed action into a frame number and passes that frame to the sprite
 * when it changes. The factories that take names or files gather frames and end in create(), which
 * drops nulls and refuses an empty list or a negative delay. The sprite pointer is set at start
 * and cleared at stop, so it is valid only in between.
 */
#include "trestle/actions/FrameAnimation.h"

#include <cmath>
#include <cstdio>

#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"

namespace trestle {
namespace {
// Elapsed time is a sum of frame steps and lands a hair below k x delay;
// this much of a frame counts as reached.
constexpr double kFrameEpsilon = 1e-4;
}  // namespace

// The base is initialised first, so frames.size() is read before the list is moved into frames_.
// Zero loops count as one; 4 frames of 0.1 for 2 loops last 0.8.
FrameAnimation::FrameAnimation(std::vector<RefPtr<SpriteFrame>> frames, float delay, unsigned loops,
                               bool restore)
    : TimedAction(static_cast<float>(frames.size()) * delay * static_cast<float>(loops ? loops : 1)),
      frames_(std::move(frames)),
      delay_(delay),
      loops_(loops ? loops : 1),
      restore_(restore) {}

FrameAnimation* FrameAnimation::create(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops,
                                       bool restoreFirstFrame) {
  std::vector<RefPtr<SpriteFrame>> kept;
  for (SpriteFrame* f : frames) {
    if (f) kept.emplace_back(f);
  }
  if (kept.empty() || delay < 0) return nullptr;
  return made(new FrameAnimation(std::move(kept), delay, loops, restoreFirstFrame));
}

FrameAnimation* FrameAnimation::createWithFrameNames(const std::vector<std::string>& names, float delay,
                                                     unsigned loops, bool restoreFirstFrame) {
  std::vector<SpriteFrame*> frames;
  for (const std::string& name : names) {
    SpriteFrame* f = SpriteFrameCache::instance().frame(name);
    if (!f) log("FrameAnimation: no frame \"%s\"", name.c_str());
    // A missing frame is pushed as null too, and create() drops it.
    frames.push_back(f);
  }
  return create(frames, delay, loops, restoreFirstFrame);
}

FrameAnimation* FrameAnimation::createWithFiles(const std::vector<std::string>& files, float delay,
                                                unsigned loops, bool restoreFirstFrame) {
  std::vector<RefPtr<SpriteFrame>> hold;  // the frames are autoreleased; keep them for create()
  std::vector<SpriteFrame*> frames;
  for (const std::string& file : files) {
    Texture* t = TextureCache::instance().addImage(file);
    if (!t) {
      log("FrameAnimation: cannot load \"%s\"", file.c_str());
      continue;
    }
    hold.emplace_back(SpriteFrame::create(t, Rect(Point(), t->contentSize())));
    frames.push_back(hold.back().get());
  }
  return create(frames, delay, loops, restoreFirstFrame);
}

// Both ends are included, and a first above last gives an empty list. The buffer cuts a name after
// 255 characters.
std::vector<std::string> FrameAnimation::numberedNames(const char* format, int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, n);
    out.emplace_back(buf);
  }
  return out;
}

SpriteFrame* FrameAnimation::frameAt(unsigned index) const {
  return index < frames_.size() ? frames_[index].get() : nullptr;
}

void FrameAnimation::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  // No frame has index -1, so the first show() always reaches the sprite, even for frame 0.
  shown_ = -1;
}

void FrameAnimation::show(long index) {
  if (index == shown_) return;
  shown_ = index;
  if (sprite_) sprite_->setDisplayFrame(frames_[static_cast<size_t>(index)].get());
}

void FrameAnimation::update(float t) {
  if (!target() || frames_.empty()) return;
  double units = static_cast<double>(frames_.size()) * loops_;
  // With 4 frames and 2 loops there are 8 units: progress 0.625 gives step 5, which is frame 1 of
  // the second loop. At progress 1 the step is held at 7, so the last frame stays instead of
  // wrapping round to frame 0.
  double at = std::floor(static_cast<double>(t) * units + kFrameEpsilon);
  long step = static_cast<long>(std::min(at, units - 1));
  if (step < 0) step = 0;
  show(step % static_cast<long>(frames_.size()));
}

void FrameAnimation::stop() {
  // Has to come before sprite_ and the target are cleared, as show() needs the sprite.
  if (restore_ && target()) show(0);
  sprite_ = nullptr;
  TimedAction::stop();
}

Action* FrameAnimation::clone() const {
  std::vector<SpriteFrame*> frames;
  for (const auto& f : frames_) frames.push_back(f.get());
  // The copy refers to the same frame objects; only the list is new.
  return create(frames, delay_, loops_, restore_);
}

}  // namespace trestle
