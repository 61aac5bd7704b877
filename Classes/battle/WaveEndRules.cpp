#include "battle/WaveEndRules.h"

#include <cstdio>

#include "control/PanelIds.h"

namespace waveend {

namespace {

constexpr const char* kTips[kTipCount] = {
    "卡牌星级分为1-6星级，星级越高，卡牌越强",
    "参仙娃娃、芝仙妹妹在被作为经验卡吞噬时能提供大量的经验",
    "竞技场每天可以领取一定的排名奖励",
    "万能碎片可以充当一定数量的卡牌或法宝碎片使用",
    "4、5星卡牌或法宝才能分解成万能碎片",
    "快速更换队长：【队伍】界面，拖动您想换的队长卡牌至当前队长位置后松手!",
    "友情提示：请尽量在21:30前完成活动、精英、地狱副本的挑战，以免影响第二天次数!",
    "登陆送礼：登陆后直接获取，并不需要点击!",
    "四星升五星的进化素材需要卡牌升为精英且强化+5后才能使用!",
    "卡牌携带法宝后的仙力满足一定的数值时，就可在第一回合使用法宝攻击!",
    "【竞技】-【排行榜】-【领取奖励】可领取前一天的排名积分及万能碎片!",
};

constexpr int kActivityMode = 1;
constexpr int kNoQuestionByte = 1;

}  // namespace

Outcome decide(const WaveFacts& f) {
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
  if (n < 0) n = 0;
  return static_cast<int>(n % kTipCount);
}

const char* tipText(int index) {
  return index >= 0 && index < kTipCount ? kTips[index] : "";
}

int endPanel(int fightMode) {
  if (fightMode >= 0 && fightMode <= 3) return PanelId::BalanceUILayer;
  if (fightMode == 4 || fightMode == 5) return PanelId::BattleInfoListLayer;
  return PanelId::MainPageLayer;
}

}  // namespace waveend
