/*
 * Stateless lookups: slotHome scales a position from the grid size it is given, offersSweep tests
 * two values, and the two text functions map a reply code to a message, with the server error for
 * codes they do not list.
 */
#include "battle/ConfirmArmyRules.h"

#include "control/PanelIds.h"

namespace confirmarmy {

namespace {

constexpr int kColumns = 3;
constexpr float kUpperRow = 3.05f / 4;
constexpr float kLowerRow = 1.15f / 4;
const char* const kServerError = "服务器运行出错";

}  // namespace

trestle::Point slotHome(int slot, trestle::Size grid) {
  // Slot 4 becomes column 1 and gets 3/6 of the width, so x is 300 on a grid 600 wide.
  const int column = slot < kColumns ? slot : slot - kColumns;
  return trestle::Point(grid.width * static_cast<float>(2 * column + 1) / 6,
                        grid.height * (slot < kColumns ? kUpperRow : kLowerRow));
}

bool offersSweep(int returnPanel, int chapterKind) {
  return returnPanel == PanelId::AssistFriendListView && (chapterKind == 1 || chapterKind == 3 || chapterKind == 5);
}

const char* entryRefusalText(int code) {
  switch (code) {
    case 11:
      return "当前体力值不足";
    case 12:
      return "今日次数已用完";
    case 14:
      return "当前玩家等级不够";
    case 17:
      return "当前元宝不足";
    case 18:
      return "当前银两不足";
    case kSweepTokensShort:
      return "您的清场令不足,是否花费30元宝获得10清场令？";
    default:
      return kServerError;
  }
}

// The codes are not shared with entryRefusalText: 14 means too low a level there and too little
// currency here.
const char* challengeRefusalText(int code) {
  switch (code) {
    case 1:
      return "付费成功";
    case 11:
      return "还有剩余攻打次数,不能付费增加";
    case 12:
      return "您今天的购买次数已用完\n请明天再来挑战！";
    case kAttemptsSpent:
      return "挑战次数已用完!是否花费20元宝挑战？";
    case 14:
      return "元宝不足,请到商店充值购买元宝.";
    case 15:
      return "跨区战活动已经结束";
    default:
      return kServerError;
  }
}

}  // namespace confirmarmy
