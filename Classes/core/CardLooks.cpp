/*
 * Maps a card's star code and attack type to picture paths with simple arithmetic and a switch.
 */
#include "core/CardLooks.h"

#include <cstdio>

int cardQuality(int starCode) {
  // Code 69 stays as it is and gives 6; code 70 becomes 40 and gives 4.
  int code = starCode > 69 ? starCode - 30 : starCode;
  return code / 10;
}

std::string cardQualityFrame(int starCode) {
  char name[32];
  std::snprintf(name, sizeof name, "card/Q%d.png", cardQuality(starCode));
  return name;
}

const char* cardEliteBadge(int starCode) {
  // Comparing with 0 rather than 1 also catches negative odd codes, whose remainder is -1.
  return (starCode % 2 != 0) ? "card/jy.png" : nullptr;
}

const char* attackTypeIcon(int attackType, bool detailPopup) {
  switch (attackType) {
    case 1:
    case 4:
      return detailPopup ? "ui/li.png" : "card/li.png";
    case 2:
    case 5:
      return detailPopup ? "ui/shu.png" : "card/shu.png";
    case 3:
    case 6:
      return detailPopup ? "ui/xiu.png" : "card/xiu.png";
    default:
      return nullptr;
  }
}
