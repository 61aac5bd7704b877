/*
 * Decides what the two buttons do, what a refine costs and which row a touch means, keeping no
 * state: the panel passes in its locks, ids and gold and shows whatever comes back.
 */
#include "cards/SuccinctRules.h"

#include <cstdio>

namespace succinct {

int lockCount(const Locks& locks) {
  int n = 0;
  for (bool locked : locks) n += locked ? 1 : 0;
  return n;
}

int refineCost(const Locks& locks) {
  const int n = lockCount(locks);
  // None to three locks cost 10, 20, 40 and 80.
  return n >= kRows ? 0 : kBaseCost << n;
}

std::string costText(int cost) {
  char text[64];
  std::snprintf(text, sizeof text, "消耗元宝：%d", cost);
  return text;
}

int lockRowAt(float y, float boardHeight) {
  const int quarter = static_cast<int>(boardHeight / kRows);
  // A board less than 4 points high has a quarter of 0, which the next line would divide by.
  if (quarter <= 0) return 0;
  // With a board 480 high the quarter is 120: y 130 gives 3 - 1 = 2, and y 480 gives 3 - 4 = -1,
  // raised to 0 below.
  const int row = kRows - 1 - static_cast<int>(y) / quarter;
  if (row < 0) return 0;
  if (row >= kRows) return kRows - 1;
  return row;
}

bool isRed(int32_t extAttrId) {
  // 1204 is red; 0 and negative ids never are.
  return extAttrId % 100 == kRedSuffix;
}

namespace {

bool unlockedRed(const Locks& locks, const Ids& ids) {
  for (int row = 0; row < kRows; ++row)
    if (!locks[row] && isRed(ids[row])) return true;
  return false;
}

bool allLocked(const Locks& locks) {
  return lockCount(locks) == kRows;
}

}  // namespace

RefineStep refineStep(const RefineState& s) {
  if (!s.hasCard) return RefineStep::NoCard;
  // Must precede the gold check, which four locks would pass at a cost of 0.
  if (allLocked(s.locks)) return RefineStep::AllLocked;
  if (s.gold < refineCost(s.locks)) return RefineStep::NoGold;
  if (!s.hasProperty) return RefineStep::NoProperty;
  if (unlockedRed(s.locks, s.offered)) return RefineStep::AskOfferedRed;
  if (unlockedRed(s.locks, s.current)) return RefineStep::AskCurrentRed;
  return RefineStep::Send;
}

KeepStep keepStep(bool hasCard, const Locks& locks, bool hasProperty, bool refinedThisVisit) {
  if (!hasCard) return KeepStep::NoCard;
  if (allLocked(locks)) return KeepStep::AllLocked;
  if (!hasProperty) return KeepStep::NoProperty;
  if (!refinedThisVisit) return KeepStep::NotRefined;
  return KeepStep::Send;
}

const char* refineReplyText(int result) {
  switch (result) {
    case 11:
      return "参数异常";
    case 12:
      return "元宝不足,请及时充值";
    case 13:
      return "卡牌不存在";
    default:
      return nullptr;
  }
}

const char* keepReplyText(int result) {
  switch (result) {
    case 1:
      return "洗练成功";
    case 11:
      return "属性值无效";
    default:
      return "服务器运行出错";
  }
}

}  // namespace succinct
