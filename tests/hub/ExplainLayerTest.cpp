// The help pages: the topic list opening the page on its topics, the page
// built from a small "data/explain.xml" (titles, wrapped paragraphs, "#@"
// and empty gaps), an unknown topic, and the back button returning to
// whichever panel sent the record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "MenusWorld.h"
#include "control/CMenuUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "core/LMXml.h"
#include "hub/ExplainLayer.h"
#include "hub/ExplainTopic.h"
#include "hub/gameExplainLayer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/ScrollPane.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace menustest {
namespace {

using trestle::NodeQuery;
using trestle::Point;

// Element and attribute names are never read: the rows use any.
const char* const kHelp =
    "<explain>"
    "<topic id=\"3\">"
    "<s title=\"卡牌\"><l>第一段</l><l>#@</l><l></l><l>第二段</l></s>"
    "<s title=\"升级\"><l>升级说明</l></s>"
    "</topic>"
    "<t n=\"10\" extra=\"x\"><x a=\"竞技场\"><y>每天挑战</y></x></t>"
    "</explain>";

// Fixture for both help panels. The panel objects outlive a visit, so the topic and sender kept on
// the page can still be read after its nodes are gone.
class HelpTest : public MenusWorld {
 protected:
  void SetUp() override {
    MenusWorld::SetUp();
    // This table holds topics 3 and 10 only. A test that needs another declares the file again
    // before opening the page, as the wrapping test does for topic 5.
    assets().file(ExplainTopic::kFile, kHelp);
  }
  ExplainLayer* page() const { return panel<ExplainLayer>(PanelId::ExplainLayer); }
  gameExplainLayer* topics() const { return panel<gameExplainLayer>(PanelId::gameExplainLayer); }
  // Opens the page as a panel with a help button does.
  void openFrom(int sender, int topic) {
    // The sender gets a visit of its own first, so a test that counts its entries takes the count
    // after this call and expects one more on the way back.
    show(sender);
    switchPanel(PanelId::ExplainLayer, newTransitionRecord(sender, topic));
    frames.step();
  }
  // Calls the handler with the back button's tag instead of sending a touch, then runs a frame
  // before anything is checked.
  void back() {
    page()->menuCallBack(nullptr, menuTagArg(0));
    frames.step();
  }
  // The page's labels in the content layer: text and y, top first.
  std::vector<std::pair<std::string, float>> lines() const {
    // Children are read in the order they were added, so the list is top first only because the
    // page adds its labels downwards. Gaps give no entry, and a page without content gives an
    // empty list.
    std::vector<std::pair<std::string, float>> out;
    if (!page()->content()) return out;
    for (trestle::Ref* r : page()->content()->children()) {
      auto* label = dynamic_cast<trestle::TextLabel*>(r);
      if (label) out.emplace_back(label->string(), label->position().y);
    }
    return out;
  }
};

TEST_F(HelpTest, TheTableReaderTakesSectionsAndLinesByPosition) {
  LMXml xml;
  xml.OpenXmlBuffer("help", kHelp, std::strlen(kHelp));
  const ExplainTopic topic = ExplainTopic::fromRoot(xml.getRootElement(), 3);
  ASSERT_TRUE(topic.found);
  ASSERT_EQ(topic.sections.size(), 2u);
  EXPECT_EQ(topic.sections[0].title, "卡牌");
  // The reader passes "#@" and the empty line through unchanged; turning them into gaps is left to
  // the page.
  EXPECT_EQ(topic.sections[0].lines, (std::vector<std::string>{"第一段", "#@", "", "第二段"}));
  // This topic has other element names and a second attribute: its id is taken from the first
  // attribute, whatever that is called.
  EXPECT_EQ(ExplainTopic::fromRoot(xml.getRootElement(), 10).sections.at(0).title, "竞技场");
  EXPECT_FALSE(ExplainTopic::fromRoot(xml.getRootElement(), 4).found);
  // A missing root counts as a topic that was not found.
  EXPECT_FALSE(ExplainTopic::fromRoot(nullptr, 3).found);
}

TEST_F(HelpTest, APageOfTitlesParagraphsAndGaps) {
  openFrom(PanelId::gameExplainLayer, 3);
  ASSERT_NE(page()->scrollView(), nullptr);
  // Background 640 x 800: content 640 x 2400, from x 64 and y 2280 down.
  // Titles are 35 points (43.75 high), paragraphs 22 (27.5 a line), gaps 30.
  const std::vector<std::pair<std::string, float>> expected = {
      {"卡牌", 2280}, {"第一段", 2236}, {"第二段", 2148}, {"升级", 2120}, {"升级说明", 2076}};
  // Each y loses its fraction before the next step: 2280 - 43.75 gives 2236, less 27.5 gives 2208,
  // less two gaps of 30 gives 2148, less 27.5 gives 2120, less 43.75 gives 2076. Dropping the
  // fraction only when a label is placed would put the second title at 2121.
  EXPECT_EQ(lines(), expected);
  for (trestle::Ref* r : page()->content()->children()) {
    // The unchecked cast relies on the content holding labels and nothing else; the gaps must not
    // leave nodes behind.
    auto* label = static_cast<trestle::TextLabel*>(r);
    EXPECT_FLOAT_EQ(label->position().x, 64);
    // Anchored by the top left corner, so the y values above are the tops of the labels and each
    // step down is the height of the one before.
    EXPECT_EQ(label->anchorPoint(), Point(0, 1));
    EXPECT_EQ(label->color(), trestle::Color3(0, 0, 0));
  }
  auto* title = static_cast<trestle::TextLabel*>(page()->content()->children().at(0));
  EXPECT_FLOAT_EQ(title->fontSize(), 35);
  auto* text = static_cast<trestle::TextLabel*>(page()->content()->children().at(1));
  EXPECT_FLOAT_EQ(text->fontSize(), 22);
  EXPECT_FLOAT_EQ(text->dimensions().width, 0.85f * 640);
  EXPECT_TRUE(logs().contains("标题 str=卡牌"));
  EXPECT_TRUE(logs().contains("内容=第一段"));
}

TEST_F(HelpTest, AParagraphWiderThanThePageWraps) {
  std::string cjk;
  // At 22 points each, 24 characters take 528 points and a 25th would need 550, so six are left
  // for a second line.
  for (int i = 0; i < 30; ++i) cjk += "字";  // 30 x 22 = 660 points on a 544-point line
  assets().file(ExplainTopic::kFile, "<e><t i=\"5\"><s t=\"T\"><l>" + cjk + "</l><l>next</l></s></t></e>");
  openFrom(PanelId::gameExplainLayer, 5);
  const auto shown = lines();
  ASSERT_EQ(shown.size(), 3u);
  // Entry 0 is the title, 1 the long paragraph and 2 the one after it: 2236 - 55 puts the last at
  // 2181.
  EXPECT_FLOAT_EQ(shown[2].second, static_cast<int>(shown[1].second - 2 * 27.5f)) << "two lines high";
}

TEST_F(HelpTest, TheScrollViewOpensNearTheTopOfTheContent) {
  openFrom(PanelId::gameExplainLayer, 3);
  trestle::ScrollPane* view = page()->scrollView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parent(), page()->page());
  EXPECT_EQ(view->viewSize(), trestle::Size(640, 720));
  EXPECT_EQ(view->position(), Point(0, 40));
  // The offset is -1640, so the 720-point window covers content from 1640 to 2360, and the first
  // title at 2280 starts 80 points below its upper edge.
  EXPECT_FLOAT_EQ(view->contentOffset().y, -2.05f * 800);
  EXPECT_EQ(page()->content()->contentSize(), trestle::Size(640, 2400));
  EXPECT_TRUE(page()->isTouchEnabled());
  EXPECT_EQ(page()->touchPriority(), ExplainLayer::kTouchPriority);
  EXPECT_TRUE(page()->swallowsTouches());
}

TEST_F(HelpTest, AnUnknownTopicShowsOnlyTheBackgroundAndBackStillWorks) {
  // The record still names its sender although the topic does not exist, which is what lets the
  // page be left again.
  openFrom(38, 99);
  ASSERT_NE(page()->page(), nullptr);
  EXPECT_EQ(page()->scrollView(), nullptr);
  EXPECT_EQ(page()->page()->childCount(), 0u);
  EXPECT_FALSE(page()->isTouchEnabled());
  EXPECT_TRUE(logs().contains("no file"));
  back();
  EXPECT_EQ(showing(), 38);
}

TEST_F(HelpTest, BackFromTheArenaRankingsTopicReturnsThere) {
  openFrom(38, 10);
  EXPECT_EQ(page()->topicId(), 10);
  EXPECT_EQ(page()->senderId(), 38);
  EXPECT_TRUE(logs().contains("menuTag=10"));
  EXPECT_EQ(lines().at(0).first, "竞技场");
  // Counted after openFrom, which has already entered the panel once.
  const int entries = stand(38)->entries;
  back();
  EXPECT_EQ(showing(), 38);
  EXPECT_EQ(stand(38)->entries, entries + 1);
  // Going back is a plain switch: the sender gets no record, so it cannot mistake the return for a
  // request.
  EXPECT_FALSE(stand(38)->hadRecord);
  EXPECT_EQ(page()->content(), nullptr) << "the page is thrown away on leaving";
}

TEST_F(HelpTest, WithoutASenderBackDoesNothingAndTheLastTopicSurvivesAVisit) {
  // Entered without a record, the page has neither topic nor sender, and back must leave it where
  // it is.
  show(PanelId::ExplainLayer);
  back();
  EXPECT_EQ(showing(), PanelId::ExplainLayer) << "no record named a sender yet";
  EXPECT_TRUE(logs().contains("tag=0"));

  openFrom(62, 3);
  // Leaving destroys the page's nodes but not its topic and sender, so the visit without a record
  // builds topic 3 again and still returns to 62.
  show(0);
  show(PanelId::ExplainLayer);  // again, without a record
  EXPECT_EQ(page()->topicId(), 3);
  EXPECT_FALSE(lines().empty());
  back();
  EXPECT_EQ(showing(), 62);
}

TEST_F(HelpTest, BackFreesARecordStoredOnThePageInsteadOfHandingItOn) {
  openFrom(38, 10);
  // Stored after the page was entered, so entering has not used it up. Its sender, 47, must not
  // replace 38 as the way back.
  page()->setOnEnterTransitionData(newTransitionRecord(47, 1));
  back();
  EXPECT_EQ(showing(), 38);
  EXPECT_FALSE(stand(38)->hadRecord);
}

// --- the topic list -------------------------------------------------------------------

TEST_F(HelpTest, TheTopicListShowsSixCaptionedButtons) {
  show(PanelId::gameExplainLayer);
  CMenuUi* menu = topics()->topicMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->parent(), topics());
  const char* captions[] = {"卡牌相关", "法宝相关", "物品相关", "充值相关", "其他内容", "官方内容"};
  // 59000 / 64 is 921 in whole numbers; the six buttons then stand at 921, 816, 711, 606, 501 and
  // 396.
  float y = static_cast<int>(1000 * 59 / 64);
  for (int tag = 3; tag <= 8; ++tag) {
    trestle::MenuItem* item = menu->getItemByTag(tag);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(NodeQuery::findText(item, captions[tag - 3]), nullptr) << tag;
    EXPECT_EQ(item->position(), Point(350, y)) << tag;
    y -= 100 + 5;
  }
}

// The tag serves twice: it picks the button in the list and is the topic id the page receives.
struct TopicCase {
  const char* name;
  int tag;
};

class HelpTopic : public HelpTest, public ::testing::WithParamInterface<TopicCase> {};

// Of these topics only 3 is in the test's table. The others open an empty page, which must still
// know its topic and sender.
TEST_P(HelpTopic, OpensThePageOnItsTopicAndBackReturnsToTheList) {
  show(PanelId::gameExplainLayer);
  topics()->menuCallBack(nullptr, menuTagArg(GetParam().tag));
  frames.step();
  EXPECT_EQ(showing(), PanelId::ExplainLayer);
  EXPECT_EQ(page()->topicId(), GetParam().tag);
  EXPECT_EQ(page()->senderId(), PanelId::gameExplainLayer);
  back();
  EXPECT_EQ(showing(), PanelId::gameExplainLayer);
}

INSTANTIATE_TEST_SUITE_P(Help, HelpTopic,
                         ::testing::Values(TopicCase{"cards", 3}, TopicCase{"weapons", 4},
                                           TopicCase{"goods", 5}, TopicCase{"charging", 6},
                                           TopicCase{"other", 7}, TopicCase{"official", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpTest, TheTopicListGoesBackToTheStrategyMenu) {
  show(PanelId::gameExplainLayer);
  topics()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  // Panel 4 is a fixed target; unlike the help page, the list does not return to a sender.
  EXPECT_EQ(showing(), 4);
}

}  // namespace
}  // namespace menustest
