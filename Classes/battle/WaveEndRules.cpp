/*
 * Turns plain numbers about a wave into an outcome, a price, dialog texts, a tip and a panel id.
 * The functions share no state and do not call each other, so their order does not matter.
 */
#include "battle/WaveEndRules.h"

#include <cstdio>

#include "control/PanelIds.h"
#include "core/GameTips.h"

namespace waveend {

namespace {

constexpr int kActivityMode = 1;
constexpr int kNoQuestionByte = 1;

}  // namespace

Outcome decide(const WaveFacts& f) {
  // Tested first, so 15 rounds with both sides standing lose the last wave too, which the next
  // line would call won.
  if (f.rounds == kRoundLimit && f.enemyAlive) return Outcome::Lost;
  if (f.wave == f.waves) return f.ownAlive ? Outcome::Won : Outcome::Lost;
  if (!f.ownAlive) return Outcome::Lost;
  return Outcome::GoOn;
}

bool asksBeforeNextWave(int fightMode, bool automatic, bool trusteeship, int skipByte) {
  if (automatic || trusteeship || fightMode != kActivityMode) return false;
  return skipByte != kNoQuestionByte;
}

int reviveCost(int recordRevives, int revivesThisWave) {
  // With 2 revives on record and 1 in this wave, the next costs 1000 x 4 = 4000.
  return kReviveStep * (recordRevives + revivesThisWave + 1);
}

std::string reviveQuestion(int silver, int cost) {
  char text[128];
  std::snprintf(text, sizeof text, "你当前拥有银两%d\n确定需要%d银两复活吗?", silver, cost);
  return text;
}

std::string goOnQuestion(int wave) {
  char text[256];
  std::snprintf(text, sizeof text,
                "当前完成波数%d\n您要继续挑战下一波吗?(若挑战失败已获得的元宝或银两将损失一半)", wave);
  return text;
}

int tipIndex(long long random, long long seconds) {
  long long n = random + seconds % kTipSecondsModulus;
  // A negative n would leave a negative remainder, which is no tip index.
  if (n < 0) n = 0;
  return static_cast<int>(n % kTipCount);
}

const char* tipText(int index) {
  return index >= 0 && index < kTipCount ? gametips::kTexts[index] : "";
}

int endPanel(int fightMode) {
  if (fightMode >= 0 && fightMode <= 3) return PanelId::BalanceUILayer;
  if (fightMode == 4 || fightMode == 5) return PanelId::BattleInfoListLayer;
  return PanelId::MainPageLayer;
}

}  // namespace waveend
