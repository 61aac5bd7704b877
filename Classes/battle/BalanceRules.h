#pragma once
// The result screen's rules as plain functions: the per-frame count-up,
// the experience bar and its level-by-level plan, the drop places, the
// automatic helper choice and the refusal of an entry or sweep asked from
// the result screen.
#include <string>
#include <vector>

#include "trestle/base/Geometry.h"

class AssistCardData;
class UserFriendData;

namespace balance {

// --- count-up ----------------------------------------------------------------
constexpr int kCountFrames = 40;  // a target of 40 or more is reached in about 40 frames
// The counter after one frame toward `target`: +1 below 40, else + target / 40.
int countUp(int counter, int target);
// What the label shows: the counter, never beyond the target.
int shownCount(int counter, int target);

// --- experience ----------------------------------------------------------------
// The bar's percent for `exp` of `need`; a need of 0 or less is a full bar
// (no division).
float expPercent(int exp, int need);

// The experience gained, level by level from the level on entry: the needs
// of the levels passed, then what is left in the last level and its need.
struct ExpPlan {
  std::vector<int> passedNeeds;  // one per level passed
  int rest = 0;
  int restNeed = 0;
};
// `needOf(level)` gives the table's need. Levels are passed while the
// experience reaches a positive need; with `levelledUp` at least one level
// is passed even when the tables say otherwise (the server decides).
template <class NeedOf>
ExpPlan expPlan(int level, int exp, int gained, bool levelledUp, NeedOf needOf) {
  ExpPlan plan;
  long long total = static_cast<long long>(exp) + gained;
  int need = needOf(level);
  constexpr int kMaxLevels = 255;  // a level byte
  while (need > 0 && total >= need && static_cast<int>(plan.passedNeeds.size()) < kMaxLevels) {
    plan.passedNeeds.push_back(need);
    total -= need;
    need = needOf(++level);
  }
  if (levelledUp && plan.passedNeeds.empty()) {
    plan.passedNeeds.push_back(need);
    total = 0;
    need = needOf(++level);
  }
  plan.rest = static_cast<int>(total);
  plan.restNeed = need;
  return plan;
}
// The shown experience's next value every 0.05 s toward `goal`: a
// twentieth of the goal (the whole goal below 20), never beyond it.
int expTextStep(int shown, int goal);

// --- drops ---------------------------------------------------------------------
// Drop i on a background of size `bg`: five on the upper row, the rest on
// the lower one (the eleventh and later go on further right there).
trestle::Point dropPosition(int index, trestle::Size bg);

// --- the automatic helper -------------------------------------------------------
// The first friend in list order that has not helped today (its count
// becomes 1), else a random stranger (`random` in [0, 2^31)), else -1.
int autoHelper(UserFriendData* friends, const AssistCardData* strangers, long random);

// --- refusals ---------------------------------------------------------------------
struct RefusalFacts {
  int gold = 0;
  bool hasPrices = false;
  int staminaPrice = 0;
  int staminaBuysLeft = 0;
  bool rechargeHint = false;  // extra information byte 7 set or byte 10 = 1
  int cards = 0;
  int cardLimit = 0;
  int weapons = 0;
  int weaponLimit = 0;
};

enum class Refusal {
  None,                // nothing shown
  Text,                // the text, closed by a tap
  AskPrices,           // no price record yet: ask for it, show nothing
  RechargeForStamina,  // recharge / cancel
  BuyStamina,          // buy / cancel, not closed by an outside tap
  StaminaSpentHint,    // 充值 / 取消
  StaminaSpent,        // 确定
  CardBag,             // list / expand / sell
  CardBagCap,          // list / (none) / sell
  WeaponBag,
  WeaponBagCap,
  BuyTokens,  // buy / cancel
};

struct RefusalStep {
  Refusal kind = Refusal::None;
  std::string text;
};

RefusalStep refusal(int code, const RefusalFacts& facts);

}  // namespace balance
