#pragma once
// Sends HTTP requests through the installed transport and runs each
// completion on the main thread (through MainQueue, so never inside
// send()). A request is retained from send() until its completion ran.
// POST requests get "Content-Type: application/x-www-form-urlencoded"
// unless they carry a Content-Type of their own.
#include <cstdint>
#include <map>

#include "trestle/base/RefPtr.h"
#include "trestle/services/HttpRequest.h"
#include "trestle/services/HttpResponse.h"
#include "trestle/services/HttpTransport.h"

namespace trestle {

class HttpService {
 public:
  static constexpr double kDefaultConnectTimeout = 30;

  static HttpService& instance();
  // Drops requests in flight (their completions never run), restores the
  // default time-outs and uninstalls the transport.
  static void resetForTests();

  // Not owned; null leaves no transport, and every request then fails with
  // "no transport".
  void setTransport(HttpTransport* transport) { transport_ = transport; }
  HttpTransport* transport() const { return transport_; }

  void send(HttpRequest* request);
  void setConnectTimeout(double seconds) { connectTimeout_ = seconds; }
  double connectTimeout() const { return connectTimeout_; }
  // The limit of a whole transfer, for requests sent from now on; 0 (the
  // default) leaves only the connect time-out, and a server that accepts
  // and never answers keeps the transfer open.
  void setTotalTimeout(double seconds) { totalTimeout_ = seconds; }
  double totalTimeout() const { return totalTimeout_; }
  size_t inFlight() const { return inFlight_.size(); }

  // The success rule: a complete response with status 200.
  static HttpResponse* makeResponse(HttpRequest* request, HttpTransferResult result);

 private:
  HttpService() = default;
  void complete(uint64_t generation, uint64_t id, HttpTransferResult result);

  HttpTransport* transport_ = nullptr;
  double connectTimeout_ = kDefaultConnectTimeout;
  double totalTimeout_ = 0;
  std::map<uint64_t, RefPtr<HttpRequest>> inFlight_;
  uint64_t nextId_ = 1;
  uint64_t generation_ = 1;
};

}  // namespace trestle
