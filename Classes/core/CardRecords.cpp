/*
 * Works out the displayed value of one extra attribute: base 250 with bonus 15 shows 287, or 265
 * for speed.
 */
#include "core/CardRecords.h"

int CardExt::shownValue(int slot, int base) const {
  if (id < 0) return base;
  if (slot == kSpeed) return base + bonus;
  return base + base * bonus / 100;
}
