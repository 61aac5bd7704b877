#pragma once
// Reading a request's body in the demo game server.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

// The little-endian i32 values after the command id (a trailing part
// shorter than four bytes is left out).
inline std::vector<int> requestInts(const Bytes& request) {
  std::vector<int> out;
  for (size_t at = 4; at + 4 <= request.size(); at += 4) {
    const Bytes four(request.begin() + static_cast<long>(at), request.begin() + static_cast<long>(at) + 4);
    out.push_back(commandOf(four));
  }
  return out;
}

}  // namespace testsupport
