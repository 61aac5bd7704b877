#pragma once
// The "config/link.cfg" text of given scrambler settings, for tests that
// run the real TCP client from its asset file against the scripted peer.
#include <string>

#include "net/link/LinkConfig.h"

namespace testsupport {

std::string linkConfigText(const LinkConfig& config);

}  // namespace testsupport
