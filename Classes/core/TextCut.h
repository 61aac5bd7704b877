#pragma once
// Cutting texts to fixed-size fields without splitting a character.
//
// GBK: bytes 0x00-0x7F stand alone; a lead byte 0x81-0xFE takes the next
// byte with it. A lead byte whose trail is missing is an incomplete
// character and is dropped. 0x80 and 0xFF are not GBK; they are kept as one
// byte each so that a damaged text still cuts deterministically.
// UTF-8: a cut never lands before a continuation byte (10xxxxxx).
#include <cstddef>

// Length of the longest prefix of s[0, length) that is at most `max` bytes
// and ends on a character boundary.
size_t gbkPrefixLength(const char* s, size_t length, size_t max);
size_t utf8PrefixLength(const char* s, size_t length, size_t max);

// Copies the longest whole-character prefix of src[0, srcLength) (stopping
// at a NUL) that leaves room for the closing 0 into dst[0, dstSize), then
// zeroes the rest of dst. Returns the bytes copied. Nothing when dstSize is 0.
size_t copyGbkCut(char* dst, size_t dstSize, const char* src, size_t srcLength);
size_t copyUtf8Cut(char* dst, size_t dstSize, const char* src, size_t srcLength);
