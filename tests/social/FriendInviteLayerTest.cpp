// The invitation by id: the digit check and the 32-bit bound before 50004
// goes out, the width limit of the field and its cursor, the reply table,
// and the back button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FriendWorld.h"
#include "control/CCButton.h"
#include "control/PanelIds.h"
#include "social/FriendInviteLayer.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/testing/NodeQuery.h"

namespace friendtest {
namespace {

using trestle::NodeQuery;

// Opens the invitation panel and presses its button through the panel's own action handler. Toasts
// are read from the panel itself, where both the local refusal and the reply texts appear.
class FriendInviteLayerTest : public FriendWorld {
 protected:
  FriendInviteLayer* invite() const { return panelAs<FriendInviteLayer>(PanelId::FriendInviteLayer); }
  void open() {
    show(PanelId::FriendInviteLayer);
    // Unlike the friend list, this panel asks the server for nothing on entry.
    EXPECT_TRUE(sent().empty());
  }
  void press() {
    CCButton* button = nullptr;
    // The invite button is told apart from other buttons of the same type by its tag.
    for (CCButton* b : NodeQuery::findAll<CCButton>(invite()))
      if (b->tag() == FriendInviteLayer::kInviteTag) button = b;
    ASSERT_NE(button, nullptr);
    invite()->action(button);
    frames.step();
  }
  std::vector<std::string> panelToasts() const { return toastTexts(invite()); }
};

TEST_F(FriendInviteLayerTest, OnlyDigitsThatFitAnIdAreSent) {
  open();
  struct Case {
    const char* text;
    // Leading zeros are dropped, so eleven characters can still be id 123: the value decides, not
    // the length. 2147483647 is the largest signed 32-bit number and goes out; one more is
    // refused, as is a text with a letter or no text.
    int id;  // -1: refused
  } cases[] = {
      {"", -1},           {"12a", -1},       {"00123", 123}, {"00000000123", 123}, {"2147483647", 2147483647},
      {"3000000000", -1}, {"2147483648", -1}};
  for (const Case& c : cases) {
    invite()->textField()->setString(c.text);
    // Toasts from earlier cases may still be on the panel, so each case compares with the count
    // just before its press.
    const size_t toastsBefore = panelToasts().size();
    press();
    if (c.id < 0) {
      EXPECT_TRUE(sent().empty()) << '"' << c.text << '"';
      ASSERT_EQ(panelToasts().size(), toastsBefore + 1) << '"' << c.text << '"';
      EXPECT_EQ(panelToasts().back(), "提示，必须输入所有都是数字");
    } else {
      EXPECT_EQ(sent(), std::vector<Bytes>{withId(50004, c.id)}) << '"' << c.text << '"';
      // Sending shows nothing by itself; the toast for a valid id comes with the reply.
      EXPECT_EQ(panelToasts().size(), toastsBefore);
    }
  }
}

TEST_F(FriendInviteLayerTest, TypingStopsAtTheWidthLimitAndTheCursorFollows) {
  open();
  trestle::TextInput* field = invite()->textField();
  ASSERT_NE(field, nullptr);
  // The limit is 100 points narrower than 400.
  EXPECT_FLOAT_EQ(invite()->widthLimit(), 400 - 100);
  // The cap of 200 characters ends the loop if the field never refuses, so a missing limit fails
  // the test and does not hang it.
  int accepted = 0;
  while (field->insertText("8", 1) && accepted < 200) ++accepted;
  ASSERT_GT(accepted, 1);
  ASSERT_LT(accepted, 200) << "the field never refused";
  const std::string full = field->string();
  EXPECT_EQ(full.size(), static_cast<size_t>(accepted));
  EXPECT_FALSE(field->insertText("8", 1));
  // A refused character leaves the text exactly as it was, not cut or partly added.
  EXPECT_EQ(field->string(), full);
  const float atEnd = invite()->cursor()->position().x;
  EXPECT_GT(atEnd, 0);
  EXPECT_LE(atEnd, invite()->widthLimit());
  // A whole text wider than the limit is refused as well.
  EXPECT_FALSE(field->updateText(full + "88"));
  // Deleting must still work at the limit, or a full field could not be corrected. The cursor
  // moves back with the text.
  ASSERT_TRUE(field->deleteBackward());
  EXPECT_LT(invite()->cursor()->position().x, atEnd);
}

TEST_F(FriendInviteLayerTest, RepliesAndTheBackButton) {
  open();
  ASSERT_TRUE(deliver(PayloadWriter(50005).u8(0)));
  EXPECT_TRUE(panelToasts().empty()) << "code 0 shows nothing";
  ASSERT_TRUE(deliver(PayloadWriter(50005).u8(15)));
  // Comparing the whole list also shows that code 0 left no empty toast behind.
  EXPECT_EQ(panelToasts(), std::vector<std::string>{"对方用户ID不存在"});
  ASSERT_TRUE(deliver(PayloadWriter(50005).u8(1)));
  EXPECT_EQ(panelToasts().back(), "申请成功");

  // Attaches the keyboard first, so the panel is left while its field is being edited.
  invite()->textField()->attachKeyboard();
  // Tag 0 is the back button; it leads to the add panel, not to the friend list.
  invite()->menuCallBack(nullptr, reinterpret_cast<void*>(0));
  frames.step();
  EXPECT_EQ(current(), PanelId::FriendAddLayer);
}

}  // namespace
}  // namespace friendtest
