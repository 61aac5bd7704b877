/*
 * Both builders make a permutation of the 256 byte values and pass it with three constants to
 * LinkConfig::fromSendMap, which fills config.
 */
#include "support/TestLinkConfig.h"

namespace testsupport {

LinkConfig handLinkConfig() {
  uint8_t map[256];
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i ^ 0xA5);
  LinkConfig config;
  LinkConfig::fromSendMap(map, 0x00020000u, 0x00030000u, 0x11223344u, config);
  return config;
}

LinkConfig shuffledLinkConfig(uint32_t seed) {
  // xorshift32: small, deterministic, good enough to shuffle a table.
  uint32_t s = seed ? seed : 0x9E3779B9u;
  // A state of 0 would stay 0 through these shifts, hence the substitute for seed 0.
  auto next = [&s] {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  };
  uint8_t map[256];
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i);
  // Swapping entries keeps the map a permutation.
  for (int i = 255; i > 0; --i) {
    const uint32_t j = next() % static_cast<uint32_t>(i + 1);
    const uint8_t t = map[i];
    map[i] = map[j];
    map[j] = t;
  }
  const uint32_t a = next() | 1u;
  const uint32_t b = next();
  const uint32_t m = next();
  LinkConfig config;
  LinkConfig::fromSendMap(map, a, b, m, config);
  return config;
}

}  // namespace testsupport
