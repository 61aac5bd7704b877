#include "trestle/base/MainQueue.h"

#include <utility>

namespace trestle {

MainQueue& MainQueue::instance() {
  static MainQueue* q = new MainQueue;
  return *q;
}

void MainQueue::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> guard(lock_);
  queue_.push_back(std::move(fn));
}

size_t MainQueue::drain() {
  std::unique_lock<std::mutex> guard(lock_);
  // Most frames find nothing queued, and even an empty deque allocates its
  // first block: no batch then.
  if (queue_.empty()) return 0;
  std::deque<std::function<void()>> batch;
  batch.swap(queue_);
  guard.unlock();
  for (auto& fn : batch) fn();
  return batch.size();
}

size_t MainQueue::pending() const {
  std::lock_guard<std::mutex> guard(lock_);
  return queue_.size();
}

void MainQueue::clear() {
  std::lock_guard<std::mutex> guard(lock_);
  queue_.clear();
}

}  // namespace trestle
