#include "core/XmlNesting.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// TinyXML's character classes, as its "C"-locale calls give them.
bool isSpace(unsigned char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Every byte from 127 up counts as a letter: TinyXML does not decode names.
bool isNameStart(unsigned char c) {
  return c >= 127 || isLetter(c) || c == '_';
}
bool isNameChar(unsigned char c) {
  return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}
bool isHexDigit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
unsigned char lower(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

// The bytes TinyXML's UTF-8 mode steps over from a lead byte (its table:
// C2-DF two, E0-EF three, F0-F4 four, everything else one).
int utf8Length(unsigned char c) {
  if (c < 0xC2) return 1;
  if (c < 0xE0) return 2;
  if (c < 0xF0) return 3;
  return c < 0xF5 ? 4 : 1;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t k = 0; k < prefix.size(); ++k)
    if (lower(static_cast<unsigned char>(text[k])) != lower(static_cast<unsigned char>(prefix[k])))
      return false;
  return true;
}

}  // namespace

XmlScan::XmlScan(std::string_view text, TiXmlEncoding encoding, int limit)
    : s_(text),
      limit_(limit),
      decided_(encoding != TIXML_ENCODING_UNKNOWN),
      utf8_(encoding == TIXML_ENCODING_UTF8) {
  if (!decided_ && s_.substr(0, 3) == "\xEF\xBB\xBF") decided_ = utf8_ = true;
  skipSpace();
}

bool XmlScan::next() {
  if (!over_) {
    bool ok = !atEnd() && !tooDeep_;
    if (!ok) {
    } else if (open_.empty()) {
      // Between top-level nodes only markup may stand.
      ok = at(i_) == '<' && node(true);
    } else if (at(i_) != '<') {
      ok = text();
    } else if (s_.compare(i_, 2, "</") == 0) {
      ok = endTag();
    } else {
      ok = node(false);
    }
    if (ok && !tooDeep_) {
      skipSpace();
      return true;
    }
    over_ = true;
  }
  return false;
}

bool XmlScan::toNextRow() {
  rowClosed_ = false;
  while (!rowClosed_) {
    if (!next()) return false;
  }
  return true;
}

// From a lead byte in UTF-8 mode, else one.
size_t XmlScan::charLength() const {
  return utf8_ ? static_cast<size_t>(utf8Length(at(i_))) : 1;
}

void XmlScan::toAfter(std::string_view end) {
  const size_t found = s_.find(end, i_);
  i_ = found == std::string_view::npos ? s_.size() : found + end.size();
}

// White space; in UTF-8 mode also byte-order marks (EF BB BF) and the
// non-characters EF BF BE and EF BF BF.
void XmlScan::skipSpace() {
  for (;;) {
    if (utf8_ && at(i_) == 0xEF &&
        ((at(i_ + 1) == 0xBB && at(i_ + 2) == 0xBF) || (at(i_ + 1) == 0xBF && (at(i_ + 2) & 0xFE) == 0xBE))) {
      i_ += 3;
    } else if (isSpace(at(i_))) {
      ++i_;
    } else {
      return;
    }
  }
}

// One node at '<' (not an end tag); false where the parser stops.
bool XmlScan::node(bool topLevel) {
  if (startsWithNoCase(rest(), "<?xml")) {
    std::string encoding;
    const bool ok = declaration(&encoding);
    if (topLevel && !decided_) decide(encoding);
    return ok;
  }
  if (startsWith("<!--")) {
    i_ += 4;
    toAfter("-->");
    return true;
  }
  if (startsWith("<![CDATA[")) {
    i_ += 9;
    toAfter("]]>");
    return true;
  }
  if (!isNameStart(at(i_ + 1))) {
    // Any other "<!", "<?", "</" out of place, "< "...: unread up to the
    // next '>'.
    ++i_;
    toAfter(">");
    return true;
  }
  return startTag();
}

// The first top-level declaration fixes the mode: UTF-8 for no encoding
// or one starting "UTF-8" or "UTF8" (any case), one byte a character else.
void XmlScan::decide(const std::string& encoding) {
  const std::string_view name(encoding.c_str());  // as a C string: up to a NUL from "&#0;"
  utf8_ = name.empty() || startsWithNoCase(name, "UTF-8") || startsWithNoCase(name, "UTF8");
  decided_ = true;
}

bool XmlScan::declaration(std::string* encoding) {
  i_ += 5;
  while (!atEnd()) {
    if (at(i_) == '>') {
      ++i_;
      return true;
    }
    skipSpace();
    if (atEnd()) return false;
    const std::string_view here = rest();
    if (startsWithNoCase(here, "version") || startsWithNoCase(here, "standalone")) {
      if (!attribute(nullptr)) return false;
    } else if (startsWithNoCase(here, "encoding")) {
      encoding->clear();
      if (!attribute(encoding)) return false;
    } else {
      while (!atEnd() && at(i_) != '>' && !isSpace(at(i_))) ++i_;
    }
  }
  return false;
}

// An element was closed: a row when it was a child of the root.
void XmlScan::closed() {
  if (inRoot_ && open_.size() == 1) rowClosed_ = true;
  if (inRoot_ && open_.empty()) inRoot_ = false;
}

// At '<' and a name start: the start tag up to '>' (the element stays
// open) or "/>" (closed again).
bool XmlScan::startTag() {
  deepest_ = std::max(deepest_, static_cast<int>(open_.size()) + 1);
  if (deepest_ > limit_) {
    tooDeep_ = true;
    return false;
  }
  ++i_;
  skipSpace();
  if (!isNameStart(at(i_))) return false;
  const size_t nameStart = i_;
  while (isNameChar(at(i_))) ++i_;
  const std::string_view name = s_.substr(nameStart, i_ - nameStart);
  if (atEnd()) return false;
  const bool root = open_.empty() && !rootSeen_;
  for (;;) {
    skipSpace();
    if (atEnd()) return false;
    if (at(i_) == '/') {
      if (at(i_ + 1) != '>') return false;
      i_ += 2;
      rootSeen_ = rootSeen_ || root;
      closed();
      return true;
    }
    if (at(i_) == '>') {
      ++i_;
      open_.push_back(name);
      if (root) {
        rootSeen_ = inRoot_ = true;
        headEnd_ = i_;
        rootName_ = name;
      }
      return true;
    }
    if (!attribute(nullptr) || atEnd()) return false;
  }
}

// "</" + the innermost open element's name exactly, white space, '>'.
bool XmlScan::endTag() {
  const std::string_view name = open_.back();
  if (s_.compare(i_ + 2, name.size(), name) != 0) return false;
  i_ += 2 + name.size();
  skipSpace();
  if (at(i_) != '>') return false;
  ++i_;
  open_.pop_back();
  closed();
  return true;
}

// name, '=', then a quoted value or one up to white space, '/' or '>'.
bool XmlScan::attribute(std::string* value) {
  skipSpace();
  if (!isNameStart(at(i_))) return false;
  while (isNameChar(at(i_))) ++i_;
  if (atEnd()) return false;
  skipSpace();
  if (at(i_) != '=') return false;
  ++i_;
  skipSpace();
  if (atEnd()) return false;
  const unsigned char quote = at(i_);
  if (quote == '\'' || quote == '"') {
    ++i_;
    return quoted(quote, value);
  }
  for (; !atEnd() && !isSpace(at(i_)) && at(i_) != '/' && at(i_) != '>'; ++i_) {
    if (at(i_) == '\'' || at(i_) == '"') return false;
    if (value) value->push_back(static_cast<char>(at(i_)));
  }
  return true;
}

// Up to and past the closing quote, which must not end the text.
// `value` is only asked for while the mode is open, where every
// character is one byte.
bool XmlScan::quoted(unsigned char quote, std::string* value) {
  while (!atEnd() && at(i_) != quote) {
    const size_t length = charLength();
    if (length == 1 && at(i_) == '&') {
      if (!reference(value)) return false;
    } else {
      if (value) value->push_back(static_cast<char>(at(i_)));
      i_ += length;
    }
  }
  if (atEnd()) return false;
  ++i_;
  return !atEnd();
}

// Text up to the next '<', which must not end the text.
bool XmlScan::text() {
  while (!atEnd() && at(i_) != '<') {
    if (isSpace(at(i_))) {
      ++i_;
      continue;
    }
    const size_t length = charLength();
    if (length == 1 && at(i_) == '&') {
      if (!reference(nullptr)) return false;
    } else {
      i_ += length;
    }
  }
  return !atEnd() && i_ + 1 < s_.size();
}

// At '&'. "&#" runs to the next ';' anywhere after it, and what stands
// between that ';' and the nearest '#' (decimal) or 'x' (after "&#x",
// hexadecimal) before it must be digits, else the parser stops. Named
// and unknown references hold no markup and are taken a byte at a time.
bool XmlScan::reference(std::string* value) {
  if (at(i_ + 1) != '#' || at(i_ + 2) == 0) {
    if (value) value->push_back('&');
    ++i_;
    return true;
  }
  const bool hex = at(i_ + 2) == 'x';
  if (hex && at(i_ + 3) == 0) return false;
  const size_t semicolon = s_.find(';', i_ + (hex ? 3 : 2));
  if (semicolon == std::string_view::npos) return false;
  unsigned long code = 0;
  unsigned scale = 1;
  for (size_t q = semicolon - 1; at(q) != (hex ? 'x' : '#'); --q) {
    const unsigned char c = at(q);
    if (hex ? !isHexDigit(c) : !(c >= '0' && c <= '9')) return false;
    const unsigned digit = c <= '9' ? c - '0' : lower(c) - 'a' + 10;
    code += scale * digit;
    scale *= hex ? 16 : 10;
  }
  if (value) value->push_back(static_cast<char>(code));
  i_ = semicolon + 1;
  return true;
}

int xmlNestingDepth(std::string_view text, TiXmlEncoding encoding, int limit) {
  XmlScan scan(text, encoding, limit);
  while (scan.next()) {
  }
  return scan.depth();
}

int elementDepth(const TiXmlNode* node) {
  int deepest = 0;
  std::vector<std::pair<const TiXmlNode*, int>> todo{{node, 0}};
  while (!todo.empty()) {
    const auto [at, depth] = todo.back();
    todo.pop_back();
    deepest = std::max(deepest, depth);
    for (const TiXmlNode* c = at->FirstChild(); c; c = c->NextSibling())
      if (c->ToElement()) todo.emplace_back(c, depth + 1);
  }
  return deepest;
}
