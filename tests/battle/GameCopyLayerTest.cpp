// The chapter list: which kind an entry shows and what it asks for, when
// the list appears, its pages and rows, and what a tap on a row does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CampaignWorld.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/ToastLayer.h"
#include "core/GameActivityInfo.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/testing/NodeQuery.h"

namespace campaigntest {
namespace {

using trestle::NodeQuery;
using trestle::Point;

// Expected payloads are compared whole with what sent() returns, so a changed command id, field or
// width fails the test.
const Bytes kAskChapters = PayloadWriter(40000).u8(255);
const Bytes kAskActivities = PayloadWriter(40016);

Bytes askActivityChapter(int id) {
  return PayloadWriter(40020).i32(id);
}

// Numbers the chapters consecutively from kFirstChapter and leaves their other fields at the
// defaults, so ordinary(13) ends with kFirstChapter + 12.
std::vector<Chapter> ordinary(int n) {
  std::vector<Chapter> out;
  for (int i = 0; i < n; ++i) out.push_back({kFirstChapter + i});
  return out;
}

class GameCopyLayerTest : public CampaignWorld {
 protected:
  PageTableView* list() const { return chapterList()->table(); }
  // Counts the rows of the page on display, not of the whole list; a list or row array that does
  // not exist yet counts as 0.
  size_t rowCount() const { return list() && list()->rows() ? list()->rows()->count() : 0; }
  // Null past the last row. The index is relative to the page: with 13 chapters, row(2) on the
  // second page is chapter 13.
  trestle::Node* row(size_t i) const {
    return i < rowCount() ? static_cast<trestle::Node*>(list()->rows()->at(i)) : nullptr;
  }
  // A failed ASSERT here returns only from this helper, so the calling test carries on without the
  // tap.
  void tapRow(size_t i) {
    ASSERT_NE(row(i), nullptr);
    touch.tapNode(row(i));
    frames.step();
  }
  // Tag 2 is the item press(2) acts for; a missing menu, a missing item and a hidden item all
  // count as not shown.
  bool rightShown() const {
    CMenuUi* head = chapterList()->headMenu();
    return head && head->getItemByTag(2) && head->getItemByTag(2)->isVisible();
  }
  // Calls the menu callback directly instead of touching the button, so a test can also press an
  // item that is hidden.
  void press(int tag) {
    chapterList()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // The activity tab with kind-2 chapters of the campaign list and the
  // player's activity entries, each cached.
  void openActivityTab(const std::vector<Chapter>& chapters, const std::vector<std::pair<int, int>>& entries) {
    setChapters(chapters);
    // Cached before the panel opens, because an entry whose chapter is absent holds the whole list
    // back. Only the id is used here; the second number travels in the list reply.
    for (const auto& e : entries) cacheActivity(e.first, {{}});
    open(PanelId::GameCopyLayer, GameCopyLayer::kKindRecordFrom, 2);
    ASSERT_TRUE(deliver(activityListReply(entries)));
    frames.step();
  }
};

// --- entering -------------------------------------------------------------------

struct EntryCase {
  const char* what;
  int from, kind;  // the record; from -1: none
  int remembered, fightMode;
  bool haveChapters;
  int shown;
  bool right;
  std::vector<Bytes> requests;
};

TEST_F(GameCopyLayerTest, AnEntryShowsTheKindOfItsRecordOrTheRememberedOneAndAsksForWhatIsMissing) {
  // A record from 67 wins over the remembered kind: 2 is shown although 1 was remembered. Without
  // a record, a remembered 2 survives only with fightMode 1 and otherwise falls back to 1, as does
  // the out-of-range 9. The chapter request appears just in the rows that have no chapters, the
  // activity request just where kind 2 is shown.
  const EntryCase cases[] = {
      {"activity record", 67, 2, 1, 0, true, 2, false, {kAskActivities}},
      {"activity record, no chapters", 67, 2, 1, 0, false, 2, false, {kAskChapters, kAskActivities}},
      {"campaign fight after the activity tab", -1, 0, 2, 0, true, 1, true, {}},
      {"activity fight after the activity tab", -1, 0, 2, 1, true, 2, false, {kAskActivities}},
      {"remembered elite", -1, 0, 3, 0, false, 3, true, {kAskChapters}},
      {"remembered kind out of range", -1, 0, 9, 0, true, 1, true, {}},
      {"another panel's record", 23, 5, 5, 0, true, 5, true, {}},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's panel goes first, so nothing it does on the way out can touch the
    // chapter data, copyType or fightMode prepared below.
    open(0);
    delete g->gameCopyData;
    g->gameCopyData = nullptr;
    if (c.haveChapters) setChapters(ordinary(1));
    g->copyType = c.remembered;
    g->fightMode = c.fightMode;
    // Empties the request log, so the comparison at the end of the case sees only what this entry
    // asked for.
    sent();
    open(PanelId::GameCopyLayer, c.from, c.kind);
    EXPECT_EQ(chapterList()->copyType(), c.shown);
    EXPECT_EQ(rightShown(), c.right);
    EXPECT_EQ(sent(), c.requests);
  }
}

TEST_F(GameCopyLayerTest, TheRightButtonCyclesTheKindsAndTheExitRemembersTheKind) {
  // Kinds 1, 3 and 5 hold one, two and one chapters, so the row count shows that the first press
  // really filtered by kind.
  setChapters({{101, 1}, {102, 3}, {103, 3}, {104, 5}});
  open(PanelId::GameCopyLayer);
  ASSERT_EQ(rowCount(), 1u);
  press(2);
  EXPECT_EQ(chapterList()->copyType(), 3);
  EXPECT_EQ(rowCount(), 2u);  // rebuilt at once
  EXPECT_EQ(imageOf(row(0)), GameCopyLayer::kEliteBackground);
  press(2);
  EXPECT_EQ(chapterList()->copyType(), 5);
  EXPECT_EQ(imageOf(row(0)), GameCopyLayer::kHellBackground);
  press(2);
  EXPECT_EQ(chapterList()->copyType(), 1);
  // Moves on to kind 3 before leaving, so the remembered value differs from the kind the panel
  // opened with.
  press(2);
  press(0);
  EXPECT_EQ(showing(), 0);
  EXPECT_EQ(g->copyType, 3);
}

TEST_F(GameCopyLayerTest, OnTheActivityTabOnlyTheBackButtonActs) {
  openActivityTab({}, {{201, 0}});
  // The right button is hidden on this tab, so this checks that the callback itself ignores the
  // tag.
  press(2);
  EXPECT_EQ(chapterList()->copyType(), 2);
  EXPECT_EQ(showing(), PanelId::GameCopyLayer);
  press(0);
  EXPECT_EQ(showing(), 0);
  EXPECT_EQ(g->copyType, 2);
}

// --- the list -------------------------------------------------------------------

TEST_F(GameCopyLayerTest, TheListAppearsWithTheChapterListAndPagesTenRows) {
  open(PanelId::GameCopyLayer);
  EXPECT_EQ(sent(), std::vector<Bytes>{kAskChapters});
  // Several frames pass without a reply to show that time alone does not bring up an empty list.
  frames.step(3);
  EXPECT_EQ(list(), nullptr);
  ASSERT_TRUE(deliver(chaptersReply(ordinary(13))));
  frames.step();
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(rowCount(), 10u);
  EXPECT_NE(NodeQuery::findText(row(0), "第1章"), nullptr);
  // Dragging left turns to the second page, which holds the 3 chapters left over from the first
  // ten.
  touch.drag(Point(600, 600), Point(300, 600), 10, 0.3);
  frames.step();
  ASSERT_EQ(rowCount(), 3u);
  EXPECT_NE(NodeQuery::findText(row(2), "第13章"), nullptr);
}

TEST_F(GameCopyLayerTest, TheActivityTabWaitsForEveryEntrysChapterAndListsTheCampaignsActivityChaptersFirst) {
  // Chapter 102 is of kind 1 and must stay out of the activity tab, which leaves 101 and 103 ahead
  // of the two entries: four rows.
  setChapters({{101, 2}, {102, 1}, {103, 2}});
  open(PanelId::GameCopyLayer, GameCopyLayer::kKindRecordFrom, 2);
  ASSERT_TRUE(deliver(activityListReply({{201, 0}, {202, 90}})));
  // Neither entry's chapter is cached: each is asked for, and no list yet.
  EXPECT_EQ(sent(), (std::vector<Bytes>{kAskActivities, askActivityChapter(201), askActivityChapter(202)}));
  frames.step();
  EXPECT_EQ(list(), nullptr);
  // One of the two awaited chapters is not enough; the list is built only after the second reply.
  ASSERT_TRUE(deliver(activityChapterReply(201, "Feast", 1, 1, "")));
  frames.step();
  EXPECT_EQ(list(), nullptr);
  ASSERT_TRUE(deliver(activityChapterReply(202, "Storm", 2, 1, "")));
  frames.step();
  ASSERT_EQ(rowCount(), 4u);
  EXPECT_NE(NodeQuery::findText(row(0), "第1章"), nullptr);
  EXPECT_NE(NodeQuery::findText(row(1), "第3章"), nullptr);
  EXPECT_NE(NodeQuery::findText(row(2), "Feast"), nullptr);
  EXPECT_NE(NodeQuery::findText(row(2), "新开启"), nullptr);
  // Entry 202 was sent with 90, which is shown as one minute: the count is in seconds and the
  // remainder is dropped. Entry 201 with 0 is already open.
  EXPECT_NE(NodeQuery::findText(row(3), "1分钟后开启"), nullptr);
}

TEST_F(GameCopyLayerTest, AChapterCellShowsItsStateAndTheLevelItOpensAt) {
  setUser(10);
  // The fields are id, kind, opening level and state. State 1 reads as cleared, 0 as newly opened
  // and 2 as coming soon. Chapter 102 needs level 20 and still reads as newly opened for a level
  // 10 user, so the label follows the state alone.
  setChapters({{101, 1, 5, 1}, {102, 1, 20, 0}, {103, 1, 0, 2}});
  open(PanelId::GameCopyLayer);
  ASSERT_EQ(rowCount(), 3u);
  EXPECT_NE(NodeQuery::findText(row(0), "已通关"), nullptr);
  EXPECT_NE(NodeQuery::findText(row(0), " (5级开启)"), nullptr);
  EXPECT_NE(NodeQuery::findText(row(1), "新开启"), nullptr);
  EXPECT_NE(NodeQuery::findText(row(2), "即将推出"), nullptr);
  // An opening level of 0 means no requirement, so the level text is left out.
  EXPECT_EQ(NodeQuery::findText(row(2), " (0级开启)"), nullptr);
}

// --- taps ---------------------------------------------------------------------------

struct TapCase {
  const char* what;
  std::vector<Chapter> chapters;
  std::vector<std::pair<int, int>> entries;  // the activity tab when not empty
  int activityLevel;                         // what the entries' chapters need
  size_t row;
  const char* toast;  // or the stage list opens
  std::vector<Bytes> requests;
};

TEST_F(GameCopyLayerTest, ATapRefusesOrHandsTheChapterToTheStageList) {
  // The user is level 10. Level 10 is enough for chapter 102, so the limit is inclusive, while 30
  // and 40 are refused with the number in the toast. State 2 refuses even when the level is
  // reached. In "open activity" the entry sits in row 1 because campaign chapter 103 takes row 0.
  // A countdown of 7260 and a value of -1 give the same refusal.
  const TapCase cases[] = {
      {"coming soon, level reached", {{101, 1, 1, 2}}, {}, 0, 0, GameCopyLayer::kComingText, {}},
      {"level below", {{101, 1, 30, 0}}, {}, 0, 0, "30级才能挑战,加油升级吧!", {}},
      {"open", {{102, 1, 10, 1}}, {}, 0, 0, nullptr, {PayloadWriter(40002).i32(102)}},
      {"activity chapter of the campaign list", {{103, 2}}, {{201, 0}}, 0, 0, nullptr,
       {PayloadWriter(40002).i32(103)}},
      {"open activity", {{103, 2}}, {{201, 0}}, 0, 1, nullptr,
       {askActivityChapter(201), PayloadWriter(40018).i32(201), PayloadWriter(40024).i32(201)}},
      {"activity level below", {}, {{201, 0}}, 40, 0, "40级才能挑战,加油升级吧!", {}},
      {"activity counting down", {}, {{201, 7260}}, 0, 0, GameCopyLayer::kNotOpenText, {}},
      {"activity not open", {}, {{201, -1}}, 0, 0, GameCopyLayer::kNotOpenText, {}},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.what);
    open(0);
    // The cases reuse activity 201 with different levels, so a chapter cached by an earlier case
    // must not survive into the next.
    delete g->gameActivityCopy;
    g->gameActivityCopy = nullptr;
    setUser(10);
    if (c.entries.empty()) {
      setChapters(c.chapters);
      open(PanelId::GameCopyLayer);
    } else {
      setChapters(c.chapters);
      for (const auto& e : c.entries) {
        // Delivered before the panel opens, so the list can be built as soon as the entries
        // arrive.
        ASSERT_TRUE(deliver(activityChapterReply(e.first, "Feast", 1, c.activityLevel, "")));
      }
      open(PanelId::GameCopyLayer, GameCopyLayer::kKindRecordFrom, 2);
      ASSERT_TRUE(deliver(activityListReply(c.entries)));
      frames.step();
    }
    // Drops the requests made while opening, leaving only those the tap causes. An open activity
    // asks for its chapter again although it is already cached.
    sent();
    tapRow(c.row);
    if (c.toast) {
      EXPECT_EQ(showing(), PanelId::GameCopyLayer);
      EXPECT_TRUE(says(chapterList()->toast(), c.toast)) << testing::PrintToString(textsOf(chapterList()->toast()));
    } else {
      EXPECT_EQ(showing(), PanelId::GameLevelLayer);
    }
    EXPECT_EQ(sent(), c.requests);
  }
}

TEST_F(GameCopyLayerTest, AChapterMissingFromTheTableKeepsAnEmptyRowThatDoesNothing) {
  // The unknown chapter comes first, so the test also shows that its row keeps its place and
  // chapter 101 stays in row 1.
  setChapters({{kMissingChapter}, {101}});
  open(PanelId::GameCopyLayer);
  ASSERT_EQ(rowCount(), 2u);
  EXPECT_TRUE(NodeQuery::texts(row(0)).empty());
  EXPECT_NE(NodeQuery::findText(row(1), "第1章"), nullptr);
  tapRow(0);
  EXPECT_EQ(showing(), PanelId::GameCopyLayer);
  EXPECT_EQ(chapterList()->toast(), nullptr);
  // The neighbouring row still opens its stage list after the dead tap.
  tapRow(1);
  EXPECT_EQ(showing(), PanelId::GameLevelLayer);
}

}  // namespace
}  // namespace campaigntest
