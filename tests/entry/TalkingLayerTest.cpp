// Story dialogues: paging, the once-only record in "taskdata.txt", the two
// story dialogues that are never recorded, and the ends without a screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "GuideWorld.h"
#include "core/GameCopyData.h"
#include "entry/TalkingLayer.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/TouchDispatcher.h"

namespace guide_test {
namespace {

// The end callback's receiver: counts the calls and keeps the stage.
class EndProbe : public trestle::Ref {
 public:
  void ended(GameLevel* stage) {
    ++calls;
    lastStage = stage;
  }
  int calls = 0;
  GameLevel* lastStage = nullptr;
};

TalkCardInfo page(int card, const std::string& caption, const std::string& text) {
  TalkCardInfo p;
  p.cardId = card;
  p.caption = caption;
  p.text = text;
  return p;
}

// Registers four dialogues in the static TalkingLayer::veInfo: 301 with three pages, the two story
// ids with two and one, and 302 with none. Door 999 is deliberately left out, and tests use it as
// the unknown id.
class TalkingLayerTest : public GuideWorld {
 protected:
  void SetUp() override {
    GuideWorld::SetUp();
    addDialogue(301, 3);
    addDialogue(TalkingLayer::kStoryBeforeFight, 2);
    addDialogue(TalkingLayer::kStoryAfterFight, 1);
    addDialogue(302, 0);  // a record without pages
  }

  // Pages alternate between the speakers 1001 and 1002.
  static void addDialogue(int door, int pages) {
    TalkInfo info;
    info.id = door;
    info.doorKey = door;
    // Pages count from 1, so three pages give the speakers 1001, 1002, 1001 and the texts 第1页 to
    // 第3页. With 0 pages the loop does not run and the record is added with empty lines.
    for (int i = 1; i <= pages; ++i)
      info.lines.push_back(
          page(i % 2 ? 1001 : 1002, "说话人" + std::to_string(i), "第" + std::to_string(i) + "页"));
    TalkingLayer::veInfo.push_back(info);
  }

  // Adds the dialogue to the running scene with the probe as its end.
  TalkingLayer* open(TalkingLayer* layer) {
    // The callback has to be set before addChild, because a dialogue that is already recorded or
    // has no pages ends inside addChild. Set afterwards, it would miss that end. The returned
    // layer may therefore already be detached from the scene.
    layer->setMenuDeleGate(&probe, TalkingLayer::talkCall(&EndProbe::ended));
    scene->addChild(layer);
    return layer;
  }

  // The point is the middle of the 720 wide screen and far above the 200 high box at the bottom
  // edge, so it cannot hit the back label and counts as a forward tap.
  void tapForward() { touches.tap(trestle::Point(360, 900)); }

  // The "<missing>" fallback keeps a file that was never created apart from one that exists but is
  // empty, which reads as "". Several tests depend on that difference.
  static std::string recordFile() {
    const std::string path = trestle::FileSystem::instance().writableFile(TalkingLayer::kRecordFile);
    return trestle::FileSystem::instance().readText(path).value_or("<missing>");
  }

  EndProbe probe;
  GameLevel stage;
};

TEST_F(TalkingLayerTest, RecordedDialoguePagedToItsEndAppendsOneLineAndIsSkippedAfterwards) {
  TalkingLayer* layer = open(TalkingLayer::getInstance(301, &stage));
  ASSERT_TRUE(layer->isRunning());
  EXPECT_EQ(trestle::Director::instance().touches().priorityOf(layer), TalkingLayer::kTouchPriority);
  EXPECT_EQ(recordFile(), "");  // created empty when first read
  EXPECT_EQ(layer->captionLabel()->string(), "说话人1");

  // Two taps go from page 1 to page 3 without ending anything. Only a further tap on the last page
  // runs the callback, removes the layer and appends the line, so a dialogue left halfway is not
  // recorded.
  tapForward();
  tapForward();
  EXPECT_EQ(layer->currentPage(), 3);
  EXPECT_EQ(layer->textLabel()->string(), "第3页");
  EXPECT_EQ(probe.calls, 0);
  EXPECT_EQ(recordFile(), "");

  tapForward();
  EXPECT_EQ(probe.calls, 1);
  EXPECT_EQ(probe.lastStage, &stage);
  EXPECT_EQ(layer->parent(), nullptr);
  EXPECT_EQ(recordFile(), "301\n");

  // Again: skipped at once, the callback runs, the file keeps its one line.
  TalkingLayer* again = open(TalkingLayer::getInstance(301, &stage));
  EXPECT_TRUE(again->hasEnded());
  EXPECT_EQ(again->parent(), nullptr);
  EXPECT_EQ(probe.calls, 2);
  EXPECT_EQ(recordFile(), "301\n");
}

struct StoryCase {
  const char* name;
  int door;
  int pages;
};

class StoryDialogueTest : public TalkingLayerTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(StoryDialogueTest, IsNeverRecordedAndShowsEveryTime) {
  const StoryCase& c = GetParam();
  for (int round = 0; round < 2; ++round) {
    TalkingLayer* layer = open(TalkingLayer::getInstance(c.door, true));
    ASSERT_FALSE(layer->hasEnded()) << "round " << round;
    EXPECT_EQ(layer->pageCount(), c.pages);
    // One tap per page: with two pages the first tap turns to page 2 and the second ends the
    // dialogue.
    for (int i = 0; i < c.pages; ++i) tapForward();
    EXPECT_TRUE(layer->hasEnded());
  }
  EXPECT_EQ(probe.calls, 2);
  EXPECT_FALSE(TalkingLayer::isRecorded(c.door));
  EXPECT_EQ(recordFile(), "");
}

// The name field becomes the suffix of the test name, so it may hold only letters, digits and
// underscores and must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(StoryIds, StoryDialogueTest,
                         ::testing::Values(StoryCase{"before_fight", TalkingLayer::kStoryBeforeFight, 2},
                                           StoryCase{"after_fight", TalkingLayer::kStoryAfterFight, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stage form does record door 301, so the exemption hangs on the dialogue id and not on which
// getInstance overload was called. This dialogue has one page, so a single tap ends it.
TEST_F(TalkingLayerTest, StoryIdsStayUnrecordedEvenThroughTheStageForm) {
  TalkingLayer* layer = open(TalkingLayer::getInstance(TalkingLayer::kStoryAfterFight, &stage));
  tapForward();
  EXPECT_TRUE(layer->hasEnded());
  EXPECT_EQ(recordFile(), "");
}

struct NoScreenCase {
  const char* name;
  int door;
};

class NoScreenTest : public TalkingLayerTest, public ::testing::WithParamInterface<NoScreenCase> {};

// Covers a door without a record (999) and a record without pages (302). Both end during addChild,
// and the file still being "<missing>" shows that the pages are checked before the record file is
// touched.
TEST_P(NoScreenTest, EndsAtOnceAndRunsTheCallback) {
  TalkingLayer* layer = open(TalkingLayer::getInstance(GetParam().door, &stage));
  EXPECT_TRUE(layer->hasEnded());
  EXPECT_EQ(layer->parent(), nullptr);
  EXPECT_EQ(probe.calls, 1);
  EXPECT_EQ(probe.lastStage, &stage);
  EXPECT_EQ(recordFile(), "<missing>");  // nothing read, nothing written
}

INSTANTIATE_TEST_SUITE_P(Doors, NoScreenTest,
                         ::testing::Values(NoScreenCase{"missing_record", 999},
                                           NoScreenCase{"no_pages", 302}),
                         [](const auto& info) { return std::string(info.param.name); });

// Adds the layer directly instead of through open(), which would set the probe. Ending must cope
// with no callback having been set.
TEST_F(TalkingLayerTest, WithoutCallbackTheDialogueStillRemovesItself) {
  TalkingLayer* layer = TalkingLayer::getInstance(999, true);
  scene->addChild(layer);
  EXPECT_EQ(layer->parent(), nullptr);
}

struct RecordCase {
  const char* name;
  const char* file;
  int door;
  bool recorded;
};

class RecordFileTest : public TalkingLayerTest, public ::testing::WithParamInterface<RecordCase> {};

// The file is seeded directly and no dialogue is opened, so only the line comparison is tested. A
// plain substring search would wrongly find 301 in "3011", and ignoring line feeds would join "30"
// and "1" into 301. The last line counts even without a closing feed.
TEST_P(RecordFileTest, ComparesWholeLines) {
  const RecordCase& c = GetParam();
  assets().writable(TalkingLayer::kRecordFile, std::string(c.file));
  EXPECT_EQ(TalkingLayer::isRecorded(c.door), c.recorded);
}

INSTANTIATE_TEST_SUITE_P(Lines, RecordFileTest,
                         ::testing::Values(RecordCase{"first_line", "301\n12\n", 301, true},
                                           RecordCase{"last_line_without_feed", "12\n301", 301, true},
                                           RecordCase{"prefix_is_not_a_match", "3011\n", 301, false},
                                           RecordCase{"part_is_not_a_match", "30\n1\n", 301, false},
                                           RecordCase{"empty_file", "", 301, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TalkingLayerTest, AnUnwritableRecordShowsTheDialogueEveryTime) {
  // A directory where the file should be: it can neither be read nor
  // appended to.
  const std::string path = trestle::FileSystem::instance().writableFile(TalkingLayer::kRecordFile);
  std::filesystem::create_directories(path);
  // The second round proves that the first left no record behind. The two callback calls prove
  // that a failed append does not keep the dialogue from ending.
  for (int round = 0; round < 2; ++round) {
    TalkingLayer* layer = open(TalkingLayer::getInstance(301, &stage));
    ASSERT_FALSE(layer->hasEnded()) << "round " << round;
    for (int i = 0; i < 3; ++i) tapForward();
    EXPECT_TRUE(layer->hasEnded());
  }
  EXPECT_EQ(probe.calls, 2);
}

TEST_F(TalkingLayerTest, BackLabelTurnsBackButNeverBeforePageOne) {
  TalkingLayer* layer = open(TalkingLayer::getInstance(301, &stage));
  const trestle::Rect back = layer->backRect();
  const trestle::Point onBack(back.midX(), back.midY());
  // A tap on the label at page 1 does nothing at all: it neither goes below page 1 nor falls
  // through as a forward tap, which would have shown page 2.
  touches.tap(onBack);
  EXPECT_EQ(layer->currentPage(), 1);
  EXPECT_FALSE(layer->hasEnded());
  tapForward();
  EXPECT_EQ(layer->currentPage(), 2);
  touches.tap(onBack);
  EXPECT_EQ(layer->currentPage(), 1);
  EXPECT_EQ(layer->textLabel()->string(), "第1页");
}

TEST_F(TalkingLayerTest, BackRectangleIsTheLabelBoxGrownForTheThumb) {
  TalkingLayer* layer = open(TalkingLayer::getInstance(301, &stage));
  // The box (700 x 200) stands centred on the bottom edge: its corner is at
  // (10, 0); the label at 10 % and 15 % of it.
  const trestle::Size label = layer->backLabel()->contentSize();
  const trestle::Rect back = layer->backRect();
  // The label's corner is at 10 + 0.10 * 700 = 80 and 0.15 * 200 = 30. The rectangle starts 40
  // further left and lower, at (40, -10), and its extra 120 and 80 leave a margin of 80 on the
  // right and 40 above.
  EXPECT_NEAR(back.origin.x, 80 - 40, 1e-3);
  EXPECT_NEAR(back.origin.y, 30 - 40, 1e-3);
  EXPECT_NEAR(back.size.width, label.width + 120, 1e-3);
  EXPECT_NEAR(back.size.height, label.height + 80, 1e-3);
}

TEST_F(TalkingLayerTest, OddPagesSpeakFromTheRightEvenPagesFromTheLeft) {
  TalkingLayer* layer = open(TalkingLayer::getInstance(301, &stage));
  const float y = 0.2f * 1280;
  // The portraits slide to their places, so positions are compared only after 0.6 seconds have
  // passed. Each page turn starts a new slide and needs the same wait.
  frames.advance(0.6);
  EXPECT_EQ(layer->rightPortrait()->texture()->name(), "card/ka_3_11.png");
  EXPECT_EQ(layer->rightPortrait()->position(), trestle::Point(720 - 300, y));

  tapForward();
  frames.advance(0.6);
  EXPECT_EQ(layer->leftPortrait()->texture()->name(), "card/ka_3_12.png");
  EXPECT_EQ(layer->leftPortrait()->position(), trestle::Point(0, y));
  // The right portrait rests at x = 420 while its speaker talks and at 720, the right screen edge,
  // when it is not their turn. The left one uses 0 and -250 in the same way.
  EXPECT_EQ(layer->rightPortrait()->position(), trestle::Point(720, y));

  tapForward();
  frames.advance(0.6);
  EXPECT_EQ(layer->rightPortrait()->position(), trestle::Point(720 - 300, y));
  EXPECT_EQ(layer->leftPortrait()->position(), trestle::Point(-250, y));
}

TEST_F(TalkingLayerTest, TheCallbackTargetOutlivesTheScreenThatOpenedIt) {
  // The opener often removes itself right after adding the dialogue.
  auto* opener = new EndProbe;
  TalkingLayer* layer = TalkingLayer::getInstance(301, &stage);
  layer->setMenuDeleGate(opener, TalkingLayer::talkCall(&EndProbe::ended));
  scene->addChild(layer);
  opener->release();  // only the dialogue holds it now
  for (int i = 0; i < 3; ++i) tapForward();
  EXPECT_TRUE(layer->hasEnded());
  EXPECT_EQ(opener->calls, 1);  // the dialogue, removed, lives until the frame ends
  // Ending the frame lets go of the removed dialogue and, with it, the last hold on the opener, so
  // neither pointer may be used after this step.
  frames.step();
}

}  // namespace
}  // namespace guide_test
