// The fight layer between waves and at the end: the automatic revives and
// the wait for their replies (and the reconnect that clears them), the
// questions of a fight played by hand, the next-wave request's ids, the
// march to the next record and the end picture with the hub it opens.
// Requests are read from the unstarted TCP client, command id first.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FightWorld.h"
#include "battle/FightWaveEnd.h"
#include "battle/WaveEndRules.h"
#include "control/ArmyFormation.h"
#include "control/CMenuUi.h"
#include "core/ActivityRecords.h"
#include "core/GameActivityInfo.h"
#include "core/SettingsKeys.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/TiledMap.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/NodeQuery.h"
#include "trestle/testing/TouchInjector.h"

namespace fighttest {
namespace {

using testsupport::PayloadWriter;

struct Request {
  int command;
  std::vector<int32_t> words;  // the body as 32-bit words
};

// The steps of the timeline as built (kind, value, style in order) and the
// rounds among them.
std::vector<std::vector<int>> stepsOf(const FightLayer& layer) {
  std::vector<std::vector<int>> out;
  for (const FightMark& m : layer.marks()) out.push_back({static_cast<int>(m.kind), m.value, m.style});
  return out;
}
int roundsBuilt(const FightLayer& layer) {
  int n = 0;
  for (const FightMark& m : layer.marks()) n += m.kind == FightMark::Kind::Round;
  return n;
}

class FightWaveEndTest : public FightWorld {
 protected:
  void SetUp() override {
    FightWorld::SetUp();
    FightWaveEnd::install(&exits);
    BattleScreens::installOnce();  // the replies reach the running layer
    g->userData->nSilver = 5000;
    assets().image(FightLayer::kMoveIcon, 120, 60).image(ToastLayer::kButtonImage, 150, 70);
    assets().frames({"affirmBtnStr.png", "fightEndStr.png"}, 100, 40);
  }

  // Three own cards (901-903 in slots 0-2) and one enemy; the enemy's one
  // action kills the own cards of `victims` (slots).
  static RecordSpec threeCards(std::vector<int> victims, int wave = 1, int waves = 3) {
    RecordSpec spec;
    spec.wave = wave;
    spec.waves = waves;
    spec.cards = {{901, 60101, 3000}, {902, 40101, 2000}, {0, 10101, 1000}, {903, 40101, 2500}};
    spec.tables.myFormation[2] = 3;
    spec.tables.myAnger[2] = 30;
    std::vector<T> hits;
    for (int slot : victims) hits.emplace_back(slot * 10, -9000);
    if (!hits.empty()) spec.rounds = {{A{10, hits}}};
    return spec;
  }
  // The three cards and the enemy over `rounds` rounds, each hitting both sides.
  static RecordSpec longWave(int wave, int waves, int rounds) {
    RecordSpec spec = threeCards({}, wave, waves);
    for (int r = 0; r < rounds; ++r) spec.rounds.push_back({A{10, {T(0, -1, 2)}}, A{0, {T(100, -1)}, 0, 0, 1, 5}});
    return spec;
  }

  // A wave of 2 x kRoundsPerFrame + 1 rounds whose build began this frame:
  // a frame's share of rounds built at a time, then run with `oneFrame`'s
  // steps two frames on.
  void expectBuiltOverThreeFrames(FightLayer* fight, const std::vector<std::vector<int>>& oneFrame) {
    EXPECT_TRUE(fight->waveChanging());
    EXPECT_EQ(fight->timeline(), nullptr);
    EXPECT_EQ(roundsBuilt(*fight), FightLayer::kRoundsPerFrame);
    frames.step();
    EXPECT_EQ(roundsBuilt(*fight), 2 * FightLayer::kRoundsPerFrame);
    EXPECT_EQ(fight->timeline(), nullptr);
    frames.step();
    ASSERT_NE(fight->timeline(), nullptr);
    EXPECT_EQ(stepsOf(*fight), oneFrame);
  }

  void setAutomatic() {
    trestle::KeyValueStore::instance().setInt(settings::perPlayer("isAuto%d", kUserId), fight::kAutoOn);
  }

  FightLayer* playToWaveEnd(const RecordSpec& spec, int mode = 0) {
    FightLayer* fight = play(spec, mode);
    frames.advanceUntil([&] { return fight->waveEnds() == 1; }, 30);
    EXPECT_EQ(fight->waveEnds(), 1);
    return fight;
  }

  std::vector<Request> sent() {
    std::vector<Request> out;
    while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
      std::unique_ptr<CCTcpRequest> owned(r);
      if (r->type != CCTcpRequest::SEND_DATA_REQ || !r->data || r->size < 4) continue;
      Request q;
      std::vector<int32_t> words(static_cast<size_t>(r->size) / 4);
      std::memcpy(words.data(), r->data, words.size() * 4);
      q.command = words[0];
      q.words.assign(words.begin() + 1, words.end());
      out.push_back(q);
    }
    return out;
  }
  static std::vector<Request> only(const std::vector<Request>& all, int command) {
    std::vector<Request> out;
    for (const Request& r : all)
      if (r.command == command) out.push_back(r);
    return out;
  }

  Bytes reviveReply(int result, int itemId) { return PayloadWriter(40013).u8(result).i32(itemId); }

  static bool says(ToastLayer* toast, const std::string& text) {
    if (!toast) return false;
    for (const std::string& t : trestle::NodeQuery::texts(toast))
      if (t == text) return true;
    return false;
  }
  static std::string imageOf(const trestle::Sprite* sprite) {
    return sprite && sprite->texture() ? sprite->texture()->name() : "";
  }

  Hero* own(FightLayer* fight, int itemId) { return fight->getCardByIteamsID(itemId, true); }

  void tapMoveOn(FightLayer* fight) {
    ASSERT_NE(fight->moveOnMenu(), nullptr);
    trestle::MenuItem* item = fight->moveOnMenu()->getItemByTag(fight::kMoveOnTag);
    ASSERT_NE(item, nullptr);
    item->activate();
  }

  FightWaveEnd exits;
  trestle::TouchInjector touch{&frames};
};

// --- automatic --------------------------------------------------------------

TEST_F(FightWaveEndTest, AutomaticRevivesEveryDeadCardAndMovesOnAtTheFirstTickAfterBothReplies) {
  setAutomatic();
  FightLayer* fight = playToWaveEnd(threeCards({0, 1}));
  EXPECT_TRUE(fight->getBReiceData());
  EXPECT_EQ(fight->ownGround()->opacity(), 0);
  ASSERT_NE(fight->moveOnIcon(), nullptr);
  EXPECT_FALSE(fight->moveOnIcon()->isVisible());
  // Both dead cards show their dead picture and are asked back at once.
  EXPECT_TRUE(own(fight, 901)->isDead());
  EXPECT_TRUE(own(fight, 902)->isDead());
  std::vector<Request> out = sent();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].command, 40012);
  EXPECT_EQ(out[0].words, std::vector<int32_t>{901});
  EXPECT_EQ(out[1].command, 40012);
  EXPECT_EQ(out[1].words, std::vector<int32_t>{902});
  EXPECT_EQ(fight->pendingRevives(), 2);

  // The hidden icon's ticks wait while replies are pending.
  frames.advance(3);
  ASSERT_TRUE(deliver(reviveReply(1, 901)));
  EXPECT_EQ(fight->pendingRevives(), 1);
  EXPECT_FALSE(own(fight, 901)->isDead());
  EXPECT_EQ(fight->revivesThisWave(), 1);
  frames.advance(2);
  EXPECT_TRUE(sent().empty());

  ASSERT_TRUE(deliver(reviveReply(0, 902)));  // not enough silver: it stays dead
  EXPECT_EQ(fight->pendingRevives(), 0);
  EXPECT_TRUE(says(fight->openPrompt(), waveend::kNoSilver));
  // One tick is 1 s of game time, 1 / 1.2 s at the first speed.
  int framesToRequest = 0;
  while (sent().empty() && framesToRequest < 200) {
    frames.step();
    ++framesToRequest;
  }
  EXPECT_LE(framesToRequest, 51);
  // (The request was taken by the loop's last sent(); move on happened.)
  EXPECT_EQ(fight->moveOnIcon(), nullptr);
  EXPECT_FALSE(fight->getBReiceData() && fight->moveOnIcon());
  frames.advance(3);
  EXPECT_TRUE(sent().empty());                 // exactly one next-wave request
  EXPECT_FALSE(own(fight, 902)->isVisible());  // dead, not revived: hidden through the next wave
}

TEST_F(FightWaveEndTest, NextWaveRequestCarriesTheLineUpInSlotOrder) {
  setAutomatic();
  FightLayer* fight = playToWaveEnd(threeCards({0, 1}));
  sent();
  ASSERT_TRUE(deliver(reviveReply(1, 901)));
  ASSERT_TRUE(deliver(reviveReply(0, 902)));
  frames.advance(1);
  const std::vector<Request> next = only(sent(), 40008);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].words, (std::vector<int32_t>{901, 902, 903, -1, -1, -1}));
  // Live and revived cards start the next wave with their wave-start HP
  // and their slot's start anger, the bars set at once.
  EXPECT_EQ(own(fight, 903)->hp(), 2499);
  EXPECT_EQ(own(fight, 903)->anger(), 30);
  EXPECT_FLOAT_EQ(own(fight, 903)->hpBar()->percentage(), 99);
  EXPECT_EQ(own(fight, 901)->hp(), 2999);
}

TEST_F(FightWaveEndTest, ReconnectWithARevivedReplyLostStillMovesOn) {
  setAutomatic();
  FightLayer* fight = playToWaveEnd(threeCards({0, 1}));
  sent();
  ASSERT_TRUE(deliver(reviveReply(1, 901)));
  frames.advance(3);
  EXPECT_TRUE(only(sent(), 40008).empty());
  ASSERT_TRUE(deliver(PayloadWriter(10006).u8(1)));  // the link is back; 902's reply never comes
  EXPECT_EQ(fight->pendingRevives(), 0);
  frames.advance(1);
  EXPECT_EQ(only(sent(), 40008).size(), 1u);
  EXPECT_EQ(fight->moveOnIcon(), nullptr);
}

// --- by hand ------------------------------------------------------------------

struct ReviveCase {
  const char* name;
  int recordRevives;
  bool priorRevive;  // a revive already bought this wave
  int cost;
};

class ReviveQuestionTest : public FightWaveEndTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveQuestionTest, TapOnADeadCardAsksWithTheCostAndConfirmSendsTheRevive) {
  const ReviveCase& c = GetParam();
  RecordSpec spec = threeCards({1});
  spec.revives = c.recordRevives;
  FightLayer* fight = playToWaveEnd(spec);
  EXPECT_EQ(fight->ownGround()->opacity(), 255);
  EXPECT_TRUE(fight->ownGrid()->isTouch());
  EXPECT_TRUE(sent().empty());  // nothing is revived by itself
  if (c.priorRevive) {
    ASSERT_TRUE(deliver(reviveReply(1, 777)));
  }

  touch.tapNode(own(fight, 902));
  EXPECT_EQ(fight->reviveCard(), 902);
  ToastLayer* question = fight->openPrompt();
  ASSERT_NE(question, nullptr);
  EXPECT_FALSE(question->isClickRemove());
  EXPECT_TRUE(says(question, waveend::reviveQuestion(5000, c.cost)));
  question->button(1)->activate();
  const std::vector<Request> out = sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].command, 40012);
  EXPECT_EQ(out[0].words, std::vector<int32_t>{902});
  EXPECT_EQ(fight->openPrompt(), nullptr);

  // A live card's tap asks nothing.
  touch.tapNode(own(fight, 903));
  EXPECT_EQ(fight->openPrompt(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Revives, ReviveQuestionTest,
                         ::testing::Values(ReviveCase{"FirstOfTheFight", 0, false, 1000},
                                           ReviveCase{"OneInTheRecord", 1, false, 2000},
                                           ReviveCase{"OneThisWave", 0, true, 2000}),
                         named<ReviveCase>);

TEST_F(FightWaveEndTest, MoveOnKeepsDeadIdsAndDropsCardsHiddenSinceAnEarlierWave) {
  FightLayer* fight = playToWaveEnd(threeCards({0, 1}));
  ASSERT_NE(fight->moveOnMenu(), nullptr);
  EXPECT_GT(fight->moveOnMenu()->getItemByTag(fight::kMoveOnTag)->runningActionCount(), 0u);  // blinking
  // 902 stands hidden as a card left dead at an earlier wave change does.
  own(fight, 902)->setVisible(false);
  tapMoveOn(fight);
  const std::vector<Request> next = only(sent(), 40008);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].words, (std::vector<int32_t>{901, -1, 903, -1, -1, -1}));
  EXPECT_EQ(own(fight, 902), nullptr);  // off the grid
  EXPECT_FALSE(own(fight, 901)->isVisible());
  EXPECT_EQ(fight->moveOnMenu(), nullptr);
  EXPECT_FALSE(fight->ownGrid()->isTouch());
  EXPECT_EQ(fight->ownGround()->opacity(), 0);
}

// Swapped between waves: each card keeps its own hits, death and revive.
TEST_F(FightWaveEndTest, CardsSwappedBetweenWavesKeepTheirOwnHitsAndRevive) {
  withFrames();
  FightLayer* fight = playToWaveEnd(threeCards({}));
  ArmyFormation* grid = fight->ownGrid();
  ASSERT_TRUE(grid->isTouch());
  Hero* first = static_cast<Hero*>(grid->place(0).card);   // 901, base card 60101
  Hero* second = static_cast<Hero*>(grid->place(1).card);  // 902, base card 40101
  auto finger = touch.press(grid->convertToWorldSpace(first->position()));
  finger.moveTo(grid->convertToWorldSpace(grid->place(1).home));
  finger.release();
  frames.step();
  ASSERT_EQ(grid->place(0).card, second);
  ASSERT_EQ(grid->place(1).card, first);
  tapMoveOn(fight);
  const std::vector<Request> next = only(sent(), 40008);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].words, (std::vector<int32_t>{902, 901, 903, -1, -1, -1}));

  // The next record stands 902 in slot 0 and kills it.
  RecordSpec wave2 = threeCards({0}, 2);
  wave2.tables.myFormation[0] = 1;
  wave2.tables.myFormation[1] = 0;
  fight->setFightData(*read(recordBytes(wave2)));
  fight->mapMoveStart();
  frames.advanceUntil([&] { return fight->waveEnds() == 2; }, 60);
  ASSERT_EQ(fight->waveEnds(), 2);
  EXPECT_TRUE(second->isDead());
  EXPECT_FALSE(first->isDead());
  EXPECT_EQ(fight->getCardByIteamsID(902, true), second);
  EXPECT_EQ(second->baseCardId(), 40101);
  // The dead card's tap offers its own revive, and the reply brings it back.
  touch.tapNode(second);
  EXPECT_EQ(fight->reviveCard(), 902);
  ASSERT_NE(fight->openPrompt(), nullptr);
  fight->openPrompt()->button(1)->activate();
  EXPECT_EQ(only(sent(), 40012)[0].words, std::vector<int32_t>{902});
  ASSERT_TRUE(deliver(reviveReply(1, 902)));
  EXPECT_FALSE(second->isDead());
  EXPECT_TRUE(second->isVisible());
}

// Death is the card's own state: an item id that equals the upgrade mark's
// tag (100) is no death.
TEST_F(FightWaveEndTest, AnItemIdEqualToTheUpgradeMarksTagIsNoDeath) {
  RecordSpec spec;
  spec.waves = 1;
  spec.cards = {{100, 60101, 3000}, {0, 10101, 1000}};  // upgrade 2: the mark is the card's child 100
  spec.tables.myFormation[1] = 255;
  spec.tables.enemyFormation[0] = 1;
  FightLayer* fight = playToWaveEnd(spec);
  EXPECT_FALSE(own(fight, 100)->isDead());
  EXPECT_NE(own(fight, 100)->getChildByTag(100), nullptr);
  EXPECT_EQ(g->bFightWin, 1);  // alive on the last wave: won
}

// An own card's item id that equals an arena enemy's slot takes away no
// death icon but its own.
TEST_F(FightWaveEndTest, AnOwnIdEqualToAnArenaEnemysSlotLeavesTheEnemysDeathIcon) {
  withFrames();
  assets().image(Hero::kDieIcon, 50, 50);
  RecordSpec spec = threeCards({});
  spec.cards[0].itemId = 0;  // own slot 0's item id is the enemy's slot
  spec.rounds = {{A{0, {T{100, -5000}}}}};
  FightLayer* fight = playToWaveEnd(spec, 2);
  ASSERT_TRUE(fight->getBReiceData());  // between the waves
  int icons = 0;
  for (trestle::Ref* r : fight->children()) {
    auto* s = dynamic_cast<trestle::Sprite*>(r);
    icons += s && s->tag() == 0 && imageOf(s) == Hero::kDieIcon;
  }
  EXPECT_EQ(icons, 1);
  EXPECT_FALSE(own(fight, 0)->isDead());
}

struct QuestionCase {
  const char* name;
  int mode;
  bool automatic;
  bool trusteeship;
  int skipByte;  // -1: no activity data
  bool asks;
};

class GoOnQuestionTest : public FightWaveEndTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(GoOnQuestionTest, ActivityFightByHandAsksBeforeTheNextWave) {
  const QuestionCase& c = GetParam();
  if (c.automatic) setAutomatic();
  g->bTrusteeship = c.trusteeship;
  if (c.skipByte >= 0) {
    g->gameActivityCopy = new GameActivityCopy();
    auto chapter = std::make_unique<GameActivitySceneInfo>();
    chapter->taskCopyInfo()->nCopyID = 301;
    TaskSceneInfo stage;
    stage.nSceneID = 30105;
    stage.cbCopyType = static_cast<uint8_t>(c.skipByte);
    chapter->addTaskSceneInfo(stage);
    g->gameActivityCopy->addTaskCopyInfo(std::move(chapter));
    g->saveCopyVaule.nCopyID = 301;  // remembered by the start reply
    g->saveCopyVaule.nSceneID = 30105;
  }
  FightLayer* fight = playToWaveEnd(threeCards({}), c.mode);
  ToastLayer* question = fight->openPrompt();
  if (!c.asks) {
    EXPECT_EQ(question, nullptr);
    EXPECT_NE(fight->moveOnIcon(), nullptr);
    return;
  }
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(says(question, waveend::goOnQuestion(1)));
  EXPECT_EQ(fight->moveOnIcon(), nullptr);
  question->button(1)->activate();  // go on
  EXPECT_EQ(fight->openPrompt(), nullptr);
  EXPECT_NE(fight->moveOnIcon(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Questions, GoOnQuestionTest,
                         ::testing::Values(QuestionCase{"ActivityNoData", 1, false, false, -1, true},
                                           QuestionCase{"ActivityStageAsks", 1, false, false, 0, true},
                                           QuestionCase{"ActivityStageSkips", 1, false, false, 1, false},
                                           QuestionCase{"ActivityAutomatic", 1, true, false, 0, false},
                                           QuestionCase{"ActivityTrusteeship", 1, false, true, 0, false},
                                           QuestionCase{"Campaign", 0, false, false, 0, false}),
                         named<QuestionCase>);

TEST_F(FightWaveEndTest, EndHereOpensTheResultAtOnceLeavingTheWinFlag) {
  g->bFightWin = 7;
  FightLayer* fight = playToWaveEnd(threeCards({}), 1);
  ASSERT_NE(fight->openPrompt(), nullptr);
  fight->openPrompt()->button(2)->activate();
  EXPECT_EQ(exits.hubOpens, 1);
  EXPECT_EQ(exits.lastHubPanel, 29);
  EXPECT_EQ(fight->endButton(), nullptr);  // no end animation
  EXPECT_EQ(g->bFightWin, 7);
  EXPECT_TRUE(sent().empty());
}

// --- the next wave -------------------------------------------------------------

struct NextWaveCase {
  const char* name;
  int wave;  // of the next record
  int waves;
  bool marches;
  bool thirdWaveMusic;
};

class NextWaveTest : public FightWaveEndTest, public ::testing::WithParamInterface<NextWaveCase> {};

TEST_P(NextWaveTest, MarchOnlyWithThreeWavesThenTheNewEnemiesAndRounds) {
  const NextWaveCase& c = GetParam();
  g->musicOn = true;
  FightLayer* fight = playToWaveEnd(threeCards({}, c.wave - 1, c.waves));
  g->musicOn = true;
  const float mapY = fight->mapNode()->position().y;
  title()->roundsPlayed = 4;
  tapMoveOn(fight);
  RecordSpec next = threeCards({}, c.wave, c.waves);
  next.cards[2].hp = 4321;
  fight->setFightData(*read(recordBytes(next)));
  fight->mapMoveStart();
  EXPECT_EQ(trestle::AudioPlayer::instance().musicFile() == FightLayer::kThirdWaveMusic, c.thirdWaveMusic);
  if (c.marches) {
    EXPECT_EQ(fight->getCardByIteamsID(0, false)->startHp(), 1000);  // the old enemy until the map stops
    EXPECT_EQ(title()->roundsPlayed, 4);
    frames.advance((FightLayer::kMapMoveDelay + FightLayer::kMapMoveSeconds) / 1.2f + 0.05f);
    const float climb = (2 * kH - kH) / 3;
    EXPECT_NEAR(fight->mapNode()->position().y, mapY - climb, 0.5f);
  } else {
    EXPECT_FLOAT_EQ(fight->mapNode()->position().y, mapY);
  }
  EXPECT_EQ(title()->roundsPlayed, 0);
  EXPECT_EQ(fight->getCardByIteamsID(0, false)->startHp(), 4321);
  EXPECT_FALSE(fight->getBReiceData());
  EXPECT_EQ(fight->revivesThisWave(), 0);
  frames.advanceUntil([&] { return fight->waveEnds() == 2; }, 30);
  EXPECT_EQ(fight->waveEnds(), 2);
}

INSTANTIATE_TEST_SUITE_P(Waves, NextWaveTest,
                         ::testing::Values(NextWaveCase{"SecondOfThree", 2, 3, true, false},
                                           NextWaveCase{"ThirdOfThree", 3, 3, true, true},
                                           NextWaveCase{"SecondOfTwo", 2, 2, false, false}),
                         named<NextWaveCase>);

// A long next wave is built a few rounds a frame and runs once whole; its
// steps are those the change makes in one frame (the new enemies, then
// the whole timeline at once).
TEST_F(FightWaveEndTest, LongNextWaveIsBuiltOverFramesLikeAOneFrameChange) {
  const int rounds = 2 * FightLayer::kRoundsPerFrame + 1;
  auto firstWaveEnded = [&] {
    play(longWave(1, 2, 30));
    frames.step();  // a scene already running is replaced on the next frame
    FightLayer* fight = layer();
    frames.advanceUntil([&] { return fight->waveEnds() == 1; }, 600);
    EXPECT_EQ(fight->waveEnds(), 1);
    tapMoveOn(fight);
    fight->setFightData(*read(recordBytes(longWave(2, 2, rounds))));
    return fight;
  };

  FightLayer* fight = firstWaveEnded();
  fight->addEnemyArmyCard();
  fight->initHeroAction();
  const std::vector<std::vector<int>> oneFrame = stepsOf(*fight);

  fight = firstWaveEnded();
  fight->mapMoveStart();
  expectBuiltOverThreeFrames(fight, oneFrame);
  frames.advanceUntil([&] { return !fight->waveChanging(); }, 0.5);
  EXPECT_FALSE(fight->waveChanging());  // the last wave's timeline is freed too
  frames.advanceUntil([&] { return fight->waveEnds() == 2; }, 600);
  EXPECT_EQ(fight->waveEnds(), 2);
}

// A long first wave is built a few rounds a frame from the frame the scene
// opens and runs once whole, with the steps of the same wave built at
// once; the fight then plays to its end.
TEST_F(FightWaveEndTest, LongFirstWaveIsBuiltOverFramesFromTheOpeningLikeAOneFrameBuild) {
  const int rounds = 2 * FightLayer::kRoundsPerFrame + 1;
  const RecordSpec spec = longWave(1, 1, rounds);

  // The same grids with the whole wave built at once: the scene opened on
  // the record without its rounds, then given them.
  RecordSpec bare = spec;
  bare.rounds.clear();
  FightLayer* fight = play(bare);
  fight->setFightData(*read(recordBytes(spec)));
  fight->initHeroAction();
  const std::vector<std::vector<int>> oneFrame = stepsOf(*fight);
  EXPECT_EQ(roundsBuilt(*fight), rounds);

  play(spec);
  frames.step();  // the scene opens: the running one is replaced on the next frame
  fight = layer();
  ASSERT_NE(fight, nullptr);
  expectBuiltOverThreeFrames(fight, oneFrame);
  EXPECT_FALSE(fight->waveChanging());
  frames.advanceUntil([&] { return exits.hubOpens == 1; }, 600);
  EXPECT_EQ(fight->waveEnds(), 1);
  EXPECT_EQ(exits.hubOpens, 1);
}

// --- the end -------------------------------------------------------------------

struct EndCase {
  const char* name;
  int mode;
  bool won;
  int panel;
};

class FightEndTest : public FightWaveEndTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FightEndTest, EndPictureTurnsThenTheHubOpensOnTheModesPanel) {
  const EndCase& c = GetParam();
  assets().images({"ui/Comm/fightSuccessButton.png", "ui/Comm/fightSuccessIcon.png",
                   "ui/Comm/fightFailButton.png", "ui/Comm/fightFailIcon.png"},
                  300, 200);
  struct FixedRandom : trestle::Random {
    long next() override { return 7; }
    void seed(long) override {}
  } fixed;
  trestle::Random::install(&fixed);
  FightLayer* fight =
      playToWaveEnd(threeCards(c.won ? std::vector<int>{} : std::vector<int>{0, 1, 2}, 1, 1), c.mode);
  const int tip = waveend::tipIndex(7, clock().nowSeconds());  // the clock stands still within the frame
  trestle::Random::install(&random());
  EXPECT_EQ(g->bFightWin, c.won ? 1 : 0);
  ASSERT_NE(fight->endButton(), nullptr);
  EXPECT_EQ(imageOf(fight->endButton()),
            c.won ? "ui/Comm/fightSuccessButton.png" : "ui/Comm/fightFailButton.png");
  EXPECT_EQ(fight->endButton()->zOrder(), FightLayer::kEndButtonZ);
  EXPECT_EQ(fight->endIcon()->zOrder(), FightLayer::kEndIconZ);
  EXPECT_EQ(fight->tip(), waveend::tipText(tip));
  EXPECT_EQ(exits.hubOpens, 0);
  frames.advance(3.9f / 1.2f);
  EXPECT_EQ(exits.hubOpens, 0);  // still turning
  frames.advance(0.2f);
  EXPECT_EQ(exits.hubOpens, 1);
  EXPECT_EQ(exits.lastHubPanel, c.panel);
  EXPECT_TRUE(sent().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FightEndTest,
    ::testing::Values(EndCase{"CampaignWon", 0, true, 29}, EndCase{"ActivityLost", 1, false, 29},
                      EndCase{"CrossArena", 3, true, 29}, EndCase{"ArenaReplay", 5, true, 57},
                      EndCase{"CrossReplay", 4, false, 57}, EndCase{"Unknown", 7, true, 0}),
    named<EndCase>);

}  // namespace
}  // namespace fighttest
