/*
 * Measures text against an atlas image and works out which cell shows a given byte; no drawing
 * happens here. Creation checks the glyph size, takes the image from the texture cache and stores
 * the grid, on which both the content size and the cell lookup then rely.
 */
#include "trestle/nodes/AtlasLabel.h"

#include "trestle/assets/TextureCache.h"
#include "trestle/base/Log.h"

namespace trestle {

AtlasLabel* AtlasLabel::create(const std::string& text, const std::string& atlasFile, int glyphWidth,
                               int glyphHeight, char firstChar) {
  auto* l = new AtlasLabel;
  return autoreleasedIf(l, l->initWithAtlas(text, atlasFile, glyphWidth, glyphHeight, firstChar));
}

bool AtlasLabel::initWithAtlas(const std::string& text, const std::string& atlasFile, int glyphWidth,
                               int glyphHeight, char firstChar) {
  if (!Node::init()) return false;
  if (glyphWidth <= 0 || glyphHeight <= 0) {
    log("AtlasLabel: bad glyph size %d x %d for \"%s\"", glyphWidth, glyphHeight, atlasFile.c_str());
    return false;
  }
  Texture* t = TextureCache::instance().addImage(atlasFile);
  if (!t) return false;
  texture_ = t;
  glyphW_ = glyphWidth;
  glyphH_ = glyphHeight;
  first_ = firstChar;
  setAnchorPoint(Point(0, 0));
  setString(text);
  return true;
}

void AtlasLabel::setString(const std::string& text) {
  text_ = text;
  setContentSize(Size(static_cast<float>(text_.size()) * glyphW_, static_cast<float>(glyphH_)));
}

Rect AtlasLabel::glyphRect(char c) const {
  if (!texture_) return Rect();
  // A texture is stored only after both glyph sizes proved positive, so the null test above also
  // keeps these divisions off zero. A partial column or row is dropped. With 12 x 16 glyphs, a 48
  // x 32 image and first character '0', '6' gives k = 6 of 8 cells: column 2, row 1, so the cell
  // starts at (24, 16).
  int columns = texture_->pixelsWide() / glyphW_;
  int rows = texture_->pixelsHigh() / glyphH_;
  // Through unsigned char, bytes from 0x80 up count as 128 to 255 even where char is signed.
  int k =
      static_cast<int>(static_cast<unsigned char>(c)) - static_cast<int>(static_cast<unsigned char>(first_));
  if (columns <= 0 || k < 0 || k >= columns * rows) return Rect();
  return Rect(static_cast<float>((k % columns) * glyphW_), static_cast<float>((k / columns) * glyphH_),
              static_cast<float>(glyphW_), static_cast<float>(glyphH_));
}

}  // namespace trestle
