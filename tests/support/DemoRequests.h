#pragma once
// Reading a request's body in the demo game server, and dropping the
// records a request names.
#include <algorithm>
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

// Erases the records whose itemId is among `ids`.
template <class Record>
void eraseItems(std::vector<Record>& records, const std::vector<int>& ids) {
  records.erase(std::remove_if(records.begin(), records.end(),
                               [&ids](const Record& r) { return std::find(ids.begin(), ids.end(), r.itemId) != ids.end(); }),
                records.end());
}

}  // namespace testsupport
