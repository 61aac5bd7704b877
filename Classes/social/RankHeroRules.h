#pragma once
// The hero leaderboards' rules as plain functions: each board's title
// frame and the two text lines of a row.
//
// Byte 47 of a board row is the title id the player wears, and no field
// carries arena points; the title board shows the name of the title whose
// id is the board's value, without a points line.
#include <string>

namespace board {

constexpr int kSilver = 1;
constexpr int kHandbook = 2;
constexpr int kTitle = 3;

// The middle title's frame name (without ".png") of a board kind; null for
// a kind outside 1-3 (the title stays as it is).
const char* titleFrame(int kind);

struct RowLines {
  std::string place;  // "银两排名: 3"
  std::string value;  // "拥有银两: 5000"
};
// The row's two lines. `titleName` is the name of the title whose id is
// the value (used on the title board; empty for an unknown id). A kind
// outside 1-3 has empty captions.
RowLines rowLines(int kind, int place, int value, const std::string& titleName);

}  // namespace board
