#pragma once
// The rules of the card handbook (44) and the collection rewards (45),
// apart from the screens: which base cards the handbook lists and in what
// order, its pages of sixteen, the form of each card (colour, grey, empty),
// the level its detail popup opens at, the counts per star level and the
// texts of the rewards panel.
//
// Base cards whose star level (id / 10000) is not 0 to 9, or whose handbook
// number is not 1 to 1,024 (the 128-byte collection bit set), are left out
// of both panels and logged.
#include <map>
#include <string>
#include <vector>

struct LMCard;
struct _UserCardStatus;

namespace handbook {

constexpr int kPerPage = 16;
constexpr int kStarLevels = 10;
constexpr int kMaxNumber = 1024;

// Whether the card may be counted or shown (see above); logs when not.
bool usable(const LMCard& card);

// For n = 1 ... (number of base cards): the first card in id order with
// handbook number n; numbers without a card are skipped.
std::vector<const LMCard*> handbookList(const std::map<int, LMCard*>& cards);

int pageCount(int cards);
// The list indices [first, end) of page `page` (from 0).
int pageBegin(int page);
int pageEnd(int page, int cards);
// "%d/%d": the page shown (from 1) and the page count.
std::string pageLabel(int page, int pages);

enum class Form {
  Empty,   // never seen and not collected: an empty slot that does nothing
  Grey,    // seen but not collected: grey, opens the popup
  Colour,  // collected
};
// `seenFlag`: the card-flag byte (1 never seen, 2 seen; anything else,
// such as an unreadable flag, counts as seen).
Form form(bool collected, int seenFlag);

// The level the base-card popup shows: 40 for 35xxx, 60 for 45xxx, 75 for
// 55xxx, else 1.
int popupLevel(int cardId);

struct StarCounts {
  int collected[kStarLevels] = {};
  int total[kStarLevels] = {};
};
// Per star level 0 to 9, then levels 7, 8, 9 added into 4, 5, 6.
StarCounts countStars(const std::map<int, LMCard*>& cards, const _UserCardStatus& status);

// "%s%s%d/%d": star name ("一" to "六"), "星：", collected, total; s 1 to 6.
std::string starLine(int s, const StarCounts& counts);

// The eight bonus lines in two columns of four rows, row by row, left first.
struct BonusLine {
  const char* caption;
  int index;  // into _UserCardStatus::nBonus
};
constexpr int kBonusLines = 8;
extern const BonusLine kBonusLayout[kBonusLines];
// "%s %0.2f%%" with the value in hundredths: 1250 -> "12.50%".
std::string bonusText(const char* caption, int value);

}  // namespace handbook
