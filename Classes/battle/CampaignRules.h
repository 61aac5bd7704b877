#pragma once
// The rules of the chapter list kept apart from its screen: which chapter
// kind an entry shows, the right header button's cycle and captions, how
// many rows a page holds, and the texts of a chapter's opening and of a
// level gate.
#include <string>

namespace campaign {

// Chapter kinds (the chapter record's copy type).
constexpr int kOrdinary = 1;
constexpr int kActivity = 2;
constexpr int kElite = 3;
constexpr int kHell = 5;
// The fight mode of an activity fight.
constexpr int kActivityFightMode = 1;
constexpr int kRowsPerPage = 10;

// The kind an entry shows: the record's kind when the entry carries the
// kind record, else the remembered one, except that the activity tab is
// left for the ordinary one after a fight that was not an activity fight.
// A kind outside 1 to 5 becomes ordinary.
int kindOnEntry(bool hasKindRecord, int recordKind, int rememberedKind, int lastFightMode);
// The right button's cycle: ordinary -> elite -> hell -> ordinary (any
// other kind -> ordinary).
int nextKind(int kind);

// Header caption frames (without ".png"); right null: no right button.
struct KindCaptions {
  const char* mid;
  const char* right;
};
KindCaptions captionsOf(int kind);

// Rows on page `page` (from 1) of `total` rows.
int rowsOnPage(int total, int page);

// An activity chapter's state text from its start second: 0 open, -1 not
// open, otherwise a countdown in whole minutes (at least 1) and hours.
std::string openingText(int startSecond);
// "N级才能挑战,加油升级吧!"
std::string levelGateText(int levelRequired);
// " (N级开启)", the level a chapter opens at.
std::string opensAtLevelText(int levelRequired);

}  // namespace campaign
