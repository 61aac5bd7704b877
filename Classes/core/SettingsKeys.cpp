/*
 * Builds per-player keys: "lock_%d" with 42 gives "lock_42", cut at 63 characters.
 */
#include "core/SettingsKeys.h"

#include <cstdio>

namespace settings {

std::string perPlayer(const char* format, int userId) {
  char key[64];
  std::snprintf(key, sizeof key, format, userId);
  return key;
}

}  // namespace settings
