#pragma once
// The real HTTP transport: libcurl's multi interface on one worker thread of
// its own, so any number of transfers run side by side without blocking the
// frame loop. start() only queues the transfer and wakes the worker; the
// worker calls each transfer's `done` exactly once, on the worker thread
// (HttpService then moves the completion to the main thread).
//
//   - http and https only; https always verifies the server's certificate
//     and host name (there is no switch to turn that off, only the trust
//     anchors can be replaced, for test servers);
//   - the transfer's connect time-out (TCP and TLS handshake) and, when it
//     has one, its total time-out (a server that accepts and never answers);
//   - POST sends the body as given, with the transfer's header lines
//     (HttpService adds the form Content-Type); GET sends no body;
//   - no proxy from the environment, no redirects followed;
//   - a reply body larger than kMaxBodyBytes ends the transfer as failed.
//
// Destroying the transport cancels what is still running (each such `done`
// gets "transfer cancelled") and joins the worker, so no thread outlives it
// and no `done` runs afterwards.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "trestle/services/HttpTransport.h"

namespace trestle {

class CurlTransport : public HttpTransport {
 public:
  static constexpr size_t kMaxBodyBytes = 8u << 20;

  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void start(const HttpTransfer& transfer, std::function<void(HttpTransferResult)> done) override;

  // PEM text of the certificate authorities a server's certificate must
  // chain to, used in place of the system's store for transfers started
  // from now on. Empty restores the system's store.
  void setCaCertificates(std::string pem);

  // Transfers queued or running (any thread).
  size_t activeTransfers() const;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace trestle
