// The rename panel: the free or paid hint by the rename count, typing held
// to 15 bytes (also a whole text set by the keyboard), the keyboard moving
// the field, the checks on confirming, request 20042's bytes and the reply
// 20043's messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusWorld.h"
#include "control/MenuDeleGate.h"
#include "control/MessageBoxLayer.h"
#include "control/ToastLayer.h"
#include "hub/renameLayer.h"
#include "trestle/nodes/TextInput.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/ImeDriver.h"
#include "trestle/testing/NodeQuery.h"
#include "trestle/testing/TouchInjector.h"

namespace menustest {
namespace {

using trestle::NodeQuery;

class RenameTest : public MenusWorld {
 protected:
  // The name "hero" matters later: typing it again is what the unchanged case refuses.
  void SetUp() override {
    MenusWorld::SetUp();
    setUser(7, "hero");
  }
  renameLayer* rename() const { return panel<renameLayer>(renameLayerReplies::kPanelId); }
  // Packets sent while the panel opens are taken out and dropped here, so a later sent() lists
  // just what the test itself caused.
  void open() {
    show(renameLayerReplies::kPanelId);
    sent();
  }
  void tapField() {
    touch.tapNode(rename()->textField());
    frames.step();
  }
  // A failed ASSERT leaves this helper but not the test that called it, so checks after it may
  // fail as a consequence.
  void type(const std::string& text) {
    tapField();
    ASSERT_TRUE(ime.isOpen());
    ime.type(text);
  }
  // Calls the button's handler directly, with the tag a press would bring, and then lets one frame
  // pass.
  void confirm() {
    rename()->menuCallBack(nullptr, menuTagArg(renameLayer::kConfirmTag));
    frames.step();
  }
  // Collects the text of every toast on the panel, so that a test comparing the whole list also
  // notices a second one.
  std::vector<std::string> toasts() const {
    std::vector<std::string> out;
    for (ToastLayer* t : NodeQuery::findAll<ToastLayer>(rename())) {
      std::vector<std::string> texts = NodeQuery::texts(t);
      out.insert(out.end(), texts.begin(), texts.end());
    }
    return out;
  }
  // Searched from the scene, unlike the toasts, which are searched for under the panel.
  MessageBoxLayer* box() const { return NodeQuery::find<MessageBoxLayer>(scene); }

  trestle::ImeDriver ime;
  // The injector takes the address of frames, which belongs to a base class and is therefore
  // constructed before it.
  trestle::TouchInjector touch{&frames};
};

struct HintCase {
  const char* name;
  int renames;
  bool paid;
};

class RenameHint : public RenameTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(RenameHint, FreeOrPaidByTheRenameCount) {
  // The count has to be in place before the panel opens. Zero means the free rename is still
  // there; one or more means paying.
  g->reNameCount = GetParam().renames;
  open();
  const bool paid = GetParam().paid;
  EXPECT_EQ(rename()->freeHint()->isVisible(), !paid);
  EXPECT_EQ(rename()->costCaption()->isVisible(), paid);
  EXPECT_EQ(rename()->costLabel()->isVisible(), paid);
  EXPECT_EQ(rename()->currencyLabel()->isVisible(), paid);
  // The price is filled in even while hidden, so changing from free to paid is a matter of
  // visibility.
  EXPECT_EQ(rename()->costLabel()->string(), "1000");
  EXPECT_EQ(rename()->costLabel()->color(), trestle::Color3(255, 0, 0));
  EXPECT_EQ(rename()->freeHint()->string(), "你只有一次免费改名机会");
}

INSTANTIATE_TEST_SUITE_P(Rename, RenameHint,
                         ::testing::Values(HintCase{"first_rename_free", 0, false},
                                           HintCase{"later_paid", 1, true},
                                           HintCase{"any_count_paid", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenameTest, TypingStopsAtFifteenBytes) {
  open();
  type("张三丰黄飞");  // five three-byte characters: 15 bytes
  EXPECT_EQ(rename()->textField()->string(), "张三丰黄飞");
  // The return value tells how much was taken. A full field refuses a character whole, whether it
  // needs three bytes or one.
  EXPECT_EQ(ime.type("鸿"), 0u);
  EXPECT_EQ(ime.type("a"), 0u);
  EXPECT_EQ(rename()->textField()->string(), "张三丰黄飞");

  // Removes a whole character, three bytes, not a single one: 15 goes down to 12. "ab" then makes
  // 14, "c" fills the 15 and "d" is refused.
  ime.backspace();
  EXPECT_EQ(ime.type("ab"), 2u) << "12 + 2 bytes fit, one more byte too";
  EXPECT_EQ(ime.type("c"), 1u);
  EXPECT_EQ(ime.type("d"), 0u);
  EXPECT_EQ(rename()->textField()->string(), "张三丰黄abc");
}

TEST_F(RenameTest, AWholeTextFromTheKeyboardIsHeldToTheSameLimit) {
  open();
  tapField();
  // A text that is too long is refused and not shortened: the field stays empty instead of taking
  // the first 15 bytes.
  EXPECT_FALSE(ime.replaceAll("abcdefghijklmnop")) << "16 bytes";
  EXPECT_EQ(rename()->textField()->string(), "");
  EXPECT_TRUE(ime.replaceAll("abcdefghijklmno"));
  EXPECT_EQ(rename()->textField()->string(), "abcdefghijklmno");
}

TEST_F(RenameTest, TheKeyboardLiftsTheFieldAndLeavingItKeepsTheName) {
  open();
  // Remembered before the keyboard opens, since the field has to return to exactly this height.
  const float y = rename()->inputBackground()->position().y;
  tapField();
  EXPECT_TRUE(rename()->keyboardAttached());
  EXPECT_TRUE(rename()->cursor()->isVisible());
  EXPECT_FLOAT_EQ(rename()->inputBackground()->position().y, y + 200);
  ime.type("ab");
  EXPECT_FLOAT_EQ(rename()->cursor()->position().x, 30) << "two characters of 15 points";
  ime.backspace();
  EXPECT_FLOAT_EQ(rename()->cursor()->position().x, 15);

  // Leaving has to undo all that the tap on the field did: keyboard, cursor and height. The typed
  // name goes into the buffer, where "a" is what the backspace left of "ab".
  touch.tap(trestle::Point(20, 300));  // outside the field
  frames.step();
  EXPECT_FALSE(rename()->keyboardAttached());
  EXPECT_FALSE(ime.isOpen());
  EXPECT_FALSE(rename()->cursor()->isVisible());
  EXPECT_FLOAT_EQ(rename()->inputBackground()->position().y, y);
  EXPECT_STREQ(rename()->nameBuffer(), "a");
}

TEST_F(RenameTest, TouchesInTheHeaderBandAreLeftToTheHeader) {
  open();
  // The handler is asked directly with the same touch. Returning false at height 1100 leaves the
  // touch to the header; at 1000 the panel claims it.
  trestle::TouchInjector::Press p = touch.press(trestle::Point(360, 1100));
  EXPECT_FALSE(rename()->touchBegan(p.touch()));
  p.release();
  trestle::TouchInjector::Press q = touch.press(trestle::Point(360, 1000));
  EXPECT_TRUE(rename()->touchBegan(q.touch()));
  q.release();
}

// --- confirming ---------------------------------------------------------------------

struct CheckCase {
  const char* name;
  const char* typed;
  const char* toast;  // null: the request goes
};

class RenameCheck : public RenameTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(RenameCheck, StopsAtTheFirstFailingCheck) {
  const CheckCase& c = GetParam();
  open();
  // An empty case leaves the field untouched. The panel does not start with the old name in it, so
  // confirming then counts as no name.
  if (*c.typed) type(c.typed);
  confirm();  // detaches the keyboard first: the name is what it left
  EXPECT_FALSE(ime.isOpen());
  if (c.toast) {
    // The whole list is compared: one failing check gives one toast, the later checks stay silent,
    // and nothing is sent.
    EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
    EXPECT_TRUE(sent().empty());
  } else {
    EXPECT_TRUE(toasts().empty());
    // Two packets leave for one accepted name: the rename and the question for the new count.
    EXPECT_EQ(sent().size(), 2u);
  }
}

// The names go into the test names as they are, so they have to consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rename, RenameCheck,
    ::testing::Values(CheckCase{"unchanged", "hero", "名字没有更改"}, CheckCase{"empty", "", "请输入名字"},
                      CheckCase{"leading_space", " hero2", "输入含有空格"},
                      CheckCase{"inner_space_is_fine", "he ro", nullptr},
                      CheckCase{"new_name", "张三丰", nullptr},
                      // An emoji has no GBK code: the name would reach the
                      // server cut at it.
                      CheckCase{"emoji_first", "\xF0\x9F\x98\x80张三", "发送失败:不能发送表情等特殊字符"},
                      CheckCase{"emoji_last", "张三\xF0\x9F\x98\x80", "发送失败:不能发送表情等特殊字符"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenameTest, ANameLongerThan29BytesIsRefusedEvenWhenSetPastTheKeyboard) {
  open();
  tapField();
  // Setting the string from code goes past the 15-byte limit. The buffer keeps 31 of the 40 bytes,
  // which is still more than 29, so the length check fires even on the shortened copy.
  rename()->textField()->setString(std::string(40, 'x'));  // code, no hook asked
  confirm();
  EXPECT_EQ(std::string(rename()->nameBuffer()), std::string(31, 'x')) << "kept within its buffer";
  EXPECT_EQ(toasts(), std::vector<std::string>{"名字过长"});
  EXPECT_TRUE(sent().empty());
}

TEST_F(RenameTest, ConfirmSendsTheNameInGbkWithOneZeroThenAsksForTheCount) {
  open();
  type("新名字");
  confirm();
  // GBK takes two bytes for each of the three characters, so with the closing zero the name is 7
  // bytes; as UTF-8 it would be 9 before the zero.
  const Bytes name = testsupport::bytesOf({0xD0, 0xC2, 0xC3, 0xFB, 0xD7, 0xD6, 0x00});
  EXPECT_EQ(sent(),
            (std::vector<Bytes>{PayloadWriter(20042).raw(name).bytes(), PayloadWriter(20040).bytes()}));
}

struct ResultCase {
  const char* name;
  int result;
  const char* text;
  bool paidAfter;
};

class RenameResult : public RenameTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RenameResult, TellsTheReplyInASelfClosingBox) {
  const ResultCase& c = GetParam();
  // Starts with the free rename, so that a change to paid can come from the reply alone. Result 1
  // makes that change; the refusals leave the free hint standing.
  g->reNameCount = 0;
  open();
  ASSERT_TRUE(deliver(PayloadWriter(20043).u8(static_cast<unsigned>(c.result))));
  MessageBoxLayer* shown = box();
  ASSERT_NE(shown, nullptr);
  // Results without a text of their own, 0 and 13 here, still bring up a box, with an empty text.
  EXPECT_STREQ(shown->text(), c.text);
  // The box has no buttons, so it has to close by itself, which the wait of 1.5 seconds below
  // checks.
  EXPECT_EQ(shown->menuClass(), LMMESSAGEMENU_NONE);
  EXPECT_EQ(rename()->costLabel()->isVisible(), c.paidAfter);
  EXPECT_EQ(rename()->freeHint()->isVisible(), !c.paidAfter);
  frames.advance(1.5);
  EXPECT_EQ(box(), nullptr) << "gone after about a second";
}

INSTANTIATE_TEST_SUITE_P(
    Rename, RenameResult,
    ::testing::Values(ResultCase{"done", 1, "操作成功", true},
                      ResultCase{"no_gold", 11, "温馨提示：你的元宝不足,请及时充值", false},
                      ResultCase{"sensitive", 12, "温馨提示：该用户名含有敏感字", false},
                      ResultCase{"other", 0, "", false}, ResultCase{"unknown", 13, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The success reply arrives while panel 5 is showing. It still counts as delivered, but no box may
// appear over another panel.
TEST_F(RenameTest, TheReplyIsDroppedWhenThePanelIsNotShowing) {
  show(5);
  ASSERT_TRUE(deliver(PayloadWriter(20043).u8(1)));
  EXPECT_EQ(box(), nullptr);
}

TEST_F(RenameTest, BackTakesTheKeyboardAwayAndGoesToTheSystemMenu) {
  open();
  type("ab");
  rename()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_FALSE(ime.isOpen());
  EXPECT_EQ(showing(), 5);
  // The panel object is still there after its screen is gone, and its accessor gives null instead
  // of a pointer to the removed field.
  EXPECT_EQ(rename()->textField(), nullptr);
}

}  // namespace
}  // namespace menustest
