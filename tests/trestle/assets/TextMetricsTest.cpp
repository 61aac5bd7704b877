#include "trestle/assets/TextMetrics.h"

#include <gtest/gtest.h>

#include <string>

namespace trestle {
namespace {

struct Case {
  const char* name;
  std::string text;
  float size;
  // A 0 leaves that direction free; any other value fixes the result's size there, even when the
  // text is higher, as with three lines of 25 in a box 60 high.
  Size box;
  bool hidden;
  Size want;
  size_t lines;
};

// For the mixed text at size 20, two wide and three narrow characters give 2 x 20 + 3 x 10 = 70.
// Hidden text turns the newline into a bullet too, so "ab\n1" is one line of four wide marks, 80
// across.
TEST(TextMetricsTest, LayoutTable) {
  const Case cases[] = {
      {"ascii", "LV:12", 22, {}, false, {55, 27.5f}, 1},
      {"chinese", "操作成功", 28, {}, false, {112, 35}, 1},
      {"mixed", "等级Lv5", 20, {}, false, {70, 25}, 1},
      {"newline takes the widest line", "ab\n操作成\nc", 20, {}, false, {60, 75}, 3},
      {"trailing newline adds an empty line", "ab\n", 20, {}, false, {20, 50}, 2},
      {"empty", "", 30, {}, false, {0, 37.5f}, 1},
      {"wrap at box width", "abcdefgh", 20, {35, 0}, false, {35, 75}, 3},
      {"exact fit does not wrap", "abcd", 20, {40, 0}, false, {40, 25}, 1},
      {"wide char alone on its line", "a操b", 20, {15, 0}, false, {15, 75}, 3},
      {"wrap and newline", "操作\n成功成功", 10, {25, 0}, false, {25, 37.5f}, 3},
      {"fixed box", "a long text that wraps", 20, {100, 60}, false, {100, 60}, 3},
      {"box height only", "abc", 20, {0, 80}, false, {30, 80}, 1},
      {"hidden text is bullets", "ab\n1", 20, {}, true, {80, 25}, 1},
      {"invalid bytes count as wide", std::string("a\xFF\xC3", 3), 20, {}, false, {50, 25}, 1},
      {"truncated sequence at the end", std::string("ab\xE6\x93", 4), 20, {}, false, {60, 25}, 1},
      {"overlong and surrogate forms", std::string("\xC0\xAF\xED\xA0\x80", 5), 10, {}, false, {50, 12.5f}, 1},
      {"four-byte character", "\xF0\x9F\x98\x80", 16, {}, false, {16, 20}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayout l = TextMetrics::current().layout(c.text, c.size, c.box, c.hidden);
    EXPECT_FLOAT_EQ(l.size.width, c.want.width);
    EXPECT_FLOAT_EQ(l.size.height, c.want.height);
    EXPECT_EQ(l.lines.size(), c.lines);
  }
}

TEST(TextMetricsTest, WrappedLinesKeepTheirCharacters) {
  // Two wide characters take 40 of the 45; a third would need 60 and "a" would need 50, so both
  // start a new line.
  TextLayout l = TextMetrics::current().layout("操作成功abc", 20, Size(45, 0));
  ASSERT_EQ(l.lines.size(), 3u);
  EXPECT_EQ(l.lines[0], "操作");
  EXPECT_EQ(l.lines[1], "成功");
  EXPECT_EQ(l.lines[2], "abc");
  EXPECT_FLOAT_EQ(l.lineWidths[2], 30);
  EXPECT_FLOAT_EQ(l.textSize.width, 40);
}

TEST(TextMetricsTest, DecodeNeverReadsPastTheEnd) {
  // Every prefix of a multi-byte text decodes to whole characters plus
  // one replacement per dangling byte (ASan checks the bounds).
  const std::string text = "操\xF0\x9F\x98\x80";
  // At n = 5 the first character takes three bytes, and the two left over count one each.
  for (size_t n = 0; n <= text.size(); ++n) {
    std::string prefix = text.substr(0, n);
    size_t bytes = 0;
    for (const auto& c : TextMetrics::decode(prefix)) bytes += c.length;
    EXPECT_EQ(bytes, n);
  }
}

TEST(TextMetricsTest, InstalledMetricsReplaceTheRule) {
  struct Fixed : TextMetrics {
    float advance(char32_t, float) const override { return 7; }
    float lineHeight(float) const override { return 9; }
  } fixed;
  TextMetrics::install(&fixed);
  Size s = TextMetrics::current().measure("ab操", 50);
  // `fixed` is a local, so it must be taken out before the test returns; null brings the built-in
  // rule back.
  TextMetrics::install(nullptr);
  EXPECT_EQ(s, Size(21, 9));
  EXPECT_EQ(TextMetrics::current().measure("ab", 10), Size(10, 12.5f));
}

}  // namespace
}  // namespace trestle
