#pragma once
// Conversion between character sets, behind an interface because a phone's
// C library may lack GBK in its iconv: a build for such a platform installs
// a table-driven converter instead (langUtf8::setConverter).
class CharsetConverter {
 public:
  virtual ~CharsetConverter() = default;
  // Converts in[0, inLength) from the set named `from` to the set named `to`
  // into out[0, outLength). When the pair cannot be opened nothing is
  // converted and `out` is left as it was. Otherwise `out` is zeroed over its
  // whole length first; conversion stops at an invalid or incomplete input
  // sequence or when `out` is full, and what was converted so far stays.
  virtual void convert(const char* from, const char* to, const char* in, unsigned inLength, char* out,
                       unsigned outLength) = 0;
};
