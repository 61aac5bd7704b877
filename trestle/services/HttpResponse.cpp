#include "trestle/services/HttpResponse.h"

#include <utility>

namespace trestle {

HttpResponse* HttpResponse::create(HttpRequest* request, bool succeeded, int statusCode, std::string errorText,
                                   std::vector<char> body) {
  auto* r = new HttpResponse;
  r->request_ = request;
  r->succeeded_ = succeeded;
  r->status_ = statusCode;
  r->error_ = std::move(errorText);
  r->body_ = std::move(body);
  r->autorelease();
  return r;
}

}  // namespace trestle
