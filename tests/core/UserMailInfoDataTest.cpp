/*
 * Covers three in-memory lists of player data: mails with their attachments, tasks, and goods.
 * Mail headers and attachments are separate lists linked by nMailID, and the mail total is a
 * number set apart from both. Lookups give the first match, and deletes take one entry and return
 * how many went, 1 or 0. Ids may repeat, so several tests add duplicates to show which entry is
 * found or removed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/UserGoodsData.h"
#include "core/UserMailInfoData.h"
#include "core/UserTaskData.h"

namespace {

UserMailInfo header(int id) {
  UserMailInfo m;
  m.nMailID = id;
  return m;
}

MailDetail attachment(int mailId, int itemId) {
  MailDetail d;
  d.nMailID = mailId;
  d.nItemID = itemId;
  return d;
}

std::vector<int> mailIds(const UserMailInfoData& mail) {
  std::vector<int> ids;
  for (const auto& m : mail.mails()) ids.push_back(m->nMailID);
  return ids;
}

TEST(UserMailInfoData, NewestHeaderComesFirst) {
  UserMailInfoData mail;
  for (int id : {1, 2, 3}) mail.addUserMailInfo(header(id));
  // New headers go in at the front, so the order is the reverse of the adding order.
  EXPECT_EQ((std::vector<int>{3, 2, 1}), mailIds(mail));
  EXPECT_EQ(3, mail.mailCount());
  EXPECT_EQ(2, mail.getUserMailById(2)->nMailID);
  EXPECT_EQ(nullptr, mail.getUserMailById(4));
}

TEST(UserMailInfoData, DeletingAMailTakesItsFirstAttachmentOnly) {
  UserMailInfoData mail;
  // The total is not derived from the list: it is 5 here while only two headers are added.
  mail.setTotal(5);
  mail.addUserMailInfo(header(1));
  mail.addUserMailInfo(header(2));
  mail.addUserMailDetail(attachment(2, 100));
  mail.addUserMailDetail(attachment(1, 200));
  mail.addUserMailDetail(attachment(2, 101));

  // This takes header 2 and item 100, the first attachment of mail 2, and lowers the total from 5
  // to 4.
  EXPECT_EQ(1, mail.deleteUserMailById(2));
  EXPECT_EQ((std::vector<int>{1}), mailIds(mail));
  EXPECT_EQ(4, mail.total());
  ASSERT_EQ(2, mail.detailCount());
  EXPECT_EQ(101, mail.getMailDetailById(2)->nItemID) << "the second attachment of the mail stays";
  EXPECT_EQ(200, mail.getMailDetailById(1)->nItemID);

  EXPECT_EQ(0, mail.deleteUserMailById(2)) << "absent: nothing changes";
  EXPECT_EQ(4, mail.total());
  EXPECT_EQ(2, mail.detailCount());
}

TEST(UserMailInfoData, AttachmentsAndClears) {
  UserMailInfoData mail;
  EXPECT_EQ(nullptr, mail.getMailDetailById(1));
  EXPECT_EQ(0, mail.deleteMailDetailById(1));
  mail.addUserMailInfo(header(1));
  mail.addUserMailDetail(attachment(1, 100));
  mail.addUserMailDetail(attachment(1, 101));
  EXPECT_EQ(100, mail.getMailDetailById(1)->nItemID);
  EXPECT_EQ(1, mail.deleteMailDetailById(1));
  // With the first attachment gone, the next one of the same mail is found.
  EXPECT_EQ(101, mail.getMailDetailById(1)->nItemID);
  mail.clearAllDetail();
  EXPECT_EQ(0, mail.detailCount());
  EXPECT_EQ(1, mail.mailCount());
  // An attachment is added again so that clearAllMail has one to remove. It empties both lists,
  // while clearAllDetail above left the header in place.
  mail.addUserMailDetail(attachment(1, 102));
  mail.clearAllMail();
  EXPECT_EQ(0, mail.mailCount());
  EXPECT_EQ(0, mail.detailCount());
}

TEST(UserTaskData, LookupAndDeleteByInstanceId) {
  UserTaskData tasks;
  for (int i : {1, 2, 2}) {
    TaskInfoEx t;
    t.nTaskInstanceID = 100 + i;
    // The count before each add makes the task ids 1000, 1001 and 1002, which tells the two
    // entries with instance id 102 apart.
    t.nTaskID = 1000 + tasks.count();
    tasks.addUserTask(t);
  }
  EXPECT_EQ(1001, tasks.getTaskId(102));
  EXPECT_EQ(0, tasks.getTaskId(999));
  EXPECT_EQ(1, tasks.deleteTaskInfoById(102));
  // Only the first entry with id 102 was deleted, so the second one, task 1002, now answers.
  EXPECT_EQ(1002, tasks.getTaskId(102));
  EXPECT_EQ(2, tasks.count());
  EXPECT_EQ(0, tasks.deleteTaskInfoById(999));
  tasks.clearAllTask();
  EXPECT_EQ(0, tasks.count());
}

TEST(UserGoodsData, FirstEntryOfAGoodsId) {
  UserGoodsData goods;
  EXPECT_EQ(nullptr, goods.getUserGoodsById(3));
  for (int count : {4, 9}) {
    UserGood g;
    g.nGoodsID = 3;
    g.nCount = count;
    goods.addUserGoods(g);
  }
  // Equal goods ids are neither merged nor overwritten: the result is 4, not 13 or 9.
  EXPECT_EQ(4, goods.getUserGoodsById(3)->nCount);
  goods.clear();
  EXPECT_EQ(nullptr, goods.getUserGoodsById(3));
}

}  // namespace
