#pragma once
// Server texts kept as received: GBK in fixed fields that the server may
// fill to the last byte without a closing 0. Shown as UTF-8, read no
// further than the field, converted whole (a full 64-byte GBK field gives
// up to 96 bytes of UTF-8, so the result is not squeezed back into it).
#include <cstddef>
#include <string>

#include "core/WireField.h"
#include "core/langUtf8.h"

template <std::size_t N>
std::string utf8OfGbkField(const char (&field)[N]) {
  const std::string gbk(wire::textOf(field));
  const char* utf8 = langUtf8::getInstance()->LMgetUtf8(gbk.c_str());
  return utf8 ? std::string(utf8) : std::string();
}
