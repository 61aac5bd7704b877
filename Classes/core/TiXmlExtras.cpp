#include "core/TiXmlExtras.h"

#include <climits>
#include <cstring>
#include <string>
#include <string_view>

#include "core/XmlNesting.h"
#include "trestle/base/Log.h"

namespace {

bool isCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

int IntValue(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (isCSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) return static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

int IntValue(const TiXmlNode* node) { return node ? IntValue(node->Value()) : 0; }

std::string foldLineEnds(const char* buffer, size_t length) {
  const size_t n = strnlen(buffer, length);
  std::string text;
  text.reserve(n + 3);
  // Whole runs up to each CR at once: a table file is megabytes, and most
  // have no CR at all.
  size_t i = 0;
  while (i < n) {
    const void* cr = std::memchr(buffer + i, '\r', n - i);
    const size_t run = cr ? static_cast<size_t>(static_cast<const char*>(cr) - buffer) : n;
    text.append(buffer + i, run - i);
    if (!cr) break;
    text.push_back('\n');
    i = run + 1;
    if (i < n && buffer[i] == '\n') ++i;
  }
  return text;
}

bool LoadMemory(TiXmlDocument& doc, const char* buffer, size_t length, TiXmlEncoding encoding) {
  doc.Clear();
  if (!buffer || length == 0) {
    doc.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    return false;
  }
  std::string text = foldLineEnds(buffer, length);
  if (xmlNestingDepth(text, encoding, kMaxXmlDepth) > kMaxXmlDepth) {
    // TinyXML recurses once per open element (and once more per element
    // when the tree is freed); a document this deep would take the stack.
    trestle::log("XML document nested deeper than %d elements, refused", kMaxXmlDepth);
    doc.SetError(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, encoding);
    return false;
  }
  // In UTF-8 mode TinyXML steps over a whole character from its lead byte
  // without looking for the terminator, so a lead byte among the last
  // three bytes would send it up to three bytes past the end: three more
  // NULs (and the string's own) keep every such step on a terminator.
  text.append(3, '\0');
  doc.Parse(text.c_str(), nullptr, encoding);
  return !doc.Error();
}
