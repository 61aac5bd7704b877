// The new account's story road through its scripted fight, with the real
// fight screens and the real ways out of the fight, which the story
// installs itself (no in-game scene has filled a multiplexer yet on this
// road): the opening story and its dialogue start the built-in
// battle record, whose first wave plays to its end; the wave's end opens
// the dialogue after the fight in a new scene, and its end leads through
// the second story to the role choice. Pictures at their default size.
#include <gtest/gtest.h>

#include "battle/FightLayer.h"
#include "battle/FightScene.h"
#include "battle/FightWaveEnd.h"
#include "core/GlobalUserData.h"
#include "core/StoryRecords.h"
#include "entry/ChooseRoleLayer.h"
#include "entry/NewTalkingLayer.h"
#include "entry/StoryFight.h"
#include "entry/TalkingLayer.h"
#include "net/seams/FightScreens.h"
#include "support/GameWorldReset.h"
#include "trestle/assets/AssetCatalog.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/NodeQuery.h"
#include "trestle/testing/TouchInjector.h"

namespace {

using trestle::Director;
using trestle::NodeQuery;
using trestle::Point;

template <class T>
T* onScreen() {
  return NodeQuery::find<T>(Director::instance().runningScene());
}

class StoryFightRoadTest : public trestle::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    trestle::AssetCatalog::instance().setLenient();
    GlobalUserData::getInstance()->bStoryIntro = true;
    StoryFight::install(nullptr);  // the pump's built-in battle
    FightScreens::install(nullptr);  // none yet, as on a new account's road
    FightWaveEnd::install(nullptr);
    for (int door : {TalkingLayer::kStoryBeforeFight, TalkingLayer::kStoryAfterFight})
      TalkingLayer::veInfo.push_back(TalkInfo{door, door, {TalkCardInfo{1001, "旁白", "很久以前"}}});
    Director::instance().runWithScene(trestle::Scene::create());
    frames.step();
  }
  void TearDown() override {
    testsupport::resetGameWorld();
    HeadlessTest::TearDown();
  }

  trestle::TouchInjector touch{&frames};
};

TEST_F(StoryFightRoadTest, TheScriptedFightsWaveEndLeadsToTheRoleChoice) {
  ASSERT_FALSE(FightScreens::hasInstalled());
  NewTalkingLayer::openStoryIntro();
  frames.step();
  frames.advance(8);
  touch.tap(Point(360, 640));
  ASSERT_NE(onScreen<TalkingLayer>(), nullptr);
  EXPECT_EQ(onScreen<TalkingLayer>()->doorId(), TalkingLayer::kStoryBeforeFight);
  touch.tap(Point(360, 900));  // its one page: the fight

  frames.advanceUntil([] { return FightScene::current() && FightScene::current()->getFightLayer(); }, 2);
  EXPECT_TRUE(FightScreens::hasInstalled());
  EXPECT_TRUE(FightWaveEnd::hasInstalled());
  FightWaveEnd& exits = FightWaveEnd::current();
  const int storyEndsBefore = exits.storyEnds;
  ASSERT_NE(FightScene::current(), nullptr);
  FightLayer* fight = FightScene::current()->getFightLayer();
  frames.advanceUntil([&] { return fight->waveEnds() == 1; }, 300);
  ASSERT_EQ(fight->waveEnds(), 1);
  EXPECT_EQ(exits.storyEnds, storyEndsBefore + 1);
  EXPECT_EQ(exits.hubOpens, 0);

  // The dialogue after the fight, in a scene of its own behind the fade.
  frames.advance(0.6);
  EXPECT_EQ(FightScene::current(), nullptr);
  ASSERT_NE(onScreen<TalkingLayer>(), nullptr) << NodeQuery::dump(Director::instance().runningScene());
  EXPECT_EQ(onScreen<TalkingLayer>()->doorId(), TalkingLayer::kStoryAfterFight);
  touch.tap(Point(360, 900));
  frames.advance(0.6);
  NewTalkingLayer* story = onScreen<NewTalkingLayer>();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->textFlag(), NewTalkingLayer::kAfterFight);
  frames.advance(8);
  touch.tap(Point(360, 640));
  frames.advance(0.6);
  EXPECT_NE(onScreen<ChooseRoleLayer>(), nullptr) << NodeQuery::dump(Director::instance().runningScene());
  EXPECT_FALSE(GlobalUserData::getInstance()->bStoryIntro);
}

}  // namespace
