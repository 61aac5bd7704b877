// The mail list fed through reply 60001: the request of each entry, the
// pages from the server's total, the prefetch while building a page, the
// rows (envelope, date cut, days, text, icon, tint), the no-mail text, the
// mail news flag and a tap that opens the reader.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "MailWorld.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "core/UserMailInfoData.h"
#include "social/MailBox.h"
#include "social/detailMail.h"
#include "social/mailLayer.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace mailtest {
namespace {

using trestle::NodeQuery;

std::string imageOf(const trestle::Node* node) {
  auto* sprite = dynamic_cast<const trestle::Sprite*>(node);
  return sprite && sprite->texture() ? sprite->texture()->name() : "";
}

bool hasChildImage(const trestle::Node* node, const std::string& image) {
  for (trestle::Ref* r : node->children())
    if (imageOf(static_cast<const trestle::Node*>(r)) == image) return true;
  return false;
}

Bytes listRequest(int page, int size) {
  return PayloadWriter(60000).u8(page).u8(size);
}

// n mails with ids 1..n, players' mail, unread.
std::vector<Mail> mails(int n, int firstId = 1) {
  std::vector<Mail> out;
  for (int i = 0; i < n; ++i) {
    Mail m;
    m.id = firstId + i;
    out.push_back(m);
  }
  return out;
}

class MailLayerTest : public MailWorld {
 protected:
  mailLayer* list() const { return panelAs<mailLayer>(PanelId::mailLayer); }
  void open() {
    show(PanelId::mailLayer);
    EXPECT_EQ(sent(), std::vector<Bytes>{listRequest(1, 5)});
  }
  trestle::RefArray* rows() const { return list()->table() ? list()->table()->rows() : nullptr; }
  size_t rowCount() const { return rows() ? rows()->count() : 0; }
  trestle::Node* row(size_t i) const { return static_cast<trestle::Node*>(rows()->at(i)); }
};

TEST_F(MailLayerTest, PagesComeFromTheServerTotalAndBuildingAPageFetchesAhead) {
  open();
  // The reply answers the entry's (1, 5); the server holds 23.
  ASSERT_TRUE(deliver(mailList(23, mails(5))));
  ASSERT_NE(list()->table(), nullptr);
  EXPECT_EQ(list()->pageCount(), 5);
  EXPECT_EQ(list()->table()->pageCount(), 5);
  // Page 1 was built when the table entered: 5 loaded, 23 held → 20 more.
  EXPECT_EQ(sent(), std::vector<Bytes>{listRequest(1, 20)});
  EXPECT_EQ(rowCount(), 5u);

  // Building page 3 with five loaded shows no row and asks again for page 1 of 20.
  trestle::RefArray page3;
  list()->createCellForTable(&page3, 3);
  EXPECT_EQ(page3.count(), 0u);
  EXPECT_EQ(sent(), std::vector<Bytes>{listRequest(1, 20)});

  // 16 more arrive (21 of 23): the last page shows the one row held.
  std::vector<Mail> more = mails(16, 6);
  ASSERT_TRUE(deliver(mailList(23, more)));
  sent();
  trestle::RefArray page5;
  list()->createCellForTable(&page5, 5);
  EXPECT_EQ(page5.count(), 1u);
  EXPECT_EQ(sent(), std::vector<Bytes>{listRequest(2, 20)});
}

TEST_F(MailLayerTest, AServerTotalNearIntMaxGivesAPageCountItCanShow) {
  open();
  ASSERT_TRUE(deliver(mailList(INT_MAX, mails(5))));
  ASSERT_NE(list()->table(), nullptr);
  EXPECT_EQ(list()->pageCount(), INT_MAX / 5);
  ASSERT_NE(list()->table()->pageLabel(), nullptr);
  EXPECT_EQ(list()->table()->pageLabel()->string(), "1/" + std::to_string(INT_MAX / 5));
  EXPECT_EQ(rowCount(), 5u);
  // The last page holds none of the five loaded rows and builds without overflow.
  trestle::RefArray last;
  list()->createCellForTable(&last, INT_MAX / 5);
  EXPECT_EQ(last.count(), 0u);
}

TEST_F(MailLayerTest, ARowShowsTheHeaderCutToItsFields) {
  open();
  Mail player;
  player.id = 11;
  player.read = 1;
  player.daysLeft = 6;
  player.name = "amy";
  player.text = "see you";
  Mail system;
  system.id = 12;
  system.sender = -1;
  system.read = 0;
  system.date = "2014-12-25 08:00";
  // A text that fills its 256 bytes without a closing 0 (the name colour follows).
  system.text = std::string(256, 'x');
  ASSERT_TRUE(deliver(mailList(2, {player, system})));
  ASSERT_EQ(rowCount(), 2u);
  // Newest first: each header goes to the front.
  trestle::Node* first = row(0);
  EXPECT_EQ(imageOf(first), MailBox::kUnreadImage);
  EXPECT_TRUE(hasChildImage(first, MailBox::kSystemIcon));
  EXPECT_NE(NodeQuery::findText(first, "12/25 08:00"), nullptr);
  EXPECT_NE(NodeQuery::findText(first, std::string(256, 'x')), nullptr);
  EXPECT_EQ(static_cast<trestle::Sprite*>(first)->color(), MailBox::kUnreadTint);

  trestle::Node* second = row(1);
  EXPECT_EQ(imageOf(second), MailBox::kReadImage);
  EXPECT_TRUE(hasChildImage(second, MailBox::kPlayerIcon));
  EXPECT_NE(NodeQuery::findText(second, "5/06 12:34"), nullptr);
  EXPECT_NE(NodeQuery::findText(second, "6天"), nullptr);
  EXPECT_NE(NodeQuery::findText(second, "see you"), nullptr);
  auto* name = dynamic_cast<trestle::TextLabel*>(NodeQuery::findText(second, "amy"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->color(), trestle::Color3(255, 0, 0));
  EXPECT_EQ(static_cast<trestle::Sprite*>(second)->color(), trestle::Color3(255, 255, 255));
}

TEST_F(MailLayerTest, NoMailShowsTheTextAndNothingUnreadClearsTheNewsFlag) {
  g->userExtraInfo = new tagUserExtraInfo();
  g->userExtraInfo->cbNewMail = 1;
  open();
  EXPECT_EQ(g->userExtraInfo->cbNewMail, 0) << "no mail holder yet: nothing unread";
  EXPECT_EQ(list()->noMailLabel(), nullptr) << "nothing shows before the reply";
  ASSERT_TRUE(deliver(mailList(0, {})));
  ASSERT_NE(list()->noMailLabel(), nullptr);
  EXPECT_EQ(list()->noMailLabel()->string(), "您目前没有邮件！");
  EXPECT_EQ(list()->table(), nullptr);

  // An unread mail held keeps the flag on the next entry.
  g->userExtraInfo->cbNewMail = 1;
  ASSERT_TRUE(deliver(mailList(1, mails(1))));
  show(PanelId::SystemLayer);
  show(PanelId::mailLayer);
  EXPECT_EQ(g->userExtraInfo->cbNewMail, 1);
}

TEST_F(MailLayerTest, ATapOpensTheReaderWithTheMailOfThatRow) {
  open();
  std::vector<Mail> held = mails(7);  // ids 1..7, newest (7) first after the merge
  ASSERT_TRUE(deliver(mailList(7, held)));
  sent();
  // Page 2: mails at indices 5 and 6 (ids 2 and 1).
  list()->table()->setFresh(true);
  trestle::TablePane* pane = list()->table()->table();
  ASSERT_NE(pane, nullptr);
  auto* cell = new trestle::TableCell;
  cell->setIndex(1);
  list()->tableCellTouchedCallBack(pane, cell, trestle::Point(), 2);
  cell->release();
  frames.step();
  EXPECT_EQ(current(), PanelId::detailMail);
  auto* reader = panelAs<detailMail>(PanelId::detailMail);
  EXPECT_EQ(reader->mailId(), 1);
  // An unread player's mail asks for its attachments and is read now.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(60002).i32(1).bytes()});
  EXPECT_EQ(g->userMailInfoData->getUserMailById(1)->cbRead, 1);
}

TEST_F(MailLayerTest, TheBackButtonReturnsToTheSystemMenuAndAClaimReplyIsIgnored) {
  open();
  ASSERT_TRUE(deliver(mailList(1, mails(1))));
  sent();
  ASSERT_TRUE(deliver(claimReply(1)));
  EXPECT_EQ(current(), PanelId::mailLayer);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(g->userMailInfoData->mailCount(), 1);
  list()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(current(), PanelId::SystemLayer);
}

}  // namespace
}  // namespace mailtest
