// The change-password popup: its field checks in order (the remembered
// account, the same old and new password), the encoded form on https only,
// and the result codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountWorld.h"
#include "core/LocalUserInfo.h"
#include "entry/ModifyPW.h"
#include "support/NestedXml.h"
#include "trestle/base/RefPtr.h"
#include "trestle/testing/TouchInjector.h"

namespace account_test {
namespace {

const char* const kAccount = "hero@mail.com";
// In field order: account, old password, new password, repeated password.
const std::vector<std::string> kGood = {kAccount, "oldpass", "newpass", "newpass"};

class ModifyPWTest : public AccountWorld {
 protected:
  void SetUp() override {
    AccountWorld::SetUp();
    // The popup compares the typed account with this remembered one, so kGood passes only because
    // it is set.
    user().localUserInfo->setUserName(kAccount);
  }
};

struct CheckCase {
  const char* name;
  std::vector<std::string> fields;
  // Index of the field whose tip shows the message, in the order of `fields`.
  int tip;  // -1: all pass
  const char* message;
};

class ModifyCheck : public ModifyPWTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ModifyCheck, StopsAtTheFirstFailingTest) {
  const CheckCase& c = GetParam();
  // The request is left unanswered, so no reply can change the popup before the tips are read.
  http().on("POST", ModifyPW::kPage).hold();
  ModifyPW* popup = open<ModifyPW>();
  // A tip left from an earlier try. Pressing has to clear it, or field 1 would still read "stale"
  // in the cases that fail elsewhere.
  popup->ShowErrorTip(1, "stale");
  fill(popup, c.fields);
  press(popup);
  std::vector<std::string> expected(4, "");
  if (c.tip >= 0) expected[static_cast<size_t>(c.tip)] = c.message;
  EXPECT_EQ(tips(popup), expected);
  EXPECT_EQ(requestsTo(ModifyPW::kPage).size(), c.tip < 0 ? 1u : 0u);
}

// Several rows break more than one rule and so pin the order. "hero" is no mail address and also
// differs from the remembered account, but the first message wins. "new" as the repeat is too
// short and also differs from "newpass", and the length is reported.
INSTANTIATE_TEST_SUITE_P(
    Modify, ModifyCheck,
    ::testing::Values(
        CheckCase{"no_mail", {"", "oldpass", "newpass", "newpass"}, 0, "请输入您的帐号!"},
        CheckCase{"not_a_mail", {"hero", "oldpass", "newpass", "newpass"}, 0, "输入帐号不存在!"},
        CheckCase{"other_account",
                  {"other@mail.com", "oldpass", "newpass", "newpass"},
                  0,
                  "输入帐号跟登录帐号不一致!"},
        CheckCase{"no_old", {kAccount, "", "newpass", "newpass"}, 1, "请输入密码!"},
        CheckCase{"short_old", {kAccount, "old", "newpass", "newpass"}, 1, "密码长度小于6位!"},
        CheckCase{"no_new", {kAccount, "oldpass", "", "newpass"}, 2, "请输入新密码!"},
        CheckCase{"short_new", {kAccount, "oldpass", "new", "newpass"}, 2, "密码长度小于6位!"},
        CheckCase{"no_repeat", {kAccount, "oldpass", "newpass", ""}, 3, "请再次输入密码"},
        CheckCase{"short_repeat", {kAccount, "oldpass", "newpass", "new"}, 3, "密码长度小于6位!"},
        CheckCase{"same_as_old", {kAccount, "oldpass", "oldpass", "oldpass"}, 2, "新密码不能与旧密码相同！"},
        CheckCase{"repeat_differs", {kAccount, "oldpass", "newpass", "newpast"}, 3, "两次密码输入不一致"},
        CheckCase{"all_pass", kGood, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModifyPWTest, TheFormCarriesTheThreeValuesEncoded) {
  http().on("POST", ModifyPW::kPage).hold();
  ModifyPW* popup = open<ModifyPW>();
  fill(popup, {kAccount, "old&pw=1", "new pw&2", "new pw&2"});
  press(popup);
  const auto sent = requestsTo(ModifyPW::kPage);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].url, std::string(kAccountHost) + ModifyPW::kPage);
  // The separators inside the values are escaped, & as %26 and = as %3D, so they cannot split the
  // form. A space becomes %20, not a plus sign. The repeated password is not sent.
  EXPECT_EQ(sent[0].body, "EMail=hero%40mail.com&OldPassword=old%26pw%3D1&NewPassword=new%20pw%262");
  // The request is still held, so the wait overlay is up.
  EXPECT_NE(scene->getChildByTag(AccountPopup::kWaitOverlayTag), nullptr);
  for (const std::string& line : logs().lines()) EXPECT_EQ(line.find("old&pw"), std::string::npos) << line;
}

TEST_F(ModifyPWTest, AnHttpAddressRefusesTheForm) {
  WebServiceConfig::shared().setBase(AccountPopup::kAccountService, "http://acc.test");
  ModifyPW* popup = open<ModifyPW>();
  fill(popup, kGood);
  press(popup);
  EXPECT_TRUE(http().requests().empty());
  // The refusal has no field of its own and is shown in the account field's tip.
  EXPECT_EQ(tips(popup), (std::vector<std::string>{"网络出错,请检查网络", "", "", ""}));
}

struct ResultCase {
  const char* name;
  int code;
  const char* toast;  // null: none
  bool closes;
  // Looked at only when the popup stays open.
  bool emptiesOld;
};

class ModifyResult : public ModifyPWTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ModifyResult, ActsOnTheResultCode) {
  const ResultCase& c = GetParam();
  http().on("POST", ModifyPW::kPage).reply(200, reply(c.code));
  // Code 1 takes the popup off its parent. This reference keeps the object alive so that its
  // parent can still be read afterwards.
  trestle::RefPtr<ModifyPW> popup(open<ModifyPW>());
  fill(popup.get(), kGood);
  press(popup.get());
  frames.step(2);
  if (c.toast) {
    EXPECT_EQ(toasts(), (std::vector<std::pair<std::string, int>>{{c.toast, ModifyPW::kToastZ}}));
  } else {
    EXPECT_TRUE(toasts().empty());
  }
  EXPECT_EQ(popup->parent() == nullptr, c.closes);
  if (!c.closes) {
    EXPECT_EQ(popup->field(1)->string(), c.emptiesOld ? "" : "oldpass");
  }
  // The overlay has to go for all the codes, the unknown one included, or it would stay over the
  // popup.
  EXPECT_EQ(scene->getChildByTag(AccountPopup::kWaitOverlayTag), nullptr);
}

// Only code 11 empties the old password, so that it is typed again; code 12 leaves the fields as
// they were. Code 13 has no meaning here and changes nothing visible.
INSTANTIATE_TEST_SUITE_P(Modify, ModifyResult,
                         ::testing::Values(ResultCase{"changed", 1, "修改成功 ", true, false},
                                           ResultCase{"wrong_password", 11, "帐号或密码错误 ", false, true},
                                           ResultCase{"bad_parameters", 12, "参数异常", false, false},
                                           ResultCase{"unknown_code", 13, nullptr, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModifyPWTest, AReplyNestedTooDeepForTheParserIsNoReply) {
  // The success code stands before the 100000 nested levels. A reader that acted on elements as
  // they came would already have closed the popup.
  http().on("POST", ModifyPW::kPage).reply(200, "<r><result code=\"1\"/>" + nestedXml(100000) + "</r>");
  trestle::RefPtr<ModifyPW> popup(open<ModifyPW>());
  fill(popup.get(), kGood);
  press(popup.get());
  frames.step(2);
  EXPECT_TRUE(toasts().empty());
  EXPECT_NE(popup->parent(), nullptr) << "code 1 inside a refused document closes nothing";
  EXPECT_EQ(scene->getChildByTag(AccountPopup::kWaitOverlayTag), nullptr);
}

TEST_F(ModifyPWTest, TheTopTwoHundredPointsPassThrough) {
  ModifyPW* popup = open<ModifyPW>();
  trestle::TouchInjector touch(&frames);
  // y grows upwards, so this point is 150 below the top edge, within the strip of 200 the popup
  // does not claim. The second point, 250 below the edge, lies outside that strip and is taken.
  trestle::TouchInjector::Press high = touch.press(trestle::Point(360, 1280 - 150));
  EXPECT_FALSE(popup->touchBegan(high.touch()));
  high.release();
  trestle::TouchInjector::Press low = touch.press(trestle::Point(360, 1280 - 250));
  EXPECT_TRUE(popup->touchBegan(low.touch()));
  low.release();
}

}  // namespace
}  // namespace account_test
