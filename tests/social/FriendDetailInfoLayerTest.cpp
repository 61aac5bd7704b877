// The friend popup opened from the friend list: the friend's values and
// live buttons, collecting (only below full stamina) and giving stamina,
// mail, deleting with its confirmation, stepping with wrap by buttons and
// swipes, the touches that reach the panel below, the reply table, and a
// friend list that arrives while the popup is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FriendWorld.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "social/FriendDetailInfoLayer.h"
#include "social/FriendLayer.h"
#include "social/publicListItemUI.h"
#include "social/sendMailUI.h"
#include "trestle/base/RefArray.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Touch.h"
#include "trestle/testing/NodeQuery.h"

namespace friendtest {
namespace {

using trestle::NodeQuery;
using trestle::Point;

// Drives the popup through the same path a player takes: the list panel is shown, a friend list
// reply fills it, and a tap on a row puts the popup up. The helpers then press buttons by calling
// the menu callback, or send real drags through the touch driver. sent() hands over the requests
// gathered since the previous call, so an expectation on it covers just the latest step.
class FriendDetailTest : public FriendWorld {
 protected:
  FriendLayer* list() const { return panelAs<FriendLayer>(PanelId::FriendLayer); }
  // The list with these friends (already in their sorted order), and the popup of row `i`.
  void openPopup(const std::vector<Friend>& shown, unsigned i = 0) {
    show(PanelId::FriendLayer);
    // The rows are built from this reply, so it has to arrive before a cell can be looked up.
    ASSERT_TRUE(deliver(friendList(shown)));
    // Drops the list request that entering the panel sends, so a test's first sent() starts empty.
    sent();
    trestle::TablePane* pane = list()->table()->table();
    trestle::TableCell* cell = pane->cellAtIndex(i);
    // A fatal failure here ends the helper, not the test that called it.
    ASSERT_NE(cell, nullptr);
    // x 400 lies to the right of the captain card; a tap on the card would ask for the captain
    // instead of opening the popup. The last argument is the page, counted from 1.
    list()->tableCellTouchedCallBack(pane, cell, Point(400, 10), 1);
    frames.step();
    ASSERT_NE(popup(), nullptr);
  }
  // The tags used in these tests: 10 collects, 11 gives, 12 writes mail, 13 deletes, 14 steps to
  // the previous friend and 15 to the next.
  trestle::MenuItem* item(int tag) const { return popup()->menu()->getItemByTag(tag); }
  void press(int tag) {
    // The callback takes its tag in the user data pointer; the cast through intptr_t widens the
    // int to pointer size first.
    popup()->menuCallBack(item(tag), reinterpret_cast<void*>(static_cast<intptr_t>(tag)));
    frames.step();
  }
  bool shows(const std::string& text) const {
    return NodeQuery::findText(popup()->background(), text) != nullptr;
  }
  // Gives an empty list when the popup has closed, so it can be asked at any time.
  std::vector<std::string> popupToasts() const {
    return popup() ? toastTexts(popup()) : std::vector<std::string>{};
  }
  // A negative dx drags to the left. The drag runs at view y 250, below the 200 points at the top
  // that the popup lets through, so the popup receives it.
  void swipe(float dx) {
    touch.drag(Point(300, 250), Point(300 + dx, 250), 4, 0.2);
    frames.step();
  }
};

TEST_F(FriendDetailTest, ItShowsTheFriendAndWhichButtonsAreLive) {
  Friend f;
  f.id = 4321;
  // The two levels differ on purpose: 18 must land in the "LV:" text and 33 in the "等级" text, so
  // swapped fields would show.
  f.level = 33;
  f.cardLevel = 18;
  f.rank = -1;
  // A waiting gift, nothing given today and a friend online together make all three buttons live.
  f.gift = 5;
  f.name = "amy";
  openPopup({f});
  EXPECT_TRUE(shows("LV:18"));
  EXPECT_TRUE(shows("等级:33级"));
  EXPECT_TRUE(shows("排行榜:>8000位"));
  EXPECT_TRUE(shows("玩家Id:4321"));
  auto* name = dynamic_cast<trestle::TextLabel*>(NodeQuery::findText(popup()->background(), "amy"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->color(), trestle::Color3(255, 0, 0));
  EXPECT_NE(popup()->background()->getChildByTag(FriendDetailInfoLayer::kCardTag), nullptr);
  EXPECT_TRUE(item(10)->isEnabled());
  EXPECT_TRUE(item(11)->isEnabled());
  EXPECT_TRUE(item(12)->isEnabled());

  // The same table as the rule's, as the popup shows it: given, collected, offline.
  struct Case {
    // Collecting needs an online friend with a gift from 1 to 254, giving needs an online friend
    // with given at 0. So 255 stops only collecting, given 3 with gift 0 stops both, and offline
    // stops both even with gift 9 waiting.
    int gift, given, online;
    bool collect, give;
  } cases[] = {{255, 0, 1, false, true}, {0, 3, 1, false, false}, {9, 0, 0, false, false}};
  for (const Case& c : cases) {
    Friend v;
    v.gift = c.gift;
    v.given = c.given;
    v.online = c.online;
    // Refills the popup that is already open, so every case must also undo what the case before it
    // left on the buttons.
    popup()->setAttributeValue(record(v));
    EXPECT_EQ(item(10)->isEnabled(), c.collect) << c.gift << "/" << c.given << "/" << c.online;
    EXPECT_EQ(item(11)->isEnabled(), c.give) << c.gift << "/" << c.given << "/" << c.online;
    // A dead button is tinted grey as well as disabled.
    EXPECT_EQ(item(10)->color(), c.collect ? trestle::Color3(255, 255, 255) : trestle::Color3(100, 100, 100));
    EXPECT_TRUE(item(12)->isEnabled());
  }
}

TEST_F(FriendDetailTest, CollectingAsksOnlyBelowFullStaminaAndASuccessMarksTheRow) {
  // Stamina equal to the maximum counts as full, and the refusal is made locally: a toast appears
  // and no request goes out.
  user().nTired = 60;
  user().cbMaxTired = 60;
  Friend f;
  f.gift = 2;
  // The gift keeps this friend, id 1001, ahead of 1002, so row 0 is the one the popup opens on.
  openPopup({f, friends(2)[1]});
  press(10);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(popupToasts(), std::vector<std::string>{"您当前的体力值已满,无法领取."});

  // One point below the maximum is enough for the request to go out.
  user().nTired = 59;
  press(10);
  EXPECT_EQ(sent(), std::vector<Bytes>{withId(50014, 1001)});
  // The second byte is the result and the third the count, which only the text for result 13 uses.
  ASSERT_TRUE(deliver(PayloadWriter(50015).u8(0).u8(1).u8(1)));
  EXPECT_EQ(popupToasts().back(), "领取体力成功");
  EXPECT_FALSE(item(10)->isEnabled());
  // 255 is the mark for a collected gift. It is written into the held record, so the list, the
  // sort order and the buttons all agree without a new list.
  EXPECT_EQ(g->userFriendData->getFriendInfoById(1001)->cbTiredGift, 255);
  // The row under the popup is changed in place and no list is asked for. Its label is found by
  // tag because its text is what changes.
  auto* label = dynamic_cast<trestle::TextLabel*>(
      static_cast<trestle::Node*>(list()->table()->rows()->at(0))->getChildByTag(friendrow::kStaminaTag));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->string(), "已领取");
  EXPECT_EQ(label->color(), trestle::Color3(255, 0, 0));
  // The label pulsed while the gift waited. The pulse has to be stopped and the opacity put back
  // to full, or the label could stay half faded.
  EXPECT_EQ(label->opacity(), 255);
  EXPECT_EQ(label->runningActionCount(), 0u);

  // Giving: 50012, and a success marks today's gift.
  press(11);
  EXPECT_EQ(sent(), std::vector<Bytes>{withId(50012, 1001)});
  ASSERT_TRUE(deliver(PayloadWriter(50013).u8(1)));
  EXPECT_EQ(popupToasts().back(), "赠送2点免费体力成功");
  EXPECT_FALSE(item(11)->isEnabled());
  // Any given value other than 0 keeps the give button dead; a success writes 3.
  EXPECT_EQ(g->userFriendData->getFriendInfoById(1001)->cbTiredGiven, 3);
}

TEST_F(FriendDetailTest, TheReplyTable) {
  openPopup(friends(1));
  // The message number picks the table: 50015 answers collecting, 50013 giving and 50011 deleting.
  // Here the third byte, 5, is filled into the text.
  ASSERT_TRUE(deliver(PayloadWriter(50015).u8(0).u8(13).u8(5)));
  EXPECT_EQ(popupToasts().back(), "今天已经领取5次");
  ASSERT_TRUE(deliver(PayloadWriter(50015).u8(0).u8(11).u8(0)));
  EXPECT_EQ(popupToasts().back(), "已过期,无法接受");
  ASSERT_TRUE(deliver(PayloadWriter(50013).u8(0)));
  EXPECT_EQ(popupToasts().back(), "赠送体力失败");
  ASSERT_TRUE(deliver(PayloadWriter(50011).u8(0)));
  EXPECT_EQ(popupToasts().back(), "删除好友失败");
  // Not listed: an empty toast.
  const size_t before = NodeQuery::findAll<ToastLayer>(popup()).size();
  // Code 11 has a text for collecting but none for giving, so the same number must not borrow the
  // other table's text.
  ASSERT_TRUE(deliver(PayloadWriter(50013).u8(11)));
  // A toast is still made for an unlisted code; only its text is empty.
  EXPECT_EQ(NodeQuery::findAll<ToastLayer>(popup()).size(), before + 1);
  ASSERT_NE(popup()->toast(), nullptr);
  for (const std::string& t : NodeQuery::texts(popup()->toast())) EXPECT_EQ(t, "");
  EXPECT_EQ(g->userFriendData->getFriendInfoById(1001)->cbTiredGiven, 0) << "a failure changes nothing";
}

TEST_F(FriendDetailTest, DeletingAsksFirstThenClosesAndAsksForTheList) {
  Friend f;
  f.name = "zed";
  openPopup({f});
  // The button only raises the question. The request waits for confirmDelete, which is called
  // directly here in place of a tap on the toast.
  press(13);
  EXPECT_TRUE(sent().empty());
  ASSERT_NE(popup()->toast(), nullptr);
  EXPECT_NE(NodeQuery::findText(popup()->toast(), "确定要删除好友'zed'吗?"), nullptr);
  popup()->confirmDelete(nullptr);
  frames.step();
  EXPECT_EQ(sent(), std::vector<Bytes>{withId(50010, 1001)});
  ASSERT_TRUE(deliver(PayloadWriter(50011).u8(1)));
  EXPECT_EQ(popup(), nullptr);
  // The row is not taken out locally: the whole list is asked for again, with the same bytes as on
  // entering the panel.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(50000).u8(0).u8(255)});
  // The popup is gone by now, so the success text is looked for without naming it as the parent.
  const std::vector<std::string> texts = toastTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "删除好友成功"), texts.end());
}

TEST_F(FriendDetailTest, StepsWrapByButtonsAndBySwipesOfMoreThanTwentyPoints) {
  openPopup(friends(3));
  // Index 0 minus 1 wraps to 2 in a list of three, which is friend 1003.
  press(14);
  EXPECT_EQ(popup()->friendUserId(), 1003) << "previous on the first shows the last";
  EXPECT_TRUE(shows("f3"));
  press(15);
  EXPECT_EQ(popup()->friendUserId(), 1001) << "next on the last shows the first";
  // The buttons answer a real tap over the swallowing popup.
  touch.tapNode(item(15));
  frames.step();
  EXPECT_EQ(popup()->friendUserId(), 1002);

  // The bound is exclusive: a drag has to be longer than 20 points. The direction follows a page
  // turn, left for the next friend and right for the previous one.
  swipe(-20);
  EXPECT_EQ(popup()->friendUserId(), 1002) << "20 points do nothing";
  swipe(-21);
  EXPECT_EQ(popup()->friendUserId(), 1003) << "21 points to the left: next";
  swipe(21);
  EXPECT_EQ(popup()->friendUserId(), 1002);
  // After the swipes the content rests at its starting place again.
  EXPECT_FLOAT_EQ(popup()->content()->position().x, 0);
}

TEST_F(FriendDetailTest, TheTopTwoHundredPointsPassThroughAndTheRestIsSwallowed) {
  openPopup(friends(1));
  // View coordinates run down from the top: y 199 lies 1081 points up.
  const trestle::RefPtr<trestle::Touch> top(trestle::Touch::create(1, Point(360, 199)));
  const trestle::RefPtr<trestle::Touch> below(trestle::Touch::create(2, Point(360, 200)));
  // A false answer leaves the touch unclaimed, so the panel below can still use its top strip. 199
  // is the last coordinate that passes and 200 the first that is claimed.
  EXPECT_FALSE(popup()->touchBegan(top.get()));
  EXPECT_TRUE(popup()->touchBegan(below.get()));
  EXPECT_TRUE(popup()->swallowsTouches());
  EXPECT_EQ(popup()->touchPriority(), -128);

  // A tap on the list under the popup does nothing.
  touch.tap(Point(360, 500));
  frames.step();
  // Had the tap reached the list, it could have opened another friend, asked for a captain or
  // changed the panel; each of these is ruled out.
  EXPECT_EQ(current(), PanelId::FriendLayer);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(popup()->friendUserId(), 1001);
}

TEST_F(FriendDetailTest, MailOpensTheComposerForThisFriend) {
  // Opens on the second row, so a composer that took the first friend would show 1001 and fail.
  openPopup(friends(2), 1);
  press(12);
  sendMailUI* mail = nullptr;
  // The composer is a child of the scene, not of the popup, and is picked out by its type.
  for (trestle::Ref* r : scene->children())
    if (auto* m = dynamic_cast<sendMailUI*>(r)) mail = m;
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->key(), 1002);
  EXPECT_EQ(mail->opener(), PanelId::FriendDetailInfoLayer);
}

TEST_F(FriendDetailTest, AListArrivingWhileOpenIsReadAfreshAndAFriendGoneClosesThePopup) {
  // Row 1 is friend 1002, which stands last after the next list.
  openPopup(friends(3), 1);
  // A new list (resent after a reconnect, say) frees every record; 1002 moved.
  std::vector<Friend> again = friends(3);
  again[0].gift = 4;
  again[2].gift = 6;  // the order becomes 1003, 1001, 1002
  ASSERT_TRUE(deliver(friendList(again)));
  ASSERT_NE(popup(), nullptr);
  // The reply carries no friend id, so the popup has to find its friend's record by the id it
  // remembers; a kept pointer would lead to the freed record.
  ASSERT_TRUE(deliver(PayloadWriter(50015).u8(0).u8(1).u8(1)));
  EXPECT_EQ(g->userFriendData->getFriendInfoById(1002)->cbTiredGift, 255) << "written into the new record";
  // 1002 now stands at index 2, and one step on wraps to index 0, friend 1003. Stepping from the
  // old index 1 would have ended at 2, on 1002 itself.
  press(15);
  EXPECT_EQ(popup()->friendUserId(), 1003) << "steps from where the friend stands now: last, so first";

  // The friend shown leaves the list: the next reply closes the popup and writes nothing.
  std::vector<Friend> others = friends(3);
  // Takes out 1003, the friend the popup has just stepped to.
  others.pop_back();
  ASSERT_TRUE(deliver(friendList(others)));
  ASSERT_TRUE(deliver(PayloadWriter(50015).u8(0).u8(1).u8(1)));
  EXPECT_EQ(popup(), nullptr);
  // The fresh records all start with gift 0, so a 255 written to the wrong friend would stand out.
  for (const auto& fr : g->userFriendData->friends()) EXPECT_EQ(fr->cbTiredGift, 0);
}

TEST_F(FriendDetailTest, WithNoFriendsSteppingDoesNothingAndSlotFortyThreeBuildsNothing) {
  openPopup(friends(1));
  // The list panel is left first; the popup sits on the scene and outlives the change of panel.
  show(PanelId::SystemLayer);
  ASSERT_TRUE(deliver(friendList({})));
  ASSERT_NE(popup(), nullptr);
  press(15);
  press(14);
  swipe(-40);
  // Stepping through zero friends has no index to go to, so the popup keeps the friend it showed.
  EXPECT_EQ(popup()->friendUserId(), 1001);
  // A tap on an action for a friend no longer listed closes the popup.
  press(11);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_TRUE(sent().empty());

  // Shown by its panel id, with no row tapped, the popup has no friend to fill itself from and
  // stays without children.
  show(PanelId::FriendDetailInfoLayer);
  EXPECT_EQ(panel(PanelId::FriendDetailInfoLayer)->children().count(), 0u);
}

}  // namespace
}  // namespace friendtest
