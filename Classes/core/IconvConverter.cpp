#include "core/IconvConverter.h"

#include <iconv.h>

#include <cstring>

void IconvConverter::convert(const char* from, const char* to, const char* in, unsigned inLength, char* out,
                             unsigned outLength) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return;
  memset(out, 0, outLength);
  char* inPtr = const_cast<char*>(in);
  size_t inLeft = inLength;
  char* outPtr = out;
  size_t outLeft = outLength;
  // One call: on EILSEQ, EINVAL or E2BIG iconv stops with the converted
  // prefix already written, which is exactly what is kept.
  iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
}
