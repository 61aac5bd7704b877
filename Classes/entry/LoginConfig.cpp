/*
 * Holds the process's one LoginConfig, built on the first call.
 */
#include "entry/LoginConfig.h"

LoginConfig& LoginConfig::shared() {
  static LoginConfig config;
  return config;
}
