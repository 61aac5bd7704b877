#include "core/langUtf8.h"

#include <cstring>
#include <vector>

#include "core/IconvConverter.h"
#include "core/TextCut.h"

namespace {

IconvConverter& defaultConverter() {
  static IconvConverter* converter = new IconvConverter;
  return *converter;
}

}  // namespace

langUtf8* langUtf8::getInstance() {
  static langUtf8* instance = new langUtf8;
  return instance;
}

langUtf8::langUtf8() : m_pConverter(&defaultConverter()) {}

langUtf8::~langUtf8() { delete[] m_pResult; }

void langUtf8::setConverter(CharsetConverter* converter) {
  m_pConverter = converter ? converter : &defaultConverter();
}

int langUtf8::convert(const char* from, const char* to, const char* in, unsigned inLength, char* out,
                      unsigned outLength) {
  m_pConverter->convert(from, to, in, inLength, out, outLength);
  return 0;
}

char* langUtf8::convertToBuffer(const char* from, const char* to, const char* in, size_t length) {
  // An ASCII byte stays one byte, a two-byte GBK character needs at most
  // three UTF-8 bytes and a UTF-8 character becomes at most two GBK bytes,
  // so 2n bytes hold the whole result (a stray sequence that would not fit
  // is cut by the converter); the extra byte keeps it terminated.
  delete[] m_pResult;
  m_pResult = new char[2 * length + 1]();
  convert(from, to, in, static_cast<unsigned>(length), m_pResult, static_cast<unsigned>(2 * length));
  return m_pResult;
}

char* langUtf8::LMgetUtf8(const char* gbk) {
  if (!gbk) gbk = "";
  return convertToBuffer(kGbk, kUtf8, gbk, strlen(gbk));
}

char* langUtf8::LMgetUtf8(const trestle::TextObject* text) {
  const std::string& s = text ? text->text() : std::string();
  // The converter gets its own terminated copy, as the object's bytes may
  // change while a caller holds the result.
  std::vector<char> copy(s.begin(), s.end());
  copy.push_back('\0');
  return convertToBuffer(kGbk, kUtf8, copy.data(), s.size());
}

char* langUtf8::LMgetGBK(const char* utf8) {
  if (!utf8) utf8 = "";
  return convertToBuffer(kUtf8, kGbk, utf8, strlen(utf8));
}

namespace {

// Bytes of the UTF-8 character starting at s[at], or 0 when s[at] starts
// none (a stray continuation, an overlong or out-of-range lead, a cut-off
// sequence).
size_t utf8CharLength(const std::string& s, size_t at) {
  const unsigned char lead = static_cast<unsigned char>(s[at]);
  size_t n = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    n = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    n = 4;
  else
    return 0;
  if (at + n > s.size()) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return 0;
  return n;
}

}  // namespace

std::string langUtf8::LMgetGBKCarried(const std::string& utf8, size_t* dropped) {
  if (dropped) *dropped = 0;
  // Most texts convert whole: when converting the result back gives the
  // text again, nothing was lost (two conversions instead of one per
  // character).
  const size_t n = strnlen(utf8.c_str(), utf8.size());
  std::vector<char> whole(2 * n + 1, '\0');
  convert(kUtf8, kGbk, utf8.data(), static_cast<unsigned>(n), whole.data(), static_cast<unsigned>(2 * n));
  const size_t wholeLength = strnlen(whole.data(), whole.size());
  std::vector<char> back(2 * wholeLength + 1, '\0');
  convert(kGbk, kUtf8, whole.data(), static_cast<unsigned>(wholeLength), back.data(),
          static_cast<unsigned>(2 * wholeLength));
  if (n == utf8.size() && utf8.compare(0, std::string::npos, back.data()) == 0)
    return std::string(whole.data(), wholeLength);

  size_t left = 0;
  std::string gbk;
  gbk.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const size_t length = utf8CharLength(utf8, at);
    if (length == 0) {
      ++left;
      ++at;
      continue;
    }
    if (length == 1) {
      if (utf8[at] != '\0') gbk.push_back(utf8[at]);
      ++at;
      continue;
    }
    // One character at a time: the converter keeps only what it converted
    // before a failure, and a GBK character takes at most two bytes.
    char out[4] = {};
    convert(kUtf8, kGbk, utf8.data() + at, static_cast<unsigned>(length), out, 2);
    const size_t written = strnlen(out, sizeof out);
    if (written == 0)
      ++left;
    else
      gbk.append(out, written);
    at += length;
  }
  if (dropped) *dropped = left;
  return gbk;
}

char* langUtf8::LMgetUtf8Field(char* field, size_t size) {
  if (!field || size == 0) return field;
  const size_t n = strnlen(field, size);
  const char* utf8 = convertToBuffer(kGbk, kUtf8, field, n);
  copyUtf8Cut(field, size, utf8, 2 * n);
  return field;
}

size_t langUtf8::LMgetGBKField(const char* utf8, char* field, size_t size) {
  if (!field || size == 0) return 0;
  if (!utf8) utf8 = "";
  const size_t n = strlen(utf8);
  const char* gbk = convertToBuffer(kUtf8, kGbk, utf8, n);
  return copyGbkCut(field, size, gbk, 2 * n);
}
