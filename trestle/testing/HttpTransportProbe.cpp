#include "trestle/testing/HttpTransportProbe.h"

#include <chrono>
#include <utility>

namespace trestle {

void HttpTransportProbe::start(const HttpTransfer& transfer, std::function<void(HttpTransferResult)> done) {
  {
    std::lock_guard<std::mutex> g(lock_);
    ++started_;
  }
  inner_.start(transfer, [this, done = std::move(done)](HttpTransferResult result) {
    done(std::move(result));  // queues the completion first: once a waiter wakes, it is there
    {
      std::lock_guard<std::mutex> g(lock_);
      ++ended_;
    }
    changed_.notify_all();
  });
}

bool HttpTransportProbe::waitForEnded(size_t count, double seconds) {
  std::unique_lock<std::mutex> g(lock_);
  return changed_.wait_for(g, std::chrono::duration<double>(seconds), [&] { return ended_ >= count; });
}

size_t HttpTransportProbe::ended() const {
  std::lock_guard<std::mutex> g(lock_);
  return ended_;
}

size_t HttpTransportProbe::started() const {
  std::lock_guard<std::mutex> g(lock_);
  return started_;
}

}  // namespace trestle
