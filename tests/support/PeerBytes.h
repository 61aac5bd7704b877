#pragma once
// Byte helpers of the test peer, written apart from the client's request
// builder so that a shared mistake cannot hide.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;

// Little-endian payload writer: PayloadWriter(10003).u8(1).bytes().
class PayloadWriter {
 public:
  explicit PayloadWriter(int command) { i32(command); }
  PayloadWriter& u8(unsigned v) {
    out_.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  PayloadWriter& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
  PayloadWriter& i32(long long v) {
    const uint32_t u = static_cast<uint32_t>(v);
    return u8(u & 0xFF).u8((u >> 8) & 0xFF).u8((u >> 16) & 0xFF).u8(u >> 24);
  }
  PayloadWriter& raw(const Bytes& b) {
    out_.insert(out_.end(), b.begin(), b.end());
    return *this;
  }
  PayloadWriter& text(const std::string& s) {
    out_.insert(out_.end(), s.begin(), s.end());
    return *this;
  }
  PayloadWriter& zeros(size_t n) {
    out_.insert(out_.end(), n, 0);
    return *this;
  }
  const Bytes& bytes() const { return out_; }
  operator Bytes() const { return out_; }

 private:
  Bytes out_;
};

// The first four bytes as a little-endian command id; -1 when shorter.
inline int commandOf(const Bytes& payload) {
  if (payload.size() < 4) return -1;
  return static_cast<int>(static_cast<uint32_t>(payload[0]) | static_cast<uint32_t>(payload[1]) << 8 |
                          static_cast<uint32_t>(payload[2]) << 16 | static_cast<uint32_t>(payload[3]) << 24);
}

inline Bytes bytesOf(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

}  // namespace testsupport
