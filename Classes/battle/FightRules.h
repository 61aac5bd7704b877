#pragma once
// The card's bookkeeping and the look of its numbers as plain functions:
// the timeline folds every HP and anger change through them while it is
// built, and the bars and labels show what they computed.
#include <cstdint>
#include <string>

namespace fight {

constexpr int kAngerMax = 70;
constexpr int kAngerShownMax = kAngerMax - 1;  // bars stay one below their maximum

// HP after a change: not below 0, and one below the wave-start HP at most
// (a full bar shows 99 %). A wave-start HP of 0 or less keeps the card at 0:
// it is dead from the start of the wave.
int hpAfter(int hp, int delta, int startHp);
// The HP bar: at least 1 %, never dividing by a wave-start HP of 0 or less.
float hpPercent(int hp, int startHp);
// Anger after a change: at most 69, may go negative.
int angerAfter(int anger, int delta);
float angerPercent(int anger);

// The damage tally as shown: minus the summed damage (a negative total),
// held to what a 32-bit label shows.
int shownDamage(int64_t total);

// Number styles of a floating number.
enum class NumberStyle { Plain = 0, Miss = 11, Critical = 12 };
NumberStyle hitStyle(bool critical, bool miss);

// How a number of `value` in `style` is drawn.
struct NumberLook {
  std::string text;   // "/%d" of the magnitude: the '/' glyph draws the sign
  const char* font;   // the label atlas image
  const char* badge;  // the picture above it, or null
  float scale;        // 0.7 for the critical and miss styles
  bool criticalFloat; // critical style with a negative value
};
NumberLook numberLook(int value, NumberStyle style);

constexpr const char* kBleedFont = "ui/Comm/bleedNumber.png";
constexpr const char* kCritFont = "ui/Comm/critNumber.png";
constexpr const char* kHealFont = "ui/Comm/healNumber.png";

}  // namespace fight
