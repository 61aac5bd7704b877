#pragma once
// The rules of the refining panel (63), apart from the screen: the gold a
// refine costs with its locks, which lock row a touch on the board means,
// the red attributes, and the check chains of the two buttons.
//
// A card carries four extra-attribute ids, one per row: life, attack,
// power, speed (row 0 at the top of the board). An id whose last two
// decimal digits are 04 is a red (top-grade) attribute.
#include <cstdint>
#include <string>

namespace succinct {

constexpr int kRows = 4;
constexpr int kBaseCost = 10;
constexpr int kRedSuffix = 4;  // id mod 100

using Locks = bool[kRows];
using Ids = int32_t[kRows];

int lockCount(const Locks& locks);
// 10 gold doubled per locked row; nothing to refine (all four locked) is free.
int refineCost(const Locks& locks);
// "消耗元宝：%d".
std::string costText(int cost);
// The row under a touch `y` points above the board's bottom edge: row 3 at
// the bottom, row 0 at the top. The quarter is the board height / 4 in
// whole points, so the top strip above 4 quarters (the top edge included)
// would be row -1: it is row 0, as is everything above; below the board is
// row 3.
int lockRowAt(float y, float boardHeight);
bool isRed(int32_t extAttrId);

// What a refine tap does, in the order of the checks.
enum class RefineStep {
  NoCard,         // "请选择需要洗练的卡牌"
  AllLocked,      // "您没有可以洗练的属性！"
  NoGold,         // "元宝不足,请及时充值"
  NoProperty,     // nothing (logged)
  AskOfferedRed,  // an unlocked row's offer is red: ask before it is lost
  AskCurrentRed,  // an unlocked row's current value is red: ask before it is re-rolled
  Send,
};
// Going on from either question sends at once (the other one is not asked).
struct RefineState {
  bool hasCard = false;
  bool hasProperty = false;
  int gold = 0;
  Locks locks = {};
  Ids offered = {};  // zeros before an offer
  Ids current = {};  // the card's ids
};
RefineStep refineStep(const RefineState& s);

enum class KeepStep {
  NoCard,      // "请选择需要洗练的卡牌"
  AllLocked,   // "您没有可以洗练的属性！"
  NoProperty,  // nothing
  NotRefined,  // "请先洗练卡牌！"
  Send,
};
KeepStep keepStep(bool hasCard, const Locks& locks, bool hasProperty, bool refinedThisVisit);

// The toast of a refine reply (210001) and of a keep reply (210003); null:
// none (a refine's 1 shows the offer, unknown refine results show nothing).
const char* refineReplyText(int result);
const char* keepReplyText(int result);

}  // namespace succinct
