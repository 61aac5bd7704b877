#pragma once
// Passes transfers on to another transport and lets a test block until a
// number of them have ended. A real transport ends transfers on its own
// thread, while the test's frames run in no time: a frame predicate waits
// here for the worker's result (real time, bounded) before the next frame
// delivers the completion on the main thread.
//
//   HttpTransportProbe probe(curl);          // and install the probe
//   frames.advanceUntil([&] { probe.waitForEnded(1, 5); return sink.done; }, 1);
//
// The inner transport must end (or be destroyed) before the probe goes.
#include <condition_variable>
#include <cstddef>
#include <mutex>

#include "trestle/services/HttpTransport.h"

namespace trestle {

class HttpTransportProbe : public HttpTransport {
 public:
  explicit HttpTransportProbe(HttpTransport& inner) : inner_(inner) {}

  void start(const HttpTransfer& transfer, std::function<void(HttpTransferResult)> done) override;

  // Blocks until `count` transfers have ended or `seconds` of real time
  // passed; answers whether they have.
  bool waitForEnded(size_t count, double seconds);
  size_t ended() const;
  size_t started() const;

 private:
  HttpTransport& inner_;
  mutable std::mutex lock_;
  std::condition_variable changed_;
  size_t started_ = 0;
  size_t ended_ = 0;
};

}  // namespace trestle
