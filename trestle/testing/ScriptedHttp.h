#pragma once
// An HTTP transport for unit tests: answers by rules on method and path,
// records every request and lets a test hold answers back. Completions
// arrive through the main queue, so on the next frame at the earliest.
// Installed as the HTTP service's transport while it lives.
//
//   http.on("POST", "/sidInfo.aspx").reply(200, "{...}");
//   http.on("GET", "/GetPartnerServerList.aspx").fail("connect timed out");
//   http.on("POST", "/BindEMail.aspx").reply(200, "ok").hold();  ... http.releaseAll();
//
// The rule defined last wins when several match; a path "*" matches any.
// A request no rule matches fails with "no scripted reply for METHOD path".
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "trestle/services/HttpTransport.h"

namespace trestle {

class ScriptedHttp : public HttpTransport {
 public:
  struct Request {
    std::string method;
    std::string url;
    std::string path;  // without host and query
    std::vector<std::string> headers;
    std::string body;
    double connectTimeoutSeconds = 0;
  };

  class Rule {
   public:
    Rule& reply(int status, std::string body);
    Rule& fail(std::string errorText);
    // Answers wait until released.
    Rule& hold();

   private:
    friend class ScriptedHttp;
    std::string method_, path_;
    HttpTransferResult result_;
    bool held_ = false;
  };

  ScriptedHttp();
  ~ScriptedHttp() override;
  ScriptedHttp(const ScriptedHttp&) = delete;
  ScriptedHttp& operator=(const ScriptedHttp&) = delete;

  Rule& on(const std::string& method, const std::string& path);
  void clearRules() { rules_.clear(); }

  const std::vector<Request>& requests() const { return requests_; }
  size_t heldCount() const { return held_.size(); }
  // Sends the oldest held answer on its way; false when none is held.
  bool releaseNext();
  void releaseAll();

  // "http://h:1/a/b.aspx?x=1" -> "/a/b.aspx".
  static std::string pathOf(const std::string& url);

  void start(const HttpTransfer& transfer, std::function<void(HttpTransferResult)> done) override;

 private:
  std::vector<std::unique_ptr<Rule>> rules_;
  std::vector<Request> requests_;
  std::vector<std::pair<HttpTransferResult, std::function<void(HttpTransferResult)>>> held_;
};

}  // namespace trestle
