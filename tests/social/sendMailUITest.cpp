// The compose popup: the recipient by opener and key (a reply key never
// resolves as a friend, a friend key never as a mail), the refusals that
// keep it open, the bytes of 60006 and the typing limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "MailWorld.h"
#include "control/PanelIds.h"
#include "control/SendMailSeam.h"
#include "core/FriendRecords.h"
#include "core/UserFriendData.h"
#include "social/sendMailUI.h"
#include "trestle/testing/ImeDriver.h"
#include "trestle/testing/NodeQuery.h"

namespace mailtest {
namespace {

using trestle::NodeQuery;

// Mail 11 from user 500 ("bob"); friend user 11 ("fay") and friend user 600.
class SendMailUITest : public MailWorld {
 protected:
  // The ids overlap on purpose: 11 is both a mail id and a friend's user id, 500 is only a mail's
  // sender, and 600 is only a friend. A key looked up in the wrong list therefore gives a
  // different recipient or none, which the table below relies on.
  void SetUp() override {
    MailWorld::SetUp();
    Mail m;
    m.id = 11;
    m.sender = 500;
    hold({m});
    g->userFriendData = new UserFriendData;
    for (int id : {11, 600}) {
      UserFriendInfoEx f;
      f.nUserID = id;
      std::snprintf(f.szName, sizeof f.szName, "%s", id == 11 ? "fay" : "max");
      g->userFriendData->addUserFriend(f);
    }
  }

  // Uses EXPECT because a gtest ASSERT cannot return from a function with a value; callers get
  // null if the cast fails. One frame runs before the caller acts.
  sendMailUI* open(int opener, int key) {
    trestle::Node* popup = newSendMailUI(opener, key);
    EXPECT_NE(dynamic_cast<sendMailUI*>(popup), nullptr);
    scene->addChild(popup);
    frames.step();
    return dynamic_cast<sendMailUI*>(popup);
  }
  bool onScene() const { return NodeQuery::find<sendMailUI>(scene) != nullptr; }
  // Calls the menu callback directly with the button's tag, then runs a frame. After a press that
  // closes the popup, ask onScene() and leave the pointer alone.
  void press(sendMailUI* popup, int tag) {
    popup->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // The text carries no length, only a closing zero: "hi" makes 4 + 4 + 2 + 1 = 11 bytes, command
  // first.
  static Bytes mailTo(int user, const std::string& text) {
    return PayloadWriter(60006).i32(user).text(text).u8(0);
  }

  trestle::ImeDriver keys;
};

struct KeyCase {
  const char* what;
  int opener, key;
  // A refused row also has a null name, which skips the name check.
  int recipient;  // -1: refused
  const char* name;
};

class Recipient : public SendMailUITest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Recipient, ResolvesOnlyAsTheKindItsOpenerNames) {
  const KeyCase& c = GetParam();
  sendMailUI* popup = open(c.opener, c.key);
  ASSERT_NE(popup, nullptr);
  // Checked for refused rows too: the popup opens even for a key that resolves to nobody, and the
  // refusal comes only on send.
  EXPECT_NE(NodeQuery::findText(popup, "收件人:"), nullptr);
  if (c.name) {
    EXPECT_NE(NodeQuery::findText(popup, c.name), nullptr);
  }
  EXPECT_TRUE(keys.isOpen()) << "the keyboard opens at once";
  // Without text the send would be refused for being empty, and the recipient would go untested.
  keys.type("hi");
  press(popup, sendMailUI::kSendTag);
  if (c.recipient < 0) {
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(onScene());
    const std::vector<std::string> t = sceneToastTexts();
    EXPECT_NE(std::find(t.begin(), t.end(), "对方已不是您的好友，无法回复！"), t.end());
  } else {
    // Comparing the whole list also proves that exactly one message went out.
    EXPECT_EQ(sent(), std::vector<Bytes>{mailTo(c.recipient, "hi")});
    EXPECT_FALSE(onScene());
  }
}

// Key 11 appears under three openers and gives 500, 11 and a refusal, so the opener alone decides.
// Descriptions must stay distinct, as gtest needs unique case names.
INSTANTIATE_TEST_SUITE_P(Table, Recipient,
                         ::testing::Values(KeyCase{"a reply goes to the mail sender, not friend 11",
                                                   PanelId::detailMail, 11, 500, "bob"},
                                           KeyCase{"a friend key goes to the friend, not mail 11's sender",
                                                   PanelId::FriendDetailInfoLayer, 11, 11, "fay"},
                                           KeyCase{"a friend key that is no friend is refused",
                                                   PanelId::FriendDetailInfoLayer, 500, -1, nullptr},
                                           KeyCase{"a reply key that is no mail is refused",
                                                   PanelId::detailMail, 600, -1, nullptr},
                                           KeyCase{"another opener resolves nothing", PanelId::mailLayer, 11,
                                                   -1, nullptr}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(SendMailUITest, AnEmptyTextIsRefusedAndCloseRemovesThePopup) {
  // The key is a valid mail, so only the missing text can cause the refusal.
  sendMailUI* popup = open(PanelId::detailMail, 11);
  press(popup, sendMailUI::kSendTag);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(onScene());
  const std::vector<std::string> t = sceneToastTexts();
  EXPECT_NE(std::find(t.begin(), t.end(), "请输入内容"), t.end());
  EXPECT_FALSE(keys.isOpen()) << "every button closes the keyboard first";
  press(popup, sendMailUI::kCloseTag);
  EXPECT_FALSE(onScene());
  EXPECT_TRUE(sent().empty());
}

TEST_F(SendMailUITest, TypingStopsAfter199BytesAndTheTextGoesWithOneZero) {
  sendMailUI* popup = open(PanelId::FriendDetailInfoLayer, 600);
  EXPECT_EQ(keys.type(std::string(199, 'a')), 199u);
  EXPECT_EQ(keys.type("b"), 1u) << "199 bytes: one more is taken";
  EXPECT_EQ(keys.type("c"), 0u) << "200 bytes: refused";
  // Back to 199 bytes, so "d" fits again; "b" is gone and "c" never entered the text.
  EXPECT_EQ(keys.backspace(), 1u) << "deleting is always allowed";
  EXPECT_EQ(keys.type("d"), 1u);
  EXPECT_EQ(popup->textField()->string().size(), 200u);
  press(popup, sendMailUI::kSendTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{mailTo(600, std::string(199, 'a') + "d")});
}

// A paste is judged by the resulting length, so it can go beyond the 200 bytes where typing stops:
// 150 + 105 = 255 passes, 256 does not.
TEST_F(SendMailUITest, AnInsertionThatWouldPassTheBufferIsRefused) {
  sendMailUI* popup = open(PanelId::FriendDetailInfoLayer, 600);
  EXPECT_EQ(keys.type(std::string(150, 'a')), 150u);
  EXPECT_FALSE(keys.paste(std::string(106, 'b'))) << "150 + 106 leaves no room for the 0";
  EXPECT_TRUE(keys.paste(std::string(105, 'b')));
  EXPECT_EQ(popup->textField()->string().size(), 255u);
  // Refused whole: the bytes sent below still hold the earlier text.
  EXPECT_FALSE(keys.replaceAll(std::string(256, 'c')));
  press(popup, sendMailUI::kSendTag);
  const std::vector<Bytes> out = sent();
  // Stops here on a wrong count, since out[0] is read next.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].size(), 4u + 4u + 255u + 1u);
  EXPECT_EQ(out[0], mailTo(600, std::string(150, 'a') + std::string(105, 'b')));
}

}  // namespace
}  // namespace mailtest
