/*
 * Converts typed text, refusing it whole if any character was dropped.
 */
#include "net/protocol/TypedText.h"

#include "core/langUtf8.h"
#include "trestle/base/Log.h"

namespace typedtext {

bool toGbk(const std::string& utf8, std::string& gbk) {
  size_t dropped = 0;
  gbk = langUtf8::getInstance()->LMgetGBKCarried(utf8, &dropped);
  if (dropped == 0) return true;
  trestle::log("typed text refused: %zu characters have no GBK code", dropped);
  // Discards the partial conversion left by the call above.
  gbk.clear();
  return false;
}

}  // namespace typedtext
