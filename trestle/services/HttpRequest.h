#pragma once
// One HTTP request: address, method, body, tag, user data and the
// completion (target + member function). The request retains the target
// until it is destroyed, so the caller object stays alive until its
// completion ran.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "trestle/base/Ref.h"
#include "trestle/base/RefPtr.h"

namespace trestle {

class HttpService;
class HttpResponse;

enum class HttpMethod { Get, Post };
const char* httpMethodName(HttpMethod method);

using HttpFn = void (Ref::*)(HttpService* service, HttpResponse* response);
template <class T>
HttpFn httpDone(void (T::*f)(HttpService*, HttpResponse*)) {
  return static_cast<HttpFn>(f);
}

class HttpRequest : public Ref {
 public:
  static HttpRequest* create();

  void setUrl(std::string url) { url_ = std::move(url); }
  const std::string& url() const { return url_; }
  void setMethod(HttpMethod method) { method_ = method; }
  HttpMethod method() const { return method_; }
  // A body is sent only when length > 0; a zero length clears it.
  void setBody(const char* data, size_t length);
  const std::vector<char>& body() const { return body_; }
  // Extra header lines ("Name: value").
  void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
  const std::vector<std::string>& headers() const { return headers_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& tag() const { return tag_; }
  void setUserData(void* data) { userData_ = data; }
  void* userData() const { return userData_; }
  void setCompletion(Ref* target, HttpFn fn);
  Ref* target() const { return target_.get(); }
  HttpFn completion() const { return fn_; }

 private:
  HttpRequest() = default;
  std::string url_;
  HttpMethod method_ = HttpMethod::Get;
  std::vector<char> body_;
  std::vector<std::string> headers_;
  std::string tag_;
  void* userData_ = nullptr;
  RefPtr<Ref> target_;
  HttpFn fn_ = nullptr;
};

}  // namespace trestle
