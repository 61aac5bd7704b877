/*
 * Plays the server's side of the scrambled link. `feed` gathers stream bytes, cuts them into
 * packets, takes the key from the first usable one and queues the decoded payloads for `next`,
 * while `encode` wraps a payload for the way back. Each direction has its own running key and byte
 * offset that carry over from packet to packet, so packets must be handled once and in order.
 */
#include "support/PeerCodec.h"

namespace testsupport {

PeerCodec::PeerCodec(const LinkConfig& config) : mulA_(config.a), addB_(config.b), mask_(config.m) {
  // The map must be a permutation of 0 to 255, or some entries of the inverse would never be set.
  for (int i = 0; i < 256; ++i) fwd_[i] = config.sendMap[i];
  // The inverse is built here rather than taken from the settings.
  for (int i = 0; i < 256; ++i) inv_[fwd_[i]] = static_cast<uint8_t>(i);
  reset();
}

void PeerCodec::reset() {
  inbox_.clear();
  decoded_.clear();
  bad_ = 0;
  haveKey_ = false;
  firstKey_ = rxKey_ = txKey_ = 0;
  rxOff_ = txOff_ = 0;
}

// Each 16-bit half goes through the multiply-and-add alone and keeps the upper half of its 32-bit
// result. With a = 0x30000 and b = m = 0, 0x00010002 becomes 0x00030006.
uint32_t PeerCodec::derive(uint32_t word) const {
  uint32_t hi = word >> 16, lo = word & 0xFFFFu;
  uint32_t ghi = ((hi * mulA_ + addB_) & 0xFFFFFFFFu) >> 16;
  uint32_t glo = ((lo * mulA_ + addB_) & 0xFFFFFFFFu) >> 16;
  return ((ghi << 16) + glo) ^ mask_;
}

void PeerCodec::feed(const uint8_t* data, size_t n) {
  inbox_.insert(inbox_.end(), data, data + n);
  for (;;) {
    // A packet may arrive in pieces: an incomplete one stays in the inbox until a later call.
    // Length bytes 05 01 mean 5 + 256 = 261 body bytes.
    if (inbox_.size() < 3) return;
    size_t len = inbox_[1] + 256u * inbox_[2];
    if (inbox_.size() < 3 + len) return;
    Bytes body(inbox_.begin() + 3, inbox_.begin() + 3 + static_cast<long>(len));
    inbox_.erase(inbox_.begin(), inbox_.begin() + 3 + static_cast<long>(len));
    if (!haveKey_) {
      // Key bytes sit at body positions 1, 3, 6, 8 (after S0, S1, S2 S3, S4).
      if (body.size() < 9) {
        ++bad_;
        // The key is still unset, so the next packet is tried for it.
        continue;
      }
      firstKey_ = body[1] | body[3] << 8 | static_cast<uint32_t>(body[6]) << 16 |
                  static_cast<uint32_t>(body[8]) << 24;
      // The key bytes are taken out before decoding, since the cipher and the checksum cover only
      // the rest.
      Bytes rest;
      for (size_t i = 0; i < body.size(); ++i)
        if (i != 1 && i != 3 && i != 6 && i != 8) rest.push_back(body[i]);
      body.swap(rest);
      haveKey_ = true;
      // Both directions start from the same key and drift apart with their own traffic.
      rxKey_ = txKey_ = firstKey_;
    }
    unpack(body);
  }
}

void PeerCodec::unpack(Bytes body) {
  const size_t len = body.size();
  // The sender XORed zero padding too: in the cipher text those bytes are
  // the key's own bytes, so extend the body with them word by word.
  size_t full = (len + 3) / 4 * 4;
  // A body of 5 is worked as 8 bytes: positions 5 to 7 become the key's upper three bytes, as zero
  // XOR key gives. Without them the last word, and so the next packet's key, would come out wrong.
  Bytes cipher = body;
  cipher.resize(full, 0);
  uint32_t key = rxKey_;
  for (size_t at = 0; at < full; at += 4) {
    for (size_t j = 0; j < 4; ++j)
      if (at + j >= len) cipher[at + j] = static_cast<uint8_t>(key >> (8 * j));
    uint32_t c = 0;
    for (int j = 3; j >= 0; --j) c = c << 8 | cipher[at + static_cast<size_t>(j)];
    for (size_t j = 0; j < 4 && at + j < len; ++j) body[at + j] = static_cast<uint8_t>((c ^ key) >> (8 * j));
    // The next key comes from the cipher word, not the plain one, just as in `encode`.
    key = derive(c);
  }
  rxKey_ = key;
  int sum = 0;
  for (size_t i = 0; i < len; ++i) {
    // Adding 256 keeps the difference from going negative: 2 with offset 6 gives 252.
    body[i] = static_cast<uint8_t>((inv_[body[i]] + 256 - rxOff_ % 256) % 256);
    rxOff_ = (rxOff_ + 3) % 256;
    sum += body[i];
  }
  // The keys and the offset have already moved on, so a rejected packet still counts in the
  // sequence.
  if (len == 0 || sum % 256 != 0) {
    ++bad_;
    return;
  }
  // The leading checksum byte is dropped.
  decoded_.emplace_back(body.begin() + 1, body.end());
}

bool PeerCodec::next(Bytes& payload) {
  if (decoded_.empty()) return false;
  payload = decoded_.front();
  decoded_.pop_front();
  return true;
}

Bytes PeerCodec::encode(const Bytes& payload) {
  int sum = 0;
  for (uint8_t b : payload) sum += b;
  Bytes plain;
  // Makes the whole sum a multiple of 256: payload 1, 2, 3 gets 250.
  plain.push_back(static_cast<uint8_t>((256 - sum % 256) % 256));
  plain.insert(plain.end(), payload.begin(), payload.end());
  const size_t len = plain.size();
  for (size_t i = 0; i < len; ++i) {
    plain[i] = fwd_[(plain[i] + txOff_) % 256];
    txOff_ = (txOff_ + 3) % 256;
  }
  plain.resize((len + 3) / 4 * 4, 0);
  uint32_t key = txKey_;
  for (size_t at = 0; at < plain.size(); at += 4) {
    uint32_t p = 0;
    for (int j = 3; j >= 0; --j) p = p << 8 | plain[at + static_cast<size_t>(j)];
    uint32_t c = p ^ key;
    for (size_t j = 0; j < 4; ++j) plain[at + j] = static_cast<uint8_t>(c >> (8 * j));
    key = derive(c);
  }
  txKey_ = key;
  Bytes packet{0xFF, static_cast<uint8_t>(len & 0xFF), static_cast<uint8_t>(len >> 8)};
  // The padding served only the cipher and is not sent; the length counts the checksum and the
  // payload.
  packet.insert(packet.end(), plain.begin(), plain.begin() + static_cast<long>(len));
  return packet;
}

}  // namespace testsupport
