// Web requests through the real HTTP transport against a loopback server:
// what arrives at the server, what reaches the sink (on the main thread,
// with the tag), and that nothing reaches a sink that detached or died.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/web/FormBody.h"
#include "net/web/IWebRequestSink.h"
#include "net/web/WebRequest.h"
#include "net/web/WebServiceConfig.h"
#include "support/ScriptedPeer.h"
#include "trestle/services/CurlTransport.h"
#include "trestle/services/HttpService.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/HttpTransportProbe.h"
#include "trestle/testing/LoopbackHttpServer.h"

namespace {

using trestle::LoopbackHttpServer;

// Records each callback in arrival order. Text and tag are copied into strings, so the checks can
// read them after the callback has returned.
struct Sink : IWebRequestSink {
  struct Seen {
    bool failed;
    std::string text;
    std::string tag;
    bool onMainThread;
  };
  // Taken when the sink is constructed, so a Sink has to be created on the test's main thread for
  // onMainThread to mean anything.
  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<Seen> seen;
  void onWebRequestRet(const char* data, const char* tag) override {
    // Both strings are built from C strings: they end at the first zero byte, and a null pointer
    // must not get here.
    seen.push_back({false, data, tag, std::this_thread::get_id() == mainThread});
  }
  void onWebRequestFailed(const char* error, const char* tag) override {
    seen.push_back({true, error, tag, std::this_thread::get_id() == mainThread});
  }
};

// A loopback port that refuses connections (bound, never listening).
struct ClosedPort {
  // Held open for the object's lifetime: while the socket is bound, no other listener is given the
  // port and connections to it stay refused.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  ClosedPort() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    // The zeroed address asks for port 0, so the system picks a free one and getsockname reads
    // back which. If either call fails, port stays 0, and the test has to check for that before it
    // builds an address.
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      port = ntohs(a.sin_port);
  }
  ~ClosedPort() { close(fd); }
};

// Runs requests over a real CurlTransport wrapped in an HttpTransportProbe, through which a test
// waits for transfers to end. The fixture owns both; HttpService is handed a raw pointer to the
// probe.
class WebRequestTest : public trestle::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    curl = std::make_unique<trestle::CurlTransport>();
    // The probe is built on *curl, so curl has to exist first. HttpService then talks to the probe
    // and not to curl directly.
    probe = std::make_unique<trestle::HttpTransportProbe>(*curl);
    trestle::HttpService::instance().setTransport(probe.get());
  }
  void TearDown() override {
    curl.reset();
    probe.reset();
    // The shared config is not part of the fixture, so a base address set by one test would
    // otherwise still be there for the next.
    WebServiceConfig::resetShared();
    HeadlessTest::TearDown();
  }

  void post(IWebRequestSink* sink, const std::string& url, const std::string& body, const char* tag) {
    // The length travels beside the pointer and the final true selects POST. Url and tag are
    // passed as C strings.
    WebRequest::create()->getData(sink, url.c_str(), body.data(), static_cast<int>(body.size()), tag, true);
  }

  // Frames until `ended` transfers have ended and one more frame delivered
  // their completions (each frame waits up to 5 s for the worker first).
  bool settle(size_t ended) {
    frames.advanceUntil([&] { return probe->waitForEnded(ended, 5); }, 2);
    frames.step();
    // The count covers the whole test, not the time since the last call: a test that has settled
    // one request asks for 2 after its second post.
    return probe->ended() >= ended;
  }

  std::unique_ptr<trestle::CurlTransport> curl;
  std::unique_ptr<trestle::HttpTransportProbe> probe;
};

// Follows one POST from end to end: setBase supplies the address, url joins the page name to it,
// the server answers with a fixed XML text plus the path it saw, and the sink gets exactly that
// reply.
TEST_F(WebRequestTest, PathAndBodyArriveAndTheReplyComesBackWithItsTag) {
  LoopbackHttpServer server([](const LoopbackHttpServer::Request& r) {
    return LoopbackHttpServer::Reply{200, "<r><a code=\"1\"/></r>" + r.path};
  });
  WebServiceConfig& config = WebServiceConfig::shared();
  ASSERT_TRUE(config.setBase(WebServiceConfig::kWebService, server.url("/svc")));
  const std::string body = FormBody().add("code", "A&B=C+D").add("uid", 42).str();

  Sink sink;
  post(&sink, config.url(WebServiceConfig::kWebService, "Giftbag.aspx"), body, "GIFT");
  EXPECT_EQ(trestle::HttpService::instance().connectTimeout(), 30);
  // No frame has run since the post, so the request still counts as pending however fast the
  // server has answered.
  EXPECT_EQ(WebRequest::pendingCount(), 1u);
  ASSERT_TRUE(settle(1));

  // Asserted rather than expected, because indexing the first request below needs an entry to be
  // there.
  ASSERT_EQ(server.requestCount(), 1u);
  const LoopbackHttpServer::Request got = server.requests()[0];
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.path, "/svc/Giftbag.aspx");
  EXPECT_EQ(got.body, "code=A%26B%3DC%2BD&uid=42");
  EXPECT_EQ(got.contentType, "application/x-www-form-urlencoded");

  ASSERT_EQ(sink.seen.size(), 1u);
  EXPECT_FALSE(sink.seen[0].failed);
  EXPECT_EQ(sink.seen[0].text, "<r><a code=\"1\"/></r>/svc/Giftbag.aspx");
  EXPECT_EQ(sink.seen[0].tag, "GIFT");
  EXPECT_TRUE(sink.seen[0].onMainThread);
  EXPECT_EQ(WebRequest::pendingCount(), 0u);
  EXPECT_TRUE(logs().contains("WebRequest::httpReqFinished GIFT:200"));
}

TEST_F(WebRequestTest, ZeroByteCutsTheTextAndGetSendsNoBody) {
  LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
    // The explicit length of 9 keeps the zero byte and what follows it: 4 digits, the zero and 4
    // letters. Built from the literal alone, the string would end after 1234 and the cut would not
    // be tested.
    return LoopbackHttpServer::Reply{200, std::string("1234\0tail", 9)};
  });
  Sink sink;
  // The final false selects GET. The pointer leads to real text while the length is 0, and the
  // server must see an empty body.
  WebRequest::create()->getData(&sink, server.url("/GenOrder.aspx").c_str(), "ignored", 0, "ORDER", false);
  ASSERT_TRUE(settle(1));
  ASSERT_EQ(server.requestCount(), 1u);
  EXPECT_EQ(server.requests()[0].method, "GET");
  EXPECT_TRUE(server.requests()[0].body.empty());
  ASSERT_EQ(sink.seen.size(), 1u);
  EXPECT_EQ(sink.seen[0].text, "1234");
}

// Two kinds of failure arrive through the same callback: a connection that never opened and a
// finished transfer with status 404. The first is settled before the second is posted, which fixes
// their order in seen.
TEST_F(WebRequestTest, FailuresAreReportedWithTheirTag) {
  ClosedPort closed;
  ASSERT_GT(closed.port, 0);
  LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
    return LoopbackHttpServer::Reply{404, "no"};
  });
  Sink sink;
  post(&sink, "http://127.0.0.1:" + std::to_string(closed.port) + "/sidInfo.aspx", "IMei=1&sid=2", "KXLOGIN");
  ASSERT_TRUE(settle(1));
  post(&sink, server.url("/BindEMail.aspx"), "a=1", "BIND");
  ASSERT_TRUE(settle(2));

  ASSERT_EQ(sink.seen.size(), 2u);
  EXPECT_TRUE(sink.seen[0].failed);
  EXPECT_EQ(sink.seen[0].text, "connection refused");
  EXPECT_EQ(sink.seen[0].tag, "KXLOGIN");
  EXPECT_TRUE(sink.seen[0].onMainThread);
  EXPECT_TRUE(sink.seen[1].failed);
  // The server's body text "no" is not passed on; the sink hears the status instead.
  EXPECT_EQ(sink.seen[1].text, "HTTP status 404");
  EXPECT_EQ(sink.seen[1].tag, "BIND");
}

TEST_F(WebRequestTest, NothingReachesADetachedOrDestroyedSink) {
  LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
    return LoopbackHttpServer::Reply{200, "x"};
  });
  Sink kept;
  Sink detached;
  auto dying = std::make_unique<Sink>();
  // All four requests are posted before a frame runs, so each is still pending when its sink is
  // detached or destroyed.
  post(&kept, server.url("/a"), "", "KEPT");
  post(&detached, server.url("/b"), "", "DETACHED");
  post(dying.get(), server.url("/c"), "", "DYING");
  // A null sink is allowed: the request is sent and counted like the others.
  post(nullptr, server.url("/d"), "", "NOBODY");
  EXPECT_EQ(WebRequest::pendingCount(), 4u);

  WebRequest::detachSink(&detached);  // a screen leaving before its replies
  // There is no detachSink call for this one. The sink's own destruction has to be enough, or the
  // reply would be delivered into freed memory.
  dying.reset();                      // a screen destroyed with a request pending
  ASSERT_TRUE(settle(4));

  // All four transfers have ended by now, so an empty list means the reply was dropped and not
  // that it is still on its way.
  EXPECT_TRUE(detached.seen.empty());
  ASSERT_EQ(kept.seen.size(), 1u);
  EXPECT_EQ(kept.seen[0].tag, "KEPT");
  EXPECT_EQ(WebRequest::pendingCount(), 0u);
  EXPECT_EQ(server.requestCount(), 4u);  // the requests themselves still went out
}

// A web service that accepts and never answers: after 30 s of frames the
// sink hears the failure, whatever the transfer does in real time.
TEST_F(WebRequestTest, ASilentServiceIsAFailureAfterThirtySecondsOfFrames) {
  testsupport::SilentServer silent;
  Sink sink;
  post(&sink, silent.url("/GetPartnerServerList.aspx"), "PartnerID=1", "GAMESERVER");
  EXPECT_EQ(trestle::HttpService::instance().totalTimeout(), 30);
  // The two advances straddle the limit of 30: nothing may be reported at 29.5 s, and exactly one
  // failure must be there by 30.5 s.
  frames.advance(29.5);
  EXPECT_TRUE(sink.seen.empty());
  EXPECT_EQ(WebRequest::pendingCount(), 1u);
  frames.advance(1.0);
  ASSERT_EQ(sink.seen.size(), 1u);
  EXPECT_TRUE(sink.seen[0].failed);
  EXPECT_EQ(sink.seen[0].text, WebRequest::kTimedOutText);
  EXPECT_EQ(sink.seen[0].tag, "GAMESERVER");
  EXPECT_TRUE(sink.seen[0].onMainThread);
  EXPECT_EQ(WebRequest::pendingCount(), 0u);
  EXPECT_EQ(probe->ended(), 0u) << "the frames ended it, not the transfer";
}

TEST_F(WebRequestTest, HttpsAddressIsAcceptedWithTheServerVerified) {
  LoopbackHttpServer server(
      [](const LoopbackHttpServer::Request& r) {
        // Echoing the body lets the last check show that it crossed the TLS connection unchanged.
        return LoopbackHttpServer::Reply{200, r.body};
      },
      LoopbackHttpServer::Security::Tls);
  ASSERT_TRUE(server.listening());
  // Makes the loopback server's certificate authority known to curl. It has to happen before the
  // post, since the transfer needs it to verify the server.
  curl->setCaCertificates(server.caCertificatePem());
  const std::string url = server.url("/UpdatePassword.aspx");
  // Guards the premise of the test: over plain http the echo would come back just the same.
  ASSERT_TRUE(WebServiceConfig::isSecure(url));
  Sink sink;
  post(&sink, url, "OldPassword=a%26b", "PASSWORD");
  ASSERT_TRUE(settle(1));
  ASSERT_EQ(sink.seen.size(), 1u);
  EXPECT_FALSE(sink.seen[0].failed) << sink.seen[0].text;
  EXPECT_EQ(sink.seen[0].text, "OldPassword=a%26b");
}

// The time-out against answers held back by the scripted transport: one
// report per request, whichever comes first, and nothing after it.
class WebRequestTimeOutTest : public trestle::HeadlessTest {};

// Both requests start at 0 s. The first answer is released at 10 s, the second at 31 s, after its
// time-out has been reported; the frames then run on to 71 s to show that no third report follows.
TEST_F(WebRequestTimeOutTest, AnAnswerInTimeStopsTheClockAndALateOneReachesNobody) {
  // Held answers wait for releaseNext, which lets them go in the order of the requests: PASSWORD
  // first, then BIND.
  http().on("POST", "/UpdatePassword.aspx").reply(200, "<r/>").hold();
  http().on("POST", "/BindEMail.aspx").reply(200, "<r/>").hold();
  Sink sink;
  WebRequest::create()->getData(&sink, "http://svc/UpdatePassword.aspx", "a=1", 3, "PASSWORD", true);
  WebRequest::create()->getData(&sink, "http://svc/BindEMail.aspx", "a=1", 3, "BIND", true);
  frames.advance(10.0);
  ASSERT_TRUE(http().releaseNext());  // the password form's answer, in time
  // By 31 s the first request's 30 s are over as well, so a clock left running after its answer
  // would show up as an extra failure tagged PASSWORD.
  frames.advance(21.0);               // 31 s: the e-mail form has had none
  ASSERT_TRUE(http().releaseNext());  // and gets it late
  frames.advance(40.0);

  ASSERT_EQ(sink.seen.size(), 2u);
  EXPECT_FALSE(sink.seen[0].failed);
  EXPECT_EQ(sink.seen[0].tag, "PASSWORD");
  EXPECT_TRUE(sink.seen[1].failed);
  EXPECT_EQ(sink.seen[1].text, WebRequest::kTimedOutText);
  EXPECT_EQ(sink.seen[1].tag, "BIND");
  EXPECT_TRUE(logs().contains("WebRequest::httpReqFinished BIND:200"));  // arrived, went nowhere
  EXPECT_EQ(WebRequest::pendingCount(), 0u);
}

}  // namespace
