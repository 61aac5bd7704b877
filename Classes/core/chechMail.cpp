#include "core/chechMail.h"

#include <cstring>

namespace {

bool allowed(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '@' || c == '.' ||
         c == '-' || c == '_';
}

}  // namespace

bool chechMail(const char* text) {
  if (!text || !*text) return false;
  const size_t length = strlen(text);
  size_t at = 0;
  int ats = 0;
  for (size_t i = 0; i < length; ++i) {
    if (!allowed(text[i])) return false;
    if (text[i] == '@') {
      at = i;
      ++ats;
    }
  }
  if (ats != 1 || at == 0) return false;
  // The rule of the account service's checker: exactly three characters
  // after the '@' is refused, two or fewer and four or more pass.
  return at + 4 != length;
}
