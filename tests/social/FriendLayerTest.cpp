// The friend list fed through reply 50001: the request of each entry, the
// sorted pages, the online and offline rows with their stamina labels, the
// bottom labels, the request badge, and a tap on a row: the captain card
// of an online friend (80016, then the card popup from 80017) or the
// friend popup.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FriendWorld.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "social/FriendDetailInfoLayer.h"
#include "social/FriendLayer.h"
#include "social/publicListItemUI.h"
#include "trestle/base/RefArray.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace friendtest {
namespace {

using trestle::NodeQuery;

// Every entry into the list panel sends exactly this request.
const Bytes kListRequest = PayloadWriter(50000).u8(0).u8(255);

// Feeds the list panel through its real reply and looks at the rows its page table holds. Row
// numbers in these tests are positions after sorting, not the order in which the friends were
// delivered. Taps go straight to the table's callback, with a point computed from the row's place
// in its cell.
class FriendLayerTest : public FriendWorld {
 protected:
  FriendLayer* list() const { return panelAs<FriendLayer>(PanelId::FriendLayer); }
  void open() {
    show(PanelId::FriendLayer);
    EXPECT_EQ(sent(), std::vector<Bytes>{kListRequest});
  }
  // The table has no row array until a page has been built, and that counts as zero rows.
  size_t rowCount() const { return list()->table()->rows() ? list()->table()->rows()->count() : 0; }
  trestle::Node* row(size_t i) const { return static_cast<trestle::Node*>(list()->table()->rows()->at(i)); }
  // Taps row i of the page showing at x (in the row).
  void tapRow(unsigned i, float x) {
    trestle::TablePane* pane = list()->table()->table();
    ASSERT_NE(pane, nullptr);
    trestle::TableCell* cell = pane->cellAtIndex(i);
    ASSERT_NE(cell, nullptr);
    const trestle::Node* r = cell->getChildByTag(friendrow::kRowTag);
    ASSERT_NE(r, nullptr);
    // The row's position is its centre, so half the width is taken off to get its left edge. The
    // tests then give x within the row, and the callback receives it in the cell's coordinates.
    const float left = r->position().x - r->contentSize().width / 2;
    // The table counts its current page from 0, the callback from 1.
    list()->tableCellTouchedCallBack(pane, cell, trestle::Point(left + x, 10),
                                     list()->table()->currentPage() + 1);
    frames.step();
  }
  std::vector<std::string> namesOnPage() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < rowCount(); ++i) {
      // The name is the first label of the row.
      auto labels = NodeQuery::findAll<trestle::TextLabel>(row(i));
      // A row without labels adds an empty name, so the positions in the result still match the
      // rows.
      names.push_back(labels.empty() ? "" : labels.front()->string());
    }
    return names;
  }
};

TEST_F(FriendLayerTest, TheListIsSortedAndPagedTenAPage) {
  user().nUserID = 77;
  user().nMaxFriend = 50;
  open();
  EXPECT_EQ(rowCount(), 0u) << "no rows before this entry's reply";
  // 25 friends at ten a page make three pages, the last with five rows.
  std::vector<Friend> held = friends(25);
  // 255 is worth nothing in the order: f1 ties with the untouched friends and leads them only
  // because it was delivered first.
  held[0].gift = 255;  // online, collected: counts as no gift
  held[1].gift = 1;    // online, waiting
  held[2].online = 0;  // offline with a gift waiting
  held[2].gift = 9;
  held[2].name = "off";
  held[24].gift = 3;
  held[24].name = "last";
  ASSERT_TRUE(deliver(friendList(held)));
  EXPECT_EQ(list()->pageCount(), 3);
  EXPECT_EQ(list()->table()->pageCount(), 3);
  ASSERT_EQ(rowCount(), 10u);
  const std::vector<std::string> first = namesOnPage();
  EXPECT_EQ(first[0], "last") << "gift 3 before gift 1";
  EXPECT_EQ(first[1], "f2");
  EXPECT_EQ(first[2], "f1") << "gift 255 sorts with the friends without a gift";
  EXPECT_EQ(list()->capLabel()->string(), "25/50");
  EXPECT_NE(NodeQuery::findText(list()->background(), "您的ID: 77"), nullptr);
  EXPECT_FALSE(list()->noFriendLabel()->isVisible());

  // Any page can be built into an array of the caller's without being shown. Pages count from 1
  // here, so page 3 holds the friends from the 21st on, and its index 4 is the very last.
  trestle::RefArray page2, page3;
  list()->createCellForTable(&page2, 2);
  list()->createCellForTable(&page3, 3);
  EXPECT_EQ(page2.count(), 10u);
  ASSERT_EQ(page3.count(), 5u);
  // The offline friend comes after every online one, whatever its gift.
  EXPECT_NE(NodeQuery::findText(static_cast<trestle::Node*>(page3.at(4)), "离线"), nullptr);
  // Row positions serve as friend indexes later on, so the held list must have the same order as
  // the rows.
  std::vector<int> ids;
  for (const auto& f : g->userFriendData->friends()) ids.push_back(f->nUserID.get());
  EXPECT_EQ(ids.back(), 1003) << "the holder itself is in the shown order";
}

TEST_F(FriendLayerTest, OnlineAndOfflineRows) {
  open();
  Friend collected;
  collected.id = 1;
  collected.gift = 255;
  collected.rank = -1;
  collected.level = 42;
  collected.name = "col";
  Friend waiting;
  waiting.id = 2;
  waiting.gift = 5;
  waiting.rank = 17;
  waiting.name = "wait";
  Friend offline;
  offline.id = 3;
  offline.online = 0;
  offline.gift = 7;
  offline.name = "gone";
  Friend plain;
  plain.id = 4;
  plain.name = "none";
  // Delivered in another order than shown, so the row numbers below also depend on the sort.
  ASSERT_TRUE(deliver(friendList({collected, plain, offline, waiting})));
  ASSERT_EQ(rowCount(), 4u);
  // Sorted: waiting (5), collected and plain (0), offline.
  trestle::Node* w = row(0);
  auto* label = dynamic_cast<trestle::TextLabel*>(w->getChildByTag(friendrow::kStaminaTag));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->string(), "获取体力");
  EXPECT_EQ(label->color(), trestle::Color3(0, 255, 0));
  EXPECT_GT(label->runningActionCount(), 0u) << "the waiting label pulses";
  EXPECT_NE(NodeQuery::findText(w, "排行榜:17"), nullptr);

  trestle::Node* c = row(1);
  label = dynamic_cast<trestle::TextLabel*>(c->getChildByTag(friendrow::kStaminaTag));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->string(), "已领取");
  EXPECT_EQ(label->color(), trestle::Color3(255, 0, 0));
  EXPECT_NE(NodeQuery::findText(c, "排行榜:>8000"), nullptr);
  EXPECT_NE(NodeQuery::findText(c, "等级:42"), nullptr);
  EXPECT_EQ(row(2)->getChildByTag(friendrow::kStaminaTag), nullptr) << "gift 0: no stamina label";

  // Placing a row into a cell again restarts a waiting label's pulse, and only that.
  auto* waitingLabel = dynamic_cast<trestle::TextLabel*>(w->getChildByTag(friendrow::kStaminaTag));
  // Both pulses are stopped by hand first, so an action found afterwards can only come from the
  // scroll callbacks.
  waitingLabel->stopAllActions();
  label->stopAllActions();
  list()->tableSrollCallBack(0);
  list()->tableSrollCallBack(1);
  EXPECT_GT(waitingLabel->runningActionCount(), 0u);
  EXPECT_EQ(label->runningActionCount(), 0u);

  trestle::Node* off = row(3);
  EXPECT_EQ(off->getChildByTag(friendrow::kStaminaTag), nullptr)
      << "offline: no stamina label despite a gift";
  EXPECT_EQ(NodeQuery::findText(off, "gone"), nullptr);
  auto* name = dynamic_cast<trestle::TextLabel*>(NodeQuery::findText(off, "离线"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->color(), trestle::Color3(100, 100, 100));
  // The row's own sprite is greyed too, not just its text.
  EXPECT_EQ(static_cast<trestle::Sprite*>(off)->color(), trestle::Color3(100, 100, 100));
  // The text that stands in for the name is the only one left on an offline row.
  EXPECT_EQ(NodeQuery::texts(off).size(), 1u) << "no rank, level or title";
}

TEST_F(FriendLayerTest, ARowReadsTheNameNoFurtherThanItsField) {
  // A name that fills its 28 bytes, followed by the colour "AAA".
  UserFriendInfoEx f;
  // Fills the field to its last byte and leaves no terminator. A plain C string read would run on
  // into the colour and return 31 characters: 28 of the name and three "A", until the colour's
  // zero byte ends it.
  std::memset(f.szName, 'x', sizeof f.szName);
  f.nNameColor = 0x414141;
  f.cbOnline = 1;
  EXPECT_EQ(TempFriendData::of(f).name, std::string(28, 'x'));
  // A friend request has its own record type and its own conversion, so the same bound is checked
  // there.
  FriendApplyInfo r;
  std::memset(r.szName, 'y', sizeof r.szName);
  r.nNameColor = 0x414141;
  EXPECT_EQ(TempFriendData::of(r).name, std::string(28, 'y'));
}

TEST_F(FriendLayerTest, ACardTapAsksForTheCaptainOfAnOnlineFriendOnly) {
  open();
  std::vector<Friend> held = friends(2);
  // Being offline sorts this friend last, so row 1 is 1002.
  held[1].online = 0;
  ASSERT_TRUE(deliver(friendList(held)));
  tapRow(1, 50);
  EXPECT_TRUE(sent().empty()) << "an offline friend's card sends nothing";
  EXPECT_EQ(popup(), nullptr);
  // 135 is the last x that still counts as the card; 136, further down, already opens the popup.
  tapRow(0, 135);
  EXPECT_EQ(sent(), std::vector<Bytes>{withId(80016, 1001)});
  EXPECT_EQ(popup(), nullptr);

  UserCard_V5 card;
  card.nCardID = 20305;
  // The reply body is the card record byte for byte, so the struct is sent as it lies in memory.
  const auto* b = reinterpret_cast<const uint8_t*>(&card);
  ASSERT_TRUE(deliver(PayloadWriter(80017).raw(Bytes(b, b + sizeof card))));
  // The card popup opens only when the reply comes, not on the tap, and with the card from that
  // reply.
  EXPECT_EQ(cardDetails.cardDetails, 1);
  EXPECT_EQ(cardDetails.lastCard.nCardID, 20305);

  // Elsewhere on the row: the popup for that friend, on the scene.
  tapRow(1, 136);
  ASSERT_NE(popup(), nullptr);
  // An offline friend can still be opened in the popup; only the card tap is closed to it.
  EXPECT_EQ(popup()->friendUserId(), 1002);
  EXPECT_EQ(popup()->friendIndex(), 1);
  EXPECT_TRUE(sent().empty());
}

TEST_F(FriendLayerTest, TheRequestBadgeShowsOverTheRightButtonUntilThePanelIsLeft) {
  g->userExtraInfo = new tagUserExtraInfo;
  open();
  EXPECT_EQ(list()->badge(), nullptr);
  g->userExtraInfo->cbNewFriend = 1;
  // The badge is decided when the panel is entered, so the new count shows only after leaving and
  // coming back.
  show(PanelId::SystemLayer);
  open();
  trestle::Sprite* badge = list()->badge();
  ASSERT_NE(badge, nullptr);
  // The badge hangs on the scene, not on the panel. Its place must therefore be given in world
  // coordinates, and it does not go away with the panel by itself.
  EXPECT_EQ(badge->parent(), scene);
  trestle::MenuItem* right = list()->headMenu()->getItemByTag(2);
  const trestle::Rect box = right->boundingBox();
  const trestle::Point at = badge->position();
  // A bounding box is given in the space of the node's parent, so the parent does the conversion.
  const trestle::Point origin = right->parent()->convertToWorldSpace(box.origin);
  EXPECT_FLOAT_EQ(at.x, origin.x + 0.75f * box.size.width);
  // It bobs up to 12 points from there.
  EXPECT_GE(at.y, origin.y + 2.0f * box.size.height / 3);
  EXPECT_LE(at.y, origin.y + 2.0f * box.size.height / 3 + 12);
  EXPECT_GT(badge->runningActionCount(), 0u);
  // Holds a reference, so the sprite can still be asked for its parent after the scene has let it
  // go.
  const trestle::RefPtr<trestle::Sprite> kept(badge);
  show(PanelId::SystemLayer);
  EXPECT_EQ(kept->parent(), nullptr) << "leaving takes the badge off the scene";
}

TEST_F(FriendLayerTest, NoFriendsShowTheTextAndTheHeaderLeads) {
  open();
  ASSERT_TRUE(deliver(friendList({})));
  EXPECT_TRUE(list()->noFriendLabel()->isVisible());
  EXPECT_EQ(list()->noFriendLabel()->string(), "您当前没有好友");
  EXPECT_EQ(rowCount(), 0u);
  // The label reads friends held over friends allowed, and the allowance was not set in this test.
  EXPECT_EQ(list()->capLabel()->string(), "0/0");

  // A list arriving for another panel does not reach this one.
  show(PanelId::SystemLayer);
  ASSERT_TRUE(deliver(friendList(friends(3))));
  // The shared friend data takes the list even though its panel is not showing; only the panel's
  // own rows are left alone.
  EXPECT_EQ(g->userFriendData->count(), 3);

  open();
  // Tag 2 in the header leads to the add panel, tag 0 back to the system panel.
  list()->menuCallBack(nullptr, reinterpret_cast<void*>(2));
  frames.step();
  EXPECT_EQ(current(), PanelId::FriendAddLayer);
  show(PanelId::FriendLayer);
  sent();
  list()->menuCallBack(nullptr, reinterpret_cast<void*>(0));
  frames.step();
  EXPECT_EQ(current(), PanelId::SystemLayer);
}

}  // namespace
}  // namespace friendtest
