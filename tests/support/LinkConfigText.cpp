/*
 * Prints the scrambler settings as text: three hexadecimal words, then the 256-entry send map as
 * sixteen `sendmap` rows in index order.
 */
#include "support/LinkConfigText.h"

#include <cstdio>

namespace testsupport {

std::string linkConfigText(const LinkConfig& config) {
  // Three lines of 15 characters and the terminator need 46 bytes.
  char line[64];
  std::snprintf(line, sizeof line, "a = 0x%08X\nb = 0x%08X\nm = 0x%08X\n", config.a, config.b, config.m);
  std::string text = line;
  for (int row = 0; row < 16; ++row) {
    text += "sendmap =";
    for (int col = 0; col < 16; ++col) {
      std::snprintf(line, sizeof line, " %02X", config.sendMap[row * 16 + col]);
      text += line;
    }
    text += "\n";
  }
  return text;
}

}  // namespace testsupport
