#include "trestle/services/HttpRequest.h"

namespace trestle {

const char* httpMethodName(HttpMethod method) { return method == HttpMethod::Post ? "POST" : "GET"; }

HttpRequest* HttpRequest::create() {
  auto* r = new HttpRequest;
  r->autorelease();
  return r;
}

void HttpRequest::setBody(const char* data, size_t length) {
  if (!data || length == 0) {
    body_.clear();
    return;
  }
  body_.assign(data, data + length);
}

void HttpRequest::setCompletion(Ref* target, HttpFn fn) {
  target_ = target;
  fn_ = fn;
}

}  // namespace trestle
