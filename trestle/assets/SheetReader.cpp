/*
 * Turns the XML text of a frame sheet into a Sheet, keeping nothing between calls. parse() walks
 * the dictionaries with dictValue() and passes the rectangle and size strings to parseRect() and
 * parseSize(), which read them through a Braces cursor. A broken structure ends the parse with
 * nullopt, while a bad entry only adds its name to the skipped list.
 */
#include "trestle/assets/SheetReader.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace trestle {
namespace {

// A tiny cursor over a brace expression with blanks removed.
class Braces {
 public:
  explicit Braces(const std::string& text) {
    for (char c : text)
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s_ += c;
  }
  // Moves on only when the character matches, so a failed call leaves the position unchanged.
  bool expect(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool number(float& out) {
    if (pos_ >= s_.size()) return false;
    const char* begin = s_.c_str() + pos_;
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    // strtod also accepts "inf" and "nan", hence the finite check. The range is tested on the
    // double, before it is narrowed to float.
    if (end == begin || !std::isfinite(v) || std::fabs(v) > SheetReader::kMaxCoordinate) return false;
    pos_ += static_cast<size_t>(end - begin);
    out = static_cast<float>(v);
    return true;
  }
  // Stops at the first mismatch, and `a` may be set by then, so callers must not use the outputs
  // after a false return.
  bool pair(float& a, float& b) { return expect('{') && number(a) && expect(',') && number(b) && expect('}'); }
  bool atEnd() const { return pos_ == s_.size(); }

 private:
  std::string s_;
  size_t pos_ = 0;
};

// GetText() gives null for an element without text; "" keeps strcmp and std::string from receiving
// a null pointer.
const char* textOf(const TiXmlElement* e) {
  const char* t = e ? e->GetText() : nullptr;
  return t ? t : "";
}

bool isNamed(const TiXmlElement* e, const char* name) { return e && e->Value() && std::strcmp(e->Value(), name) == 0; }

// The value element that follows <key>name</key> in a dictionary.
const TiXmlElement* dictValue(const TiXmlElement* dict, const char* key) {
  for (const TiXmlElement* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
    // The first matching key wins. The result is null when no element follows the key, which
    // isNamed() accepts.
    if (std::strcmp(textOf(k), key) == 0) return k->NextSiblingElement();
  }
  return nullptr;
}

}  // namespace

std::optional<Rect> SheetReader::parseRect(const std::string& text) {
  Braces b(text);
  float x, y, w, h;
  // For "{{0,0},{120,48}}" this reads the outer brace, the pair 0,0, a comma, the pair 120,48 and
  // the closing brace; atEnd() then rejects trailing text. Only sizes must be non-negative, so x
  // and y may be below zero.
  if (!(b.expect('{') && b.pair(x, y) && b.expect(',') && b.pair(w, h) && b.expect('}') && b.atEnd()))
    return std::nullopt;
  if (w < 0 || h < 0) return std::nullopt;
  return Rect(x, y, w, h);
}

std::optional<Size> SheetReader::parseSize(const std::string& text) {
  Braces b(text);
  float w, h;
  if (!(b.pair(w, h) && b.atEnd()) || w < 0 || h < 0) return std::nullopt;
  return Size(w, h);
}

std::optional<Sheet> SheetReader::parse(const std::string& xml, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<Sheet> {
    if (error) *error = why;
    return std::nullopt;
  };
  TiXmlDocument doc;
  doc.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
  if (doc.Error()) return fail(doc.ErrorDesc());
  const TiXmlElement* root = doc.RootElement();
  // May leave root null when the wrapper holds no dictionary; the next check turns that into a
  // failure.
  if (isNamed(root, "plist")) root = root->FirstChildElement("dict");
  if (!isNamed(root, "dict")) return fail("no dictionary at the root");
  const TiXmlElement* frames = dictValue(root, "frames");
  if (!isNamed(frames, "dict")) return fail("no frames dictionary");

  Sheet sheet;
  if (const TiXmlElement* meta = dictValue(root, "metadata"); isNamed(meta, "dict")) {
    if (const TiXmlElement* file = dictValue(meta, "textureFileName"); isNamed(file, "string"))
      sheet.textureFile = textOf(file);
  }
  for (const TiXmlElement* k = frames->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
    // Tested before each entry, so exactly kMaxFrames frames pass and one more key fails the whole
    // sheet. Skipped entries do not count.
    if (sheet.frames.size() >= kMaxFrames) return fail("too many frames");
    std::string name = textOf(k);
    const TiXmlElement* value = k->NextSiblingElement();
    std::optional<Rect> rect;
    std::optional<Size> original;
    if (isNamed(value, "string")) {
      rect = parseRect(textOf(value));
    } else if (isNamed(value, "dict")) {
      if (const TiXmlElement* f = dictValue(value, "frame"); isNamed(f, "string")) rect = parseRect(textOf(f));
      if (const TiXmlElement* s = dictValue(value, "sourceSize"); isNamed(s, "string")) {
        original = parseSize(textOf(s));
        // A sourceSize string that does not parse discards the whole entry, whereas an absent one
        // falls back to the rectangle's size below.
        if (!original) rect.reset();
      }
    }
    if (name.empty() || !rect) {
      sheet.skipped.push_back(name);
      continue;
    }
    sheet.frames.push_back({name, *rect, original ? *original : rect->size});
  }
  return sheet;
}

}  // namespace trestle
