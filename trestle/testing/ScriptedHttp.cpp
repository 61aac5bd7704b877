/*
 * Stands in for the HTTP service's transport and answers each transfer from scripted rules.
 * start() records the request, looks for a matching rule and either calls the completion at once
 * or queues it with its result until releaseNext() or releaseAll(). Rules, requests and held
 * answers are plain vectors without a lock, so calls must not overlap across threads.
 */
#include "trestle/testing/ScriptedHttp.h"

#include <utility>

#include "trestle/services/HttpService.h"

namespace trestle {
namespace {

std::string withSlash(const std::string& path) {
  if (path.empty() || path[0] != '/') return "/" + path;
  return path;
}

}  // namespace

ScriptedHttp::Rule& ScriptedHttp::Rule::reply(int status, std::string body) {
  // Starts from a fresh result, so a later reply() or fail() replaces the earlier one; hold() is
  // kept apart and stays in force.
  result_ = HttpTransferResult();
  result_.completed = true;
  result_.statusCode = status;
  result_.body.assign(body.begin(), body.end());
  return *this;
}

ScriptedHttp::Rule& ScriptedHttp::Rule::fail(std::string errorText) {
  result_ = HttpTransferResult();
  result_.errorText = std::move(errorText);
  return *this;
}

ScriptedHttp::Rule& ScriptedHttp::Rule::hold() {
  held_ = true;
  return *this;
}

ScriptedHttp::ScriptedHttp() { HttpService::instance().setTransport(this); }

ScriptedHttp::~ScriptedHttp() {
  if (HttpService::instance().transport() == this) HttpService::instance().setTransport(nullptr);
}

ScriptedHttp::Rule& ScriptedHttp::on(const std::string& method, const std::string& path) {
  auto rule = std::make_unique<Rule>();
  rule->method_ = method;
  rule->path_ = path == "*" ? path : withSlash(path);
  rule->reply(200, "");
  // Each rule has its own heap block, so the returned reference stays valid as the vector grows,
  // until clearRules().
  rules_.push_back(std::move(rule));
  return *rules_.back();
}

std::string ScriptedHttp::pathOf(const std::string& url) {
  size_t start = 0;
  size_t scheme = url.find("://");
  if (scheme != std::string::npos) {
    start = url.find('/', scheme + 3);
    if (start == std::string::npos) return "/";
  }
  size_t end = url.find_first_of("?#", start);
  std::string path = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  return withSlash(path);
}

void ScriptedHttp::start(const HttpTransfer& transfer, std::function<void(HttpTransferResult)> done) {
  Request r;
  r.method = httpMethodName(transfer.method);
  r.url = transfer.url;
  r.path = pathOf(transfer.url);
  r.headers = transfer.headers;
  r.body.assign(transfer.body.begin(), transfer.body.end());
  r.connectTimeoutSeconds = transfer.connectTimeoutSeconds;
  requests_.push_back(r);

  for (auto it = rules_.rbegin(); it != rules_.rend(); ++it) {
    const Rule& rule = **it;
    if (rule.method_ != r.method || (rule.path_ != "*" && rule.path_ != r.path)) continue;
    if (rule.held_) {
      // The result is copied, so changing the rule later does not alter an answer already held.
      held_.emplace_back(rule.result_, std::move(done));
    } else {
      done(rule.result_);
    }
    return;
  }
  HttpTransferResult miss;
  miss.errorText = "no scripted reply for " + r.method + " " + r.path;
  done(std::move(miss));
}

bool ScriptedHttp::releaseNext() {
  if (held_.empty()) return false;
  // The entry leaves the queue before its completion runs, as that may start another transfer and
  // change held_.
  auto entry = std::move(held_.front());
  held_.erase(held_.begin());
  entry.second(std::move(entry.first));
  return true;
}

void ScriptedHttp::releaseAll() {
  while (releaseNext()) {
  }
}

}  // namespace trestle
