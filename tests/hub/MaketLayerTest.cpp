// The mall (panel 35) and the recharge page (panel 66) fed through reply
// 11001, ScriptedHttp for the order post and FakeJava for the payment: the
// categories, the rows and an offer's contents, the order body of every
// charge type, the reply's order id, and the payment report that follows
// only a successful payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ShopWorld.h"
#include "control/CCButton.h"
#include "control/CMenuUi.h"
#include "control/MenuDeleGate.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "control/TransitionRecord.h"
#include "core/ChargeType.h"
#include "core/JavaCallbacks.h"
#include "core/UserInfoRecords.h"
#include "hub/ChargeType.h"
#include "hub/MaketLayer.h"
#include "net/web/WebServiceConfig.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/AtlasLabel.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/NodeQuery.h"

namespace shoptest {
namespace {

using trestle::Node;
using trestle::NodeQuery;

constexpr int kMall = 35;
constexpr int kRechargePage = 66;
constexpr const char* kGameClass = "com.Halvermoor.Loremantle.kx.Game";
// Raw GBK bytes, as the reply carries them. The row test expects the same words inside a UTF-8
// description, so it passes only if the panel converts them.
const Bytes kGbkBonus = testsupport::bytesOf({0xCA, 0xD7, 0xB3, 0xE4, 0xCB, 0xAB, 0xB1, 0xB6});  // 首充双倍

struct Offer {
  int gold;
  int price;
  int nType;
  Bytes bonus = {};
};

// Fixed-width text field: longer input is cut at n bytes, shorter input is padded with zeros.
// {'P','C'} at width 32 gives two letters and 30 zeros; text of n bytes or more leaves no
// terminating zero.
Bytes field(const Bytes& text, size_t n) {
  Bytes out(text.begin(), text.begin() + static_cast<long>(std::min(text.size(), n)));
  out.resize(n, 0);
  return out;
}

// Reply 11001: 204-byte offers.
Bytes mallList(const std::vector<Offer>& offers) {
  PayloadWriter w(11001);
  // Three 4-byte ints and texts of 128, 32 and 32 bytes make 12 + 192 = 204 bytes per offer. No
  // offer count is written ahead of them.
  for (const Offer& o : offers)
    w.i32(o.gold)
        .i32(o.price)
        .i32(o.nType)
        .raw(field(o.bonus, 128))
        .raw(field({'P', 'C'}, 32))
        .raw(field({'n'}, 32));
  return w;
}

// Gold and price are derived from the kind, so kind 11 becomes 110 gold at price 11. Kinds 0 and
// -1 give zero and negative amounts, which is fine for tests that only look at which kinds are
// listed.
std::vector<Offer> offersOfTypes(const std::vector<int>& types) {
  std::vector<Offer> offers;
  for (int t : types) offers.push_back({t * 10, t, t});
  return offers;
}

// Tests call open() first, because the buttons, rows and items they inspect come from the
// delivered list. The user id and the stored address set up here reappear literally in the
// expected order bodies, so changing one means changing the other.
class MaketLayerTest : public ShopWorld {
 protected:
  void SetUp() override {
    ShopWorld::SetUp();
    java().define(kGameClass, "pay", "(II)V");
    java().define(kGameClass, "setKXRole", "(Ljava/lang/String;IILjava/lang/String;)V");
    trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
    store.setString("IPAddress", "10.0.0.7");
    store.setInt("Port", 9001);
    store.setString("ServerName", "zone7");
    tagUserInfo& u = user();
    u.nUserID = 4242;
    u.cbLevel = 17;
    std::strcpy(u.szName, "hero");
    // Every charge type from 1 to 13 gets its own host, so the URL of a posted order shows which
    // type's base was used: type 3 must post to pay3.test.
    for (int type = 1; type <= 13; ++type)
      WebServiceConfig::shared().setBase("order" + std::to_string(type),
                                         "https://pay" + std::to_string(type) + ".test");
  }
  void TearDown() override {
    // The charge type outlives the fixture, so a test that changed it would otherwise pass its
    // choice on to the next one.
    setChargeType(kDefaultChargeType);
    ShopWorld::TearDown();
  }

  MaketLayer* mall() const { return panelAs<MaketLayer>(kMall); }

  // Opens the mall (with the recharge page's record when tag >= 0) and
  // answers its list request.
  void open(const std::vector<Offer>& offers, int tag = -1) {
    // The record is left on panel 0, the panel being left, and must be there before the switch. A
    // negative tag adds none, so a test can place its own record first.
    if (tag >= 0) panel(0)->setOnEnterTransitionData(newTransitionRecord(0, tag));
    show(kMall);
    // Besides checking the list request, this empties the queue, so a later sent() returns only
    // what followed.
    EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11000).u8(0).u8(1).bytes()});
    // A fatal failure here returns from open() alone; the calling test goes on.
    ASSERT_TRUE(deliver(mallList(offers)));
    frames.step();
  }
  std::vector<int> listedTypes() const {
    std::vector<int> types;
    for (const MallItemInfo& item : mall()->items()) types.push_back(item.nType);
    return types;
  }
  // Null when the mall has no table, so tests check the result before counting rows.
  trestle::RefArray* rows() const { return mall()->table() ? mall()->table()->rows() : nullptr; }
  std::vector<CCButton*> buttons() const { return NodeQuery::findAll<CCButton>(mall()); }
  // A button's tag is the kind of its offer. Offers of the same kind share a tag, and the first
  // one found wins; null means the kind is not on show.
  CCButton* button(int nType) const {
    for (CCButton* b : buttons())
      if (b->tag() == nType) return b;
    return nullptr;
  }
  // Buys the first offer of that kind as a released button does, and lets
  // the order post and its reply go through.
  void buy(int nType) {
    CCButton* b = button(nType);
    ASSERT_NE(b, nullptr) << "no offer button " << nType;
    mall()->action(b);
    frames.step();
    frames.step();
  }
  // The overlay is looked up among the scene's direct children, not under the mall panel.
  bool waitOverlayShows() const { return scene->getChildByTag(MaketLayer::kWaitOverlayTag) != nullptr; }
  std::vector<trestle::FakeJava::Call> pays() { return java().calls("pay"); }
};

// --- categories ---------------------------------------------------------------------

TEST_F(MaketLayerTest, EachCategoryKeepsItsKindsInReplyOrder) {
  // Deliberately unsorted: with 15 ahead of 14, the gift category must give {15, 14}, which a
  // sorted list would fail. Kind 14 belongs to both the VIP and the gift category, while 15, -1
  // and 0 tell the unfiltered list apart from the VIP and gold ones.
  const std::vector<int> kinds = {15, -1, 0, 1, 2, 7, 10, 11, 13, 14};
  struct Case {
    int tag;
    std::string caption;
    std::vector<int> listed;
  } cases[] = {
      {MaketLayer::kVipTag, "shop/vipBuy.png", {1, 11, 13, 14}},
      {MaketLayer::kGiftTag, "shop/giftBuy.png", {15, 14}},
      {MaketLayer::kGoldTag, "shop/goldBuy.png", {2, 7, 10}},
      {0, "ChargeStr", kinds},
      {55, "ChargeStr", kinds},
  };
  // Tags 0 and 55 name no category, so both must give the full list and the general caption.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    open(offersOfTypes(kinds), c.tag);
    EXPECT_EQ(listedTypes(), c.listed);
    EXPECT_STREQ(mall()->getMidStr(), c.caption.c_str());
    // Leaving must clear the category and the items. It also brings panel 0 back, where the next
    // pass places its record.
    show(0);
    EXPECT_EQ(mall()->typeTag(), 0);
    EXPECT_TRUE(mall()->items().empty());
  }
}

TEST_F(MaketLayerTest, TheRecordPicksTheCategoryWhoeverSentItAndLeavingForgetsIt) {
  // The sender id is 47 although the record sits on panel 0, so the category can only come from
  // the payload. open() is then called without a tag to keep this record in place.
  panel(0)->setOnEnterTransitionData(newTransitionRecord(47, MaketLayer::kGoldTag));
  open(offersOfTypes({1, 3, 14}));
  // Of kinds 1, 3 and 14 only 3 is a gold kind, which the category table above does not cover.
  EXPECT_EQ(listedTypes(), (std::vector<int>{3}));
  show(0);
  open(offersOfTypes({1, 3, 14}));  // no record: every offer
  EXPECT_EQ(listedTypes(), (std::vector<int>{1, 3, 14}));
  EXPECT_STREQ(mall()->getMidStr(), "ChargeStr");
}

TEST_F(MaketLayerTest, OpenAllFreesTheSendersStaleRecord) {
  show(3);
  // Were this VIP record still used, kind 2 would be filtered out and the list would be {1}
  // instead of {1, 2}.
  panel(3)->setOnEnterTransitionData(newTransitionRecord(3, MaketLayer::kVipTag));
  ASSERT_TRUE(MaketLayer::openAll(panel(3)));
  frames.step();
  // Drops the mall's list request unchecked; open() covers that request elsewhere.
  sent();
  ASSERT_TRUE(deliver(mallList(offersOfTypes({1, 2}))));
  EXPECT_EQ(mall()->typeTag(), 0);
  EXPECT_EQ(listedTypes(), (std::vector<int>{1, 2}));
}

TEST_F(MaketLayerTest, AListArrivingWhileAnotherPanelShowsIsDropped) {
  show(3);
  // The reply still counts as handled, so deliver() returns true; only its contents are ignored
  // because panel 3 is showing.
  ASSERT_TRUE(deliver(mallList(offersOfTypes({1, 2}))));
  EXPECT_TRUE(mall()->items().empty());
}

// --- rows and contents ----------------------------------------------------------------

TEST_F(MaketLayerTest, FiveOffersMakeRowsOfTwoTwoAndOne) {
  open(offersOfTypes({1, 11, 12, 13, 14}));
  ASSERT_NE(rows(), nullptr);
  ASSERT_EQ(rows()->count(), 3u);
  const float half = kWinW / 2;
  // The two columns lie 1.2 offer widths apart. An offer alone in its row uses the left column
  // moved 8 points to the right (-36 instead of -44).
  const float left = half - 0.4f * kOfferW - 44, right = half + 0.8f * kOfferW - 44;
  const float lone = half - 0.4f * kOfferW - 36;
  const std::vector<std::vector<float>> xs = {{left, right}, {left, right}, {lone}};
  for (size_t r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    auto* row = static_cast<Node*>(rows()->at(r));
    EXPECT_EQ(row->contentSize().width, kWinW);
    EXPECT_EQ(row->contentSize().height, MaketLayer::kRowHeight);
    // Fatal on purpose: the loop below indexes the children by the expected positions.
    ASSERT_EQ(row->childCount(), xs[r].size());
    for (size_t i = 0; i < xs[r].size(); ++i) {
      auto* b = dynamic_cast<CCButton*>(row->children().at(i));
      ASSERT_NE(b, nullptr);
      EXPECT_FLOAT_EQ(b->position().x, xs[r][i]);
      EXPECT_FLOAT_EQ(b->position().y, kOfferH / 2);
      EXPECT_EQ(b->listener(), mall());
      EXPECT_TRUE(b->hasClipCheck());
    }
  }
  // The third row holds the fifth offer, so the reply order runs on across rows.
  EXPECT_EQ(static_cast<Node*>(static_cast<Node*>(rows()->at(2))->children().at(0))->tag(), 14);
}

TEST_F(MaketLayerTest, AGoldOfferShowsPriceGoldAndBonusOnTheGoldPicture) {
  open({{60, 6, 7, kGbkBonus}, {0, 30, 1}});
  CCButton* gold = button(7);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(imageOf(gold), "shop/2.png");
  // The search returns the price digits before the gold digits, and the checks below rely on that
  // order.
  std::vector<trestle::AtlasLabel*> digits = NodeQuery::findAll<trestle::AtlasLabel>(gold);
  ASSERT_EQ(digits.size(), 2u);
  EXPECT_EQ(digits[0]->string(), "6");
  EXPECT_EQ(digits[0]->texture()->name(), MaketLayer::kPriceDigits);
  EXPECT_FLOAT_EQ(digits[0]->position().y, kOfferH - 25 - 7);
  EXPECT_EQ(digits[1]->string(), "60");
  EXPECT_FLOAT_EQ(digits[1]->position().y, 0.55f * kOfferH);
  const std::string description = "可获得60元宝(首充双倍)\n可领取60000银两";
  int copies = 0;
  for (auto* label : NodeQuery::findAll<trestle::TextLabel>(gold))
    if (label->string() == description) ++copies;
  EXPECT_EQ(copies, 3);  // a black copy under two white ones

  CCButton* vip = button(1);
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(imageOf(vip), "shop/1.png");
  // The offer of kind 1 is its picture alone: its price of 30 must not appear as a label.
  EXPECT_EQ(vip->childCount(), 0u);
}

// --- buying ---------------------------------------------------------------------------

struct BodyCase {
  int chargeType;
  std::string body;  // "" = no order request
};

class MallOrderBody : public MaketLayerTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(MallOrderBody, OfChargeType) {
  const BodyCase& c = GetParam();
  setChargeType(c.chargeType);
  // The rule is set even for charge types that must not order, so a stray post would be answered
  // with a usable order id and could show up as a payment too.
  http().on("POST", "/GenOrder.aspx").reply(200, "77");
  open({{60, 6, 7}});
  buy(7);
  // A charge type without an order does nothing visible: no request, no overlay, no payment and no
  // toast.
  if (c.body.empty()) {
    EXPECT_TRUE(http().requests().empty());
    EXPECT_FALSE(waitOverlayShows());
    EXPECT_TRUE(pays().empty());
    EXPECT_EQ(lastToast(mall()), nullptr);
    return;
  }
  ASSERT_EQ(http().requests().size(), 1u);
  const trestle::ScriptedHttp::Request& r = http().requests()[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.url, "https://pay" + std::to_string(c.chargeType) + ".test/GenOrder.aspx");
  EXPECT_EQ(r.body, c.body);
  // Channel 5 alone reports the player's role along with the order.
  EXPECT_EQ(java().callCount("setKXRole"), c.chargeType == 5 ? 1u : 0u);
}

// Built from the user id and the address stored in SetUp. It has to stay above kType3, since
// strings at this level are initialised in the order they are written.
const std::string kBase = "UserID=4242&ServerIP=10.0.0.7&Port=9001";
const std::string kType3 = kBase + "&BussinessType=7&TotalFee=6";

// Type 1 sends the gold amount instead of the fee, and type 2 sends the fee without the kind. Type
// 6 has a base address and still must not order; 0 and 14 lie outside the configured range.
INSTANTIATE_TEST_SUITE_P(Table, MallOrderBody,
                         ::testing::Values(BodyCase{1, kBase + "&BussinessType=7&GoldMoney=60"},
                                           BodyCase{2, kBase + "&TotalFee=6"}, BodyCase{3, kType3},
                                           BodyCase{4, kType3}, BodyCase{5, kType3}, BodyCase{6, ""},
                                           BodyCase{7, kType3}, BodyCase{10, kType3}, BodyCase{13, kType3},
                                           BodyCase{0, ""}, BodyCase{14, ""}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so a negative or repeated charge type in the table would not
                           // work with this naming.
                           return "ChargeType" + std::to_string(info.param.chargeType);
                         });

TEST_F(MaketLayerTest, TheZoneAddressIsPercentEncodedInTheBody) {
  // Unescaped, the & and = in this address would add a second Port field to the form. They must
  // arrive as %26 and %3D, and the blank as %20 rather than a plus sign.
  trestle::KeyValueStore::instance().setString("IPAddress", "10.0.0.7&Port=1 x");
  setChargeType(3);
  http().on("POST", "/GenOrder.aspx").reply(200, "77");
  open({{60, 6, 7}});
  buy(7);
  ASSERT_EQ(http().requests().size(), 1u);
  EXPECT_EQ(http().requests()[0].body,
            "UserID=4242&ServerIP=10.0.0.7%26Port%3D1%20x&Port=9001&BussinessType=7&TotalFee=6");
}

TEST_F(MaketLayerTest, TheKxChannelReportsTheRoleBeforeEachOrder) {
  setChargeType(5);
  // hold() keeps the reply back, so the checks below see the state between the post and its
  // answer.
  http().on("POST", "/GenOrder.aspx").reply(200, "77").hold();
  open({{60, 6, 7}});
  // Called directly instead of through buy(), which would run two frames; the role report and the
  // post must happen within the tap itself.
  mall()->action(button(7));
  // The role is reported when the order is posted, before any reply.
  ASSERT_EQ(java().callCount("setKXRole"), 1u);
  // Name, user id, level and server name, all as filled in by SetUp.
  EXPECT_EQ(java().calls("setKXRole")[0].args, (std::vector<trestle::JavaArg>{"hero", 4242, 17, "zone7"}));
  EXPECT_EQ(http().requests().size(), 1u);
  EXPECT_TRUE(waitOverlayShows());
  EXPECT_TRUE(pays().empty());
}

TEST_F(MaketLayerTest, ATapBuysTheFirstOfferOfItsKindOnce) {
  setChargeType(3);
  http().on("POST", "/GenOrder.aspx").reply(200, "9");
  // Both offers of kind 7 have the same button tag, so their fees tell them apart: 6 for the
  // first, 12 for the second. The offer of kind 2 ahead of them must be passed over.
  open({{10, 1, 2}, {60, 6, 7}, {120, 12, 7}});
  buy(7);
  ASSERT_EQ(http().requests().size(), 1u);
  EXPECT_NE(http().requests()[0].body.find("TotalFee=6"), std::string::npos);
  EXPECT_EQ(mall()->pendingFee(), 6);
}

struct ReplyCase {
  std::string what;
  std::string body;
  int orderId;  // 0: no payment, the error toast
};

class MallOrderReply : public MaketLayerTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(MallOrderReply, Body) {
  const ReplyCase& c = GetParam();
  // No charge type is set, so these cases run on the default one. The reply is held so that the
  // overlay can be seen before it is released.
  http().on("POST", "/GenOrder.aspx").reply(200, c.body).hold();
  open({{60, 6, 7}});
  mall()->action(button(7));
  EXPECT_TRUE(waitOverlayShows());
  http().releaseAll();
  frames.step();
  frames.step();
  EXPECT_FALSE(waitOverlayShows());
  if (c.orderId) {
    ASSERT_EQ(pays().size(), 1u);
    // The payment gets the order id read from the reply and the fee of the tapped offer.
    EXPECT_EQ(pays()[0].args, (std::vector<trestle::JavaArg>{c.orderId, 6}));
    EXPECT_EQ(lastToast(mall()), nullptr);
    return;
  }
  EXPECT_TRUE(pays().empty());
  ToastLayer* toast = lastToast(mall());
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toastTexts(mall()), std::vector<std::string>{"服务器运行出错"});
  EXPECT_FALSE(toast->isAnimated());  // stays until tapped
  EXPECT_TRUE(toast->isClickRemove());
}

// Leading digits count and whatever follows them is ignored, so "123abc" is order 123. Zero, a
// negative number, text without leading digits and a value above 2147483647 all end in the error
// toast.
INSTANTIATE_TEST_SUITE_P(Table, MallOrderReply,
                         ::testing::Values(ReplyCase{"digits then letters", "123abc", 123},
                                           ReplyCase{"digits", "4567", 4567}, ReplyCase{"zero", "0", 0},
                                           ReplyCase{"letters", "abc", 0}, ReplyCase{"empty", "", 0},
                                           ReplyCase{"negative", "-5", 0},
                                           ReplyCase{"beyond an int", "99999999999", 0}),
                         [](const auto& info) { return trestle::caseName(info.param.what); });

TEST_F(MaketLayerTest, AFailedOrderRequestToastsAndPaysNothing) {
  // The request itself fails here, unlike the unusable replies above: the message differs and the
  // toast goes away without a tap.
  http().on("POST", "/GenOrder.aspx").fail("connect timed out");
  open({{60, 6, 7}});
  buy(7);
  EXPECT_FALSE(waitOverlayShows());
  EXPECT_TRUE(pays().empty());
  ToastLayer* toast = lastToast(mall());
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toastTexts(mall()), std::vector<std::string>{"链接超时:服务器运行出错"});
  EXPECT_TRUE(toast->isAnimated());  // goes by itself
}

TEST_F(MaketLayerTest, OnlyASuccessfulPaymentIsReportedOnce) {
  struct Case {
    int result;
    std::vector<int> sent;
  };
  for (const Case& c : {Case{0, {11006}}, Case{1, {}}, Case{-1, {}}}) {
    SCOPED_TRACE(c.result);
    // Calls and rules left from the previous pass would spoil the count of one payment below.
    java().clearCalls();
    http().clearRules();
    http().on("POST", "/GenOrder.aspx").reply(200, "123abc");
    open({{60, 6, 7}});
    buy(7);
    ASSERT_EQ(pays().size(), 1u);
    // The Java part runs the channel's payment and reports its result.
    const int result = c.result;
    // The callback carries order 123 and fee 6, matching the "123abc" reply and the offer bought.
    // The lambda keeps its own copy of the result.
    java().post([result] { JavaCallbacks::ChargeCallBack(result, 123, 6); });
    frames.step();
    // open() has already taken the list request, so only a payment report can be left here.
    std::vector<Bytes> out = sent();
    std::vector<int> commands;
    for (const Bytes& b : out) commands.push_back(testsupport::commandOf(b));
    EXPECT_EQ(commands, c.sent);
    if (!out.empty()) {
      EXPECT_EQ(out[0], PayloadWriter(11006).i32(123).i32(6).i32(5).bytes());
    }
    EXPECT_EQ(lastToast(mall()), nullptr);  // nothing is shown either way
    // Leaving the mall makes the next open() enter it afresh and ask for the list again.
    show(0);
  }
}

TEST_F(MaketLayerTest, BackGoesToTheRechargePage) {
  // An empty list is enough, since the way back must not depend on offers being present.
  open({});
  mall()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(showing(), kRechargePage);
}

// --- the recharge page ------------------------------------------------------------------

TEST_F(MaketLayerTest, TheRechargePageOpensTheMallOnTheTappedCategory) {
  show(kRechargePage);
  auto* page = panelAs<ChargeType>(kRechargePage);
  ASSERT_NE(page->table(), nullptr);
  trestle::RefArray* pictures = page->table()->rows();
  ASSERT_NE(pictures, nullptr);
  ASSERT_EQ(pictures->count(), 3u);
  const char* images[3] = {ChargeType::kVipImage, ChargeType::kGiftImage, ChargeType::kGoldImage};
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_EQ(imageOf(static_cast<Node*>(pictures->at(i))), images[i]);
    // Picture tags run from 100 to 102 in the order VIP, gift, gold.
    EXPECT_EQ(static_cast<Node*>(pictures->at(i))->tag(), static_cast<int>(100 + i));
  }
  trestle::TableCell* cell = trestle::TableCell::create();
  // Index 2 is the third picture, the gold one; the cell is made by hand and given nothing but
  // this index.
  cell->setIndex(2);
  page->tableCellTouchedCallBack(page->table()->table(), cell, trestle::Point(), 1);
  // The switch must fall between 0.1 and 0.25 seconds after the tap, so changing the length of the
  // bounce means changing these two steps.
  frames.advance(0.1);
  EXPECT_EQ(showing(), kRechargePage);  // the picture still bounces
  frames.advance(0.15);
  ASSERT_EQ(showing(), kMall);
  EXPECT_EQ(mall()->typeTag(), MaketLayer::kGoldTag);
  sent();
  ASSERT_TRUE(deliver(mallList(offersOfTypes({1, 2, 10, 14}))));
  // Kinds 1 and 14 are filtered out, so the tapped category really reaches the list.
  EXPECT_EQ(listedTypes(), (std::vector<int>{2, 10}));
}

TEST_F(MaketLayerTest, TheRechargePageGoesBackToTheShopMenuOnItsFirstVisit) {
  show(kRechargePage);
  // A record left on the page itself must not travel on: the shop menu is expected to hold none
  // after the switch.
  panel(kRechargePage)->setOnEnterTransitionData(newTransitionRecord(66, 1));
  auto* page = panelAs<ChargeType>(kRechargePage);
  // A missing header and a missing back item both end up as null, so one check covers them.
  trestle::MenuItem* back = page->headMenu() ? page->headMenu()->getItemByTag(0) : nullptr;
  ASSERT_NE(back, nullptr);
  back->activate();
  frames.step();
  EXPECT_EQ(showing(), PanelId::ShopLayer);
  EXPECT_EQ(panel(PanelId::ShopLayer)->getOnEnterTransitionData(), nullptr);
}

}  // namespace
}  // namespace shoptest
