#include "trestle/services/HttpService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trestle/testing/DeathWatch.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

struct Caller : Ref {
  struct Seen {
    bool ok;
    int status;
    std::string error;
    std::string body;
    std::string tag;
    void* userData;
  };
  std::vector<Seen> seen;
  void done(HttpService*, HttpResponse* r) {
    seen.push_back({r->succeeded(), r->statusCode(), r->errorText(), std::string(r->body().begin(), r->body().end()),
                    r->request()->tag(), r->request()->userData()});
  }
};

class HttpServiceTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    caller = new Caller;
  }
  void TearDown() override {
    caller->release();
    HeadlessTest::TearDown();
  }
  void send(const char* method, const std::string& url, const std::string& body = "", const char* tag = "t",
            void* data = nullptr) {
    HttpRequest* r = HttpRequest::create();
    r->setUrl(url);
    r->setMethod(std::string(method) == "POST" ? HttpMethod::Post : HttpMethod::Get);
    r->setBody(body.data(), body.size());
    r->setTag(tag);
    r->setUserData(data);
    r->setCompletion(caller, httpDone(&Caller::done));
    HttpService::instance().send(r);
  }
  Caller* caller = nullptr;
};

TEST_F(HttpServiceTest, OutcomesTable) {
  http().on("POST", "/sidInfo.aspx").reply(200, std::string("ok\0tail", 7));
  http().on("GET", "/GetPartnerServerList.aspx").fail("connect timed out");
  http().on("POST", "/GenOrder.aspx").reply(404, "not here");
  http().on("POST", "/BindEMail.aspx").reply(500, "");
  struct Case {
    const char* method;
    const char* url;
    bool ok;
    int status;
    const char* error;
    std::string body;
  } cases[] = {
      {"POST", "http://h:81/sidInfo.aspx", true, 200, "", std::string("ok\0tail", 7)},
      {"GET", "http://h/GetPartnerServerList.aspx?x=1", false, 0, "connect timed out", ""},
      {"POST", "https://h/GenOrder.aspx", false, 404, "HTTP status 404", "not here"},
      {"POST", "http://h/BindEMail.aspx", false, 500, "HTTP status 500", ""},
      {"GET", "http://h/sidInfo.aspx", false, 0, "no scripted reply for GET /sidInfo.aspx", ""},
  };
  for (const Case& c : cases) send(c.method, c.url);
  frames.step();
  ASSERT_EQ(caller->seen.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].url);
    EXPECT_EQ(caller->seen[i].ok, cases[i].ok);
    EXPECT_EQ(caller->seen[i].status, cases[i].status);
    EXPECT_EQ(caller->seen[i].error, cases[i].error);
    EXPECT_EQ(caller->seen[i].body, cases[i].body);
  }
}

TEST_F(HttpServiceTest, CompletionOnTheNextFrameWithTagAndUserData) {
  http().on("POST", "/sidInfo.aspx").reply(200, "sid=1");
  int marker = 0;
  send("POST", "http://h/sidInfo.aspx", "IMei=86&sid=ab", "GAMESERVER", &marker);
  EXPECT_TRUE(caller->seen.empty());  // never inside send()
  frames.step();
  ASSERT_EQ(caller->seen.size(), 1u);
  EXPECT_EQ(caller->seen[0].tag, "GAMESERVER");
  EXPECT_EQ(caller->seen[0].userData, &marker);
  EXPECT_EQ(HttpService::instance().inFlight(), 0u);

  ASSERT_EQ(http().requests().size(), 1u);
  const ScriptedHttp::Request& r = http().requests()[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.url, "http://h/sidInfo.aspx");
  EXPECT_EQ(r.body, "IMei=86&sid=ab");
  EXPECT_EQ(r.headers, (std::vector<std::string>{"Content-Type: application/x-www-form-urlencoded"}));
  EXPECT_EQ(r.connectTimeoutSeconds, 30);
}

TEST_F(HttpServiceTest, EmptyBodyIsNotSentAndTimeoutIsConfigurable) {
  http().on("GET", "*").reply(200, "");
  HttpService::instance().setConnectTimeout(5);
  HttpRequest* r = HttpRequest::create();
  r->setBody("x", 0);
  EXPECT_TRUE(r->body().empty());
  send("GET", "http://h/a", "");
  EXPECT_TRUE(http().requests()[0].body.empty());
  EXPECT_TRUE(http().requests()[0].headers.empty());
  EXPECT_EQ(http().requests()[0].connectTimeoutSeconds, 5);
  frames.step();
}

TEST_F(HttpServiceTest, HeldAnswersWaitAndTheRequestKeepsItsCallerAlive) {
  http().on("POST", "/UpdatePassword.aspx").reply(200, "done").hold();
  Caller* shortLived = new Caller;
  DeathWatch watch(shortLived);
  HttpRequest* r = HttpRequest::create();
  r->setUrl("https://h/UpdatePassword.aspx");
  r->setMethod(HttpMethod::Post);
  r->setCompletion(shortLived, httpDone(&Caller::done));
  HttpService::instance().send(r);
  shortLived->release();  // the screen went away; the request still holds it

  frames.step(10);
  EXPECT_FALSE(watch.destroyed());
  EXPECT_EQ(http().heldCount(), 1u);
  EXPECT_EQ(HttpService::instance().inFlight(), 1u);

  ASSERT_TRUE(http().releaseNext());
  EXPECT_FALSE(watch.destroyed());
  frames.step();
  EXPECT_TRUE(watch.destroyed());  // completion ran, then the request let go
  EXPECT_EQ(HttpService::instance().inFlight(), 0u);
}

TEST_F(HttpServiceTest, ResetDropsQueuedCompletions) {
  http().on("GET", "*").reply(200, "late");
  send("GET", "http://h/x");
  HttpService::resetForTests();
  frames.step();
  EXPECT_TRUE(caller->seen.empty());
}

TEST_F(HttpServiceTest, LaterRulesOverrideEarlierOnes) {
  http().on("POST", "Giftbag.aspx").reply(200, "first");
  http().on("POST", "/Giftbag.aspx").fail("connection refused");
  send("POST", "http://h/Giftbag.aspx");
  frames.step();
  ASSERT_EQ(caller->seen.size(), 1u);
  EXPECT_EQ(caller->seen[0].error, "connection refused");
  EXPECT_EQ(ScriptedHttp::pathOf("http://host:80"), "/");
  EXPECT_EQ(ScriptedHttp::pathOf("http://host/a/b?c=/d"), "/a/b");
}

}  // namespace
}  // namespace trestle
