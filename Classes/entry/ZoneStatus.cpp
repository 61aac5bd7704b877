/*
 * Turns a zone's status number into its word and colour; 1 and 2 share one green and differ only
 * in the word.
 */
#include "entry/ZoneStatus.h"

ZoneStatus ZoneStatus::of(int status) {
  switch (status) {
    case 0:
      return {"(维护)", trestle::Color3(166, 166, 166)};
    case 1:
      return {"(推荐)", trestle::Color3(0, 255, 0)};
    case 2:
      return {"(流畅)", trestle::Color3(0, 255, 0)};
    case 3:
      return {"(繁忙)", trestle::Color3(247, 153, 19)};
    case 4:
      return {"(爆满)", trestle::Color3(255, 0, 0)};
    default:
      return {"", trestle::Color3(166, 166, 166)};
  }
}
