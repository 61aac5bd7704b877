/*
 * Turns a board kind into its title frame name and a row's numbers into two lines of text. Both
 * functions switch on the same three kinds and keep no state.
 */
#include "social/RankHeroRules.h"

#include <cstdio>

namespace board {

namespace {

std::string captioned(const char* caption, int value) {
  // A caption too long for the 96 bytes is cut short, not written past the end.
  char text[96];
  std::snprintf(text, sizeof text, "%s: %d", caption, value);
  return text;
}

}  // namespace

const char* titleFrame(int kind) {
  switch (kind) {
    case kSilver:
      return "yinLiangRankStr";
    case kHandbook:
      return "picRankStr";
    case kTitle:
      return "chengHaoRankStr";
    default:
      return nullptr;
  }
}

RowLines rowLines(int kind, int place, int value, const std::string& titleName) {
  RowLines lines;
  switch (kind) {
    case kSilver:
      lines.place = captioned("银两排名", place);
      lines.value = captioned("拥有银两", value);
      break;
    case kHandbook:
      lines.place = captioned("图鉴收集排名", place);
      lines.value = captioned("图鉴收集数量", value);
      break;
    case kTitle:
      lines.place = captioned("称号排名", place);
      // Joined by a bare colon, without the space captioned() adds; an empty name leaves caption
      // and colon.
      lines.value = std::string("当前称号") + ":" + titleName;
      break;
    default:
      // The separator stays, so place 3 reads ": 3".
      lines.place = captioned("", place);
      lines.value = captioned("", value);
      break;
  }
  return lines;
}

}  // namespace board
