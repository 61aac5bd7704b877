// The friend requests fed through reply 50003: the request of each entry
// and the cleared flag, the rows with accept and refuse (refuse only, moved,
// for a requester offline), the card tap, the buttons' requests and the
// reply tables, and the way to the search by id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FriendWorld.h"
#include "control/CCButton.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/UserInfoRecords.h"
#include "social/FriendAddLayer.h"
#include "social/publicListItemUI.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace friendtest {
namespace {

using trestle::NodeQuery;
using trestle::Point;

// The command id with no fields; expected on entry and again after each reply that changes the
// list.
const Bytes kListRequest = PayloadWriter(50002);

class FriendAddLayerTest : public FriendWorld {
 protected:
  FriendAddLayer* requests() const { return panelAs<FriendAddLayer>(PanelId::FriendAddLayer); }
  // Also drains the entry's request, so later checks of sent() see only what the test itself
  // caused.
  void open() {
    show(PanelId::FriendAddLayer);
    EXPECT_EQ(sent(), std::vector<Bytes>{kListRequest});
  }
  // Needs a delivered list: neither the table nor the index is checked here.
  trestle::Node* row(size_t i) const {
    return static_cast<trestle::Node*>(requests()->table()->rows()->at(i));
  }
  // Tag 1 is accept and tag 2 is refuse. A missing child gives null, which the tests use to show
  // that a button was left out.
  static CCButton* button(const trestle::Node* row, int tag) {
    return dynamic_cast<CCButton*>(row->getChildByTag(tag));
  }
  std::vector<std::string> panelToasts() const { return toastTexts(requests()); }
};

TEST_F(FriendAddLayerTest, EntryAsksAndClearsTheFlagAndRowsCarryTheirButtons) {
  // The record has to exist, with the flag raised, before the panel opens, because entering is
  // what clears it.
  g->userExtraInfo = new tagUserExtraInfo;
  g->userExtraInfo->cbNewFriend = 1;
  open();
  EXPECT_EQ(g->userExtraInfo->cbNewFriend, 0);
  // A default Request is the online requester 2001; the second differs only in id and online
  // state.
  Request offline;
  offline.id = 2002;
  offline.online = 0;
  ASSERT_TRUE(deliver(requestList({Request{}, offline})));
  ASSERT_EQ(requests()->table()->rows()->count(), 2u);

  trestle::Node* on = row(0);
  // Button positions are fractions of the row size, and this one size serves for both rows.
  const trestle::Size s = on->contentSize();
  ASSERT_NE(button(on, 1), nullptr);
  ASSERT_NE(button(on, 2), nullptr);
  // The button carries the id of its requester, the same id that the accept request names when
  // action() gets this button.
  EXPECT_EQ(FriendAddLayer::userIdOf(button(on, 1)), 2001);
  EXPECT_FLOAT_EQ(button(on, 1)->scale(), 0.67f);
  EXPECT_EQ(button(on, 1)->position(), Point(0.4f * s.width, 0.26f * s.height));
  EXPECT_EQ(button(on, 2)->position(), Point(0.7f * s.width, 0.26f * s.height));
  EXPECT_TRUE(button(on, 1)->hasClipCheck());
  EXPECT_EQ(on->getChildByTag(friendrow::kStaminaTag), nullptr);

  trestle::Node* off = row(1);
  EXPECT_EQ(button(off, 1), nullptr) << "an offline requester cannot be accepted";
  ASSERT_NE(button(off, 2), nullptr);
  // With accept left out, refuse stands at 0.6 of the width and half the height instead of 0.7 and
  // 0.26.
  EXPECT_EQ(button(off, 2)->position(), Point(0.6f * s.width, 0.5f * s.height));
  EXPECT_NE(NodeQuery::findText(off, "离线"), nullptr);

  // The card: online asks for the captain, offline sends nothing.
  trestle::TablePane* pane = requests()->table()->table();
  // The row's position is its centre, so half the width is taken off to get the left edge from
  // which the taps are measured.
  const float left = on->position().x - s.width / 2;
  requests()->tableCellTouchedCallBack(pane, pane->cellAtIndex(1), Point(left + 40, 10), 1);
  EXPECT_TRUE(sent().empty());
  // The same spot as on the offline row, now with a request: this shows that the tap lands on the
  // card and that the silence before came from the offline state.
  requests()->tableCellTouchedCallBack(pane, pane->cellAtIndex(0), Point(left + 40, 10), 1);
  EXPECT_EQ(sent(), std::vector<Bytes>{withId(80016, 2001)});
  // 140 from the left edge is past the card, so even an online requester's row sends nothing.
  requests()->tableCellTouchedCallBack(pane, pane->cellAtIndex(0), Point(left + 140, 10), 1);
  EXPECT_TRUE(sent().empty());
}

TEST_F(FriendAddLayerTest, ButtonsSendTheirRequestsAndTheRepliesAreTold) {
  open();
  Request offline;
  offline.id = 2002;
  offline.online = 0;
  ASSERT_TRUE(deliver(requestList({Request{}, offline})));
  CCButton* accept = button(row(0), 1);
  // Any scale other than 0.67 would do; it shows that action() itself puts the button back to its
  // normal size.
  accept->setScale(1.2f);
  requests()->action(accept);
  EXPECT_FLOAT_EQ(accept->scale(), 0.67f);
  EXPECT_EQ(sent(), std::vector<Bytes>{withId(50006, 2001)});
  // Refusing works for an offline requester too, and the request names that row's id.
  requests()->action(button(row(1), 2));
  EXPECT_EQ(sent(), std::vector<Bytes>{withId(50008, 2002)});

  struct Case {
    int command, result;
    const char* text;
    // True only for result 1 of either command: a success changes the list, so it is fetched
    // again, while the other results leave it as it is.
    bool asksAgain;
  } cases[] = {
      {50007, 1, "添加好友成功", true},       {50007, 0, "添加好友不存在", false},
      {50007, 11, "他已经是你的好友", false}, {50007, 12, "您好友已满", false},
      {50007, 13, "对方好友已满", false},     {50007, 5, "服务器运行出错", false},
      {50009, 1, "拒绝好友成功", true},       {50009, 0, "拒绝好友失败", false},
  };
  // The cases run on one open panel, so the newest toast is the last one, and sent() is drained
  // each round to tie a request to its own reply.
  for (const Case& c : cases) {
    ASSERT_TRUE(deliver(PayloadWriter(c.command).u8(c.result)));
    ASSERT_FALSE(panelToasts().empty());
    EXPECT_EQ(panelToasts().back(), c.text) << c.command << "/" << c.result;
    EXPECT_EQ(sent(), c.asksAgain ? std::vector<Bytes>{kListRequest} : std::vector<Bytes>{})
        << c.command << "/" << c.result;
  }
  // A refusal code not listed: an empty toast.
  ASSERT_TRUE(deliver(PayloadWriter(50009).u8(7)));
  // The toast is checked on its own because the loop below would also pass if there were no texts
  // at all.
  ASSERT_NE(requests()->toast(), nullptr);
  for (const std::string& t : NodeQuery::texts(requests()->toast())) EXPECT_EQ(t, "");
}

TEST_F(FriendAddLayerTest, NoRequestsElevenRequestsAndTheWaysOut) {
  g->userExtraInfo = new tagUserExtraInfo;
  open();
  // Raised again after entry, which has already cleared it; otherwise the check below would pass
  // without the empty reply doing anything.
  g->userExtraInfo->cbNewFriend = 1;
  ASSERT_TRUE(deliver(requestList({})));
  EXPECT_TRUE(requests()->noRequestLabel()->isVisible());
  EXPECT_EQ(g->userExtraInfo->cbNewFriend, 0) << "an empty list clears the flag again";

  // One more than a page holds: eleven requests make a page of ten and a second page with one.
  std::vector<Request> eleven(11);
  for (int i = 0; i < 11; ++i) eleven[static_cast<size_t>(i)].id = 3000 + i;
  ASSERT_TRUE(deliver(requestList(eleven)));
  EXPECT_FALSE(requests()->noRequestLabel()->isVisible());
  EXPECT_EQ(requests()->pageCount(), 2);
  // Pages count from 1, and the call fills the array it is given, so page 2 can be examined
  // without turning the table to it.
  trestle::RefArray page2;
  requests()->createCellForTable(&page2, 2);
  EXPECT_EQ(page2.count(), 1u);

  CCButton* find = nullptr;
  for (CCButton* b : NodeQuery::findAll<CCButton>(requests()->background()))
    if (b->tag() == FriendAddLayer::kFindTag) find = b;
  ASSERT_NE(find, nullptr);
  requests()->action(find);
  frames.step();
  EXPECT_EQ(current(), PanelId::FriendInviteLayer);
  // The search button has led away from this panel, so it is shown again before its back button,
  // tag 0, is tried.
  show(PanelId::FriendAddLayer);
  requests()->menuCallBack(nullptr, reinterpret_cast<void*>(0));
  frames.step();
  EXPECT_EQ(current(), PanelId::FriendLayer);
}

}  // namespace
}  // namespace friendtest
