/*
 * Computes HP, anger and damage figures and picks how a floating number is drawn, without keeping
 * any state. Results are clamped so that bars stay between 1 % and just under full.
 */
#include "battle/FightRules.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace fight {

int hpAfter(int hp, int delta, int startHp) {
  if (startHp <= 0) return 0;
  // Widened to 64 bits so that a large delta cannot overflow the sum.
  const long long sum = static_cast<long long>(hp) + delta;
  const long long floor0 = std::max(0LL, sum);
  // With a start of 100, 95 + 30 gives 99 and 20 - 50 gives 0.
  return static_cast<int>(std::min<long long>(floor0, startHp - 1));
}

float hpPercent(int hp, int startHp) {
  if (startHp <= 0 || hp <= 0) return 1;
  // Integer division drops the fraction: 1 HP of 300 gives 0, which the next line lifts to 1.
  const float percent = static_cast<float>(static_cast<long long>(hp) * 100 / startHp);
  return std::max(1.0f, percent);
}

int shownDamage(int64_t total) {
  // Negating INT64_MIN would overflow; the clamp below it does not.
  const int64_t shown =
      total < -std::numeric_limits<int64_t>::max() ? std::numeric_limits<int64_t>::max() : -total;
  return static_cast<int>(
      std::clamp<int64_t>(shown, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int angerAfter(int anger, int delta) {
  return std::min(anger + delta, kAngerShownMax);
}

float angerPercent(int anger) {
  return std::max(1.0f, static_cast<float>(anger * 100 / kAngerMax));
}

NumberStyle hitStyle(bool critical, bool miss) {
  if (critical) return NumberStyle::Critical;
  if (miss) return NumberStyle::Miss;
  return NumberStyle::Plain;
}

NumberLook numberLook(int value, NumberStyle style) {
  NumberLook look{};
  char text[16];
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  // The longest text, "/2147483648", takes 12 bytes with its terminator.
  std::snprintf(text, sizeof text, "/%lld", magnitude);
  look.text = text;
  look.scale = 1;
  // A positive value takes the heal look whatever the style; 0 still goes by style.
  if (value >= 1) {
    look.font = kHealFont;
    return look;
  }
  switch (style) {
    case NumberStyle::Critical:
      look.font = kCritFont;
      look.badge = "ui/Comm/crit.png";
      look.scale = 0.7f;
      look.criticalFloat = value < 0;
      break;
    case NumberStyle::Miss:
      look.font = kBleedFont;
      look.badge = "ui/Comm/miss.png";
      look.scale = 0.7f;
      break;
    case NumberStyle::Plain:
      look.font = kBleedFont;
      break;
  }
  return look;
}

}  // namespace fight
