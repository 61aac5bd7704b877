/*
 * Pure functions for the chapter list: they choose a kind, its captions and a page's row count,
 * and format the opening and level texts. Results depend on the arguments alone, and no state is
 * shared.
 */
#include "battle/CampaignRules.h"

#include <cstdio>

namespace campaign {

namespace {

constexpr int kLowestKind = 1;
constexpr int kHighestKind = 5;
constexpr int kNotOpen = -1;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

int kindOnEntry(bool hasKindRecord, int recordKind, int rememberedKind, int lastFightMode) {
  int kind = rememberedKind;
  if (hasKindRecord)
    kind = recordKind;
  else if (lastFightMode != kActivityFightMode && rememberedKind == kActivity)
    kind = kOrdinary;
  // The range check comes last, so it covers a kind from the record as well as a remembered one.
  return kind < kLowestKind || kind > kHighestKind ? kOrdinary : kind;
}

int nextKind(int kind) {
  if (kind == kOrdinary) return kElite;
  if (kind == kElite) return kHell;
  return kOrdinary;
}

KindCaptions captionsOf(int kind) {
  switch (kind) {
    case kOrdinary:
      return {"ordinaryFBStr", "eliteCopyBtnStr"};
    case kElite:
      return {"eliteCopyStr", "hellStrBtn"};
    case kHell:
      return {"hellStr", "ordinaryFBBtnStr"};
    default:
      return {"activityCopyBtnStr", nullptr};
  }
}

int rowsOnPage(int total, int page) {
  if (total <= 0 || page < 1) return 0;
  // With 25 rows, pages 1 and 2 hold 10, page 3 holds 25 % 10 = 5 and page 4 holds 0. An exactly
  // full last page returns here, so the remainder below is never 0 for it.
  if (total >= kRowsPerPage * page) return kRowsPerPage;
  // Past the last page nothing is left.
  return total > kRowsPerPage * (page - 1) ? total % kRowsPerPage : 0;
}

std::string openingText(int startSecond) {
  if (startSecond == 0) return "新开启";
  if (startSecond == kNotOpen) return "未开启";
  const int hours = startSecond / kSecondsPerHour;
  // 5400 seconds give 1 hour and 30 minutes; 30 seconds give 0 minutes, shown as 1.
  const int minutes = (startSecond - kSecondsPerHour * hours) / kSecondsPerMinute;
  char text[64];
  if (hours > 0)
    std::snprintf(text, sizeof text, "%d%s%d%s%s", hours, "时", minutes, "分钟", "后开启");
  else
    std::snprintf(text, sizeof text, "%d%s%s", minutes > 0 ? minutes : 1, "分钟", "后开启");
  return text;
}

std::string levelGateText(int levelRequired) {
  char text[64];
  std::snprintf(text, sizeof text, "%d%s", levelRequired, "级才能挑战,加油升级吧!");
  return text;
}

std::string opensAtLevelText(int levelRequired) {
  char text[32];
  std::snprintf(text, sizeof text, " (%d%s)", levelRequired, "级开启");
  return text;
}

}  // namespace campaign
