#include "core/LMXml.h"

#include <gtest/gtest.h>

#include <string>

#include "AssetDir.h"
#include "support/NestedXml.h"
#include "trestle/testing/LogCapture.h"

namespace {

class LMXmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_.put("data/Rows.xml",
                "<root>"
                "<a id='4' k='1' m='0' x='2' y='3'><v>first 4</v></a>"
                "<b id='5' k='1' x='2' y='3'><v>five</v></b>"
                "<c id='4' k='9' x='9' y='9'><v>second 4</v></c>"
                "<d id='6' k='7' x='8' y='9' z='10'><v>six</v></d>"
                "</root>");
    assets_.put("data/Other.xml", "<o><r id='1'><v>other</v></r></o>");
  }
  static std::string valueOf(const TiXmlElement* row) {
    return row && row->FirstChildElement() ? row->FirstChildElement()->GetText() : "";
  }
  AssetDir assets_;
};

TEST_F(LMXmlTest, GetElementByIdFindsTheFirstRowWithThatFirstAttribute) {
  LMXml xml;
  trestle::LogCapture log;
  EXPECT_TRUE(xml.OpenXml("data/Rows.xml"));
  EXPECT_TRUE(log.contains("XML fileName=data/Rows.xml"));
  EXPECT_EQ(valueOf(xml.getFirstElement()), "first 4");
  EXPECT_EQ(valueOf(xml.getElementById(4)), "first 4");
  EXPECT_EQ(valueOf(xml.getElementById(6)), "six");
  EXPECT_TRUE(log.contains("FirstElement->FirstAttribute()->IntValue() =5, id=6"));
  log.clear();
  EXPECT_EQ(xml.getElementById(1), nullptr);  // 1 is a second attribute only
  EXPECT_TRUE(log.contains("getElementById end"));
}

TEST_F(LMXmlTest, GetElementMatchesFirstSecondSecondToLastAndLast) {
  LMXml xml;
  xml.OpenXml("data/Rows.xml");
  struct Case {
    int a, b, c, d;
    const char* value;  // "" for no match
  } cases[] = {
      {4, 1, 2, 3, "first 4"},  // the middle attribute m is ignored
      {5, 1, 2, 3, "five"},     {4, 9, 9, 9, "second 4"}, {6, 7, 9, 10, "six"},
      {6, 7, 8, 9, ""},  // 3rd and 4th are not second-to-last and last here
      {4, 1, 0, 2, ""},
  };
  trestle::LogCapture log;
  for (const auto& c : cases) EXPECT_EQ(valueOf(xml.getElement(c.a, c.b, c.c, c.d)), c.value) << c.a << c.d;
  EXPECT_EQ(log.count("while (FirstElement)_last"), 2u);
}

TEST_F(LMXmlTest, AMissingFileStillOpensWithNoRoot) {
  LMXml xml;
  trestle::LogCapture log;
  EXPECT_TRUE(xml.OpenXml("data/Nowhere.xml"));
  EXPECT_TRUE(log.contains("error in RootElement"));
  EXPECT_EQ(xml.getRootElement(), nullptr);
  EXPECT_EQ(xml.getFirstElement(), nullptr);
  EXPECT_EQ(xml.getElementById(1), nullptr);
  EXPECT_TRUE(log.contains("return NULL1;"));
  EXPECT_EQ(xml.getElement(1, 2, 3, 4), nullptr);
}

TEST_F(LMXmlTest, MalformedOrEmptyFilesGiveNoRoot) {
  assets_.put("data/Bad.xml", "<root><a id='1'></root>");
  assets_.put("data/Empty.xml", "");
  assets_.put("data/Bare.xml", "<root/>");
  assets_.put("data/Deep.xml", "<root>" + nestedXml(100000) + "</root>");  // past the parser's stack
  for (const char* name : {"data/Bad.xml", "data/Empty.xml", "data/Deep.xml"}) {
    LMXml xml;
    EXPECT_TRUE(xml.OpenXml(name));
    EXPECT_EQ(xml.getRootElement(), nullptr) << name;
  }
  LMXml bare;
  bare.OpenXml("data/Bare.xml");
  EXPECT_NE(bare.getRootElement(), nullptr);
  EXPECT_EQ(bare.getFirstElement(), nullptr);
}

TEST_F(LMXmlTest, OpeningAnotherFileReplacesTheDocumentAndReopeningRereads) {
  LMXml xml;
  xml.OpenXml("data/Rows.xml");
  xml.OpenXml("data/Other.xml");
  EXPECT_STREQ(xml.fileName(), "data/Other.xml");
  EXPECT_EQ(valueOf(xml.getFirstElement()), "other");
  EXPECT_EQ(xml.getElementById(4), nullptr);
  xml.OpenXml("data/Other.xml");
  EXPECT_EQ(valueOf(xml.getFirstElement()), "other");
  EXPECT_EQ(xml.getFirstElement()->NextSiblingElement(), nullptr);  // not parsed twice into one tree
  EXPECT_TRUE(xml.close());
  EXPECT_EQ(xml.getRootElement(), nullptr);
}

TEST_F(LMXmlTest, BufferFormNeedsNoFile) {
  LMXml xml;
  const std::string text = "<t>\r\n<r id='2'><v>two</v></r>\r\n</t>";
  EXPECT_TRUE(xml.OpenXmlBuffer("mem", text.data(), text.size()));
  EXPECT_EQ(valueOf(xml.getElementById(2)), "two");
  EXPECT_TRUE(xml.OpenXmlBuffer("mem", nullptr, 0));
  EXPECT_EQ(xml.getRootElement(), nullptr);
  const std::string deep = nestedXml(100000);
  EXPECT_TRUE(xml.OpenXmlBuffer("mem", deep.data(), deep.size()));
  EXPECT_EQ(xml.getRootElement(), nullptr);
}

}  // namespace
