#pragma once
// The rules of a wave's end as plain functions: whether the fight is won,
// lost or goes on, whether an activity fight asks before the next wave, the
// price of a revive, the dialog texts, the random tip under the end picture
// and the panel the rebuilt hub opens on.
#include <cstdint>
#include <string>

#include "core/GameTips.h"

namespace waveend {

constexpr int kRoundLimit = 15;  // a wave that used all its rounds with an enemy standing is lost
constexpr int kReviveStep = 1000;
constexpr int kTipCount = gametips::kCount;
constexpr long long kTipSecondsModulus = 12345678;

enum class Outcome { Lost, Won, GoOn };

struct WaveFacts {
  int rounds = 0;
  int wave = 1;
  int waves = 1;
  bool ownAlive = false;
  bool enemyAlive = false;
};

// 15 rounds with an enemy alive: lost (any wave); the last wave: won with an
// own card alive; a middle wave without one: lost; else the fight goes on.
Outcome decide(const WaveFacts& facts);

// Whether a fight that goes on first asks question 3 (go on or end here):
// only an activity fight (mode 1) played by hand, unless its stage's byte
// says no question (1). `skipByte` is -1 when the stage is not found.
bool asksBeforeNextWave(int fightMode, bool automatic, bool trusteeship, int skipByte);

// Silver for the next revive: 1000 x (revives of the record + of this wave + 1).
int reviveCost(int recordRevives, int revivesThisWave);

std::string reviveQuestion(int silver, int cost);  // question 2
std::string goOnQuestion(int wave);                // question 3
constexpr const char* kNoSilver = "您的银两不足!";
constexpr const char* kServerError = "服务器运行出错";

// The tip's index: (random + seconds mod 12345678), 0 when negative, mod 11.
int tipIndex(long long random, long long seconds);
const char* tipText(int index);  // "" outside 0-10

// The hub's first panel after a fight of this mode: 29 for 0-3, 57 for the
// replays 4 and 5, else 0.
int endPanel(int fightMode);

}  // namespace waveend
