/*
 * Provides the single shared settings object, built on the first call.
 */
#include "core/LoginConfig.h"

LoginConfig& LoginConfig::shared() {
  static LoginConfig config;
  return config;
}
