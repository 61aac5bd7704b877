#include "core/TiXmlExtras.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(IntValueTest, FollowsTheAtoiRule) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"12abc", 12},  {"  -5", -5}, {"abc", 0},        {"", 0},       {"+7", 7},
      {"\t\n 3x", 3}, {"- 5", 0},   {"007", 7},        {"-0", 0},     {"3.9", 3},
      {"99999999999", INT_MAX},     {"-99999999999", INT_MIN},       {"-2147483648", INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(IntValue(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(IntValue(static_cast<const char*>(nullptr)), 0);
}

TEST(IntValueTest, ReadsANodesValue) {
  TiXmlText text("  42 apples");
  EXPECT_EQ(IntValue(&text), 42);
  EXPECT_EQ(IntValue(static_cast<const TiXmlNode*>(nullptr)), 0);
}

TEST(LoadMemoryTest, NullBufferOrZeroLengthIsAFileOpeningError) {
  TiXmlDocument doc;
  EXPECT_FALSE(LoadMemory(doc, nullptr, 10));
  EXPECT_EQ(doc.ErrorId(), TiXmlBase::TIXML_ERROR_OPENING_FILE);
  TiXmlDocument doc2;
  EXPECT_FALSE(LoadMemory(doc2, "<a/>", 0));
  EXPECT_EQ(doc2.ErrorId(), TiXmlBase::TIXML_ERROR_OPENING_FILE);
}

TEST(LoadMemoryTest, CopyEndsAtTheFirstNul) {
  const char bytes[] = "<t><r/></t>\0<broken";
  TiXmlDocument doc;
  EXPECT_TRUE(LoadMemory(doc, bytes, sizeof bytes - 1));
  ASSERT_NE(doc.RootElement(), nullptr);
  EXPECT_STREQ(doc.RootElement()->Value(), "t");

  const char leading[] = "\0<t/>";
  TiXmlDocument empty;
  EXPECT_FALSE(LoadMemory(empty, leading, sizeof leading - 1));
}

TEST(LoadMemoryTest, FoldsCrLfAndLoneCrIntoLf) {
  // CDATA keeps its text verbatim, so the folding is visible there.
  const std::string xml = "<t>\r\n<v><![CDATA[a\r\nb\rc\n\rd]]></v>\r</t>";
  TiXmlDocument doc;
  ASSERT_TRUE(LoadMemory(doc, xml.data(), xml.size()));
  const TiXmlElement* v = doc.RootElement()->FirstChildElement();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(std::string(v->GetText()), "a\nb\nc\n\nd");
}

TEST(LoadMemoryTest, MalformedTextFailsAndReplacesOldContent) {
  TiXmlDocument doc;
  const std::string good = "<t><r/></t>";
  ASSERT_TRUE(LoadMemory(doc, good.data(), good.size()));
  const std::string bad = "<t><r></t>";
  EXPECT_FALSE(LoadMemory(doc, bad.data(), bad.size()));
  const std::string other = "<u/>";
  ASSERT_TRUE(LoadMemory(doc, other.data(), other.size()));
  EXPECT_STREQ(doc.RootElement()->Value(), "u");
  EXPECT_EQ(doc.RootElement()->NextSiblingElement(), nullptr);
}

TEST(LoadMemoryTest, CallerKeepsItsBuffer) {
  std::string xml = "<t a=\"1\"/>";
  TiXmlDocument doc;
  ASSERT_TRUE(LoadMemory(doc, xml.data(), xml.size()));
  xml.assign(xml.size(), 'x');  // the document holds its own copy
  EXPECT_STREQ(doc.RootElement()->Attribute("a"), "1");
}

}  // namespace
