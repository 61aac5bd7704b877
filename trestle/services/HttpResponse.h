#pragma once
// The outcome of one request, handed to its completion on the main thread.
// Success means a complete response with status 200; anything else is a
// failure with an error text. The body holds every byte received (zero
// bytes included).
#include <string>
#include <vector>

#include "trestle/base/Ref.h"
#include "trestle/base/RefPtr.h"
#include "trestle/services/HttpRequest.h"

namespace trestle {

class HttpResponse : public Ref {
 public:
  static HttpResponse* create(HttpRequest* request, bool succeeded, int statusCode, std::string errorText,
                              std::vector<char> body);

  HttpRequest* request() const { return request_.get(); }
  bool succeeded() const { return succeeded_; }
  // 0 when no response arrived.
  int statusCode() const { return status_; }
  // "" on success.
  const std::string& errorText() const { return error_; }
  const std::vector<char>& body() const { return body_; }

 private:
  HttpResponse() = default;
  RefPtr<HttpRequest> request_;
  bool succeeded_ = false;
  int status_ = 0;
  std::string error_;
  std::vector<char> body_;
};

}  // namespace trestle
