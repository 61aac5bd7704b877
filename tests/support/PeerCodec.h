#pragma once
// The game server's side of the packet format, for the scripted peer. It is
// written from the wire description on its own, not from the client's
// CDataLink, and is pinned by the same hand-computed byte vectors, so a
// mistake the two shared would still be caught.
//
// Server view of one connection:
//   - the client's first packet carries the first key in body bytes 1, 3, 6
//     and 8; the server takes them out and uses that key as the start of both
//     its receive and its send key stream;
//   - the server's packets never carry key bytes;
//   - each direction has its own substitution offset, starting at 0.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "net/link/LinkConfig.h"
#include "support/PeerBytes.h"

namespace testsupport {

class PeerCodec {
 public:
  explicit PeerCodec(const LinkConfig& config);

  // A new connection: forget keys, offsets and buffered bytes.
  void reset();

  // Client -> server bytes; decoded payloads queue up for next().
  void feed(const uint8_t* data, size_t n);
  void feed(const Bytes& data) { feed(data.data(), data.size()); }
  bool next(Bytes& payload);
  size_t pending() const { return decoded_.size(); }
  // Packets whose checksum failed (they are dropped).
  int badPackets() const { return bad_; }
  bool haveKey() const { return haveKey_; }
  uint32_t firstKey() const { return firstKey_; }

  // One server -> client packet for `payload`.
  Bytes encode(const Bytes& payload);

 private:
  uint32_t derive(uint32_t word) const;
  void unpack(Bytes body);

  uint8_t fwd_[256];
  uint8_t inv_[256];
  uint32_t mulA_, addB_, mask_;

  Bytes inbox_;
  std::deque<Bytes> decoded_;
  int bad_ = 0;
  bool haveKey_ = false;
  uint32_t firstKey_ = 0;
  uint32_t rxKey_ = 0, txKey_ = 0;
  unsigned rxOff_ = 0, txOff_ = 0;
};

}  // namespace testsupport
