// The gift-code popup: the form on the wire (through the real HTTP
// transport against a loopback server), one wait box however often it is
// confirmed, what each answer does, the failure toast, and no answer
// reaching a popup that was cancelled.
#include "social/GiftLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialWorld.h"
#include "control/MenuDeleGate.h"
#include "control/SocialPopupSeams.h"
#include "core/LoginConfig.h"
#include "net/web/WebRequest.h"
#include "net/web/WebServiceConfig.h"
#include "social/GiftRules.h"
#include "trestle/services/CurlTransport.h"
#include "trestle/services/HttpService.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/HttpTransportProbe.h"
#include "trestle/testing/LoopbackHttpServer.h"

namespace socialtest {
namespace {

using trestle::LoopbackHttpServer;

// Pins the field order as well as the escaping: & becomes %26, = becomes %3D and a space becomes
// %20, not a plus sign.
TEST(GiftRules, FormValuesAreEncodedInOrder) {
  EXPECT_EQ(gift::formBody(42, "10.0.0.1", 9001, "a&b=c", "77"),
            "UserID=42&ServerIP=10.0.0.1&Port=9001&Code=a%26b%3Dc&PartnerID=77");
  EXPECT_EQ(gift::formBody(1, "1.2.3.4&Port=1", 2, "x", "p d"),
            "UserID=1&ServerIP=1.2.3.4%26Port%3D1&Port=2&Code=x&PartnerID=p%20d")
      << "a setting cannot add a field";
}

// "11" next to "1" shows that the first character alone doesn't decide, and "1|ok" that text after
// a bar leaves the code 1 intact. A null reply counts as unknown, just as an empty one does.
TEST(GiftRules, Answers) {
  struct Case {
    const char* reply;
    gift::Outcome outcome;
    const char* refusal;
  };
  const Case cases[] = {
      {"1", gift::Outcome::Delivered, nullptr},
      {"1|ok", gift::Outcome::Delivered, nullptr},
      {"11", gift::Outcome::Refused, "输入的兑换码已被使用！"},
      {"12", gift::Outcome::Refused, "您已领取过礼包！无法再次领取!"},
      {"13", gift::Outcome::Refused, "输入的兑换码不存在！"},
      {"0", gift::Outcome::Unknown, nullptr},
      {"", gift::Outcome::Unknown, nullptr},
      {"<html>", gift::Outcome::Unknown, nullptr},
      {nullptr, gift::Outcome::Unknown, nullptr},
  };
  for (const Case& c : cases) {
    const gift::Answer a = gift::answerOf(c.reply);
    EXPECT_EQ(a.outcome, c.outcome) << (c.reply ? c.reply : "null");
    // EXPECT_STREQ accepts two nulls as equal but not null against text, so this also proves that
    // delivered and unknown answers carry no refusal.
    EXPECT_STREQ(a.refusal, c.refusal) << (c.reply ? c.reply : "null");
  }
}

// Fixes the user id, server address, port and partner id, so that the form a popup posts can be
// compared byte for byte.
class GiftLayerTest : public SocialWorld {
 protected:
  void SetUp() override {
    SocialWorld::SetUp();
    g->userData->nUserID = 4242;
    store().setString("IPAddress", "10.0.0.1");
    store().setInt("Port", 9001);
    LoginConfig::shared().partnerId = "77";
  }
  // The partner id and the web address live in shared objects that outlast the fixture; left
  // alone, they would leak into the next test.
  void TearDown() override {
    LoginConfig::shared().partnerId.clear();
    WebServiceConfig::resetShared();
    SocialWorld::TearDown();
  }
  GiftLayer* open() {
    auto* popup = static_cast<GiftLayer*>(newGiftLayer());
    scene->addChild(popup, 1);
    return popup;
  }
  // The scripted path is the base's own /api followed by the page name, so the two strings have to
  // change together.
  void serveScripted(const std::string& reply) {
    WebServiceConfig::shared().setBase(WebServiceConfig::kWebService, "https://ws.test/api");
    http().on("POST", "/api/Giftbag.aspx").reply(200, reply);
  }
  // Calls the menu handler directly with a tag, without a touch, so these tests don't depend on
  // where the buttons lie.
  static void press(GiftLayer* popup, int tag) { popup->menuCallBack(nullptr, menuTagArg(tag)); }
  // Compares addresses and never reads through the argument, so it can be asked about a popup that
  // has already left the scene.
  bool onScene(const trestle::Node* popup) const {
    for (trestle::Ref* r : scene->children())
      if (r == popup) return true;
    return false;
  }
  int waitBoxes() const {
    int n = 0;
    // Each comparison adds 1 or 0, so a second wait box would show up as 2 rather than be hidden
    // by a lookup that stops at the first.
    for (trestle::Ref* r : scene->children()) n += static_cast<trestle::Node*>(r)->tag() == GiftLayer::kWaitTag;
    return n;
  }
};

// Runs over a real connection, unlike the tests below with scripted answers. The server replies
// 13, so the title checked at the end proves that the answer came back as well as the form going
// out.
TEST_F(GiftLayerTest, TheFormReachesTheGiftPageExactly) {
  trestle::CurlTransport curl;
  trestle::HttpTransportProbe probe(curl);
  trestle::HttpService::instance().setTransport(&probe);
  LoopbackHttpServer server([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{200, "13"}; });
  ASSERT_TRUE(server.listening());
  WebServiceConfig::shared().setBase(WebServiceConfig::kWebService, server.url("/svc"));

  GiftLayer* gift = open();
  gift->field()->setString("a&b=c");
  press(gift, GiftLayer::kConfirmTag);
  // The transfer ends outside the frame loop's control, so frames run until the probe reports one
  // ended request, up to the limit given. A further frame follows before the title is read.
  frames.advanceUntil([&] { return probe.waitForEnded(1, 5); }, 2);
  frames.step();
  // The probe and the transport are locals; the service must let go of them before they are
  // destroyed at the end of the test.
  trestle::HttpService::instance().setTransport(nullptr);

  ASSERT_EQ(server.requestCount(), 1u);
  const LoopbackHttpServer::Request got = server.requests()[0];
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.path, "/svc/Giftbag.aspx");
  EXPECT_EQ(got.body, "UserID=4242&ServerIP=10.0.0.1&Port=9001&Code=a%26b%3Dc&PartnerID=77");
  EXPECT_TRUE(logs().contains("GIFTTAG"));
  EXPECT_EQ(gift->title()->string(), "输入的兑换码不存在！");
}

TEST_F(GiftLayerTest, ADoubleConfirmShowsOneWaitBox) {
  serveScripted("1");
  // Held, so that both presses fall while the first request is still unanswered. An immediate
  // reply could remove the box before the second press and the count of 1 would prove nothing.
  http().on("POST", "/api/Giftbag.aspx").reply(200, "1").hold();
  GiftLayer* gift = open();
  gift->field()->setString("CODE");
  press(gift, GiftLayer::kConfirmTag);
  press(gift, GiftLayer::kConfirmTag);
  EXPECT_EQ(waitBoxes(), 1);
  http().releaseAll();
  frames.step();
  EXPECT_EQ(waitBoxes(), 0);
}

TEST_F(GiftLayerTest, DeliveredShowsTheToastAsksForMailAndCloses) {
  serveScripted("1");
  GiftLayer* gift = open();
  // A delivered gift takes the popup off the scene; this reference keeps the object alive until
  // the test ends.
  trestle::RefPtr<GiftLayer> keep(gift);
  gift->field()->setString("CODE");
  // Empties the record of sent payloads, so the single message found later must come from the
  // confirmation.
  sent();
  press(gift, GiftLayer::kConfirmTag);
  frames.step();
  EXPECT_FALSE(onScene(gift));
  EXPECT_EQ(waitBoxes(), 0);
  const std::vector<Bytes> out = sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], testsupport::PayloadWriter(60000).u8(1).u8(4).bytes());
  bool toasted = false;
  // One toast with both the right text and the right z-order is enough; others on the scene don't
  // spoil the result.
  for (ToastLayer* t : trestle::NodeQuery::findAll<ToastLayer>(scene))
    toasted |= trestle::NodeQuery::findText(t, GiftLayer::kDelivered) != nullptr && t->zOrder() == GiftLayer::kToastZ;
  EXPECT_TRUE(toasted);
}

TEST_F(GiftLayerTest, ARefusalTurnsTheTitleRedAndThePopupStays) {
  serveScripted("13");
  GiftLayer* gift = open();
  EXPECT_EQ(gift->title()->string(), GiftLayer::kTitle);
  // The field is still empty here, and the request count of 2 further down shows that this press
  // was posted too: the popup leaves judging the code to the server.
  press(gift, GiftLayer::kConfirmTag);
  frames.step();
  EXPECT_TRUE(onScene(gift));
  EXPECT_EQ(gift->title()->string(), "输入的兑换码不存在！");
  EXPECT_EQ(gift->title()->color(), trestle::Color3(255, 0, 0));
  EXPECT_TRUE(sent().empty());
  // Corrected and confirmed again: the new code goes.
  gift->field()->setString("NEW");
  press(gift, GiftLayer::kConfirmTag);
  frames.step();
  const auto requests = http().requests();
  ASSERT_EQ(requests.size(), 2u);
  // The trailing & belongs to the check: PartnerID follows the code, so a match means the whole
  // value is NEW and nothing of an earlier text remains.
  EXPECT_NE(requests[1].body.find("Code=NEW&"), std::string::npos);
}

TEST_F(GiftLayerTest, AFailureToastsAndThePopupStays) {
  WebServiceConfig::shared().setBase(WebServiceConfig::kWebService, "https://ws.test/api");
  // Set up by hand because serveScripted answers with status 200. Here the status makes the
  // failure, not the body.
  http().on("POST", "/api/Giftbag.aspx").reply(500, "down");
  GiftLayer* gift = open();
  press(gift, GiftLayer::kConfirmTag);
  frames.step();
  EXPECT_TRUE(onScene(gift));
  EXPECT_EQ(waitBoxes(), 0);
  const std::vector<std::string> texts = toastTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), GiftLayer::kNetworkFailure), texts.end());
}

// The held answer is 1, which on an open popup asks for the mail list. Releasing it only after the
// cancel makes an empty send record meaningful.
TEST_F(GiftLayerTest, AnAnswerAfterCancelReachesNothing) {
  serveScripted("1");
  http().on("POST", "/api/Giftbag.aspx").reply(200, "1").hold();
  GiftLayer* gift = open();
  press(gift, GiftLayer::kConfirmTag);
  sent();
  press(gift, GiftLayer::kCancelTag);
  EXPECT_FALSE(onScene(gift));
  http().releaseAll();
  frames.step();
  EXPECT_TRUE(sent().empty()) << "no mail list asked for";
  EXPECT_FALSE(logs().contains("lpszData"));
}

TEST_F(GiftLayerTest, TouchesAndTheCursor) {
  GiftLayer* gift = open();
  trestle::Node* cursor = gift->field()->getChildByTag(GiftLayer::kCursorTag);
  ASSERT_NE(cursor, nullptr);
  EXPECT_TRUE(gift->field()->isAttached()) << "the keyboard opens at once";
  EXPECT_TRUE(cursor->isVisible());
  const trestle::Size win = trestle::Director::instance().winSize();
  // A point near the bottom edge, outside the popup's frame, closes the keyboard and hides the
  // cursor with it.
  touch.tap(trestle::Point(win.width / 2, 50));
  EXPECT_FALSE(gift->field()->isAttached());
  EXPECT_FALSE(cursor->isVisible());
  // The rectangle's origin is its lower left corner; 5 points in from there lies just inside the
  // frame, which reopens the keyboard.
  touch.tap(trestle::NodeQuery::worldRect(gift->frame()).origin + trestle::Point(5, 5));
  EXPECT_TRUE(gift->field()->isAttached());
  EXPECT_TRUE(gift->field()->insertText("ab", 2));
  EXPECT_EQ(cursor->position(), trestle::Point(30, 15));  // "ab" at 30 points: 2 x 15
}

}  // namespace
}  // namespace socialtest
