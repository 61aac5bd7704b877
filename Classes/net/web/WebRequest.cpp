/*
 * Carries one request from getData to a single report. getData records the sink, lists the request
 * as pending, starts a timer and sends. The timer and the HTTP completion then race: the first to
 * run takes the sink pointer and clears it, so the other finds null and reports nothing. The
 * pending list lets a dying sink clear itself out of the requests that still point to it.
 */
#include "net/web/WebRequest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "net/web/IWebRequestSink.h"
#include "trestle/base/Log.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/services/HttpService.h"

namespace {

// The requests whose completion has not run, so a sink can be detached from
// all of them. Main thread only.
std::vector<WebRequest*>& pending() {
  static std::vector<WebRequest*> list;
  return list;
}

// Does nothing when the request is not listed, so the timer, the completion and the destructor can
// each call it in turn.
void forget(WebRequest* request) {
  auto& list = pending();
  list.erase(std::remove(list.begin(), list.end(), request), list.end());
}

trestle::Scheduler& scheduler() {
  return trestle::Director::instance().scheduler();
}

}  // namespace

IWebRequestSink::~IWebRequestSink() {
  WebRequest::detachSink(this);
}

WebRequest* WebRequest::create() {
  auto* request = new WebRequest;
  request->autorelease();
  return request;
}

WebRequest::~WebRequest() {
  forget(this);
}

void WebRequest::getData(IWebRequestSink* sink, const char* url, const char* body, int bodyLength,
                         const char* tag, bool post) {
  trestle::HttpRequest* request = trestle::HttpRequest::create();
  request->setMethod(post ? trestle::HttpMethod::Post : trestle::HttpMethod::Get);
  if (body && bodyLength > 0) request->setBody(body, static_cast<size_t>(bodyLength));
  request->setUrl(url ? url : "");
  request->setCompletion(this, trestle::httpDone(&WebRequest::httpReqFinished));
  request->setTag(tag ? tag : "");
  request->setUserData(sink);
  m_sink = sink;
  m_tag = tag ? tag : "";
  // Listed before the send, so the request can already be found by detachSink when the client
  // takes it over.
  pending().push_back(this);
  scheduler().scheduleOnce(this, trestle::timer(&WebRequest::timedOut), kTotalTimeoutSeconds, false);
  trestle::HttpService& client = trestle::HttpService::instance();
  client.setConnectTimeout(kConnectTimeoutSeconds);
  client.setTotalTimeout(kTotalTimeoutSeconds);
  client.send(request);  // the client now holds the request, the request holds this object
}

void WebRequest::timedOut(float) {
  scheduler().unschedule(this, trestle::timer(&WebRequest::timedOut));
  forget(this);
  // The sink is moved to a local and the member cleared before the callback, so a completion that
  // comes in later has nobody to report to. The request has left the pending list by now, which is
  // fine because detachSink has no pointer left to clear in it.
  IWebRequestSink* sink = m_sink;
  m_sink = nullptr;
  trestle::log("WebRequest::timedOut %s: no answer in %g s", m_tag.c_str(), kTotalTimeoutSeconds);
  if (sink) sink->onWebRequestFailed(kTimedOutText, m_tag.c_str());
}

void WebRequest::httpReqFinished(trestle::HttpService*, trestle::HttpResponse* response) {
  // Stops the timer first, so an answered request is not reported again as timed out.
  scheduler().unschedule(this, trestle::timer(&WebRequest::timedOut));
  forget(this);
  IWebRequestSink* sink = m_sink;
  m_sink = nullptr;
  if (!response) return;
  trestle::HttpRequest* request = response->request();
  // A copy, so the pointer given to the sink stays valid for the whole callback.
  const std::string tag = request ? request->tag() : std::string();
  trestle::log("WebRequest::httpReqFinished %s:%d", tag.c_str(), response->statusCode());
  if (!sink) return;
  if (!response->succeeded()) {
    sink->onWebRequestFailed(response->errorText().c_str(), tag.c_str());
    return;
  }
  // Copied and terminated: a zero byte inside the body ends the text there.
  const std::vector<char>& body = response->body();
  const std::string text(body.begin(), body.end());
  sink->onWebRequestRet(text.c_str(), tag.c_str());
}

void WebRequest::detach() {
  m_sink = nullptr;
}

void WebRequest::detachSink(IWebRequestSink* sink) {
  if (!sink) return;
  // detach only nulls the pointer and leaves the list alone, so the loop stays valid. A detached
  // request still counts in pendingCount until it completes, times out or is destroyed.
  for (WebRequest* request : pending())
    if (request->m_sink == sink) request->detach();
}

size_t WebRequest::pendingCount() {
  return pending().size();
}
