#pragma once
// CharsetConverter over the C library's iconv (glibc ships GBK).
#include "core/CharsetConverter.h"

class IconvConverter : public CharsetConverter {
 public:
  void convert(const char* from, const char* to, const char* in, unsigned inLength, char* out,
               unsigned outLength) override;
};
