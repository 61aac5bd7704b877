/*
 * Bounds server text before converting it, because the bytes may lack a closing NUL.
 */
#include "net/protocol/ServerText.h"

#include <cstring>

#include "core/TextCut.h"
#include "core/langUtf8.h"

std::string boundedText(const char* p, size_t length) {
  if (!p) return std::string();
  return std::string(p, strnlen(p, length));
}

std::string utf8FromGbk(const char* p, size_t length) {
  const std::string gbk = boundedText(p, length);
  return std::string(langUtf8::getInstance()->LMgetUtf8(gbk.c_str()));
}

void storeUtf8Field(char* field, size_t size, const char* p, size_t length) {
  if (!field || size == 0) return;
  // A null source counts as empty text, so the field is still overwritten and keeps no old
  // content.
  copyGbkCut(field, size, p ? p : "", p ? length : 0);
  langUtf8::getInstance()->LMgetUtf8Field(field, size);
}
