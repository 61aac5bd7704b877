// The campaign list cells: what a stage with nothing left looks like, which
// count a stage shows, and the colours of the level a chapter opens at.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CampaignWorld.h"
#include "battle/BtnUseCopy.h"
#include "core/ActivityRecords.h"
#include "core/GameActivityInfo.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/testing/NodeQuery.h"

namespace campaigntest {
namespace {

using trestle::Color3;
using trestle::NodeQuery;

// The grey the tests take as the mark of a spent or closed cell, matched against sprites and
// labels alike.
const Color3 kGrey(166, 166, 166);
const Color3 kWhite(255, 255, 255);

// The colour an outlined label is drawn in: that of its top copy.
Color3 drawnIn(const trestle::Node* cell, const std::string& text) {
  // An outlined label is a node whose children are its copies, and the last child is drawn over
  // the others, so its colour is the one seen. Without such a label the result is (1, 2, 3), a
  // colour no test here expects, which avoids a null dereference.
  const trestle::Node* label = NodeQuery::findText(cell, text);
  if (!label || label->children().count() == 0) return Color3(1, 2, 3);
  return static_cast<const trestle::Node*>(label->children().at(label->children().count() - 1))->color();
}

// One row: the tries go into the cell, the two purchase values into the player state, and the last
// two fields are the expected count text and whether the cell is grey.
struct StageCellCase {
  const char* what;
  int tries, buyScene, buyLeft;
  const char* count;
  bool spent;
};

class BtnUseCopyTest : public CampaignWorld {};

TEST_F(BtnUseCopyTest, AStageCellShowsItsTriesOrItsPurchasesAndIsGreyWithNothingLeft) {
  const StageCellCase cases[] = {
      {"tries left", 2, 0, 0, "今日剩余次数:2", false},
      {"no tries, purchases for this stage", 0, kFirstScene, 3, "今日剩余购买次数:3", false},
      {"no tries, purchases for another stage", 0, kFirstScene + 1, 3, "今日剩余次数:0", true},
      {"no tries, no purchases left", 0, kFirstScene, 0, "今日剩余次数:0", true},
  };
  for (const StageCellCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Purchases are read from the player state, not from the cell, and count only when their scene
    // is the cell's own. In the third row the state holds 3 purchases for 10102 while the cell is
    // 10101, so the cell falls back to "今日剩余次数:0" and turns grey.
    g->buySenceInfo.nSceneID = c.buyScene;
    g->buySenceInfo.cbLeftBuyTime = static_cast<uint8_t>(c.buyLeft);
    BtnUseCopy::Cell cell;
    cell.isStage = true;
    cell.name = "关1";
    cell.staminaText = "体力:5";
    cell.showCount = true;
    cell.triesLeft = c.tries;
    cell.id = kFirstScene;
    cell.background = "ui/Comm/MenuBtn.png";
    trestle::Sprite* sprite = BtnUseCopy::addBtnMenuSelf(cell);
    ASSERT_NE(NodeQuery::findText(sprite, c.count), nullptr);
    // Comparing the equality with the flag checks both directions: a spent cell must be grey in
    // sprite, name and stamina text, and a usable one must not be.
    EXPECT_EQ(sprite->color() == kGrey, c.spent);
    EXPECT_EQ(drawnIn(sprite, "关1") == kGrey, c.spent);
    EXPECT_EQ(drawnIn(sprite, "体力:5") == kGrey, c.spent);
  }
}

TEST_F(BtnUseCopyTest, ActivityCellsShowTheirOpeningTheLevelAndWhatIsLeft) {
  GameActivitySceneInfo chapter;
  chapter.taskCopyInfo()->cbNeedLevel = 12;
  std::snprintf(chapter.taskCopyInfo()->szNameGBK, 64, "%s", "Feast");
  UserTaskCopyInfo entry;
  // A start second of -1 stands for a chapter that is not open, 0 for one just opened.
  entry.nStartSecond = -1;
  // Level 11 is one short of the 12 needed, so the gate text is red. The call with level 12 below
  // turns it green, which fixes the boundary: reaching the level is enough.
  trestle::Sprite* closed = BtnUseCopy::addBtnMenuTaskSelf(&entry, &chapter, 11);
  EXPECT_NE(NodeQuery::findText(closed, "未开启"), nullptr);
  EXPECT_EQ(closed->color(), kGrey);
  EXPECT_EQ(drawnIn(closed, " (12级开启)"), Color3(255, 13, 13));
  entry.nStartSecond = 0;
  trestle::Sprite* open = BtnUseCopy::addBtnMenuTaskSelf(&entry, &chapter, 12);
  EXPECT_EQ(open->color(), kWhite);
  EXPECT_EQ(drawnIn(open, " (12级开启)"), Color3(15, 255, 21));

  TaskSceneInfo stage;
  stage.cbTiredPointNeed = 9;
  UserTaskSceneInfo state;
  // With 2 purchases left the cell offers them and draws the stamina cost in green; once they
  // reach 0 it shows the tries count of 0 in grey.
  state.cbLeftBuyTime = 2;
  trestle::Sprite* buyable = BtnUseCopy::addBtnMenuLevel(&stage, &state);
  EXPECT_NE(NodeQuery::findText(buyable, "今日剩余购买次数:2"), nullptr);
  EXPECT_EQ(drawnIn(buyable, "体力:9"), Color3(0, 255, 0));
  state.cbLeftBuyTime = 0;
  trestle::Sprite* spent = BtnUseCopy::addBtnMenuLevel(&stage, &state);
  EXPECT_NE(NodeQuery::findText(spent, "今日剩余次数:0"), nullptr);
  EXPECT_EQ(drawnIn(spent, "体力:9"), kGrey);
  // A missing record leaves the cell empty.
  EXPECT_TRUE(NodeQuery::texts(BtnUseCopy::addBtnMenuLevel(&stage, nullptr)).empty());
}

}  // namespace
}  // namespace campaigntest
