#include "core/langUtf8.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/IconvConverter.h"

namespace {

// 测试 in both encodings.
const char kGbk[] = "\xB2\xE2\xCA\xD4";
const char kUtf8[] = "\xE6\xB5\x8B\xE8\xAF\x95";

// Records the set names it is asked for and renames the source set, so a
// test can make the open fail.
class RecordingConverter : public CharsetConverter {
 public:
  void convert(const char* from, const char* to, const char* in, unsigned inLength, char* out,
               unsigned outLength) override {
    names.push_back(std::string(from) + ">" + to);
    real.convert(failOpen ? "no-such-charset" : from, to, in, inLength, out, outLength);
  }
  std::vector<std::string> names;
  bool failOpen = false;
  IconvConverter real;
};

class LangUtf8Test : public ::testing::Test {
 protected:
  void TearDown() override { lang->setConverter(nullptr); }
  langUtf8* lang = langUtf8::getInstance();
};

TEST_F(LangUtf8Test, ConvertsKnownPairsBothWays) {
  struct Case {
    std::string gbk, utf8;
  } cases[] = {
      {kGbk, kUtf8},
      {"abc 123", "abc 123"},
      {std::string("a") + kGbk + "z", std::string("a") + kUtf8 + "z"},
      {"", ""},
      {"\xD6\xD0\xCE\xC4", "\xE4\xB8\xAD\xE6\x96\x87"},  // 中文
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(lang->LMgetUtf8(c.gbk.c_str())), c.utf8);
    EXPECT_EQ(std::string(lang->LMgetGBK(c.utf8.c_str())), c.gbk);
  }
}

TEST_F(LangUtf8Test, UsesTheCharsetNamesExactly) {
  RecordingConverter rec;
  lang->setConverter(&rec);
  lang->LMgetUtf8(kGbk);
  lang->LMgetGBK(kUtf8);
  EXPECT_EQ(rec.names, (std::vector<std::string>{"gbk>utf-8", "utf-8>gbk"}));
}

TEST_F(LangUtf8Test, InvalidOrTruncatedInputKeepsTheConvertedPrefix) {
  struct Case {
    bool toUtf8;
    std::string in, out;
  } cases[] = {
      {true, "\xB2\xE2\xCA", "\xE6\xB5\x8B"},                          // tail cut mid-character
      {true, std::string("\xB2\xE2\xFF\xFF") + "ab", "\xE6\xB5\x8B"},                 // invalid sequence
      {false, "\xE6\xB5\x8B\xE8\xAF", "\xB2\xE2"},
      {false, "ok\xFF" "after", "ok"},
  };
  for (const auto& c : cases) {
    const char* out = c.toUtf8 ? lang->LMgetUtf8(c.in.c_str()) : lang->LMgetGBK(c.in.c_str());
    EXPECT_EQ(std::string(out), c.out);
  }
}

TEST_F(LangUtf8Test, AFailedOpenGivesAnAllZeroResult) {
  RecordingConverter rec;
  rec.failOpen = true;
  lang->setConverter(&rec);
  const char* out = lang->LMgetUtf8("plain text");
  // 2n + 1 bytes, every one of them 0.
  for (size_t i = 0; i < 2 * strlen("plain text") + 1; ++i) EXPECT_EQ(out[i], '\0') << i;

  // convert itself leaves the output as it was and still answers 0.
  char buf[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(lang->convert("no-such-charset", "utf-8", "ab", 2, buf, sizeof buf), 0);
  EXPECT_EQ(std::string(buf, 4), "xxxx");
}

TEST_F(LangUtf8Test, EachCallReplacesTheResultSoCallersCopy) {
  // The pattern callers follow: copy before the next conversion.
  std::string first = lang->LMgetUtf8(kGbk);
  const char* second = lang->LMgetGBK("a");
  EXPECT_EQ(first, kUtf8);
  EXPECT_STREQ(second, "a");  // no leftovers of the longer earlier text
  EXPECT_STREQ(lang->LMgetUtf8(""), "");
  EXPECT_STREQ(lang->LMgetUtf8(static_cast<const char*>(nullptr)), "");
}

TEST_F(LangUtf8Test, TextObjectForm) {
  std::unique_ptr<trestle::TextObject, void (*)(trestle::TextObject*)> text(
      new trestle::TextObject(std::string("x") + kGbk), [](trestle::TextObject* t) { t->release(); });
  EXPECT_EQ(std::string(lang->LMgetUtf8(text.get())), std::string("x") + kUtf8);
  EXPECT_STREQ(lang->LMgetUtf8(static_cast<const trestle::TextObject*>(nullptr)), "");
}

TEST_F(LangUtf8Test, FieldConversionStaysInsideTheFieldAndCutsAtACharacter) {
  struct Case {
    std::string gbk;  // field content; fills the field when as long as it
    size_t size;
    std::string utf8;
  } cases[] = {
      {std::string(kGbk) + kGbk, 8, kUtf8},          // unterminated; 12 UTF-8 bytes cut to 6
      {std::string("ab") + kGbk, 6, std::string("ab") + "\xE6\xB5\x8B"},  // 8 bytes, 5 fit
      {"ab\xB2\xE2", 5, "ab"},                        // "ab测" is 5 bytes: no room for the 0
      {"name", 28, "name"},
      {"", 4, ""},
  };
  for (const auto& c : cases) {
    // An exact-size heap block, so an over-read shows under the asan preset.
    std::unique_ptr<char[]> field(new char[c.size]);
    memset(field.get(), 0, c.size);
    memcpy(field.get(), c.gbk.data(), std::min(c.gbk.size(), c.size));
    lang->LMgetUtf8Field(field.get(), c.size);
    EXPECT_EQ(std::string(field.get()), c.utf8) << c.size;
    for (size_t i = c.utf8.size(); i < c.size; ++i) EXPECT_EQ(field[i], '\0');
  }
}

// A typed text keeps every character GBK has a code for, wherever the
// others (an emoji, a stray byte) stand; the plain conversion stops at them.
TEST_F(LangUtf8Test, TypedTextLeavesOutOnlyWhatGbkCannotCarry) {
  const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600
  struct Case {
    std::string utf8, gbk;
    size_t dropped;
  } cases[] = {
      {"", "", 0},
      {"abc", "abc", 0},
      {kUtf8, kGbk, 0},
      {smile + kUtf8, kGbk, 1},
      {"a" + smile + "b" + smile, "ab", 2},
      {std::string(kUtf8) + "\xFF" + "z", std::string(kGbk) + "z", 1},
      {"x\xE6\xB5", "x", 2},  // a character cut short at the end: two stray bytes
  };
  for (const Case& c : cases) {
    size_t dropped = 99;
    EXPECT_EQ(lang->LMgetGBKCarried(c.utf8, &dropped), c.gbk) << c.utf8;
    EXPECT_EQ(dropped, c.dropped) << c.utf8;
  }
  EXPECT_EQ(std::string(lang->LMgetGBK((smile + kUtf8).c_str())), "") << "the plain form stops at once";
  const char* result = lang->LMgetGBK("keep");
  lang->LMgetGBKCarried(kUtf8, nullptr);
  EXPECT_STREQ(result, "keep") << "the result buffer is left alone";
}

TEST_F(LangUtf8Test, GbkFieldIsCutAtACharacterBoundary) {
  char field[6];
  EXPECT_EQ(lang->LMgetGBKField((std::string(kUtf8) + kUtf8).c_str(), field, sizeof field), 4u);
  EXPECT_EQ(std::string(field, 6), std::string(kGbk) + std::string(2, '\0'));
  char small[4];
  EXPECT_EQ(lang->LMgetGBKField((std::string("a") + kUtf8).c_str(), small, sizeof small), 3u);
  EXPECT_EQ(std::string(small, 4), std::string("a\xB2\xE2\0", 4));
  EXPECT_EQ(lang->LMgetGBKField(kUtf8, small, 0), 0u);
}

}  // namespace
