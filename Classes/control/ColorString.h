#pragma once
// One coloured run of a marked-up server text, as the markup parser
// produces it.
#include <cstdint>

struct ColorString {
  static constexpr int kTextSize = 256;  // at most 255 bytes and the closing 0

  int32_t colour = 0;  // 0x00BBGGRR, red in the low byte, like every server colour
  char text[kTextSize] = {};
};
