#pragma once
// The packet link's scrambler settings: the substitution table and the three
// constants of the key step. They are shared with the game server, so they
// live in the edition's configuration ("config/link.cfg" among the assets,
// format described in that file) rather than in the link; tests build their
// own.
#include <cstdint>
#include <string>

struct LinkConfig {
  static constexpr const char* kAssetName = "config/link.cfg";
  // A configuration file larger than this is refused: the real one is ~2 KiB.
  static constexpr size_t kMaxFileBytes = 16 * 1024;
  static constexpr size_t kMaxLineChars = 255;

  uint8_t sendMap[256] = {};  // substitution before sending (a permutation)
  uint8_t recvMap[256] = {};  // its inverse, used on receipt
  uint32_t a = 0;             // G(x) = bits 16..31 of (x * a + b) mod 2^32
  uint32_t b = 0;
  uint32_t m = 0;      // mask XORed into every derived key
  bool valid = false;  // false until built from a permutation

  // Builds the settings from a send table; false (and `out` invalid) when the
  // table is not a permutation of 0..255.
  static bool fromSendMap(const uint8_t sendMap[256], uint32_t a, uint32_t b, uint32_t m, LinkConfig& out);

  // Reads the text format of "config/link.cfg". On failure returns false,
  // leaves `out` invalid and, when `error` is given, says which line failed
  // and why. A NUL byte anywhere in a setting is refused.
  static bool parse(const std::string& text, LinkConfig& out, std::string* error = nullptr);

  // Finds `assetName` among the asset roots and parses it; logs and returns
  // false when the file is missing, too large or malformed, and then tells
  // why in `error` (the file's name first) when it is given.
  static bool loadAsset(const char* assetName, LinkConfig& out, std::string* error = nullptr);
};
