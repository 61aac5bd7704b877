#include "trestle/services/HttpService.h"

#include <strings.h>

#include <utility>

#include "trestle/base/MainQueue.h"

namespace trestle {
namespace {

bool hasContentType(const std::vector<std::string>& headers) {
  for (const std::string& h : headers)
    if (h.size() >= 13 && strncasecmp(h.c_str(), "Content-Type:", 13) == 0) return true;
  return false;
}

}  // namespace

HttpService& HttpService::instance() {
  static HttpService* s = new HttpService;
  return *s;
}

void HttpService::resetForTests() {
  HttpService& s = instance();
  s.inFlight_.clear();
  ++s.generation_;  // completions still queued for the old requests are dropped
  s.transport_ = nullptr;
  s.connectTimeout_ = kDefaultConnectTimeout;
  s.totalTimeout_ = 0;
}

HttpResponse* HttpService::makeResponse(HttpRequest* request, HttpTransferResult result) {
  bool ok = result.completed && result.statusCode == 200;
  std::string error;
  if (!result.completed) {
    error = result.errorText.empty() ? "transfer failed" : result.errorText;
  } else if (!ok) {
    error = "HTTP status " + std::to_string(result.statusCode);
  }
  return HttpResponse::create(request, ok, result.completed ? result.statusCode : 0, std::move(error),
                              std::move(result.body));
}

void HttpService::send(HttpRequest* request) {
  if (!request) return;
  uint64_t id = nextId_++;
  inFlight_[id] = request;

  HttpTransfer transfer;
  transfer.url = request->url();
  transfer.method = request->method();
  transfer.body = request->body();
  transfer.headers = request->headers();
  if (transfer.method == HttpMethod::Post && !hasContentType(transfer.headers))
    transfer.headers.push_back("Content-Type: application/x-www-form-urlencoded");
  transfer.connectTimeoutSeconds = connectTimeout_;
  transfer.totalTimeoutSeconds = totalTimeout_;

  uint64_t generation = generation_;
  auto done = [this, generation, id](HttpTransferResult result) {
    // Any thread: only the main queue is touched here.
    MainQueue::instance().post([this, generation, id, result = std::move(result)]() mutable {
      complete(generation, id, std::move(result));
    });
  };
  if (!transport_) {
    HttpTransferResult r;
    r.errorText = "no transport";
    done(std::move(r));
    return;
  }
  transport_->start(transfer, std::move(done));
}

void HttpService::complete(uint64_t generation, uint64_t id, HttpTransferResult result) {
  if (generation != generation_) return;
  auto it = inFlight_.find(id);
  if (it == inFlight_.end()) return;
  RefPtr<HttpRequest> request = it->second;
  inFlight_.erase(it);
  HttpResponse* response = makeResponse(request.get(), std::move(result));
  if (Ref* target = request->target()) {
    if (HttpFn fn = request->completion()) (target->*fn)(this, response);
  }
}

}  // namespace trestle
