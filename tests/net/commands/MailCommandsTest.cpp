// The mail replies: headers merge (a held mail stays, new ones go to the
// front), attachments accumulate, and a claimed attachment of the fight's
// gift mail removes that mail here and at the server.
#include <gtest/gtest.h>

#include <cstring>

#include "../SocialPanels.h"
#include "core/AttackResult.h"
#include "core/UserMailInfoData.h"
#include "net/commands/MailCommands.h"

namespace {

using namespace socialtest;

UserMailInfo header(int mailId, const Bytes& gbkName, int leftDays = 7) {
  UserMailInfo m;
  m.nMailID = mailId;
  m.nLeftDay = leftDays;
  std::memcpy(m.szName, gbkName.data(), std::min(gbkName.size(), sizeof m.szName));
  m.nNameColor = 0x414141;
  return m;
}

MailDetail attachment(int mailId, int type) {
  MailDetail d;
  d.nMailID = mailId;
  d.cbItemType = static_cast<uint8_t>(type);
  d.cbItemCount = 100;
  return d;
}

std::vector<int> mailIds(const UserMailInfoData& mail) {
  std::vector<int> out;
  for (const auto& m : mail.mails()) out.push_back(m->nMailID);
  return out;
}

class MailCommandsTest : public SocialTest {};

TEST_F(MailCommandsTest, ListMergesHeldMailAndPutsNewMailFirst) {
  show(mailLayerReplies::kPanelId);
  ASSERT_TRUE(
      deliver(PayloadWriter(60001).i32(12).raw(bytesOf(header(1, {'x'}))).raw(bytesOf(header(2, {'y'})))));
  ASSERT_NE(g->userMailInfoData, nullptr);
  EXPECT_EQ(mailIds(*g->userMailInfoData), (std::vector<int>{2, 1}));  // A then B lists B first
  EXPECT_EQ(g->userMailInfoData->total(), 12);
  EXPECT_EQ(calls, (Log{"6 initUI"}));

  // Mail 1 again (changed) and a new one with a full sender name.
  ASSERT_TRUE(deliver(
      PayloadWriter(60001).i32(13).raw(bytesOf(header(1, {'z'}, 1))).raw(bytesOf(header(3, fullGbkName())))));
  EXPECT_EQ(mailIds(*g->userMailInfoData), (std::vector<int>{3, 2, 1}));
  const UserMailInfo* held = g->userMailInfoData->getUserMailById(1);
  EXPECT_EQ(std::string(held->szName), "x");  // unchanged
  EXPECT_EQ(held->nLeftDay, 7);
  EXPECT_EQ(std::string(g->userMailInfoData->getUserMailById(3)->szName), fullNameAsUtf8());
  EXPECT_EQ(g->userMailInfoData->getUserMailById(3)->nNameColor, 0x414141);
  EXPECT_EQ(g->userMailInfoData->total(), 13);
}

TEST_F(MailCommandsTest, AttachmentsAccumulateAndReachTheReaderOnlyForItsMail) {
  show(detailMailReplies::kPanelId);  // the reader shows mail 5
  getMailDetailUp(5);
  getMailDetailUp(6);
  EXPECT_EQ(sent(), (std::vector<Bytes>{PayloadWriter(60002).i32(5), PayloadWriter(60002).i32(6)}));
  ASSERT_TRUE(deliver(PayloadWriter(60003).raw(bytesOf(attachment(5, 6))).raw(bytesOf(attachment(5, 1)))));
  ASSERT_TRUE(deliver(PayloadWriter(60003).raw(bytesOf(attachment(6, 7)))));
  ASSERT_EQ(g->userMailInfoData->detailCount(), 3);  // never cleared here
  EXPECT_EQ(g->userMailInfoData->detailAt(2)->nMailID, 6);
  EXPECT_EQ(calls, (Log{"7 setTouch(1)", "7 getGift"})) << "mail 6's attachment is not the reader's";

  // The id and 4 bytes: nothing is added and no mail named; it answers the
  // oldest ask (6, then 5): touches come back for 5 only, no getGift.
  calls.clear();
  getMailDetailUp(6);
  getMailDetailUp(5);
  sent();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(deliver(PayloadWriter(60003).i32(5)));
  EXPECT_EQ(g->userMailInfoData->detailCount(), 3);
  EXPECT_EQ(calls, (Log{"7 setTouch(1)"})) << "the third answers no ask";
}

TEST_F(MailCommandsTest, SendResultToasts) {
  struct Case {
    int result;
    std::vector<std::string> toasts;
  } cases[] = {
      {1, {"发送邮件成功"}},
      {11, {"对方已不是您的好友，无法回复！"}},
      {0, {}},
      {2, {}},
  };
  for (const Case& c : cases) {
    dialogs.clear();
    ASSERT_TRUE(deliver(PayloadWriter(60007).u8(c.result)));
    EXPECT_EQ(toasts(), c.toasts) << c.result;
  }
}

TEST_F(MailCommandsTest, ClaimGoesToTheReaderThenTheListThenTheGiftMail) {
  g->userMailInfoData = new UserMailInfoData;
  g->userMailInfoData->addUserMailInfo(header(77, {'g'}));
  g->userMailInfoData->addUserMailDetail(attachment(77, 6));
  g->attackResult = new AttackResult;
  g->attackResult->battleResult.nGiftMailID = 77;

  show(detailMailReplies::kPanelId);
  ASSERT_TRUE(deliver(PayloadWriter(60009).u8(11)));
  show(mailLayerReplies::kPanelId);
  ASSERT_TRUE(deliver(PayloadWriter(60009).u8(1)));
  EXPECT_EQ(calls, (Log{"7 AnalysisDown(11)", "6 AnalysisDown(1)"}));
  EXPECT_TRUE(sent().empty());
  EXPECT_NE(g->userMailInfoData->getUserMailById(77), nullptr);

  // From the result screen: the gift mail goes here and at the server.
  show(29);
  ASSERT_TRUE(deliver(PayloadWriter(60009).u8(1)));
  EXPECT_EQ(g->userMailInfoData->getUserMailById(77), nullptr);
  EXPECT_EQ(g->userMailInfoData->detailCount(), 0);
  EXPECT_EQ(sent(), (std::vector<Bytes>{PayloadWriter(60004).i32(77)}));
}

TEST_F(MailCommandsTest, NoGiftMailNoDeletion) {
  show(29);
  ASSERT_TRUE(deliver(PayloadWriter(60009).u8(1)));  // no fight result at all
  g->attackResult = new AttackResult;
  g->attackResult->battleResult.nGiftMailID = 0;
  g->userMailInfoData = new UserMailInfoData;
  ASSERT_TRUE(deliver(PayloadWriter(60009).u8(1)));
  g->attackResult->battleResult.nGiftMailID = 5;
  delete g->userMailInfoData;
  g->userMailInfoData = nullptr;  // no mail holder
  ASSERT_TRUE(deliver(PayloadWriter(60009).u8(1)));
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(calls.empty());
}

}  // namespace
