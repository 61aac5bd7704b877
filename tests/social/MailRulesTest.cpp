// The mail rules as tables: paging and prefetch of the list, the row date,
// which mail asks for its attachments, the reader's layout and delete rule,
// the attachment captions (with ids the tables lack), the bag prompts, the
// typing limits of both fields and the game-master clock.
#include <gtest/gtest.h>

#include <string>

#include "MailWorld.h"
#include "core/MailRecords.h"
#include "social/MailRules.h"

namespace mailtest {
namespace {

// One row feeds both functions, so prefetch and rows are two separate answers about the same
// state. page counts from 1.
struct PagingCase {
  const char* what;
  int loaded, total, pageCount, page;
  int prefetch;  // page of 20 asked for, 0 none
  int rows;
};

class Paging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(Paging, AsksAheadAndCountsTheRowsOfThePage) {
  const PagingCase& c = GetParam();
  EXPECT_EQ(mailPrefetchPage(c.loaded, c.total, c.page), c.prefetch);
  EXPECT_EQ(mailRowsOnPage(c.loaded, c.pageCount, c.page), c.rows);
}

// A page has 5 rows and a request brings 20 headers. With 20 of 23 loaded, page 2 ends at row 10
// and leaves 10 beyond it, so the next 20 are asked: 20 / 20 + 1 = 2. Page 1 leaves 15 and asks
// nothing. A partly filled block is asked again: 12 loaded gives 12 / 20 + 1 = 1. The rows are
// what is loaded past the earlier pages, held between 0 and 5: 12 loaded on page 3 gives 12 - 10 =
// 2, and 10 loaded on page 4 gives 0, not -5.
INSTANTIATE_TEST_SUITE_P(
    Table, Paging,
    ::testing::Values(PagingCase{"one page shows all it holds", 3, 3, 1, 1, 0, 3},
                      PagingCase{"page 1 of 23 with 5 loaded asks for 20", 5, 23, 5, 1, 1, 5},
                      PagingCase{"page 3 of 23 with 5 loaded asks for page 1", 5, 23, 5, 3, 1, 0},
                      PagingCase{"20 loaded, page 2: 10 beyond asks page 2", 20, 23, 5, 2, 2, 5},
                      PagingCase{"20 loaded, page 1: 15 beyond asks nothing", 20, 23, 5, 1, 0, 5},
                      PagingCase{"all loaded asks nothing", 23, 23, 5, 5, 0, 3},
                      PagingCase{"a partly loaded last page shows what is held", 21, 23, 5, 5, 2, 1},
                      PagingCase{"a page past the loaded headers shows none", 10, 40, 8, 4, 1, 0},
                      PagingCase{"a middle page beyond half-loaded shows the rest", 12, 40, 8, 3, 1, 2},
                      PagingCase{"no headers", 0, 0, 1, 1, 0, 0}),
    [](const auto& info) { return caseName(info.param.what); });

TEST(MailRowDate, CutsMonthDayAndTimeWithinTheField) {
  // Only the month loses its leading zero, the day keeps it: 05-06 becomes 5/06. October keeps its
  // 0 because that is not the leading digit.
  EXPECT_EQ(mailRowDate("2014-05-06 12:34"), "5/06 12:34");
  EXPECT_EQ(mailRowDate("2014-12-01 08:05"), "12/01 08:05");
  EXPECT_EQ(mailRowDate("2014-10-30 23:59"), "10/30 23:59");
  // Shorter texts give what they have, never read past them.
  EXPECT_EQ(mailRowDate("2014-05"), "5/ ");
  // The slash and the space are put in even when there is nothing to cut.
  EXPECT_EQ(mailRowDate(""), "/ ");
}

// Sets just the two fields the checks below vary; a sender of -1 is the system.
UserMailInfo header(int sender, int read) {
  UserMailInfo m;
  m.nSendID = sender;
  m.cbRead = static_cast<uint8_t>(read);
  return m;
}

TEST(MailReader, DetailsLayoutAndDeleteFollowTheKindOfMail) {
  // System mail asks for its details whether read or not, a player's mail only while unread.
  EXPECT_TRUE(mailWantsDetails(header(-1, 1)));
  EXPECT_TRUE(mailWantsDetails(header(-1, 0)));
  EXPECT_TRUE(mailWantsDetails(header(500, 0)));
  EXPECT_FALSE(mailWantsDetails(header(500, 1)));

  // The second flag wins: when it is set the layout is kAttachment whatever the first says. Only
  // without it does the first choose between waiting and the plain player layout.
  EXPECT_EQ(mailLayout(false, false), MailLayout::kPlayer);
  EXPECT_EQ(mailLayout(true, false), MailLayout::kWaiting);
  EXPECT_EQ(mailLayout(true, true), MailLayout::kAttachment);
  EXPECT_EQ(mailLayout(false, true), MailLayout::kAttachment);

  // With the first flag set, the second is looked at before the third: while it is unset the
  // delete waits, even if the third is set. The third then decides between asking and deleting at
  // once. With the first flag unset, neither of the others holds the delete back.
  EXPECT_EQ(mailDeleteRule(true, false, false), MailDelete::kWait);
  EXPECT_EQ(mailDeleteRule(true, false, true), MailDelete::kWait);
  EXPECT_EQ(mailDeleteRule(true, true, false), MailDelete::kAtOnce);
  EXPECT_EQ(mailDeleteRule(true, true, true), MailDelete::kConfirm);
  EXPECT_EQ(mailDeleteRule(false, false, false), MailDelete::kAtOnce);
  EXPECT_EQ(mailDeleteRule(false, true, true), MailDelete::kAtOnce);
}

struct CaptionCase {
  const char* what;
  int type, id, count;
  std::string caption;
};

// The tables of the world: card 1001 哪吒, goods 5 仙丹, card fragment 7,
// weapon fragment 9, weapon 301.
class Caption : public MailWorld, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(Caption, NamesTheItemAndItsCount) {
  const CaptionCase& c = GetParam();
  MailDetail d;
  d.cbItemType = static_cast<uint8_t>(c.type);
  d.nItemID = c.id;
  // Assigned without a cast, unlike the type: the count is wider than a byte despite its prefix,
  // as the silver case's 1000 needs.
  d.cbItemCount = c.count;
  EXPECT_EQ(mailAttachmentCaption(d), c.caption);
}

// Types 1 to 5 find their name by id, while 6 to 8 have fixed names and their own run of blanks
// before the X, which the exact comparison holds in place. When the id is not found, the name goes
// and a fragment's 碎片 goes with it, but the count stays. An unknown type gives an empty caption
// without any count.
INSTANTIATE_TEST_SUITE_P(Table, Caption,
                         ::testing::Values(CaptionCase{"card", 1, 1001, 2, "哪吒  X 2"},
                                           CaptionCase{"goods", 2, 5, 3, "仙丹  X 3"},
                                           CaptionCase{"card fragment", 3, 7, 4, "哪吒碎片  X 4"},
                                           CaptionCase{"weapon", 4, 301, 1, "镜  X 1"},
                                           CaptionCase{"weapon fragment", 5, 9, 6, "镜碎片  X 6"},
                                           CaptionCase{"gold", 6, 0, 50, "元宝     X50"},
                                           CaptionCase{"silver", 7, 0, 1000, "银两      X1000"},
                                           CaptionCase{"stamina", 8, 0, 20, "体力    X20"},
                                           CaptionCase{"goods the tables lack", 2, 77, 1, "  X 1"},
                                           CaptionCase{"card fragment the tables lack", 3, 77, 1, "  X 1"},
                                           CaptionCase{"weapon fragment the tables lack", 5, 77, 1, "  X 1"},
                                           CaptionCase{"unknown type", 9, 1, 1, ""}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST(MailBagTexts, TellTheBagAndThePrice) {
  // The first flag picks the card or the weapon bag. The held number may exceed the capacity, as
  // in 41/40, and is printed as it is.
  EXPECT_EQ(mailBagFullText(true, 60, 60), "卡牌背包已满(60/60),请整理背包后再来挑战!");
  EXPECT_EQ(mailBagFullText(false, 41, 40), "法宝背包已满(41/40),请整理背包后再来挑战!");
  EXPECT_EQ(mailExpandText(true, 30), "是否花费30元宝购买5格卡牌背包上限？");
  EXPECT_EQ(mailExpandText(false, 45), "是否花费45元宝购买5格法宝背包上限？");
  // These return C strings, so the characters have to be compared; EXPECT_EQ would compare the two
  // addresses.
  EXPECT_STREQ(mailNoGoldText(true), "你当前元宝不足,是否充值元宝扩充卡牌背包?");
  EXPECT_STREQ(mailNoGoldText(false), "你当前元宝不足,是否充值元宝扩充法宝背包?");
}

TEST(TypingLimits, MailStopsAfter199AndNeverPasses255GameMastersAfter299) {
  // Two limits apply. The length already held must be below 200, and held plus inserted must not
  // pass 255. So 199 + 3 = 202 is accepted, because the first limit looks at the length before the
  // insertion, while 200 + 1 is refused although 201 is below 255.
  EXPECT_FALSE(mailRefusesInsertion(199, 1));
  EXPECT_FALSE(mailRefusesInsertion(199, 3));
  EXPECT_TRUE(mailRefusesInsertion(200, 1));
  EXPECT_FALSE(mailRefusesInsertion(0, 255));
  EXPECT_TRUE(mailRefusesInsertion(0, 256));
  EXPECT_TRUE(mailRefusesInsertion(150, 106));  // would end at 256
  EXPECT_FALSE(mailRefusesInsertion(150, 105));

  // This check takes a single number, so no sum is involved: 299 still accepts and 300 refuses.
  EXPECT_FALSE(gmRefusesInsertion(0));
  EXPECT_FALSE(gmRefusesInsertion(299));
  EXPECT_TRUE(gmRefusesInsertion(300));
}

TEST(GameMasterClock, MinutesRoundUpAndTheSendWaitsPastTheTime) {
  const int sent = 100000;
  const int next = sent + kGmSendInterval;
  EXPECT_EQ(gmMinutesLeft(0, sent), 0);
  // The figures follow seconds left / 60 + 1, so at the moment of sending 1800 / 60 + 1 = 31 and
  // one second later 1799 / 60 + 1 = 30. With 60 s left it says 2 and with 59 s it says 1. At the
  // exact end, 0 s left, it still says 1; only a second later does it reach 0. A next time of 0
  // means no wait at all.
  EXPECT_EQ(gmMinutesLeft(next, sent), 31);
  EXPECT_EQ(gmMinutesLeft(next, sent + 1), 30);
  EXPECT_EQ(gmMinutesLeft(next, sent + 1740), 2);
  EXPECT_EQ(gmMinutesLeft(next, sent + 1741), 1);
  EXPECT_EQ(gmMinutesLeft(next, sent + 1800), 1);
  EXPECT_EQ(gmMinutesLeft(next, sent + 1801), 0);

  // The empty text is checked before the clock, so an empty message sent too early is told as
  // empty. At sent + 1800 the send is still refused, in step with the 1 minute shown above; sent +
  // 1801 is the first second that passes.
  EXPECT_EQ(gmSendCheck(0, sent, false), GmSend::kSend);
  EXPECT_EQ(gmSendCheck(0, sent, true), GmSend::kEmpty);
  EXPECT_EQ(gmSendCheck(next, sent + 1800, false), GmSend::kTooSoon);
  EXPECT_EQ(gmSendCheck(next, sent + 1800, true), GmSend::kEmpty);
  EXPECT_EQ(gmSendCheck(next, sent + 1801, false), GmSend::kSend);
}

}  // namespace
}  // namespace mailtest
