/*
 * Measures text by a fixed rule: layout() decodes the UTF-8 into characters, adds up their
 * advances and breaks lines greedily. Subclasses change the numbers by overriding advance() and
 * lineHeight(), and current() returns the installed instance or a default one.
 */
#include "trestle/assets/TextMetrics.h"

#include <algorithm>
#include <atomic>

namespace trestle {
namespace {

// A box edge and a sum of advances may differ by float rounding alone.
constexpr float kFitSlack = 1e-3f;

const TextMetrics& defaultMetrics() {
  static const TextMetrics* m = new TextMetrics;
  return *m;
}

std::atomic<const TextMetrics*> g_installed{nullptr};

}  // namespace

float TextMetrics::advance(char32_t c, float fontSize) const { return c < 0x80 ? 0.5f * fontSize : fontSize; }

float TextMetrics::lineHeight(float fontSize) const { return 1.25f * fontSize; }

const TextMetrics& TextMetrics::current() {
  const TextMetrics* m = g_installed.load();
  return m ? *m : defaultMetrics();
}

// The pointer is stored without taking ownership, so `custom` must stay alive until another
// install() replaces it.
void TextMetrics::install(const TextMetrics* custom) { g_installed.store(custom); }

std::vector<TextMetrics::Char> TextMetrics::decode(const std::string& s) {
  std::vector<Char> out;
  out.reserve(s.size());
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    unsigned char b = p[i];
    size_t len = 0;
    char32_t code = 0;
    char32_t min = 0;
    if (b < 0x80) {
      len = 1, code = b;
    } else if (b >= 0xC2 && b <= 0xDF) {
      len = 2, code = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3, code = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4, code = b & 0x07, min = 0x10000;
    }
    // Comparing with the bytes left, n - i, keeps the loop below from reading past the end of a
    // cut-off sequence.
    bool ok = len > 0 && len <= n - i;
    for (size_t k = 1; ok && k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) ok = false;
      else code = (code << 6) | (p[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if (ok && (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) ok = false;
    if (ok) {
      out.push_back({code, i, len});
      i += len;
    } else {
      // Only one byte is consumed, so decoding resumes at the next byte and a valid character
      // there is not lost.
      out.push_back({kReplacement, i, 1});
      i += 1;
    }
  }
  return out;
}

TextLayout TextMetrics::layout(const std::string& utf8, float fontSize, Size box, bool hidden) const {
  TextLayout result;
  std::vector<Char> chars = decode(utf8);
  const float wrapAt = box.width > 0 ? box.width : 0;
  const float bulletAdvance = advance(kBullet, fontSize);
  static const std::string kBulletText = "\xE2\x80\xA2";

  std::string line;
  float lineWidth = 0;
  bool lineHasChars = false;
  auto endLine = [&]() {
    result.lines.push_back(line);
    result.lineWidths.push_back(lineWidth);
    line.clear();
    lineWidth = 0;
    lineHasChars = false;
  };
  for (const Char& c : chars) {
    // In hidden text a newline is no break; it becomes a bullet like any other character.
    if (!hidden && c.code == '\n') {
      endLine();
      continue;
    }
    float a = hidden ? bulletAdvance : advance(c.code, fontSize);
    // lineHasChars stops a character wider than the box from leaving an empty line before it. At
    // size 20 in a box 25 wide, "abc" breaks before "c", since 20 + 10 exceeds 25.
    if (wrapAt > 0 && lineHasChars && lineWidth + a > wrapAt + kFitSlack) endLine();
    line += hidden ? kBulletText : utf8.substr(c.offset, c.length);
    lineWidth += a;
    lineHasChars = true;
  }
  // Flushes the last line, which also gives empty text its one line and "a\n" a second, empty one.
  endLine();

  float widest = 0;
  for (float w : result.lineWidths) widest = std::max(widest, w);
  float height = static_cast<float>(result.lines.size()) * lineHeight(fontSize);
  result.textSize = Size(widest, height);
  // Width and height are chosen independently, so a box may fix one and leave the other to the
  // text.
  result.size = Size(wrapAt > 0 ? wrapAt : widest, box.height > 0 ? box.height : height);
  return result;
}

}  // namespace trestle
