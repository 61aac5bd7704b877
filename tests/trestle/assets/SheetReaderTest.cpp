/*
 * Feeds sprite sheet texts straight to the parser, with no files or textures involved. A sheet
 * that can be read gives its frames in order, its texture name and the names of entries it had to
 * skip, so one bad entry does not cost the others. A text that is no sheet at all gives no result
 * and an error message.
 */
#include "trestle/assets/SheetReader.h"

#include <gtest/gtest.h>

namespace trestle {
namespace {

TEST(SheetReaderTest, ReadsBothEntryFormsAndTheTextureName) {
  auto sheet = SheetReader::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key>
  <dict>
    <key>btn.png</key>
    <dict><key>frame</key><string>{{2,4},{120,48}}</string><key>sourceSize</key><string>{124, 52}</string></dict>
    <key>badge.png</key><string>{ {120,0}, {30.5,30} }</string>
    <key>broken.png</key><string>{{1,2},{-3,4}}</string>
    <key>nothing.png</key><key>after.png</key><string>{{0,0},{1,1}}</string>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->textureFile, "sheet.png");
  // Five names are listed and three survive: broken.png has a negative width, and nothing.png has
  // no value. The key after nothing.png is not taken for its value but starts an entry of its own.
  ASSERT_EQ(sheet->frames.size(), 3u);
  EXPECT_EQ(sheet->frames[0].name, "btn.png");
  EXPECT_EQ(sheet->frames[0].rect, Rect(2, 4, 120, 48));
  EXPECT_EQ(sheet->frames[0].originalSize, Size(124, 52));
  EXPECT_EQ(sheet->frames[1].rect, Rect(120, 0, 30.5f, 30));
  // Without a sourceSize the original size is that of the rectangle.
  EXPECT_EQ(sheet->frames[1].originalSize, Size(30.5f, 30));
  EXPECT_EQ(sheet->frames[2].name, "after.png");
  EXPECT_EQ(sheet->skipped, (std::vector<std::string>{"broken.png", "nothing.png"}));
}

// Negative origins and zero sizes pass, but the whole text must match, so a trailing "x" spoils an
// otherwise good rectangle.
TEST(SheetReaderTest, RectangleTexts) {
  struct Case {
    const char* text;
    bool ok;
    Rect want;
  } cases[] = {
      {"{{0,0},{10,20}}", true, Rect(0, 0, 10, 20)},
      {"{{-5,1.5},{0,0}}", true, Rect(-5, 1.5f, 0, 0)},
      {"{{0,0},{10,20}}x", false, {}},
      {"{{0,0},{10}}", false, {}},
      {"{{0,0},{10,", false, {}},
      {"{{nan,0},{1,1}}", false, {}},
      {"{{1e9,0},{1,1}}", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = SheetReader::parseRect(c.text);
    ASSERT_EQ(r.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(*r, c.want);
    }
  }
}

TEST(SheetReaderTest, TextsThatAreNoSheet) {
  for (const char* text : {"", "not xml", "<plist><array/></plist>", "<dict><key>frames</key><string/></dict>",
                           "<dict><key>frames</key><dict><key>a</key>"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(SheetReader::parse(text, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace trestle
