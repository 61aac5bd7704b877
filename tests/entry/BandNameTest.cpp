// The bind-account popup: its field checks in order, the form it posts
// (every value encoded, no IMei without a device IMEI, https only), the
// wait overlay, failures, the result codes, the connection after a binding
// in enter-game mode, and that no password reaches the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountWorld.h"
#include "core/LocalUserInfo.h"
#include "core/SettingsKeys.h"
#include "entry/BandName.h"
#include "entry/LoginUiLayer.h"
#include "support/NestedXml.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/services/InputMethod.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/ImeDriver.h"
#include "trestle/testing/TouchInjector.h"

namespace account_test {
namespace {

using trestle::Point;

// Field order is mail, mail again, password, password again. Both pairs match and secret1 has
// seven bytes, one over the minimum of six, so this set passes the checks, and several tests about
// replies start from it.
const std::vector<std::string> kGood = {"hero@mail.com", "hero@mail.com", "secret1", "secret1"};

class BandNameTest : public AccountWorld {
 protected:
  BandName* openBind() { return open<BandName>(); }
};

// --- the checks -----------------------------------------------------------------------

struct CheckCase {
  const char* name;
  std::vector<std::string> fields;
  int tip;  // -1: all pass
  const char* message;
};

class BindCheck : public BandNameTest, public ::testing::WithParamInterface<CheckCase> {};

// Fills the four fields, presses the button once and compares the four tips as a whole. A check
// that ran on after a failure would leave a second tip, and the comparison would catch it.
TEST_P(BindCheck, StopsAtTheFirstFailingTest) {
  const CheckCase& c = GetParam();
  http().on("POST", BandName::kPage).hold();
  BandName* popup = openBind();
  fill(popup, c.fields);
  press(popup);
  std::vector<std::string> expected(4, "");
  if (c.tip >= 0) expected[static_cast<size_t>(c.tip)] = c.message;
  EXPECT_EQ(tips(popup), expected);
  EXPECT_EQ(requestsTo(BandName::kPage).size(), c.tip < 0 ? 1u : 0u);
}

// Each failing row leaves the earlier checks satisfied, so its tip names the check under test. In
// short_repeat the text secre is both shorter than six bytes and different from secret1, and the
// expected message is the one about length: length is checked before equality. Likewise not_a_mail
// repeats the same bad text, so a mismatch cannot be the cause.
INSTANTIATE_TEST_SUITE_P(
    Bind, BindCheck,
    ::testing::Values(
        CheckCase{"no_mail", {"", "", "secret1", "secret1"}, 0, "请输入您的帐号!"},
        CheckCase{"not_a_mail",
                  {"hero.mail.com", "hero.mail.com", "secret1", "secret1"},
                  0,
                  "帐号应为有效邮箱地址！"},
        CheckCase{
            "mails_differ", {"hero@mail.com", "hero@mail.cn", "secret1", "secret1"}, 1, "两次邮箱输入不一致"},
        CheckCase{"no_password", {"hero@mail.com", "hero@mail.com", "", "secret1"}, 2, "请输入密码!"},
        CheckCase{"five_byte_password",
                  {"hero@mail.com", "hero@mail.com", "abcde", "abcde"},
                  2,
                  "密码长度小于6位!"},
        CheckCase{"no_repeat", {"hero@mail.com", "hero@mail.com", "secret1", ""}, 3, "请输入密码!"},
        CheckCase{
            "short_repeat", {"hero@mail.com", "hero@mail.com", "secret1", "secre"}, 3, "密码长度小于6位!"},
        CheckCase{"passwords_differ",
                  {"hero@mail.com", "hero@mail.com", "secret1", "secret2"},
                  3,
                  "两次密码输入不一致"},
        CheckCase{"all_pass", kGood, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the form --------------------------------------------------------------------------

TEST_F(BandNameTest, EveryValueIsEncodedSoAPasswordWithAmpersandAndEqualsArrivesIntact) {
  http().on("POST", BandName::kPage).hold();
  BandName* popup = openBind();
  fill(popup, {"hero@mail.com", "hero@mail.com", "pa&ss=w+d", "pa&ss=w+d"});
  press(popup);
  const auto sent = requestsTo(BandName::kPage);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].url, std::string(kAccountHost) + BandName::kPage);
  // An & left as it is would end the Password value after pa, and a form decoder would read a bare
  // + as a space. So & goes as %26, = as %3D and + as %2B, while the separators between the pairs
  // stay plain.
  EXPECT_EQ(sent[0].body, "EMail=hero%40mail.com&Password=pa%26ss%3Dw%2Bd&IMei=861234567890123");
  EXPECT_DOUBLE_EQ(sent[0].connectTimeoutSeconds, 30);
}

TEST_F(BandNameTest, WithoutADeviceImeiTheFormHasNoIMei) {
  java().setDeviceImei(std::nullopt);
  http().on("POST", BandName::kPage).hold();
  BandName* popup = openBind();
  fill(popup, kGood);
  press(popup);
  const auto sent = requestsTo(BandName::kPage);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, "EMail=hero%40mail.com&Password=secret1");
}

TEST_F(BandNameTest, AnHttpAddressRefusesThePasswordFormWithTheFailure) {
  // Takes the place of the https base given in SetUp. The refusal happens inside the press: no
  // frame is stepped here, yet the tip is already there and no overlay remains.
  WebServiceConfig::shared().setBase(AccountPopup::kAccountService, "http://acc.test");
  BandName* popup = openBind();
  fill(popup, kGood);
  press(popup);
  EXPECT_TRUE(http().requests().empty());
  EXPECT_EQ(tips(popup), (std::vector<std::string>{"网络出错,请检查网络", "", "", ""}));
  EXPECT_EQ(scene->getChildByTag(AccountPopup::kWaitOverlayTag), nullptr);
  EXPECT_EQ(popup->parent(), scene) << "the popup stays open with its fields";
  EXPECT_EQ(popup->field(2)->string(), "secret1");
}

TEST_F(BandNameTest, TheWaitOverlayShowsUntilTheReplyAndAFailureIsToldUnderTheFirstField) {
  // The failure is scripted but held, which leaves time to look at the overlay before releaseAll
  // lets it through.
  http().on("POST", BandName::kPage).fail("connection refused").hold();
  BandName* popup = openBind();
  fill(popup, kGood);
  press(popup);
  ASSERT_NE(scene->getChildByTag(AccountPopup::kWaitOverlayTag), nullptr);
  press(popup);  // a second press while waiting: still one overlay
  // Counted by hand because getChildByTag hands back a single node and could not show a duplicate.
  int overlays = 0;
  for (trestle::Ref* r : scene->children())
    if (static_cast<trestle::Node*>(r)->tag() == AccountPopup::kWaitOverlayTag) ++overlays;
  EXPECT_EQ(overlays, 1);
  http().releaseAll();
  frames.step(2);
  EXPECT_EQ(scene->getChildByTag(AccountPopup::kWaitOverlayTag), nullptr);
  EXPECT_EQ(tips(popup), (std::vector<std::string>{"网络出错,请检查网络", "", "", ""}));
  EXPECT_EQ(popup->field(0)->string(), "hero@mail.com");
}

TEST_F(BandNameTest, NoPasswordReachesTheLog) {
  // Holds characters that form encoding changes, behind a start of letters and digits that it
  // leaves alone. Searching for Zq9 therefore finds the password in raw and in encoded form.
  const std::string password = "Zq9#unique&=pw";
  // Code 11 is a refusal that keeps the popup open with its fields, so the same popup can be
  // pressed again below.
  http().on("POST", BandName::kPage).reply(200, reply(11));
  BandName* popup = openBind();
  fill(popup, {"hero@mail.com", "hero@mail.com", password, password});
  press(popup);
  frames.step(2);
  WebServiceConfig::shared().setBase(AccountPopup::kAccountService, "http://acc.test");
  press(popup);
  // With an empty log the loop would check nothing and still pass.
  ASSERT_FALSE(logs().lines().empty());
  for (const std::string& line : logs().lines()) {
    EXPECT_EQ(line.find("Zq9"), std::string::npos) << line;
    EXPECT_EQ(line.find("Zq9%23unique"), std::string::npos) << line;
  }
}

// --- results --------------------------------------------------------------------------------

struct ResultCase {
  const char* name;
  std::string body;
  const char* toast;  // null: none
  bool closes;
  // Whether the mail address and the reply's IMEI go into the store and the local user's flag is
  // raised; the three are expected together or not at all.
  bool stores;
};

class BindResult : public BandNameTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(BindResult, ActsOnTheResultCode) {
  const ResultCase& c = GetParam();
  http().on("POST", BandName::kPage).reply(200, c.body);
  user().localUserInfo->setFlag(false);
  // open gives up its own reference once the scene holds the popup. This extra one keeps the
  // object alive when a successful binding takes it off the scene, so that parent can still be
  // read.
  trestle::RefPtr<BandName> popup(openBind());
  fill(popup.get(), kGood);
  press(popup.get());
  frames.step(2);
  if (c.toast) {
    EXPECT_EQ(toasts(), (std::vector<std::pair<std::string, int>>{{c.toast, BandName::kToastZ}}));
  } else {
    EXPECT_TRUE(toasts().empty());
  }
  EXPECT_EQ(popup->parent() == nullptr, c.closes);
  EXPECT_EQ(store().getString(settings::kUserName), c.stores ? "hero@mail.com" : "");
  // The stored value is the one from the reply, IMEI-77, not the device's own kDeviceImei that
  // went out with the form.
  EXPECT_EQ(store().getString(settings::kImei), c.stores ? "IMEI-77" : "");
  EXPECT_EQ(user().localUserInfo->getFlag(), c.stores);
  EXPECT_FALSE(AnalyPackange::hasInstance()) << "from the system menu a binding only closes";
}

INSTANTIATE_TEST_SUITE_P(
    Bind, BindResult,
    ::testing::Values(ResultCase{"bound", reply(1, "IMEI-77"), "绑定成功", true, true},
                      ResultCase{"mail_taken", reply(11), "该邮箱已经绑定账号", false, false},
                      ResultCase{"imei_taken", reply(12), "该IMei已经绑定", false, false},
                      ResultCase{"bad_parameters", reply(13), "参数异常", false, false},
                      ResultCase{"unknown_code", reply(2), nullptr, false, false},
                      ResultCase{"no_root", "not xml at all", nullptr, false, false},
                      ResultCase{"no_result_element", "<r/>", nullptr, false, false},
                      // Beyond the parser's stack: refused whole, the code included.
                      ResultCase{"bound_then_nested_100000_deep",
                                 "<r><result code=\"1\"/>" + nestedXml(100000) + "</r>", nullptr, false,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BandNameTest, ABindingInEnterGameModeClosesAndStartsTheLogInRoad) {
  http().on("POST", BandName::kPage).reply(200, reply(1, "IMEI-77"));
  // With bConnectStarted not yet set, the popup is expected to connect to these values as they
  // stand, as the log line at the end confirms.
  std::strcpy(user().host, "127.0.0.1");
  user().port = 9001;
  trestle::RefPtr<BandName> popup(openBind());
  popup->setEnterGame(true);
  fill(popup.get(), kGood);
  press(popup.get());
  frames.step(2);
  EXPECT_EQ(popup->parent(), nullptr);
  EXPECT_EQ(toasts(), (std::vector<std::pair<std::string, int>>{{"绑定成功", BandName::kToastZ}}));
  ASSERT_TRUE(AnalyPackange::hasInstance());
  AnalyPackange* pump = AnalyPackange::getInstance();
  EXPECT_TRUE(user().bConnectStarted);
  EXPECT_EQ(pump->connectState, AnalyPackange::kLoginServer);
  EXPECT_TRUE(trestle::Director::instance().scheduler().isScheduled(
      pump, trestle::timer(&AnalyPackange::getPackangeAnalysis)));
  EXPECT_TRUE(logs().contains("BandName: connecting to 127.0.0.1:9001"));
}

TEST_F(BandNameTest, ALaterConnectionGoesToTheStoredZone) {
  http().on("POST", BandName::kPage).reply(200, reply(1, "IMEI-77"));
  // The port is stored as text and has to arrive in user().port as the number 7001.
  store().seed({{settings::kIPAddress, "10.1.2.3"}, {settings::kPort, "7001"}});
  // Marks a connection as already started once, which is what sends the popup to the stored
  // address rather than to the host already in the player state.
  user().bConnectStarted = 1;
  AnalyPackange::getInstance();
  BandName* popup = openBind();
  popup->setEnterGame(true);
  fill(popup, kGood);
  press(popup);
  frames.step(2);
  EXPECT_STREQ(user().host, "10.1.2.3");
  EXPECT_EQ(user().port, 7001);
  EXPECT_EQ(AnalyPackange::getInstance()->connectState, AnalyPackange::kLoginServer);
  EXPECT_EQ(trestle::Director::instance().scheduler().timerCount(AnalyPackange::getInstance()), 0u)
      << "the pump runs already where it was started";
}

TEST_F(BandNameTest, TheLogInScreenOpensItInEnterGameModeForADeviceWithoutImeiOrAccount) {
  java().setDeviceImei(std::nullopt);
  http().on("POST", "*").hold();
  LoginUiLayer* login = LoginUiLayer::create();
  scene->addChild(login, 0, LoginUiLayer::kTag);
  login->menuCallBack(nullptr, menuTagArg(LoginUiLayer::kEnterTag));
  // The search starts at the log-in screen, because here the popup is its child and not a direct
  // child of the scene.
  auto* popup = trestle::NodeQuery::find<BandName>(login);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parent(), login);
  EXPECT_TRUE(popup->isEnterGame());
  EXPECT_FALSE(AnalyPackange::hasInstance()) << "nothing connects before the binding";
  LoginUiLayer::resetProcessFlags();
}

// --- fields, keyboard and touches -------------------------------------------------------

TEST_F(BandNameTest, AFieldHoldingMoreThanTwentyBytesTakesNoMoreTyping) {
  BandName* popup = openBind();
  trestle::ImeDriver ime;
  popup->openText(0);
  ASSERT_TRUE(ime.isOpen());
  popup->field(0)->setString(std::string(20, 'a'));
  // The limit looks at the length before the insertion: 20 is not more than 20, so b goes in and
  // makes 21, and c is then turned away.
  EXPECT_EQ(ime.type("b"), 1u) << "twenty bytes take one more";
  EXPECT_EQ(ime.type("c"), 0u) << "twenty-one take none";
  EXPECT_EQ(popup->field(0)->string(), std::string(20, 'a') + "b");
}

TEST_F(BandNameTest, TheKeyboardRaisesTheBackgroundAndTheCursorFollowsTheText) {
  BandName* popup = openBind();
  trestle::ImeDriver ime;
  const Point centre = popup->background()->position();
  EXPECT_EQ(centre, Point(360, 640));
  popup->openText(2);  // a password field
  trestle::Node* cursor = popup->field(2)->getChildByTag(AccountPopup::kCursorTag);
  ASSERT_NE(cursor, nullptr);
  EXPECT_TRUE(cursor->isVisible());
  EXPECT_EQ(popup->background()->position(), Point(360, 1280 - 450));
  ime.type("abc");
  // Three bytes at ten points each put the cursor at 30, whatever the letters' widths.
  EXPECT_FLOAT_EQ(cursor->position().x, 30) << "ten points a byte in a password field";
  popup->openText(0);
  EXPECT_FALSE(cursor->isVisible());
  ime.type("ab");
  EXPECT_FLOAT_EQ(popup->field(0)->getChildByTag(AccountPopup::kCursorTag)->position().x, 30)
      << "measured as 30-point text";
  // Index -1 names no field: it closes the keyboard and puts the background back at its first
  // position.
  popup->openText(-1);
  EXPECT_FALSE(ime.isOpen());
  EXPECT_EQ(popup->background()->position(), centre);
}

TEST_F(BandNameTest, TouchesPickAFieldPassTheTopBandAndTheCloseButtonCloses) {
  trestle::RefPtr<BandName> popup(openBind());
  trestle::TouchInjector touch(&frames);
  trestle::ImeDriver ime;
  touch.tapNode(popup->fieldFrame(1));
  EXPECT_EQ(popup->activeField(), 1);
  EXPECT_EQ(ime.attached(), popup->field(1));

  // 1210 lies 70 points under the top edge, inside the band of 80. touchBegan is called directly
  // here to read its answer, false meaning that the touch is not claimed.
  trestle::TouchInjector::Press top = touch.press(Point(360, 1280 - 70));
  EXPECT_FALSE(popup->touchBegan(top.touch())) << "the top 80 points pass through";
  top.release();
  EXPECT_EQ(ime.attached(), popup->field(1));

  touch.tap(Point(700, 300));  // elsewhere: no field has the keyboard
  EXPECT_FALSE(ime.isOpen());
  EXPECT_EQ(popup->background()->position(), Point(360, 640));
  touch.tapNode(popup->closeButton());
  EXPECT_EQ(popup->parent(), scene) << "closes after its bounce";
  // The popup leaves only when the button's bounce has run, so time must pass before the parent is
  // checked.
  frames.advance(0.3);
  EXPECT_EQ(popup->parent(), nullptr);
}

}  // namespace
}  // namespace account_test
