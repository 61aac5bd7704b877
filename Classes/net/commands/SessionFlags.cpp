/*
 * Creates the one shared set of flags on first use.
 */
#include "net/commands/SessionFlags.h"

SessionFlags& SessionFlags::instance() {
  static SessionFlags flags;
  return flags;
}
