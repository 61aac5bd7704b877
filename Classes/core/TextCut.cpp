/*
 * Finds where a text may be cut in GBK or UTF-8 and copies up to there; copyCut does the copying
 * for both, given the encoding's prefix function.
 */
#include "core/TextCut.h"

#include <cstring>

size_t gbkPrefixLength(const char* s, size_t length, size_t max) {
  if (!s) return 0;
  const auto* b = reinterpret_cast<const unsigned char*>(s);
  size_t limit = length < max ? length : max;
  size_t pos = 0;
  // Walked from the start because a GBK trail byte can have a lead byte's value, so a boundary
  // cannot be told by looking back.
  while (pos < limit) {
    bool lead = b[pos] >= 0x81 && b[pos] <= 0xFE;
    size_t width = lead ? 2 : 1;
    if (pos + width > limit) break;
    pos += width;
  }
  return pos;
}

size_t utf8PrefixLength(const char* s, size_t length, size_t max) {
  if (!s) return 0;
  if (length <= max) return length;
  const auto* b = reinterpret_cast<const unsigned char*>(s);
  // b[max] is the first byte left out. With a three-byte character at 4 to 6 and max 6, bytes 6
  // and 5 are continuations, so the cut moves to 4.
  size_t pos = max;
  while (pos > 0 && (b[pos] & 0xC0) == 0x80) --pos;
  return pos;
}

namespace {

size_t copyCut(char* dst, size_t dstSize, const char* src, size_t srcLength,
               size_t (*prefix)(const char*, size_t, size_t)) {
  if (!dst || dstSize == 0) return 0;
  size_t n = src ? strnlen(src, srcLength) : 0;
  n = prefix(src, n, dstSize - 1);
  // src may overlap dst (in-place cuts), hence memmove.
  if (n) memmove(dst, src, n);
  memset(dst + n, 0, dstSize - n);
  return n;
}

}  // namespace

size_t copyGbkCut(char* dst, size_t dstSize, const char* src, size_t srcLength) {
  return copyCut(dst, dstSize, src, srcLength, gbkPrefixLength);
}

size_t copyUtf8Cut(char* dst, size_t dstSize, const char* src, size_t srcLength) {
  return copyCut(dst, dstSize, src, srcLength, utf8PrefixLength);
}
