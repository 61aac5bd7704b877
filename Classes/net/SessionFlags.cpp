/*
 * Creates the one SessionFlags on first use and returns it thereafter.
 */
#include "net/SessionFlags.h"

SessionFlags& SessionFlags::instance() {
  static SessionFlags flags;
  return flags;
}
