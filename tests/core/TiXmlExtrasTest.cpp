/*
 * Exercises IntValue and LoadMemory, the two additions to TinyXML used here. The number tests feed
 * IntValue raw text and a node, with null for both. The load tests follow a caller's buffer
 * through LoadMemory's stages as seen from outside: the copy that ends at a NUL, the folding of
 * line ends, the nesting check that can refuse the text, and then the parse. The result is read
 * back through the return value, ErrorId and the document tree.
 */
#include "core/TiXmlExtras.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/NestedXml.h"
#include "trestle/testing/LogCapture.h"

namespace {

// Leading whitespace and one sign are skipped, then digits count up to the first other character.
// A sign must touch its digit, so "- 5" gives 0, and values outside the int range clamp to INT_MAX
// or INT_MIN.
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
  // The cast picks the overload: a bare nullptr would fit the node pointer version as well.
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
  // A fresh document, so the error left by the first call cannot satisfy this check.
  TiXmlDocument doc2;
  EXPECT_FALSE(LoadMemory(doc2, "<a/>", 0));
  EXPECT_EQ(doc2.ErrorId(), TiXmlBase::TIXML_ERROR_OPENING_FILE);
}

TEST(LoadMemoryTest, CopyEndsAtTheFirstNul) {
  const char bytes[] = "<t><r/></t>\0<broken";
  TiXmlDocument doc;
  // The length leaves out only the literal's own terminator. The embedded NUL and the malformed
  // tail behind it are passed in, and the load succeeds because the tail is never parsed.
  EXPECT_TRUE(LoadMemory(doc, bytes, sizeof bytes - 1));
  ASSERT_NE(doc.RootElement(), nullptr);
  EXPECT_STREQ(doc.RootElement()->Value(), "t");

  const char leading[] = "\0<t/>";
  TiXmlDocument empty;
  // With the NUL in front the copied text is empty although the length given is 5, and an empty
  // text does not load.
  EXPECT_FALSE(LoadMemory(empty, leading, sizeof leading - 1));
}

TEST(LoadMemoryTest, FoldsCrLfAndLoneCrIntoLf) {
  // CDATA keeps its text verbatim, so the folding is visible there.
  const std::string xml = "<t>\r\n<v><![CDATA[a\r\nb\rc\n\rd]]></v>\r</t>";
  TiXmlDocument doc;
  ASSERT_TRUE(LoadMemory(doc, xml.data(), xml.size()));
  const TiXmlElement* v = doc.RootElement()->FirstChildElement();
  ASSERT_NE(v, nullptr);
  // CR LF becomes one line end, but LF CR becomes two, because the CR there has no LF after it.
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
  // No second root: a load replaces the tree and does not append to it, even after a failed load.
  EXPECT_EQ(doc.RootElement()->NextSiblingElement(), nullptr);
}

TEST(LoadMemoryTest, CallerKeepsItsBuffer) {
  std::string xml = "<t a=\"1\"/>";
  TiXmlDocument doc;
  ASSERT_TRUE(LoadMemory(doc, xml.data(), xml.size()));
  xml.assign(xml.size(), 'x');  // the document holds its own copy
  EXPECT_STREQ(doc.RootElement()->Attribute("a"), "1");
}

TEST(LoadMemoryTest, ADocumentNestedPastTheLimitIsAParseErrorAndNeverParsed) {
  TiXmlDocument doc;
  const std::string good = "<t/>";
  ASSERT_TRUE(LoadMemory(doc, good.data(), good.size()));
  trestle::LogCapture log;
  const std::string deep = nestedXml(100000);  // crashes TinyXML's recursion when parsed
  EXPECT_FALSE(LoadMemory(doc, deep.data(), deep.size()));
  EXPECT_EQ(doc.ErrorId(), TiXmlBase::TIXML_ERROR_PARSING_ELEMENT);
  EXPECT_EQ(doc.FirstChild(), nullptr) << "the old content is gone too";
  EXPECT_TRUE(log.contains("XML document nested deeper than 1000 elements, refused"));

  // The limit is inclusive: kMaxXmlDepth levels load, one more is refused. The same document loads
  // again after a refusal.
  const std::string limit = nestedXml(kMaxXmlDepth);
  EXPECT_TRUE(LoadMemory(doc, limit.data(), limit.size()));
  const std::string past = nestedXml(kMaxXmlDepth + 1);
  EXPECT_FALSE(LoadMemory(doc, past.data(), past.size()));
}

TEST(LoadMemoryTest, DeepTagsInsideACommentAreText) {
  const std::string xml = "<t><!--" + nestedXml(100000) + "--><r/></t>";
  TiXmlDocument doc;
  ASSERT_TRUE(LoadMemory(doc, xml.data(), xml.size()));
  EXPECT_NE(doc.RootElement()->FirstChildElement("r"), nullptr);
}

TEST(LoadMemoryTest, AUtf8LeadByteBeforeTheEndIsNotFollowedPastIt) {
  // TinyXML steps over a whole character from its lead byte whatever the
  // next bytes are: parsed in place, E4 takes the terminator with it and
  // the "x</a>" behind it closes the element.
  const char bytes[] = "<?xml version='1.0'?><a>\xE4\0x</a>";
  // A declaration that names no encoding puts TinyXML in UTF-8 mode, where E4 leads a three-byte
  // character, so E4, the NUL and the x go in one step.
  TiXmlDocument raw;
  raw.Parse(bytes);
  EXPECT_FALSE(raw.Error());
  // LoadMemory's copy ends at the NUL and its padding catches the step:
  // the document is cut, and says so.
  TiXmlDocument doc;
  EXPECT_FALSE(LoadMemory(doc, bytes, sizeof bytes - 1));
}

}  // namespace
