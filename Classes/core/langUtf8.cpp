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
