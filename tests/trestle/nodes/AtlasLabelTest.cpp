// Character-atlas labels: sizes from the glyph grid, the missing-atlas
// branch, and which grid cell a character takes.
#include <gtest/gtest.h>

#include "trestle/nodes/AtlasLabel.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

class AtlasLabelTest : public HeadlessTest {};

TEST_F(AtlasLabelTest, ContentSizeIsCharactersTimesGlyphs) {
  // Each picture holds a whole number of cells for its usual glyph size: 12 of 43 x 58, 10 of 45 x
  // 55 and 10 of 27 x 45.
  assets()
      .image("ui/Comm/healNumber.png", 43 * 12, 58)
      .image("ui/num.png", 450, 55)
      .image("ui/small.png", 270, 45);
  struct Case {
    const char* text;
    const char* atlas;
    int w, h;
    char first;
    Size size;
  };
  // Width is the character count times w, and height is h: "/3" gives 2 * 43 = 86 by 58. Empty
  // text still makes a label, 0 wide and one glyph high. The last row shows that the size follows
  // the glyph arguments, not the picture: 2 * 30 = 60 by 50.
  const Case cases[] = {
      {"/3", "ui/Comm/healNumber.png", 43, 58, '/', {86, 58}},
      {"", "ui/num.png", 45, 55, '0', {0, 55}},
      {"1234567", "ui/small.png", 27, 45, '0', {189, 45}},
      {"99", "ui/num.png", 30, 50, '0', {60, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AtlasLabel* label = AtlasLabel::create(c.text, c.atlas, c.w, c.h, c.first);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentSize(), c.size);
    EXPECT_EQ(label->anchorPoint(), Point(0, 0));
    EXPECT_STREQ(label->displayedText(), c.text);
  }
  AtlasLabel* label = AtlasLabel::create("1", "ui/num.png", 45, 55, '0');
  // A label measures itself again when its text changes: 5 * 45 = 225.
  label->setString("12345");
  EXPECT_EQ(label->contentSize(), Size(225, 55));
}

TEST_F(AtlasLabelTest, NullWhenTheAtlasCannotBeMade) {
  // num.png is declared so that the third create below can fail only on its glyph width of 0.
  assets().missingImage("ui/gone.png").image("ui/num.png", 450, 55);
  EXPECT_EQ(AtlasLabel::create("12", "ui/gone.png", 45, 55, '0'), nullptr);
  EXPECT_EQ(AtlasLabel::create("12", "ui/undeclared.png", 45, 55, '0'), nullptr);  // Strict images
  EXPECT_EQ(AtlasLabel::create("12", "ui/num.png", 0, 55, '0'), nullptr);
}

TEST_F(AtlasLabelTest, GlyphCellsRunRowByRowFromTheFirstCharacter) {
  assets().image("ui/grid.png", 90, 110);  // 2 columns x 2 rows of 45 x 55
  AtlasLabel* label = AtlasLabel::create("0", "ui/grid.png", 45, 55, '0');
  ASSERT_NE(label, nullptr);
  // The cell index is the character minus '0', the column is index % 2 and the row index / 2. So
  // '2' has index 2, column 0, row 1, which puts it at y 55. The grid ends at index 3.
  EXPECT_EQ(label->glyphRect('0'), Rect(0, 0, 45, 55));
  EXPECT_EQ(label->glyphRect('1'), Rect(45, 0, 45, 55));
  EXPECT_EQ(label->glyphRect('2'), Rect(0, 55, 45, 55));
  EXPECT_EQ(label->glyphRect('4'), Rect());  // past the grid
  EXPECT_EQ(label->glyphRect('/'), Rect());  // before the first character
}

}  // namespace
}  // namespace trestle
