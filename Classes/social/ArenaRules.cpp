/*
 * Turns reply codes, counts and panel ids into the texts and decisions the arena panels need. The
 * functions are pure: they read their arguments and the constant tables here, keep no state and
 * can be called in any order. Plain messages come from a table lookup, while a success text that
 * carries amounts is formatted separately.
 */
#include "social/ArenaRules.h"

#include <cstdio>

#include "control/PanelIds.h"
#include "net/protocol/HandlerHelpers.h"

namespace arena {

namespace {

const char* const kBuyQuestion = "挑战次数已用完!是否花费20元宝挑战？";
const char* const kMemberHint = "(会员增加每日5次购买次数上限)";
const char* const kPurchasesLeft = "今天剩余购买次数 ";

const reply::ResultText kRivalTexts[] = {
    {kPaid, "付费成功"},
    {11, "还有剩余攻打次数,不能付费增加"},
    {12, "您今天的购买次数已用完\n请明天再来挑战！"},
    {14, "元宝不足,请到商店充值购买元宝."},
};

const reply::ResultText kTitleTexts[] = {
    {1, "升级成功"},       {11, "称号已到最高等级"}, {12, "您的积分不足!"},
    {13, "您的银两不足!"}, {24, "奖励已经领取"},     {kNoDailyPay, "当前称号无法获得元宝!"},
};

}  // namespace

std::string attacksText(int attacksLeft) {
  char text[32];
  // The count is printed as given, without clamping: 3 reads "3/5".
  std::snprintf(text, sizeof text, "%d/%d", attacksLeft, kAttacksPerDay);
  return text;
}

std::string buyPromptText(bool member, int purchasesLeft) {
  char text[256];
  if (member)
    std::snprintf(text, sizeof text, "%s\n%s    %d", kBuyQuestion, kPurchasesLeft, purchasesLeft);
  else
    std::snprintf(text, sizeof text, "%s\n%s\n%s    %d", kBuyQuestion, kMemberHint, kPurchasesLeft,
                  purchasesLeft);
  return text;
}

const char* rivalMessageText(int code) {
  return reply::resultText(code, kRivalTexts);
}

std::string rankClaimText(int code, int points, int fragments) {
  // Only this code uses the two amounts; for other codes points and fragments are ignored.
  if (code == kRewardClaimed) {
    char text[128];
    std::snprintf(text, sizeof text, "领取成功!获得%d积分,%d万能碎片", points, fragments);
    return text;
  }
  if (code == 11) return "已经领取奖励";
  return reply::kServerErrorText;
}

std::string settlementText(int hour) {
  char text[96];
  std::snprintf(text, sizeof text, "根据每晚%d点排名更新奖励", hour);
  return text;
}

// Title 28 gives 29, while 29, 30 and anything higher give 30.
int nextTitleId(int titleId) {
  return titleId + 1 < kTopTitle ? titleId + 1 : kTopTitle;
}

std::string titleMessageText(int code, int dailyPay) {
  // Handled ahead of the table because its text needs the amount; the remaining codes, the local
  // kNoDailyPay included, are looked up in kTitleTexts.
  if (code == kDailyPayCollected) {
    char text[96];
    std::snprintf(text, sizeof text, "领取成功!获得%d元宝", dailyPay);
    return text;
  }
  return reply::resultText(code, kTitleTexts);
}

bool isRecordsSource(int fromId) {
  return fromId == PanelId::AthleticsListView || fromId == PanelId::RankingListView ||
         fromId == PanelId::CrossRank || fromId == PanelId::CrossRival;
}

bool isArenaSource(int source) {
  return source == PanelId::AthleticsListView || source == PanelId::RankingListView;
}

int recordsBackPanel(int source) {
  // The cross-server panels must be tested here, since the last line would send them to the
  // activities hub.
  if (source == PanelId::CrossRank || source == PanelId::CrossRival) return source;
  if (isArenaSource(source)) return PanelId::AthleticsListView;
  return PanelId::ListVisitLayer;
}

}  // namespace arena
