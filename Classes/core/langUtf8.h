#pragma once
// GBK <-> UTF-8 for the texts of the game server (GBK) and of the screens
// (UTF-8). Main thread only.
//
// One result buffer: every conversion frees the previous result and makes a
// new one, so the text a call returns is valid only until the NEXT call of
// any conversion of this object (either LMgetUtf8, LMgetGBK or the field
// forms below). Callers copy it at once, e.g. into their fixed fields.
#include <cstddef>
#include <string>

#include "core/CharsetConverter.h"
#include "trestle/base/TextObject.h"

class langUtf8 {
 public:
  static constexpr const char* kGbk = "gbk";
  static constexpr const char* kUtf8 = "utf-8";

  static langUtf8* getInstance();

  // Installs the converter used from now on (not owned); null restores the
  // built-in iconv one.
  void setConverter(CharsetConverter* converter);

  // Always 0 (callers do not test it); see CharsetConverter::convert.
  int convert(const char* from, const char* to, const char* in, unsigned inLength, char* out,
              unsigned outLength);

  // GBK text -> UTF-8 in the result buffer (2n + 1 zeroed bytes, so always
  // terminated). Invalid input gives its converted prefix; a failed
  // conversion an empty text.
  char* LMgetUtf8(const char* gbk);
  // The same for a string object (its bytes up to its length).
  char* LMgetUtf8(const trestle::TextObject* text);
  // UTF-8 text -> GBK in the result buffer.
  char* LMgetGBK(const char* utf8);
  // UTF-8 -> GBK of a text the player typed, as its own string (the result
  // buffer is not touched). LMgetGBK stops at the first character GBK has
  // no code for (an emoji, say), losing everything after it; here such a
  // character, or a byte that starts no UTF-8 character, is left out and
  // the rest still converts. `dropped` (optional) counts what was left out.
  std::string LMgetGBKCarried(const std::string& utf8, size_t* dropped);

  // Fixed fields. A GBK field from the server that fills all `size` bytes
  // has no closing 0, so these never read past the field.
  //
  // Converts the GBK text in field[0, size) to UTF-8 in place: at most
  // size - 1 bytes, cut at a character boundary, the rest of the field
  // zeroed. Returns the field.
  char* LMgetUtf8Field(char* field, size_t size);
  // Writes the GBK form of `utf8` into field[0, size): at most size - 1
  // bytes, cut at a character boundary, the rest zeroed. Returns the bytes
  // written (without the 0).
  size_t LMgetGBKField(const char* utf8, char* field, size_t size);

 private:
  langUtf8();
  ~langUtf8();
  char* convertToBuffer(const char* from, const char* to, const char* in, size_t length);

  char* m_pResult = nullptr;
  CharsetConverter* m_pConverter;
};
