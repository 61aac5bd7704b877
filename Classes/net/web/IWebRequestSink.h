#pragma once
// Where a web request reports: the reply body or the failure, each with the
// tag the request was sent with. Both run on the main thread.
//
// A sink that goes away while requests are pending is detached from them
// when it is destroyed (WebRequest::detachSink), so no completion ever
// reaches a destroyed screen; a screen may also detach earlier, e.g. when
// it leaves.
class IWebRequestSink {
 public:
  // The reply body as a terminated text (cut at a zero byte, if it has one).
  virtual void onWebRequestRet(const char* data, const char* tag) = 0;
  // The HTTP client's error text ("connection refused", "HTTP status 500").
  virtual void onWebRequestFailed(const char* error, const char* tag) = 0;

 protected:
  IWebRequestSink() = default;
  IWebRequestSink(const IWebRequestSink&) = default;
  IWebRequestSink& operator=(const IWebRequestSink&) = default;
  virtual ~IWebRequestSink();
};
