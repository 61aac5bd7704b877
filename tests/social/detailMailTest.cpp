// The mail reader: which mail asks for its attachments, the three button
// layouts, the attachment by type, claiming, the claim reply with its bag
// prompts and capacity offers, deleting and replying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "MailWorld.h"
#include "control/CMenuUi.h"
#include "control/ClipLayer.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "control/TransitionRecord.h"
#include "core/CapacityInfo.h"
#include "core/MailRecords.h"
#include "core/UserMailInfoData.h"
#include "social/detailMail.h"
#include "social/sendMailUI.h"
#include "trestle/assets/Texture.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace mailtest {
namespace {

using trestle::NodeQuery;

// The two mails the fixture holds. Both are already read, yet opening the system mail still asks
// for its attachment while the player's mail asks nothing.
constexpr int kPlayerMail = 11;
constexpr int kSystemMail = 12;

// A command id followed by one 32-bit value. The requests 60002 (ask for the attachment), 60004
// (delete) and 60008 (claim) all have this shape, with the mail id as the value.
Bytes bodyOf(int command, int value) {
  return PayloadWriter(command).i32(value);
}

// Puts the reader over one player mail and one system mail. Tests open a mail, feed replies
// through deliver() and compare the drained queue, the toasts and the current panel. The
// parameterised suites for pictures, claims, bags and offers build on it; DetailsRequest does not,
// as it holds a mail of its own.
class DetailMailTest : public MailWorld {
 protected:
  void SetUp() override {
    MailWorld::SetUp();
    Mail player;
    player.id = kPlayerMail;
    player.sender = 500;
    // Already read, so opening this mail sends nothing and a test can expect an empty queue.
    player.read = 1;
    player.date = "2014-05-06 12:34";
    player.text = "a letter";
    Mail system;
    system.id = kSystemMail;
    // A sender of -1 makes this a system mail, which asks for its attachment even when read.
    system.sender = -1;
    system.read = 1;
    system.name = "GM";
    system.text = std::string(256, 'y');  // fills its field, no closing 0
    hold({player, system});
  }

  detailMail* reader() const { return panelAs<detailMail>(PanelId::detailMail); }
  void open(int mailId, int from = PanelId::mailLayer) { show(PanelId::detailMail, from, mailId); }
  trestle::MenuItem* item(int tag) const { return reader()->menu()->getItemByTag(tag); }
  // A button that is missing, hidden or disabled counts as not shown, so a false result does not
  // tell which of the three it was.
  bool shown(int tag) const { return item(tag) && item(tag)->isVisible() && item(tag)->isEnabled(); }
  // Calls the menu handler directly, so the press works whatever the button's visibility or place.
  // The frame stepped afterwards lets the effects settle before the checks.
  void press(int tag) {
    reader()->menuCallBack(item(tag), menuTagArg(tag));
    frames.step();
  }
  bool held(int mailId) const { return g->userMailInfoData->getUserMailById(mailId) != nullptr; }
  // Reads the reader's own toast; without one the list is empty, so toastSays() is simply false.
  std::vector<std::string> toastTexts() const {
    return reader()->toast() ? NodeQuery::texts(reader()->toast()) : std::vector<std::string>{};
  }
  bool toastSays(const std::string& text) const {
    const std::vector<std::string> t = toastTexts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  // For messages that outlive the reader: after a delete the list is the current panel, so the
  // text is looked for across the scene and not on the reader's toast.
  bool sceneSays(const std::string& text) const {
    const std::vector<std::string> t = sceneToastTexts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  // Unlike press(), this goes through a real touch, so the toast's button must be reachable. A
  // failed assert leaves this helper only, not the test.
  void pressToast(int button) {
    ASSERT_NE(reader()->toast(), nullptr);
    trestle::MenuItem* b = reader()->toast()->button(button);
    ASSERT_NE(b, nullptr);
    touch.tapNode(b);
    frames.step();
  }
  // A system mail whose attachment reply brought one attachment.
  void openWithAttachment(int type, int itemId, int count, int taken = 0) {
    // The ask must go out before the reply is fed in, as an attachment reply is matched to the
    // mail that waits for it. Checking the ask also drains it, so the queue is empty when the test
    // begins its own steps.
    open(kSystemMail);
    EXPECT_EQ(sent(), std::vector<Bytes>{bodyOf(60002, kSystemMail)});
    ASSERT_TRUE(deliver(mailDetail(kSystemMail, type, itemId, count, taken)));
  }
};

// One row of the rule: a mail asks when its sender is -1 or it is unread. Of the four combinations
// just the read player's mail (500, 1) asks nothing.
struct DetailsCase {
  const char* what;
  int sender, read;
  bool asks;
};

class DetailsRequest : public MailWorld, public ::testing::WithParamInterface<DetailsCase> {};

TEST_P(DetailsRequest, GoesOnlyForSystemOrUnreadMailAndMarksItRead) {
  const DetailsCase& c = GetParam();
  Mail m;
  m.id = 40;
  m.sender = c.sender;
  m.read = c.read;
  hold({m});
  // The reader takes a mail id from a transition record of either of these two panels; the one
  // from SystemLayer further down is not accepted.
  for (int from : {PanelId::mailLayer, PanelId::sendMail}) {
    // The first round marks the mail as read, so the flag is put back. Without this the unread
    // player's mail would count as read in the second round and no longer ask.
    g->userMailInfoData->getUserMailById(40)->cbRead = static_cast<uint8_t>(c.read);
    show(PanelId::detailMail, from, 40);
    EXPECT_EQ(sent(), c.asks ? std::vector<Bytes>{bodyOf(60002, 40)} : std::vector<Bytes>{}) << from;
    EXPECT_EQ(g->userMailInfoData->getUserMailById(40)->cbRead, 1);
    // Returning to the list makes the next show a fresh entry; what the list itself requests is
    // thrown away.
    show(PanelId::mailLayer);
    sent();
  }
  // A record of another panel, or a mail not held, asks nothing.
  show(PanelId::detailMail, PanelId::SystemLayer, 40);
  show(PanelId::mailLayer);
  show(PanelId::detailMail, PanelId::mailLayer, 41);
  // The list's own requests are mixed in here, so the two possible asks are counted one by one
  // instead of comparing the whole queue.
  std::vector<Bytes> requests = sent();
  EXPECT_EQ(std::count(requests.begin(), requests.end(), bodyOf(60002, 40)), 0);
  EXPECT_EQ(std::count(requests.begin(), requests.end(), bodyOf(60002, 41)), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DetailsRequest,
                         ::testing::Values(DetailsCase{"read player mail", 500, 1, false},
                                           DetailsCase{"unread player mail", 500, 0, true},
                                           DetailsCase{"read system mail", -1, 1, true},
                                           DetailsCase{"unread system mail", -1, 0, true}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(DetailMailTest, APlayersMailOffersReplyAndDeleteAndShowsItsTextsAsReceived) {
  open(kPlayerMail);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(reader()->layout(), MailLayout::kPlayer);
  EXPECT_FALSE(shown(detailMail::kClaimTag));
  EXPECT_TRUE(shown(detailMail::kReplyTag));
  EXPECT_TRUE(shown(detailMail::kDeleteTag));
  // The places follow the background's width: at a width of 600 the reply button would stand at x
  // 150 and the delete button at 400 + 80 = 480.
  const float w = reader()->mailBackground()->contentSize().width;
  EXPECT_FLOAT_EQ(item(detailMail::kReplyTag)->position().x, w / 4);
  EXPECT_FLOAT_EQ(item(detailMail::kDeleteTag)->position().x, 2 * w / 3 + 80);
  EXPECT_FLOAT_EQ(item(detailMail::kDeleteTag)->position().y, 0.9f * 70);
  // The date exactly as received, the text as received.
  EXPECT_NE(NodeQuery::findText(reader()->mailBackground(), "2014-05-06 12:34"), nullptr);
  EXPECT_NE(NodeQuery::findText(reader()->contentFrame(), "a letter"), nullptr);
  // The fixture sets no days for this mail, so the 7 is the default of the Mail helper.
  EXPECT_NE(NodeQuery::findText(reader()->mailBackground(), "7天"), nullptr);
}

TEST_F(DetailMailTest, ASystemMailWaitsWithDeleteAloneUntilItsAttachmentArrives) {
  open(kSystemMail);
  EXPECT_EQ(sent(), std::vector<Bytes>{bodyOf(60002, kSystemMail)});
  // Until the reply comes the reader can't know whether something is attached, so neither claim
  // nor reply is offered and delete stands alone in the middle.
  EXPECT_EQ(reader()->layout(), MailLayout::kWaiting);
  EXPECT_FALSE(shown(detailMail::kClaimTag));
  EXPECT_FALSE(shown(detailMail::kReplyTag));
  EXPECT_TRUE(shown(detailMail::kDeleteTag));
  const float w = reader()->mailBackground()->contentSize().width;
  EXPECT_FLOAT_EQ(item(detailMail::kDeleteTag)->position().x, w / 2);
  // A 256-byte text without its 0 is shown whole and no further.
  EXPECT_NE(NodeQuery::findText(reader()->contentFrame(), std::string(256, 'y')), nullptr);

  // Type 6 is gold: the item id is 0 and the count of 50 ends up in the caption as X50.
  ASSERT_TRUE(deliver(mailDetail(kSystemMail, 6, 0, 50)));
  EXPECT_TRUE(reader()->attachmentArrived());
  EXPECT_EQ(reader()->layout(), MailLayout::kAttachment);
  EXPECT_TRUE(shown(detailMail::kClaimTag));
  EXPECT_FALSE(shown(detailMail::kReplyTag));
  // Claim takes the same quarter-width place that reply has in the layout of a player's mail.
  EXPECT_FLOAT_EQ(item(detailMail::kClaimTag)->position().x, w / 4);
  EXPECT_NE(NodeQuery::findText(reader()->contentFrame(), "元宝     X50"), nullptr);
}

// Bytes that are not UTF-8 show as wide replacement characters: a full
// field of them runs far past the text box, and must not reach the
// attachment's caption below it.
TEST_F(DetailMailTest, AnUnreadableTextIsClippedAboveTheAttachmentCaption) {
  // The byte 0xFF occurs nowhere in valid UTF-8. All 256 bytes of the field are overwritten before
  // the mail is opened, so the reader builds its text from them and finds no closing 0.
  const std::string garbage(256, '\xFF');
  std::memcpy(g->userMailInfoData->getUserMailById(kSystemMail)->szContent, garbage.data(), garbage.size());
  openWithAttachment(6, 0, 50);
  // The label still holds the raw bytes as its string, whatever it draws for them, so it can be
  // found by the same garbage.
  auto* text = dynamic_cast<trestle::TextLabel*>(NodeQuery::findText(reader()->contentFrame(), garbage));
  trestle::Node* caption = NodeQuery::findText(reader()->contentFrame(), "元宝     X50");
  ASSERT_NE(text, nullptr);
  ASSERT_NE(caption, nullptr);
  // Guards the test itself: if the text fitted into the box, the clip checks below would pass
  // without proving anything.
  EXPECT_GT(text->textSize().height, 200) << "the lines run past the box";
  ClipLayer* clip = nullptr;
  // Climbs from the label towards the root and stops at the nearest clip; running out of parents
  // leaves it null.
  for (trestle::Node* n = text->parent(); n && !clip; n = n->parent()) clip = dynamic_cast<ClipLayer*>(n);
  ASSERT_NE(clip, nullptr) << "the text is drawn through a clip";
  const trestle::Rect shown = clip->getViewRect();
  EXPECT_LE(shown.size.height, 200);
  EXPECT_LE(shown.size.width, 580);
  // A node's top edge is its content height in its own coordinates, as y grows upwards. Both nodes
  // are converted to world space so they can be compared with the clip's rectangle.
  const trestle::Point textTop = text->convertToWorldSpace(trestle::Point(0, text->contentSize().height));
  EXPECT_FLOAT_EQ(textTop.y, shown.maxY()) << "the first line shows at the top of the clip";
  const float captionTop = caption->convertToWorldSpace(trestle::Point(0, caption->contentSize().height)).y;
  // With y growing upwards, a caption top at or below the clip's lower edge means the two can't
  // overlap.
  EXPECT_LE(captionTop, shown.minY()) << "nothing of the text reaches the caption";
}

// One attachment and one image to be found in it. The id matters for goods (type 2); gold, silver
// and stamina pass 0.
struct PictureCase {
  const char* what;
  int type, id;
  const char* image;  // a child image of the attachment, or null
};

class AttachmentPicture : public DetailMailTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(AttachmentPicture, ShowsTheItemsPicture) {
  const PictureCase& c = GetParam();
  openWithAttachment(c.type, c.id, 1);
  trestle::Node* shownAttachment = reader()->contentFrame()->getChildByTag(detailMail::kAttachmentTag);
  ASSERT_NE(shownAttachment, nullptr);
  if (!c.image) return;
  bool found = false;
  // An attachment can be built of several sprites, such as goods on a frame, so the whole subtree
  // is searched and one match is enough.
  for (trestle::Sprite* s : NodeQuery::findAll<trestle::Sprite>(shownAttachment))
    if (s->texture() && s->texture()->name() == c.image) found = true;
  EXPECT_TRUE(found) << NodeQuery::dump(shownAttachment);
}

// Goods 5 appears twice because one row looks for its picture and the other for the frame beneath.
// Goods 77 has no table entry but must still show the frame instead of nothing.
INSTANTIATE_TEST_SUITE_P(Table, AttachmentPicture,
                         ::testing::Values(PictureCase{"goods on its frame", 2, 5, "Goods/good_1_5.png"},
                                           PictureCase{"goods frame", 2, 5, "ui/materal.png"},
                                           PictureCase{"gold", 6, 0, "taskIcon/taskIcon2.png"},
                                           PictureCase{"silver", 7, 0, "ui/gold.png"},
                                           PictureCase{"stamina", 8, 0, "ui/triedIcon.png"},
                                           PictureCase{"goods the tables lack", 2, 77, "ui/materal.png"}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(DetailMailTest, ClaimSendsForAnAttachmentNotTakenAndDeletesOneAlreadyTaken) {
  openWithAttachment(7, 0, 1000);
  press(detailMail::kClaimTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{bodyOf(60008, kSystemMail)});
  // The claim leaves the reader open: the mail is dropped when the reply to it says so, not when
  // the request goes out.
  EXPECT_EQ(current(), PanelId::detailMail);

  show(PanelId::mailLayer);
  sent();
  g->userMailInfoData->getMailDetailById(kSystemMail)->cbAlreadyGet = 2;  // any non-zero is taken
  // Both the held record and the new reply say 2, so the claim button must treat the attachment as
  // taken without comparing the flag with 1.
  openWithAttachment(7, 0, 1000, 2);
  press(detailMail::kClaimTag);
  std::vector<Bytes> requests = sent();
  ASSERT_FALSE(requests.empty());
  // Just the first request is compared, because the list adds its own page request once it is
  // entered.
  EXPECT_EQ(requests.front(), bodyOf(60004, kSystemMail));
  EXPECT_FALSE(held(kSystemMail));
  EXPECT_TRUE(sceneSays("已经领取过附件"));
  EXPECT_EQ(current(), PanelId::mailLayer);
}

// The toast text is read only for the rows that delete, so the null of the other rows is not
// touched.
struct ClaimCase {
  const char* what;
  int result;
  const char* sceneToast;  // null: none
  bool deletes;
};

class ClaimReply : public DetailMailTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimReply, DeletesAndReturnsOrDoesNothing) {
  const ClaimCase& c = GetParam();
  openWithAttachment(2, 5, 3);
  // The reply is fed in without pressing claim first; the reader acts on the mail it shows.
  ASSERT_TRUE(deliver(claimReply(c.result)));
  // Taken once into a variable because sent() empties the queue and both branches need the result.
  const std::vector<Bytes> requests = sent();
  if (c.deletes) {
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front(), bodyOf(60004, kSystemMail));
    EXPECT_FALSE(held(kSystemMail));
    EXPECT_EQ(current(), PanelId::mailLayer);
    EXPECT_TRUE(sceneSays(c.sceneToast)) << ::testing::PrintToString(sceneToastTexts());
  } else {
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(held(kSystemMail));
    EXPECT_EQ(current(), PanelId::detailMail);
    EXPECT_TRUE(sceneToastTexts().empty());
    EXPECT_EQ(reader()->toast(), nullptr);
  }
}

// Results 1 and 11 both delete the mail and return to the list, differing just in their text.
// Results the reader does not know leave mail, panel and toasts as they were.
INSTANTIATE_TEST_SUITE_P(Table, ClaimReply,
                         ::testing::Values(ClaimCase{"taken", 1, "操作成功", true},
                                           ClaimCase{"already taken", 11, "已经领取过附件", true},
                                           ClaimCase{"an unknown result", 2, nullptr, false},
                                           ClaimCase{"zero", 0, nullptr, false}),
                         [](const auto& info) { return caseName(info.param.what); });

// Result 12 stands for a full card bag and 13 for a full weapon bag. The button picks between
// going to that bag's list (1) and to its selling panel (3).
struct BagCase {
  const char* what;
  int result;
  int button;  // 1 list, 3 sell
  int panel;
  const char* text;
};

class BagPrompt : public DetailMailTest, public ::testing::WithParamInterface<BagCase> {};

TEST_P(BagPrompt, LeadsToItsPanelWithTheTransitionDataCleared) {
  const BagCase& c = GetParam();
  // These limits return in the prompt: with no cards or weapons held it reads 0/60 for result 12
  // and 0/40 for result 13.
  user().nMaxCard = 60;
  user().nMaxWeapon = 40;
  openWithAttachment(1, 1001, 1);
  ASSERT_TRUE(deliver(claimReply(c.result)));
  ASSERT_NE(reader()->toast(), nullptr);
  EXPECT_TRUE(toastSays(c.text)) << ::testing::PrintToString(toastTexts());
  // A click must not remove the prompt; it waits for one of its buttons.
  EXPECT_FALSE(reader()->toast()->isClickRemove());
  // A stale record on the reader must not reach the bag's panel.
  reader()->setOnEnterTransitionData(newTransitionRecord(PanelId::detailMail, 99));
  pressToast(c.button);
  EXPECT_EQ(current(), c.panel);
  EXPECT_EQ(standIn(c.panel)->entries, 1);
  EXPECT_EQ(standIn(c.panel)->lastFrom, -1);
  // A full bag claims nothing, so the mail has to stay for a later try.
  EXPECT_TRUE(held(kSystemMail));
}

INSTANTIATE_TEST_SUITE_P(Table, BagPrompt,
                         ::testing::Values(BagCase{"cards to the card list", 12, 1, PanelId::GodsLayer,
                                                   "卡牌背包已满(0/60),请整理背包后再来挑战!"},
                                           BagCase{"cards to selling", 12, 3, PanelId::SellGodsLayer,
                                                   "卡牌背包已满(0/60),请整理背包后再来挑战!"},
                                           BagCase{"weapons to the weapon list", 13, 1, PanelId::WeaponLayer,
                                                   "法宝背包已满(0/40),请整理背包后再来挑战!"},
                                           BagCase{"weapons to selling", 13, 3, PanelId::SelWeaponLayer,
                                                   "法宝背包已满(0/40),请整理背包后再来挑战!"}),
                         [](const auto& info) { return caseName(info.param.what); });

// Gold and both prices for one offer. An empty purchase means the gold falls short and the affirm
// button leads to the recharge panel instead of sending a request.
struct OfferCase {
  const char* what;
  int result;
  int gold, cardPrice, weaponPrice;
  const char* text;
  Bytes purchase;  // the affirm's request; empty: the recharge offer
};

class CapacityOffer : public DetailMailTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(CapacityOffer, WeighsTheGoldAgainstThePriceOfItsBag) {
  const OfferCase& c = GetParam();
  user().nGold = c.gold;
  g->capacityInfo = new CapacityInfo();
  // Slot 0 is the price for the card bag and slot 1 the one for the weapon bag.
  g->capacityInfo->nValue[0] = c.cardPrice;
  g->capacityInfo->nValue[1] = c.weaponPrice;
  openWithAttachment(4, 301, 1);
  ASSERT_TRUE(deliver(claimReply(c.result)));
  // Button 2 of the bag prompt asks for more room; the offer then takes the prompt's place as the
  // reader's toast.
  pressToast(2);
  ASSERT_NE(reader()->toast(), nullptr);
  EXPECT_TRUE(toastSays(c.text)) << ::testing::PrintToString(toastTexts());
  EXPECT_FALSE(reader()->toast()->isClickRemove());
  reader()->setOnEnterTransitionData(newTransitionRecord(PanelId::detailMail, 99));
  pressToast(1);
  // Recharging is a change of panel and sends nothing, while buying sends one request, closes the
  // toast and stays on the reader.
  if (c.purchase.empty()) {
    EXPECT_EQ(current(), PanelId::MaketLayer);
    EXPECT_EQ(standIn(PanelId::MaketLayer)->lastFrom, -1);
    EXPECT_TRUE(sent().empty());
  } else {
    EXPECT_EQ(sent(), std::vector<Bytes>{c.purchase});
    EXPECT_EQ(current(), PanelId::detailMail);
    EXPECT_EQ(reader()->toast(), nullptr);
    clearTransitionRecord(reader());  // the stand-in stale record, never handed on here
  }
}

// Gold equal to the price is enough: 30 against 30 buys, 29 against 30 does not. The other bag's
// price is chosen to flip the outcome if the wrong slot were read: 30 gold would fail against 99,
// and 29 would pass against 1. In the purchase the first byte names the bag, 1 for cards and 2 for
// weapons.
INSTANTIATE_TEST_SUITE_P(
    Table, CapacityOffer,
    ::testing::Values(
        OfferCase{"cards with gold enough", 12, 30, 30, 99, "是否花费30元宝购买5格卡牌背包上限？",
                  PayloadWriter(11004).u8(1).i32(0)},
        OfferCase{"cards short of gold", 12, 29, 30, 1, "你当前元宝不足,是否充值元宝扩充卡牌背包?", {}},
        OfferCase{"weapons with gold enough", 13, 45, 1, 45, "是否花费45元宝购买5格法宝背包上限？",
                  PayloadWriter(11004).u8(2).i32(0)},
        OfferCase{"weapons short of gold", 13, 44, 1, 45, "你当前元宝不足,是否充值元宝扩充法宝背包?", {}}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(DetailMailTest, WithoutThePriceRecordTheOfferAsksForItAndShowsNothing) {
  // Gold is plentiful, so the missing price record is the one thing that can hold the offer back.
  user().nGold = 1000;
  openWithAttachment(1, 1001, 1);
  ASSERT_TRUE(deliver(claimReply(12)));
  pressToast(2);
  EXPECT_EQ(sent(), std::vector<Bytes>{request(11002)});
  // The bag prompt is gone as well, so no toast with a made-up price is left standing.
  EXPECT_EQ(reader()->toast(), nullptr);
}

TEST_F(DetailMailTest, DeleteWaitsForASystemMailsDataAndAsksBeforeDroppingAnAttachment) {
  open(kSystemMail);
  sent();
  // The reader still waits for the attachment, so deleting now could lose something unseen; it
  // shows a notice and sends nothing.
  press(detailMail::kDeleteTag);
  EXPECT_TRUE(toastSays("请求数据中."));
  EXPECT_TRUE(held(kSystemMail));
  EXPECT_TRUE(sent().empty());

  ASSERT_TRUE(deliver(mailDetail(kSystemMail, 8, 0, 20)));
  press(detailMail::kDeleteTag);
  EXPECT_TRUE(toastSays("邮件中还有东西没领取呢，你确定要删除邮件吗？"));
  EXPECT_FALSE(reader()->toast()->isClickRemove());
  EXPECT_TRUE(held(kSystemMail));
  // The affirm button deletes. The queue then holds the delete first and the list's page request
  // (page 1, 5 mails) after it.
  pressToast(1);
  // The list asks for its first page again as it enters.
  EXPECT_EQ(sent(),
            (std::vector<Bytes>{bodyOf(60004, kSystemMail), PayloadWriter(60000).u8(1).u8(5).bytes()}));
  EXPECT_FALSE(held(kSystemMail));
  EXPECT_EQ(current(), PanelId::mailLayer);
}

TEST_F(DetailMailTest, DeleteDropsAPlayersMailOrASystemMailWithoutAttachmentAtOnce) {
  open(kPlayerMail);
  press(detailMail::kDeleteTag);
  // The list has already been entered and sent its own request, so the delete is looked for at the
  // front.
  EXPECT_EQ(sent().front(), bodyOf(60004, kPlayerMail));
  EXPECT_FALSE(held(kPlayerMail));
  EXPECT_EQ(current(), PanelId::mailLayer);

  open(kSystemMail);
  sent();
  // A 60003 without a body still counts as an answer: the attachment state is now known to be
  // empty, so delete no longer waits or asks.
  ASSERT_TRUE(deliver(PayloadWriter(60003)));  // the reply came, with nothing attached
  EXPECT_TRUE(reader()->attachmentArrived());
  press(detailMail::kDeleteTag);
  EXPECT_EQ(sent().front(), bodyOf(60004, kSystemMail));
  EXPECT_FALSE(held(kSystemMail));
}

TEST_F(DetailMailTest, ALateAttachmentReplyForAnotherMailLeavesTheShownMailWaiting) {
  constexpr int kOtherSystemMail = 13;
  struct Case {
    const char* what;
    Bytes lateReply;  // the answer to the first mail's ask
  };
  // The empty reply names no mail, so the reader has to match it to the oldest open ask. The other
  // reply carries the first mail's id. Neither may be taken for the mail now on screen.
  const Case cases[] = {
      {"with nothing attached", PayloadWriter(60003)},
      {"with the first mail's attachment", mailDetail(kSystemMail, 8, 0, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mail other;
    other.id = kOtherSystemMail;
    other.sender = -1;
    // Held anew in each round, because the round ends by deleting this mail.
    hold({other});
    open(kSystemMail);
    show(PanelId::mailLayer);
    open(kOtherSystemMail);
    std::vector<Bytes> requests = sent();
    // Both asks must be out before the late reply comes; otherwise there would be no second mail
    // it could be mistaken for. Counting skips the list's own requests.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), bodyOf(60002, kSystemMail)), 1);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), bodyOf(60002, kOtherSystemMail)), 1);

    ASSERT_TRUE(deliver(c.lateReply));
    EXPECT_FALSE(reader()->attachmentArrived());
    EXPECT_EQ(reader()->layout(), MailLayout::kWaiting);
    // The waiting state shows in behaviour too: delete still gives the notice. Had the late empty
    // reply been taken for this mail, it would have been deleted at once.
    press(detailMail::kDeleteTag);
    EXPECT_TRUE(toastSays("请求数据中."));
    EXPECT_TRUE(held(kOtherSystemMail));
    EXPECT_TRUE(sent().empty());

    // Its own answer: the attachment, and deleting asks first.
    ASSERT_TRUE(deliver(mailDetail(kOtherSystemMail, 7, 0, 500)));
    EXPECT_TRUE(reader()->attachmentArrived());
    press(detailMail::kDeleteTag);
    EXPECT_TRUE(toastSays("邮件中还有东西没领取呢，你确定要删除邮件吗？"));
    EXPECT_TRUE(held(kOtherSystemMail));
    EXPECT_TRUE(sent().empty());
    pressToast(1);
    // Drops the delete and the list's request so the next round starts with an empty queue.
    sent();
    EXPECT_FALSE(held(kOtherSystemMail));
  }
  // An empty reply that answers no ask is nobody's.
  open(kPlayerMail);
  // This player's mail was already read and asked nothing, and the rounds above had both their
  // asks answered. The reply is still dispatched, but it must not mark the shown mail as answered.
  ASSERT_TRUE(deliver(PayloadWriter(60003)));
  EXPECT_FALSE(reader()->attachmentArrived());
}

TEST_F(DetailMailTest, ReplyOpensTheComposePopupKeyedByTheMailId) {
  open(kPlayerMail);
  press(detailMail::kReplyTag);
  // The popup is searched for from the scene, so the test does not depend on which node it is
  // attached to.
  sendMailUI* popup = NodeQuery::find<sendMailUI>(scene);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->key(), kPlayerMail);
  EXPECT_EQ(popup->opener(), PanelId::detailMail);
  // The recipient is the mail's sender name; the fixture sets none, so the Mail helper's default
  // appears.
  EXPECT_NE(NodeQuery::findText(popup, "bob"), nullptr);
}

TEST_F(DetailMailTest, TheBackButtonReturnsToTheList) {
  open(kPlayerMail);
  // No item is passed, so the tag 0 alone has to tell the handler that this is the back button.
  reader()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(current(), PanelId::mailLayer);
}

}  // namespace
}  // namespace mailtest
