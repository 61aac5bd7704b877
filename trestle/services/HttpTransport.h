#pragma once
// What moves requests over the wire: the real transport (libcurl on a
// worker thread) or the testing kit's ScriptedHttp. A transport sees plain
// copies of the request, never the Ref objects, so a worker thread touches
// no reference count.
#include <functional>
#include <string>
#include <vector>

#include "trestle/services/HttpRequest.h"

namespace trestle {

struct HttpTransfer {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  std::vector<char> body;  // empty: no body is sent
  std::vector<std::string> headers;
  double connectTimeoutSeconds = 30;
  // The whole transfer, connect included; 0: no limit beyond the connect's.
  double totalTimeoutSeconds = 0;
};

struct HttpTransferResult {
  bool completed = false;  // a whole response arrived
  int statusCode = 0;
  std::string errorText;  // why it did not complete ("connect timed out")
  std::vector<char> body;
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Starts the transfer and calls `done` exactly once, from any thread
  // (also from inside start()).
  virtual void start(const HttpTransfer& transfer, std::function<void(HttpTransferResult)> done) = 0;
};

}  // namespace trestle
