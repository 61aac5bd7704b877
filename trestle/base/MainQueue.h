#pragma once
// Closures posted by worker threads (HTTP completions, async textures,
// Java callbacks) and run on the main thread at the start of a frame.
#include <deque>
#include <functional>
#include <mutex>

namespace trestle {

class MainQueue {
 public:
  static MainQueue& instance();
  void post(std::function<void()> fn);  // any thread
  // Runs the closures queued before the call, in posting order; closures
  // they post wait for the next drain. Returns how many ran.
  size_t drain();
  size_t pending() const;
  void clear();

 private:
  mutable std::mutex lock_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace trestle
