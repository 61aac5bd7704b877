/*
 * Keeps a label's text, font size and box, and measures them through TextMetrics into lines and a
 * picture size. Changes to any of the three end in relayout(), which passes the measured size to
 * the sprite's texture rectangle, so the content size follows.
 */
#include "trestle/nodes/TextLabel.h"

#include "trestle/assets/TextMetrics.h"

namespace trestle {

TextLabel* TextLabel::create(const std::string& text, const std::string& fontName, float fontSize) {
  return create(text, fontName, fontSize, Size(), TextAlignH::Center, TextAlignV::Top);
}

TextLabel* TextLabel::create(const std::string& text, const std::string& fontName, float fontSize, Size box,
                             TextAlignH hAlign, TextAlignV vAlign) {
  auto* l = new TextLabel;
  return autoreleasedIf(l, l->initWithText(text, fontName, fontSize, box, hAlign, vAlign));
}

bool TextLabel::initWithText(const std::string& text, const std::string& fontName, float fontSize, Size box,
                             TextAlignH hAlign, TextAlignV vAlign) {
  if (!Sprite::init()) return false;
  // Set directly rather than through setString(), which is virtual and would return without
  // measuring when the text is empty.
  text_ = text;
  font_ = fontName;
  // Zero, negative and NaN sizes all become 0.
  size_ = fontSize > 0 ? fontSize : 0;
  box_ = box;
  hAlign_ = hAlign;
  vAlign_ = vAlign;
  relayout();
  return true;
}

void TextLabel::setString(const std::string& text) {
  // The same text needs no new measurement.
  if (text == text_) return;
  text_ = text;
  relayout();
}

void TextLabel::setDimensions(Size box) {
  box_ = box;
  relayout();
}

void TextLabel::setFontSize(float size) {
  size_ = size > 0 ? size : 0;
  relayout();
}

void TextLabel::relayout() {
  TextLayout layout = TextMetrics::current().layout(text_, size_, box_);
  textSize_ = layout.textSize;
  lines_ = std::move(layout.lines);
  setTextureRect(Rect(Point(), layout.size));
}

}  // namespace trestle
