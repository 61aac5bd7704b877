#include "core/TextCut.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(TextCutTest, GbkPrefixEndsOnACharacterBoundary) {
  // "测试" in GBK is B2 E2 CA D4; 'a' is one byte.
  const std::string s = "a\xB2\xE2\xCA\xD4";
  struct Case {
    size_t max;
    size_t expect;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {9, 5}};
  for (const auto& c : cases) EXPECT_EQ(gbkPrefixLength(s.data(), s.size(), c.max), c.expect) << c.max;
  // An incomplete trailing character is dropped.
  EXPECT_EQ(gbkPrefixLength("ab\xB2", 3, 10), 2u);
}

TEST(TextCutTest, Utf8PrefixEndsOnACharacterBoundary) {
  const std::string s = "a\xE6\xB5\x8B\xE8\xAF\x95";  // a测试
  struct Case {
    size_t max;
    size_t expect;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 4}, {6, 4}, {7, 7}, {20, 7}};
  for (const auto& c : cases) EXPECT_EQ(utf8PrefixLength(s.data(), s.size(), c.max), c.expect) << c.max;
}

TEST(TextCutTest, CopyKeepsRoomForTheClosingZeroAndZeroesTheRest) {
  char field[6];
  memset(field, 'x', sizeof field);
  // No terminator inside the source's bound: nothing past it is read.
  const char src[5] = {'a', '\xB2', '\xE2', '\xCA', '\xD4'};
  EXPECT_EQ(copyGbkCut(field, sizeof field, src, sizeof src), 5u);
  EXPECT_EQ(std::string(field, 6), std::string("a\xB2\xE2\xCA\xD4\0", 6));
  memset(field, 'x', sizeof field);
  EXPECT_EQ(copyGbkCut(field, 5, src, sizeof src), 3u);
  EXPECT_EQ(std::string(field, 5), std::string("a\xB2\xE2\0\0", 5));
  EXPECT_EQ(copyUtf8Cut(field, 0, "abc", 3), 0u);
}

}  // namespace
