#pragma once
// Loading images "in the background" for a headless world. A request is
// answered on a later frame, on the main thread, through the completion
// target's member function with the texture (which the texture cache then
// holds).
//
// Timing, fixed so tests can count frames: every request made during frame
// N is pending at the start of frame N + 1; by default all pending requests
// complete there, in request order. setAsyncPerFrame(k) lets only the k
// oldest complete per frame (the rest wait for the following frames), which
// is how a test sees a loading bar half way. Requests made by a completion
// wait for the next frame. Nothing completes while the frame loop is
// stopped (the completions ride on the main queue).
//
// An image that cannot be made (see TextureCache) never completes by
// default: the request is dropped with a log line and its target released,
// as a device would leave a load that fails silently. With
// setAsyncMissing(CompleteWithNull) the completion is called with null.
//
// The target is retained from the request until its completion ran or the
// request was dropped. Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "trestle/assets/Texture.h"
#include "trestle/base/Ref.h"

namespace trestle {

using TextureFn = void (Ref::*)(Texture* texture);
template <class T>
TextureFn textureCall(void (T::*f)(Texture*)) {
  return static_cast<TextureFn>(f);
}

enum class AsyncMissing { NeverComplete, CompleteWithNull };

class AsyncTextureLoader {
 public:
  static AsyncTextureLoader& instance();
  // Drops pending requests (releasing their targets) and the settings.
  static void resetForTests();

  void addImageAsync(const std::string& name, Ref* target, TextureFn fn);

  // 0 (the default) = every pending request on the next frame.
  void setAsyncPerFrame(unsigned k) { perFrame_ = k; }
  unsigned asyncPerFrame() const { return perFrame_; }
  void setAsyncMissing(AsyncMissing m) { missing_ = m; }
  AsyncMissing asyncMissing() const { return missing_; }

  size_t pending() const { return queue_.size(); }
  // Requests dropped because their image could not be made.
  size_t droppedCount() const { return dropped_; }

 private:
  struct Request {
    std::string name;
    Ref* target;  // retained
    TextureFn fn;
  };

  AsyncTextureLoader() = default;
  void postPump();
  void pump(uint64_t generation);
  void clear();

  std::deque<Request> queue_;
  unsigned perFrame_ = 0;
  AsyncMissing missing_ = AsyncMissing::NeverComplete;
  size_t dropped_ = 0;
  bool pumpPosted_ = false;
  uint64_t generation_ = 0;  // a reset orphans pumps already posted
};

}  // namespace trestle
