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
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> guard(lock_);
    batch.swap(queue_);
  }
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
