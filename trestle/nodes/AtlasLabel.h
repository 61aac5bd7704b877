#pragma once
// A label drawn from a fixed grid of glyphs in one image: glyph k of the
// grid (row by row, left to right) shows the character firstChar + k. Every
// character takes one cell, so the content size is
// (number of characters x glyph width) x glyph height. Anchor (0, 0).
// Characters are bytes (the atlases hold digits and a few signs).
#include <string>

#include "trestle/assets/Texture.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Node.h"

namespace trestle {

class AtlasLabel : public Node {
 public:
  // Null when the atlas image cannot be made or a glyph size is not positive.
  static AtlasLabel* create(const std::string& text, const std::string& atlasFile, int glyphWidth,
                            int glyphHeight, char firstChar);
  AtlasLabel() = default;
  bool initWithAtlas(const std::string& text, const std::string& atlasFile, int glyphWidth, int glyphHeight,
                     char firstChar);

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  const char* displayedText() const override { return text_.c_str(); }

  Texture* texture() const { return texture_.get(); }
  int glyphWidth() const { return glyphW_; }
  int glyphHeight() const { return glyphH_; }
  char firstChar() const { return first_; }
  // The atlas cell of a character, in texture pixels (top-left origin of
  // the image); an empty rectangle when the atlas has no such glyph.
  Rect glyphRect(char c) const;

 private:
  RefPtr<Texture> texture_;
  std::string text_;
  int glyphW_ = 0, glyphH_ = 0;
  char first_ = 0;
};

}  // namespace trestle
