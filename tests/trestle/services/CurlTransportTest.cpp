// The real transport against servers in this process: a loopback HTTP(S)
// server, a closed port and a listener that never accepts. Requests go
// through HttpService, so every completion is checked on the main thread
// of the frame loop. Frames are driven with a bounded advanceUntil whose
// predicate waits (real time, bounded) for the worker's result.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "trestle/services/CurlTransport.h"
#include "trestle/services/HttpService.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/HttpTransportProbe.h"
#include "trestle/testing/LoopbackHttpServer.h"

namespace trestle {
namespace {

using Server = LoopbackHttpServer;

struct Caller : Ref {
  struct Seen {
    bool ok;
    int status;
    std::string error;
    std::string body;
    std::string tag;
    bool onMainThread;
  };
  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<Seen> seen;
  void done(HttpService*, HttpResponse* r) {
    seen.push_back({r->succeeded(), r->statusCode(), r->errorText(),
                    std::string(r->body().begin(), r->body().end()), r->request()->tag(),
                    std::this_thread::get_id() == mainThread});
  }
};

// 127.0.0.1 sockets that make a connect fail in the two ways a transport
// must report.
struct LocalSocket {
  int fd = -1;
  int port = 0;
  ~LocalSocket() {
    if (fd >= 0) close(fd);
  }
  bool bindAny() {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      return false;
    port = ntohs(a.sin_port);
    return true;
  }
};

// A port nobody listens on: bound, never listening, so a connect is refused.
struct ClosedPort : LocalSocket {
  ClosedPort() { bindAny(); }
};

// A listener that never accepts, its accept queue filled by a few idle
// connections of our own: the kernel drops every further SYN, so a connect
// hangs until the client gives up.
struct SilentListener : LocalSocket {
  std::vector<int> fillers;
  SilentListener() {
    if (!bindAny() || listen(fd, 0) != 0) return;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    for (int i = 0; i < 4; ++i) {
      int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
      fillers.push_back(c);
    }
  }
  ~SilentListener() {
    for (int c : fillers) close(c);
  }
};

// A listener that never accepts but has room in its accept queue: the
// kernel completes each connection, the request lands unread, and no answer
// ever comes (a server that accepts and stays silent).
struct MuteServer : LocalSocket {
  MuteServer() {
    if (bindAny() && listen(fd, 8) != 0) port = 0;
  }
};

class CurlTransportTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    curl = std::make_unique<CurlTransport>();
    probe = std::make_unique<HttpTransportProbe>(*curl);
    HttpService::instance().setTransport(probe.get());
    caller = new Caller;
  }
  void TearDown() override {
    curl.reset();  // ends what still runs before the probe goes
    probe.reset();
    caller->release();
    HeadlessTest::TearDown();
  }

  void send(HttpMethod method, const std::string& url, const std::string& body = "", const char* tag = "t") {
    HttpRequest* r = HttpRequest::create();
    r->setUrl(url);
    r->setMethod(method);
    r->setBody(body.data(), body.size());
    r->setTag(tag);
    r->setCompletion(caller, httpDone(&Caller::done));
    HttpService::instance().send(r);
  }

  // Frames until `count` completions ran on the main thread (at most 2 s of
  // frames; each frame first waits up to 5 s for the worker).
  bool completions(size_t count) {
    return frames.advanceUntil(
        [&] {
          probe->waitForEnded(count, 5);
          return caller->seen.size() >= count;
        },
        2);
  }

  std::unique_ptr<CurlTransport> curl;
  std::unique_ptr<HttpTransportProbe> probe;
  Caller* caller = nullptr;
};

TEST_F(CurlTransportTest, PostBodyAndFormContentTypeReachTheServer) {
  Server server([](const Server::Request& r) { return Server::Reply{200, "got " + r.body}; });
  ASSERT_TRUE(server.listening());
  send(HttpMethod::Post, server.url("/sidInfo.aspx?x=1"), "IMei=86%26&sid=a%20b", "SID");
  EXPECT_TRUE(caller->seen.empty());  // never inside send()
  ASSERT_TRUE(completions(1));

  const Caller::Seen& seen = caller->seen[0];
  EXPECT_TRUE(seen.ok) << seen.error;
  EXPECT_EQ(seen.status, 200);
  EXPECT_EQ(seen.body, "got IMei=86%26&sid=a%20b");
  EXPECT_EQ(seen.tag, "SID");
  EXPECT_TRUE(seen.onMainThread);

  ASSERT_EQ(server.requestCount(), 1u);
  const Server::Request got = server.requests()[0];
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.path, "/sidInfo.aspx");
  EXPECT_EQ(got.query, "x=1");
  EXPECT_EQ(got.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(got.body, "IMei=86%26&sid=a%20b");
}

TEST_F(CurlTransportTest, ZeroBytesTravelBothWaysAndGetSendsNoBody) {
  const std::string withZero("a=1\0b=2", 7);
  Server server([&](const Server::Request& r) {
    return Server::Reply{200, r.method == "GET" ? std::string("list\0tail", 9) : r.body};
  });
  send(HttpMethod::Post, server.url("/Giftbag.aspx"), withZero);
  send(HttpMethod::Get, server.url("/GameAd.aspx"));
  ASSERT_TRUE(completions(2));

  std::vector<Server::Request> got = server.requests();
  ASSERT_EQ(got.size(), 2u);
  for (const Server::Request& r : got) {
    if (r.method == "POST") {
      EXPECT_EQ(r.body, withZero);
    } else {
      EXPECT_TRUE(r.body.empty());
    }
  }
  for (const Caller::Seen& seen : caller->seen) {
    EXPECT_TRUE(seen.ok) << seen.error;
    EXPECT_EQ(seen.body.size(), seen.body == withZero ? 7u : 9u);
  }
}

TEST_F(CurlTransportTest, FailuresCarryTheirText) {
  Server server([](const Server::Request&) { return Server::Reply{500, "oops"}; });
  ClosedPort closed;
  ASSERT_GT(closed.port, 0);
  send(HttpMethod::Post, server.url("/BindEMail.aspx"), "", "status");
  send(HttpMethod::Get, "http://127.0.0.1:" + std::to_string(closed.port) + "/x", "", "refused");
  send(HttpMethod::Get, "ftp://127.0.0.1/x", "", "scheme");
  ASSERT_TRUE(completions(3));

  struct Case {
    const char* tag;
    int status;
    const char* error;  // a prefix
  } cases[] = {
      {"status", 500, "HTTP status 500"},
      {"refused", 0, "connection refused"},
      {"scheme", 0, "bad address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const Caller::Seen* seen = nullptr;
    for (const Caller::Seen& s : caller->seen)
      if (s.tag == c.tag) seen = &s;
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(seen->ok);
    EXPECT_TRUE(seen->onMainThread);
    EXPECT_EQ(seen->status, c.status);
    EXPECT_EQ(seen->error.rfind(c.error, 0), 0u) << seen->error;
  }
}

TEST_F(CurlTransportTest, ConnectTimesOutWithinTheConfiguredTime) {
  SilentListener silent;
  ASSERT_GT(silent.port, 0);
  HttpService::instance().setConnectTimeout(0.2);
  const auto began = std::chrono::steady_clock::now();
  send(HttpMethod::Post, "http://127.0.0.1:" + std::to_string(silent.port) + "/GenOrder.aspx", "a=1");
  ASSERT_TRUE(probe->waitForEnded(1, 10));
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  ASSERT_TRUE(completions(1));
  EXPECT_FALSE(caller->seen[0].ok);
  EXPECT_EQ(caller->seen[0].error, "connect timed out");
  EXPECT_GE(took, 0.15);
  EXPECT_LT(took, 3.0);
}

TEST_F(CurlTransportTest, ASilentServerEndsTheTransferAtItsTotalTimeOut) {
  MuteServer mute;
  ASSERT_GT(mute.port, 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(mute.port) + "/sidInfo.aspx";
  send(HttpMethod::Post, url, "a=1", "unlimited");  // only the connect is limited: it never ends
  HttpService::instance().setTotalTimeout(0.3);
  const auto began = std::chrono::steady_clock::now();
  send(HttpMethod::Post, url, "a=1", "limited");
  ASSERT_TRUE(probe->waitForEnded(1, 10));
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  ASSERT_TRUE(completions(1));
  EXPECT_EQ(caller->seen[0].tag, "limited");
  EXPECT_FALSE(caller->seen[0].ok);
  EXPECT_EQ(caller->seen[0].error, "timed out waiting for the reply");
  EXPECT_GE(took, 0.25);
  EXPECT_LT(took, 3.0);
  EXPECT_EQ(probe->ended(), 1u) << "the unlimited one still waits";
}

TEST_F(CurlTransportTest, HttpsVerifiesTheServerCertificate) {
  Server server(
      [](const Server::Request& r) {
        return Server::Reply{200, "secure " + r.path};
      },
      Server::Security::Tls);
  ASSERT_TRUE(server.listening());
  ASSERT_EQ(server.url("/a").rfind("https://", 0), 0u);

  // A self-signed certificate is not trusted by the system's store.
  send(HttpMethod::Get, server.url("/untrusted"), "", "system store");
  ASSERT_TRUE(completions(1));
  EXPECT_FALSE(caller->seen[0].ok);
  EXPECT_NE(caller->seen[0].error.find("certificate"), std::string::npos) << caller->seen[0].error;

  // Trusted once it is the certificate authority; the host name is checked.
  curl->setCaCertificates(server.caCertificatePem());
  send(HttpMethod::Post, server.url("/UpdatePassword.aspx"), "a=1", "trusted");
  ASSERT_TRUE(completions(2));
  EXPECT_TRUE(caller->seen[1].ok) << caller->seen[1].error;
  EXPECT_EQ(caller->seen[1].body, "secure /UpdatePassword.aspx");
}

TEST_F(CurlTransportTest, DestroyingCancelsAndResetDropsLateCompletions) {
  SilentListener silent;
  const std::string hanging = "http://127.0.0.1:" + std::to_string(silent.port) + "/x";
  send(HttpMethod::Get, hanging, "", "first");
  send(HttpMethod::Get, hanging, "", "second");
  EXPECT_EQ(curl->activeTransfers(), 2u);

  // The service forgets its requests: whatever the transport reports later
  // reaches no caller.
  HttpService::resetForTests();
  HttpService::instance().setTransport(probe.get());
  curl.reset();  // cancels both and joins the worker before returning
  EXPECT_EQ(probe->ended(), 2u);
  frames.step(3);
  EXPECT_TRUE(caller->seen.empty());

  // A new transport works as before.
  curl = std::make_unique<CurlTransport>();
  HttpTransportProbe again(*curl);
  HttpService::instance().setTransport(&again);
  Server server([](const Server::Request&) { return Server::Reply{200, "fine"}; });
  send(HttpMethod::Get, server.url("/y"), "", "after");
  ASSERT_TRUE(frames.advanceUntil(
      [&] {
        again.waitForEnded(1, 5);
        return !caller->seen.empty();
      },
      2));
  EXPECT_EQ(caller->seen[0].body, "fine");
  curl.reset();
}

}  // namespace
}  // namespace trestle
