/*
 * Turns seconds into countdown captions and picks the rows to show, as plain functions of their
 * arguments.
 */
#include "social/ListVisitRules.h"

#include <cstdio>

namespace visit {

namespace {

// Patterns with a single number leave b unused, which printf formatting allows. Text beyond 63
// bytes would be cut.
std::string format(const char* pattern, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

}  // namespace

CountdownText openingText(int s) {
  CountdownText out;
  if (s <= 0) {
    out.text = "已经开启";
    out.open = true;
  } else if (s % kSecondsPerDay > kSecondsPerHour - 1) {
    // 93600 s is 1 day and 7200 s, giving "1天02小时后开启".
    out.text = format("%d天%02d小时后开启", s / kSecondsPerDay, s % kSecondsPerDay / kSecondsPerHour);
  } else if (s <= kSecondsPerHour - 1) {
    out.text = format("%d分钟后开启", s / kSecondsPerMinute);
  } else if (s % kSecondsPerDay % kSecondsPerHour > 0) {
    // Whole days plus less than an hour: 88200 s has 1800 s over, which is shown as one hour,
    // "1天01小时后开启".
    out.text = format("%d天01小时后开启", s / kSecondsPerDay);
  }
  return out;
}

std::string closingText(int t) {
  if (t % kSecondsPerDay > kSecondsPerHour - 1)
    return format("%d天%02d小时后关闭", t / kSecondsPerDay, t % kSecondsPerDay / kSecondsPerHour);
  // Keeps the last minute from reading as 0; 30 s and 59 s both show one minute.
  if (t <= kSecondsPerMinute - 1) return "1分钟后关闭";
  if (t <= kSecondsPerHour - 1) return format("%d分钟后关闭", t / kSecondsPerMinute);
  if (t % kSecondsPerDay % kSecondsPerHour > 0) return format("%d天01小时后关闭", t / kSecondsPerDay);
  return std::string();
}

// The order of the tags is the order of the rows, with the optional ones after the two fixed ones.
std::vector<int> rowTags(int changeTime, int doubleExp) {
  std::vector<int> tags{kArenaRow, kBoardsRow};
  if (changeTime > 0) tags.push_back(kExchangeRow);
  if (doubleExp > 0) tags.push_back(kDoubleExpRow);
  return tags;
}

}  // namespace visit
