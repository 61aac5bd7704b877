#pragma once
// The rules of the random replacement panel (59), apart from the screen:
// the price of a draw, the draw and confirm check chains, the colours of
// its two buttons by menu state, and the reply texts by kind.
#include "trestle/base/Geometry.h"

struct CapacityInfo;

namespace replayce {

// The draw price: value 12 (cards) or 13 (weapons) of the buy-limit record.
constexpr int kCardPriceIndex = 12;
constexpr int kWeaponPriceIndex = 13;
constexpr int kNoPick = -1;
constexpr int kNoResult = -1;

// 0 nothing chosen, 1 two picks, 2 a result drawn.
enum MenuState { kNothing = 0, kPicked = 1, kDrawn = 2 };

// The draw price for the kind; false without the buy-limit record (the
// draw then asks for it and does nothing else).
bool price(const CapacityInfo* limits, bool cards, int* out);

enum class DrawStep {
  Nothing,  // no picks yet
  NoPrice,  // the buy limits are asked for (11002) and nothing else happens
  NoGold,   // the recharge question
  Send,     // 20052 or 20056
};
DrawStep drawStep(bool havePicks, const CapacityInfo* limits, bool cards, int gold);
// The confirm is sent only with picks, a drawn result and no animation running.
bool mayConfirm(bool havePicks, bool busy, int menuState);

struct ButtonColours {
  trestle::Color3 draw;
  trestle::Color3 confirm;
};
ButtonColours buttonColours(int menuState);

// The toast of a draw reply (20053, 20057); null for 1.
const char* drawReplyText(int result, bool cards);
// "你身上元宝不足！\n随机置换消耗%d元宝，是否充值？"
const char* noGoldFormat();
// The blinking hint of an empty slot.
const char* slotHint(bool cards);
// The refusal when fewer than two candidates are owned.
const char* tooFewText(bool cards);

}  // namespace replayce
