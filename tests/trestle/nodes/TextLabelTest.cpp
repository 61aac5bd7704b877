/*
 * Checks how a label measures its text, both when it is created and again after each change of
 * string, box or font size.
 */
#include "trestle/nodes/TextLabel.h"

#include <gtest/gtest.h>

#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

class TextLabelTest : public HeadlessTest {};

TEST_F(TextLabelTest, ContentSizeTable) {
  // Widths follow from the font size: ASCII characters take half of it, Chinese ones all of it,
  // and a line is 1.25 times as high. "LV:12" at 22 is 5 x 11 = 55 wide and 27.5 high.
  struct Case {
    const char* name;
    const char* text;
    float size;
    Size box;
    Size content;
    unsigned lines;
  } cases[] = {
      {"ascii", "LV:12", 22, {}, {55, 27.5f}, 1},
      {"chinese", "操作成功", 28, {}, {112, 35}, 1},
      {"mixed", "金币:100", 20, {}, {80, 25}, 1},
      {"newline", "第一行\nab", 30, {}, {90, 75}, 2},
      // 150 points hold five wide characters; the comma is half as wide, so
      // the second line is ",游戏连接".
      {"box wrapping", "网络不稳定,游戏连接失败", 30, {150, 0}, {150, 112.5f}, 3},
      {"fixed box", "确定", 24, {200, 80}, {200, 80}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLabel* l = TextLabel::create(c.text, "Arial", c.size, c.box, TextAlignH::Left, TextAlignV::Center);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->contentSize(), c.content);
    EXPECT_EQ(l->textureSize(), c.content);
    EXPECT_EQ(l->lineCount(), c.lines);
    EXPECT_STREQ(l->displayedText(), c.text);
  }
}

TEST_F(TextLabelTest, ChangesRemeasure) {
  TextLabel* l = TextLabel::create("", "", 20);
  // Empty text has no width but keeps the height of one line.
  EXPECT_EQ(l->contentSize(), Size(0, 25));
  l->setString("abcd");
  EXPECT_EQ(l->contentSize(), Size(40, 25));
  // A width of 25 holds two characters of 10, so the text breaks into two lines, 20 wide inside
  // the 25 box.
  l->setDimensions(Size(25, 0));
  EXPECT_EQ(l->contentSize(), Size(25, 50));
  EXPECT_EQ(l->textSize(), Size(20, 50));
  // Characters are now 5 wide, and all four fit on one line again.
  l->setFontSize(10);
  EXPECT_EQ(l->contentSize(), Size(25, 12.5f));
  EXPECT_EQ(l->lines(), (std::vector<std::string>{"abcd"}));
  l->setDimensions(Size());
  EXPECT_EQ(l->contentSize(), Size(20, 12.5f));
  EXPECT_EQ(l->string(), "abcd");
  EXPECT_EQ(l->anchorPoint(), Point(0.5f, 0.5f));
}

}  // namespace
}  // namespace trestle
