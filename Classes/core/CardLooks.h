#pragma once
// How a card's star code and attack type turn into pictures.
//
// The tens of a star code give the quality; codes of 70 and above are the
// ascended forms and reuse the lower frames (minus 30 before dividing). An
// odd star code marks an elite card, drawn with an extra badge.
#include <string>

// Quality frame number: (star, minus 30 when above 69) / 10.
int cardQuality(int starCode);
// "card/Q%d.png" with cardQuality().
std::string cardQualityFrame(int starCode);
// "card/jy.png" for an odd star code, null otherwise.
const char* cardEliteBadge(int starCode);
// The family icon of attack types 1-6: "card/li.png", "card/shu.png",
// "card/xiu.png" on portraits, "ui/..." on the detail popup; null for any
// other type.
const char* attackTypeIcon(int attackType, bool detailPopup);
