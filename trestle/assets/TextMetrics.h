#pragma once
// Text measurement without fonts. Every label, width check and cursor
// position in the client depends on these numbers, so they are fixed:
//
//   font size s; a character below U+0080 advances 0.5 s, any other s;
//   '\n' breaks a line; line height 1.25 s; a line's width is the sum of
//   its advances; the text's size is (widest line, lines x line height).
//   With a box of width w > 0 lines wrap greedily at w (a line breaks after
//   the last whole character that fits; a character wider than w stands
//   alone on its line) and the width is w; with a box height h > 0 the
//   height is h, else it follows the lines. Font names are ignored. Hidden
//   text measures one U+2022 bullet per character.
//
// An empty text is one empty line (0 x 1.25 s).
// Examples: "LV:12" at 22 -> 55 x 27.5; "操作成功" at 28 -> 112 x 35.
// Text is UTF-8; a byte that does not start a valid sequence counts as one
// character of its own (advance s) and decoding never reads past the end.
// TextMetrics::install(custom) swaps the rule for a test that needs others.
#include <string>
#include <vector>

#include "trestle/base/Geometry.h"

namespace trestle {

struct TextLayout {
  Size size;                      // content size (the box where one is given)
  Size textSize;                  // the lines themselves: widest line x lines
  std::vector<std::string> lines;  // after wrapping, without the '\n'
  std::vector<float> lineWidths;
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;

  virtual float advance(char32_t c, float fontSize) const;
  virtual float lineHeight(float fontSize) const;

  TextLayout layout(const std::string& utf8, float fontSize, Size box = Size(), bool hidden = false) const;
  Size measure(const std::string& utf8, float fontSize, Size box = Size(), bool hidden = false) const {
    return layout(utf8, fontSize, box, hidden).size;
  }
  // Width of the text as one or more unwrapped lines (the widest).
  float width(const std::string& utf8, float fontSize) const { return measure(utf8, fontSize).width; }

  static const TextMetrics& current();
  // Installs `custom` (not owned); null restores the default rule.
  static void install(const TextMetrics* custom);

  struct Char {
    char32_t code;     // U+FFFD for an invalid byte
    size_t offset;     // byte offset in the text
    size_t length;     // bytes it takes (1 for an invalid byte)
  };
  static std::vector<Char> decode(const std::string& utf8);
  static constexpr char32_t kReplacement = 0xFFFD;
  static constexpr char32_t kBullet = 0x2022;
};

}  // namespace trestle
