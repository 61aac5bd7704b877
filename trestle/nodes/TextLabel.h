#pragma once
// A TrueType-style label without fonts: text, font name (kept, not used),
// size, an optional box with alignments. Its content size and texture size
// come from TextMetrics: the measured text, or the box where one is given
// (a box of width w wraps at w; a box height fixes the height).
#include <string>
#include <vector>

#include "trestle/nodes/Sprite.h"

namespace trestle {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Center, Bottom };

class TextLabel : public Sprite {
 public:
  static TextLabel* create(const std::string& text, const std::string& fontName, float fontSize);
  static TextLabel* create(const std::string& text, const std::string& fontName, float fontSize, Size box,
                           TextAlignH hAlign, TextAlignV vAlign = TextAlignV::Top);

  TextLabel() = default;
  bool initWithText(const std::string& text, const std::string& fontName, float fontSize, Size box,
                    TextAlignH hAlign, TextAlignV vAlign);

  virtual void setString(const std::string& text);
  const std::string& string() const { return text_; }
  const char* displayedText() const override { return text_.c_str(); }

  // (0, 0) = no box.
  void setDimensions(Size box);
  Size dimensions() const { return box_; }
  void setHorizontalAlignment(TextAlignH a) { hAlign_ = a; }
  TextAlignH horizontalAlignment() const { return hAlign_; }
  void setVerticalAlignment(TextAlignV a) { vAlign_ = a; }
  TextAlignV verticalAlignment() const { return vAlign_; }
  void setFontName(const std::string& name) { font_ = name; }
  const std::string& fontName() const { return font_; }
  void setFontSize(float size);
  float fontSize() const { return size_; }

  // The rendered picture's size (equal to the content size).
  Size textureSize() const { return contentSize(); }
  // The lines themselves, without the box: widest line x lines.
  Size textSize() const { return textSize_; }
  unsigned lineCount() const { return static_cast<unsigned>(lines_.size()); }
  const std::vector<std::string>& lines() const { return lines_; }

 protected:
  // Measures again (after a change of text, size or box).
  void relayout();

 private:
  std::string text_;
  std::string font_;
  float size_ = 0;
  Size box_;
  TextAlignH hAlign_ = TextAlignH::Left;
  TextAlignV vAlign_ = TextAlignV::Top;
  Size textSize_;
  std::vector<std::string> lines_;
};

}  // namespace trestle
