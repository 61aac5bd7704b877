/*
 * Queues image requests and completes them from a pump posted to the main queue. At most one pump
 * of the current generation is outstanding: it works off its share of the queue, then posts the
 * next if requests remain. Completions may add requests or reset the loader, so the loop checks
 * the generation again before each request.
 */
#include "trestle/assets/AsyncTextureLoader.h"

#include <algorithm>

#include "trestle/assets/TextureCache.h"
#include "trestle/base/Log.h"
#include "trestle/base/MainQueue.h"
#include "trestle/base/RefPtr.h"

namespace trestle {

AsyncTextureLoader& AsyncTextureLoader::instance() {
  static AsyncTextureLoader* loader = new AsyncTextureLoader;
  return *loader;
}

void AsyncTextureLoader::resetForTests() {
  AsyncTextureLoader& l = instance();
  l.clear();
  l.perFrame_ = 0;
  l.missing_ = AsyncMissing::NeverComplete;
  l.dropped_ = 0;
}

void AsyncTextureLoader::clear() {
  ++generation_;
  pumpPosted_ = false;
  std::deque<Request> gone;
  // Emptied before the releases, since releasing a target can run code that uses the loader again.
  gone.swap(queue_);
  for (Request& r : gone) {
    if (r.target) r.target->release();
  }
}

void AsyncTextureLoader::addImageAsync(const std::string& name, Ref* target, TextureFn fn) {
  if (target) target->retain();
  queue_.push_back({name, target, fn});
  postPump();
}

void AsyncTextureLoader::postPump() {
  if (pumpPosted_ || queue_.empty()) return;
  pumpPosted_ = true;
  uint64_t generation = generation_;
  MainQueue::instance().post([generation] { instance().pump(generation); });
}

void AsyncTextureLoader::pump(uint64_t generation) {
  if (generation != generation_) return;
  pumpPosted_ = false;
  // Only what was pending when the frame began; requests made by the
  // completions below go after them and wait for the next frame.
  size_t due = queue_.size();
  // With 5 pending and a limit of 2, successive pumps complete 2, 2 and 1.
  if (perFrame_ > 0) due = std::min<size_t>(due, perFrame_);
  for (size_t i = 0; i < due && generation == generation_ && !queue_.empty(); ++i) {
    // Copied and popped first, because the completion may change the queue.
    Request r = queue_.front();
    queue_.pop_front();
    Texture* texture = TextureCache::instance().addImage(r.name);
    if (!texture) {
      log("AsyncTextureLoader: cannot load \"%s\"", r.name.c_str());
      if (missing_ == AsyncMissing::NeverComplete) {
        ++dropped_;
        if (r.target) r.target->release();
        continue;
      }
    }
    // Keeps the texture alive through the completion even if the cache lets go of it.
    RefPtr<Texture> hold(texture);
    if (r.target && r.fn) (r.target->*r.fn)(texture);
    if (r.target) r.target->release();
  }
  if (generation == generation_) postPump();
}

}  // namespace trestle
