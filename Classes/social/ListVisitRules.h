#pragma once
// The activities hub's rules as plain functions: the two countdown texts
// (until the cross-server arena opens, until the exchange closes) and the
// rows the list shows.
//
// Both texts take the first condition that holds, in the order below. The
// whole-hour remainders read oddly ("%d天01小时" for any part hour after a
// whole number of days, an empty text for a whole number of days) but they
// are what players have always seen, so they stay.
#include <string>
#include <vector>

namespace visit {

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// Row tags: what a tap on the row does.
constexpr int kArenaRow = 0;
constexpr int kBoardsRow = 1;
constexpr int kExchangeRow = 2;
constexpr int kDoubleExpRow = 3;

struct CountdownText {
  std::string text;
  bool open = false;  // shown green; red otherwise
};

// s = seconds until the cross-server arena opens (0 or less: open).
CountdownText openingText(int secondsLeft);
// t = seconds until the exchange closes; only asked for t > 0.
std::string closingText(int secondsLeft);

// The rows, by tag, in the order shown: the arena and the boards always,
// the exchange while it runs (t > 0), the banner while a double-experience
// event runs (value > 0).
std::vector<int> rowTags(int changeTime, int doubleExp);

}  // namespace visit
