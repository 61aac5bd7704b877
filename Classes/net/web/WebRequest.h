#pragma once
// WebRequest: one request to the game's web service through the engine's
// HTTP client, reported to a sink with a tag that names the request. The
// caller parses the reply itself (an XML document for most pages, a decimal
// order id for "/GenOrder.aspx").
//
//   WebRequest::create()->getData(this, url.c_str(), body.data(), (int)body.size(), "GAMESERVER", true);
//
// Every request ends within 30 s of frames: a web service that accepts and
// never answers is reported as a failure ("timed out") to the sink then,
// and whatever the transfer reports later goes nowhere. (The transport has
// the same limit in real time, so the transfer itself ends too.)
//
// The request keeps itself alive until its completion ran on the main
// thread; the caller keeps no reference. The sink is a plain pointer: it is
// detached from every pending request when it is destroyed, and a screen
// may detach itself earlier (detachSink), so nothing is reported to a
// screen that is gone. Main thread only.
#include <cstddef>
#include <string>

#include "trestle/base/Ref.h"

class IWebRequestSink;

namespace trestle {
class HttpRequest;
class HttpResponse;
class HttpService;
}  // namespace trestle

class WebRequest : public trestle::Ref {
 public:
  static constexpr double kConnectTimeoutSeconds = 30;
  static constexpr float kTotalTimeoutSeconds = 30;
  static constexpr const char* kTimedOutText = "timed out";

  // A new request object, autoreleased (init cannot fail).
  static WebRequest* create();

  // Sends one request: POST when `post`, else GET; the body (bodyLength
  // bytes, zero bytes allowed) only when bodyLength > 0; a connect time-out
  // of 30 s and a total time-out of 30 s. The result reaches `sink` (none
  // when null) with `tag`.
  void getData(IWebRequestSink* sink, const char* url, const char* body, int bodyLength, const char* tag,
               bool post);

  // The total time-out (a scheduler timer): reports the failure to the sink
  // if it is still attached; the transfer's own end is then ignored.
  void timedOut(float dt);

  // The HTTP client's completion (main thread): logs the tag and status,
  // then reports the failure's text or the body, terminated, to the sink
  // if it is still attached.
  void httpReqFinished(trestle::HttpService* sender, trestle::HttpResponse* response);

  // This request reports to nobody any more.
  void detach();
  // No pending request reports to `sink` any more.
  static void detachSink(IWebRequestSink* sink);
  // Requests sent whose completion has not run yet.
  static size_t pendingCount();

 private:
  WebRequest() = default;
  ~WebRequest() override;

  // Where the result goes; also the engine request's user data. Cleared by
  // a detach. (The engine request itself is not kept here: it holds this
  // object as its completion target, so a reference back would be a cycle.)
  IWebRequestSink* m_sink = nullptr;
  std::string m_tag;
};
