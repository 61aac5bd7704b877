// The wave's end as plain rules: the decision table, the question before
// an activity fight's next wave, the revive price and texts, the tip and
// the panel the hub opens on.
#include <gtest/gtest.h>

#include "battle/WaveEndRules.h"
#include "trestle/testing/CaseName.h"

namespace {

using waveend::Outcome;

// One row of facts at the end of a wave. At 15 rounds a living enemy means a loss; below that the
// player's own side decides. The facts 3 of 3 with both sides alive are lost after 15 rounds but
// won after 4.
struct DecideCase {
  const char* name;
  int rounds, wave, waves;
  bool ownAlive, enemyAlive;
  Outcome outcome;
};

class DecideTest : public ::testing::TestWithParam<DecideCase> {};

TEST_P(DecideTest, Outcome) {
  const DecideCase& c = GetParam();
  // The facts are set by name, so the column order of the table is independent of the struct's.
  waveend::WaveFacts f;
  f.rounds = c.rounds;
  f.wave = c.wave;
  f.waves = c.waves;
  f.ownAlive = c.ownAlive;
  f.enemyAlive = c.enemyAlive;
  EXPECT_EQ(waveend::decide(f), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    WaveEnd, DecideTest,
    ::testing::Values(DecideCase{"MiddleWaveAllRoundsEnemyLeft", 15, 1, 3, true, true, Outcome::Lost},
                      DecideCase{"LastWaveAllRoundsEnemyLeft", 15, 3, 3, true, true, Outcome::Lost},
                      DecideCase{"MiddleWaveAllRoundsEnemiesDead", 15, 2, 3, true, false, Outcome::GoOn},
                      DecideCase{"LastWaveAllRoundsEnemiesDead", 15, 2, 2, true, false, Outcome::Won},
                      DecideCase{"LastWaveOwnAlive", 4, 3, 3, true, true, Outcome::Won},
                      DecideCase{"LastWaveOwnAllDead", 4, 1, 1, false, false, Outcome::Lost},
                      DecideCase{"MiddleWaveWipe", 4, 1, 3, false, true, Outcome::Lost},
                      DecideCase{"MiddleWaveGoesOn", 4, 2, 3, true, true, Outcome::GoOn},
                      DecideCase{"FourteenRoundsGoOn", 14, 1, 2, true, true, Outcome::GoOn}),
    [](const auto& info) { return trestle::caseName(info.param.name); });

// Mode 1 is needed, either flag set to true suppresses the question, and so does a last argument
// of 1. An unknown stage, -1, still asks.
TEST(WaveEndRules, OnlyAnActivityFightByHandAsksUnlessItsStageSaysNot) {
  EXPECT_TRUE(waveend::asksBeforeNextWave(1, false, false, -1));  // stage not found
  EXPECT_TRUE(waveend::asksBeforeNextWave(1, false, false, 0));
  EXPECT_FALSE(waveend::asksBeforeNextWave(1, false, false, 1));
  EXPECT_FALSE(waveend::asksBeforeNextWave(1, true, false, 0));
  EXPECT_FALSE(waveend::asksBeforeNextWave(1, false, true, 0));
  EXPECT_FALSE(waveend::asksBeforeNextWave(0, false, false, 0));
  EXPECT_FALSE(waveend::asksBeforeNextWave(2, false, false, 0));
}

TEST(WaveEndRules, ReviveCostAndTexts) {
  EXPECT_EQ(waveend::reviveCost(0, 0), 1000);
  EXPECT_EQ(waveend::reviveCost(1, 0), 2000);
  // The figures fit 1000 for each earlier revive of both counts plus one: 1 + 2 + 1 gives 4000,
  // where doubling would give 8000.
  EXPECT_EQ(waveend::reviveCost(1, 2), 4000);
  EXPECT_EQ(waveend::reviveQuestion(5000, 2000), "你当前拥有银两5000\n确定需要2000银两复活吗?");
  EXPECT_EQ(waveend::goOnQuestion(2),
            "当前完成波数2\n您要继续挑战下一波吗?(若挑战失败已获得的元宝或银两将损失一半)");
}

TEST(WaveEndRules, TipIndexFromRandomAndSeconds) {
  EXPECT_EQ(waveend::tipIndex(0, 0), 0);
  // The seconds are reduced by 12345678 to 5, and 3 + 5 is 8.
  EXPECT_EQ(waveend::tipIndex(3, 12345678LL + 5), 8);  // the seconds wrap before they are added
  // 10 + 1 is 11, one past the last tip, and comes back to 0.
  EXPECT_EQ(waveend::tipIndex(10, 1), 0);
  EXPECT_EQ(waveend::tipIndex(-100, 2), 0);  // negative: the first tip
  EXPECT_STREQ(waveend::tipText(0), "卡牌星级分为1-6星级，星级越高，卡牌越强");
  EXPECT_STREQ(waveend::tipText(10), "【竞技】-【排行榜】-【领取奖励】可领取前一天的排名积分及万能碎片!");
  // An index past the end gives an empty text, not a null pointer.
  EXPECT_STREQ(waveend::tipText(11), "");
}

TEST(WaveEndRules, EndPanelByFightMode) {
  for (int mode : {0, 1, 2, 3}) EXPECT_EQ(waveend::endPanel(mode), 29) << mode;
  for (int mode : {4, 5}) EXPECT_EQ(waveend::endPanel(mode), 57) << mode;
  // Modes on both sides of the known range give 0, which is no panel; the streamed mode tells
  // which pass of the loop failed.
  for (int mode : {-1, 6}) EXPECT_EQ(waveend::endPanel(mode), 0) << mode;
}

}  // namespace
