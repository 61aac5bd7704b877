// The colour markup parser: a table of texts and the runs they give, the
// caps on runs and their length, and texts that end in the middle of a tag.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ControlWorld.h"
#include "control/CUbbAnalyser.h"

namespace control_test {
namespace {

constexpr int32_t kWhite = 0xFFFFFF;

struct Segment {
  int32_t colour;
  std::string text;
  bool operator==(const Segment& o) const { return colour == o.colour && text == o.text; }
};

void PrintTo(const Segment& r, std::ostream* os) {
  *os << "{" << r.colour << ", \"" << r.text << "\"}";
}

// Parses a heap copy of exactly the text's size, so that the sanitizer
// build sees any read past its closing 0.
std::vector<Segment> parse(CUbbAnalyser& ubb, const std::string& text) {
  std::unique_ptr<char[]> copy(new char[text.size() + 1]);
  std::memcpy(copy.get(), text.c_str(), text.size() + 1);
  int n = ubb.Analyse(copy.get());
  std::vector<Segment> runs;
  for (int i = 0; i < n; ++i) runs.push_back({ubb.GetString(i)->colour, ubb.GetString(i)->text});
  return runs;
}

struct Case {
  const char* name;
  std::string text;
  std::vector<Segment> runs;
};

const std::string k31(31, 'n');
const std::string k30(30, 'n');

const Case kCases[] = {
    {"TwoSegments", "[c=255]abc[/c]def", {{255, "abc"}, {kWhite, "def"}}},
    {"PlainText", "世界 hello", {{kWhite, "世界 hello"}}},
    {"EmptySegmentAfterOpening", "[a=255][b=65280]x", {{255, ""}, {65280, "x"}}},
    {"Nested", "[c=255]a[d=65280]b[/d]c[/c]e", {{255, "a"}, {65280, "b"}, {255, "c"}, {kWhite, "e"}}},
    {"LeadingTextInDefault", "ab[c=255]x", {{kWhite, "ab"}, {255, "x"}}},
    // Nothing to close: ignored, and the text after it up to the next tag is hidden.
    {"UnmatchedCloseHidesUpToNextTag", "[/x]abc[c=1]d", {{1, "d"}}},
    {"UnmatchedCloseBeforeTrailingText", "ab[/x]cd", {{kWhite, "ab"}, {kWhite, "cd"}}},
    {"NoEmptyRunAfterAPopFollowedByATag", "[c=1]a[/c][d=2]b", {{1, "a"}, {2, "b"}}},
    {"DoubledOpenIsSkipped", "ab[[c=255]x", {{kWhite, "ab"}, {255, "x"}}},
    {"TagWithoutValuePushesBlack", "[b]x", {{0, "x"}}},
    {"ValueReadFromItsFirst31Bytes", "[c=" + std::string(30, '0') + "12]x", {{1, "x"}}},
    {"TagAtTheVeryEndShowsNoTrailingText", "a[c=255]", {{kWhite, "a"}}},
    {"NameOf30BytesIsRead", "ab[" + k30 + "=1]cd", {{kWhite, "ab"}, {1, "cd"}}},
    {"NameOf31BytesStops", "ab[" + k31 + "=1]cd", {{kWhite, "ab"}}},
    {"NameOf31BytesWithoutValueStops", "ab[" + k31 + "]cd", {{kWhite, "ab"}}},
    // The run before the stopping tag is not shown a second time.
    {"StopAfterATagShowsTheRestOnce", "[c=5]ab[" + k31 + "=1]cd", {{5, "ab"}, {5, "[" + k31 + "=1]cd"}}},
    {"LoneOpen", "[", {}},
    {"OpenAtTheEnd", "abc[", {{kWhite, "abc"}}},
    {"OpenWithoutCloseAfterATag", "[c=255]ab[cd", {{255, "ab"}, {255, "[cd"}}},
    {"OpenWithoutCloseOrEquals", "[[", {}},
    {"EmptyTextIsOneEmptyRun", "", {{kWhite, ""}}},
};

// The headless world keeps the parser's log lines off the console.
using CUbbAnalyserTest = trestle::HeadlessTest;

class UbbCase : public CUbbAnalyserTest, public ::testing::WithParamInterface<Case> {};

TEST_P(UbbCase, GivesTheRuns) {
  CUbbAnalyser ubb(kWhite);
  EXPECT_EQ(parse(ubb, GetParam().text), GetParam().runs);
  EXPECT_EQ(ubb.count(), static_cast<int>(GetParam().runs.size()));
}

INSTANTIATE_TEST_SUITE_P(Texts, UbbCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CUbbAnalyserTest, KeepsAtMost64Runs) {
  std::string text;
  for (int i = 0; i < 70; ++i) text += "[c=" + std::to_string(i) + "]s" + std::to_string(i);
  CUbbAnalyser ubb(kWhite);
  std::vector<Segment> runs = parse(ubb, text);
  ASSERT_EQ(runs.size(), 64u);
  EXPECT_EQ(runs.front(), (Segment{0, "s0"}));
  EXPECT_EQ(runs.back(), (Segment{63, "s63"}));
  EXPECT_NE(ubb.GetString(63), nullptr);
  EXPECT_EQ(ubb.GetString(64), nullptr);
  EXPECT_EQ(ubb.GetString(-1), nullptr);
}

TEST_F(CUbbAnalyserTest, CutsARunTo255Bytes) {
  CUbbAnalyser ubb(kWhite);
  std::vector<Segment> runs = parse(ubb, "[c=9]" + std::string(300, 'x') + "[/c]");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, std::string(255, 'x'));
}

TEST_F(CUbbAnalyserTest, NullTextChangesNothing) {
  CUbbAnalyser ubb(kWhite);
  EXPECT_EQ(ubb.Analyse(nullptr), 0);
  EXPECT_EQ(ubb.GetString(0), nullptr);
  parse(ubb, "[c=255]abc[/c]def");
  EXPECT_TRUE(logs().contains("[c=255]abc[/c]def")) << "each text parsed is logged";
  EXPECT_EQ(ubb.Analyse(nullptr), 0);
  EXPECT_EQ(ubb.count(), 2);
  EXPECT_STREQ(ubb.GetString(1)->text, "def");
}

TEST_F(CUbbAnalyserTest, EachParseStartsAfresh) {
  CUbbAnalyser ubb(0x123456);
  parse(ubb, "[c=1][c=2][c=3]x");
  // The stack of the last parse is gone: the plain text is in the default colour.
  EXPECT_EQ(parse(ubb, "plain"), (std::vector<Segment>{{0x123456, "plain"}}));
}

}  // namespace
}  // namespace control_test
