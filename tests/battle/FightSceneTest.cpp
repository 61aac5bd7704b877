// The fight scene's life and the starters' road into it: what the scene
// sets while it exists, its children and music, the time scale after it,
// and the battle replies opening it behind the fade or feeding a later
// wave to the running layer.
#include <gtest/gtest.h>

#include "FightWorld.h"
#include "net/seams/FightFlag.h"
#include "trestle/actions/FadeTransition.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/KeyValueStore.h"

namespace fighttest {
namespace {

using testsupport::PayloadWriter;

class FightSceneTest : public FightWorld {
 protected:
  Bytes startReply(const RecordSpec& spec, int chapter = 101, int kind = 1) {
    return PayloadWriter(40009).raw(recordBytes(spec)).i32(chapter).u8(kind).i32(0);
  }
  void leaveFight() {
    trestle::Director::instance().replaceScene(trestle::Scene::create());
    frames.step(2);
  }
};

TEST_F(FightSceneTest, SceneSetsTheFightStateWhileItExists) {
  g->totalDamage = -500;
  nAccelerate = 3.5f;
  isFight = false;
  RecordSpec spec;
  auto record = read(recordBytes(spec));
  auto* scene = new FightScene(*record);
  EXPECT_TRUE(isFight);
  EXPECT_FLOAT_EQ(nAccelerate, 1.2f);
  EXPECT_EQ(g->totalDamage, 0);
  ASSERT_NE(scene->recordCopy(), nullptr);
  trestle::Director::instance().runWithScene(scene);
  scene->release();
  EXPECT_EQ(scene->recordCopy(), nullptr);  // the layer holds the record now
  EXPECT_EQ(scene->getChildByTag(FightScene::kTitleTag), scene->getFightUIlayer());
  EXPECT_EQ(scene->getFightUIlayer()->zOrder(), FightScene::kTitleZ);
  ASSERT_NE(scene->getFightLayer(), nullptr);
  EXPECT_EQ(scene->getFightLayer()->zOrder(), FightScene::kLayerZ);
  EXPECT_EQ(scene->getFightLayer()->record()->nGold, 120);

  leaveFight();
  EXPECT_FALSE(isFight);
  EXPECT_EQ(FightScene::current(), nullptr);
  EXPECT_FLOAT_EQ(trestle::Director::instance().scheduler().timeScale(), 1.0f);
}

TEST_F(FightSceneTest, FightStaysFlaggedWhileTheOldSceneGoesAfterTheNewOneIsMade) {
  auto record = read(recordBytes(RecordSpec{}));
  auto* old = new FightScene(*record);
  auto* replacing = new FightScene(*record);
  old->release();  // the fade drops the old scene once the new one shows
  EXPECT_TRUE(isFight);
  EXPECT_EQ(FightScene::current(), replacing);
  replacing->release();
  EXPECT_FALSE(isFight);
}

struct MusicCase {
  const char* name;
  int mode;
  bool musicOn;
  const char* music;  // null: the hub's music keeps playing
};

class FightMusicTest : public FightSceneTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(FightMusicTest, MusicOfTheModeOnlyWithMusicOn) {
  trestle::AudioPlayer& audio = trestle::AudioPlayer::instance();
  audio.playMusic("music/hub.OGG", true);
  g->musicOn = GetParam().musicOn;
  play(RecordSpec{}, GetParam().mode);
  EXPECT_EQ(audio.musicFile(), GetParam().music ? GetParam().music : "music/hub.OGG");
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_TRUE(audio.musicLoop());
}

const MusicCase kMusic[] = {
    {"Campaign", 0, true, "music/backMusic3.OGG"},  {"Activity", 1, true, "music/backMusic4.OGG"},
    {"CrossReplay", 4, true, "music/backMusic7.OGG"}, {"ArenaReplay", 5, true, "music/backMusic8.OGG"},
    {"MusicOff", 0, false, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Modes, FightMusicTest, ::testing::ValuesIn(kMusic), named<MusicCase>);

TEST_F(FightSceneTest, TimeScaleReturnsToOneWhateverTheSpeed) {
  store().setInt("acceleratorNum" + std::to_string(kUserId), 3);
  play(RecordSpec{});
  EXPECT_FLOAT_EQ(trestle::Director::instance().scheduler().timeScale(), 3.5f);
  EXPECT_FLOAT_EQ(nAccelerate, 3.5f);
  leaveFight();
  EXPECT_FLOAT_EQ(trestle::Director::instance().scheduler().timeScale(), 1.0f);
}

// --- the starters ---------------------------------------------------------

TEST_F(FightSceneTest, StartReplyOpensTheSceneBehindTheFade) {
  BattleScreens::installOnce();
  g->fightMode = 4;
  ASSERT_TRUE(deliver(startReply(RecordSpec{}, 4242, 3)));
  auto* fade = dynamic_cast<trestle::FadeTransition*>(trestle::Director::instance().pendingScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->duration(), 0.5f);
  auto* scene = dynamic_cast<FightScene*>(fade->incoming());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->mapImgID(), FightScene::kDefaultMapId);  // no chapter table: the scene's own map
  frames.advance(0.6);
  EXPECT_EQ(trestle::Director::instance().runningScene(), scene);
  EXPECT_EQ(scene->fightMode(), 0);  // kind 3 is a campaign fight
  ASSERT_NE(layer(), nullptr);
  EXPECT_EQ(layer()->fightMode(), 0);
}

TEST_F(FightSceneTest, ArenaReplyOpensTheArenaMap) {
  BattleScreens::installOnce();
  g->fightMode = 2;
  ASSERT_TRUE(deliver(PayloadWriter(80007).u8(1).raw(recordBytes(RecordSpec{}))));
  frames.advance(0.6);
  ASSERT_NE(scene(), nullptr);
  EXPECT_EQ(scene()->mapImgID(), FightScreens::kArenaMap);
  EXPECT_EQ(layer()->fightMode(), 2);
}

TEST_F(FightSceneTest, LaterWaveGoesToTheRunningLayerOnlyWhileItWaits) {
  BattleScreens::installOnce();
  FightLayer* fight = play(RecordSpec{});
  RecordSpec next;
  next.wave = 2;
  next.cards[2].hp = 4321;
  frames.step();
  ASSERT_TRUE(deliver(startReply(next)));  // the first wave still plays: dropped
  EXPECT_EQ(fight->record()->GetCurrentWave(), 1);
  EXPECT_EQ(trestle::Director::instance().pendingScene(), nullptr);

  frames.advanceUntil([&] { return fight->waveEnds() == 1; }, 10);
  EXPECT_TRUE(fight->getBReiceData());  // a middle wave's end waits for the next
  ASSERT_TRUE(deliver(startReply(next)));
  EXPECT_EQ(trestle::Director::instance().pendingScene(), nullptr);
  EXPECT_EQ(fight->record()->GetCurrentWave(), 2);
  EXPECT_FALSE(fight->getBReiceData());
  // After the march the new wave's enemies stand in the grid and its
  // timeline runs.
  frames.advance(2.5);
  EXPECT_EQ(fight->getCardByIteamsID(0, false)->startHp(), 4321);
  frames.advanceUntil([&] { return fight->waveEnds() == 2; }, 10);
  EXPECT_EQ(fight->waveEnds(), 2);
}

}  // namespace
}  // namespace fighttest
