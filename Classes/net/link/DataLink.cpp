#include "net/link/DataLink.h"

#include <algorithm>
#include <cstring>

#include "net/link/IDataLinkSink.h"
#include "trestle/base/Log.h"

namespace {

inline uint32_t loadWord(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

inline void storeWord(uint8_t* p, uint32_t w) {
  p[0] = static_cast<uint8_t>(w);
  p[1] = static_cast<uint8_t>(w >> 8);
  p[2] = static_cast<uint8_t>(w >> 16);
  p[3] = static_cast<uint8_t>(w >> 24);
}

inline int padFor(int bodyLength) {
  return (4 - bodyLength % 4) % 4;
}

}  // namespace

CDataLink::CDataLink() {
  std::memset(m_recvBuffer, 0, sizeof m_recvBuffer);
}

CDataLink::CDataLink(const LinkConfig& config) : CDataLink() {
  m_config = config;
}

CDataLink::~CDataLink() = default;

void CDataLink::setConfig(const LinkConfig& config) {
  m_config = config;
}

void CDataLink::clear(IDataLinkSink* sink) {
  m_sink = sink;
  std::memset(m_recvBuffer, 0, sizeof m_recvBuffer);
  m_recvLength = 0;
  m_sendKey = 0;
  m_recvKey = 0;
  m_sendOffset = 0;
  m_recvOffset = 0;
  m_packetsSent = 0;
  m_broken = false;
  m_firstKey.store(0, std::memory_order_relaxed);
  m_firstKeyPending.store(false, std::memory_order_release);
}

// [SECTION] sending

bool CDataLink::sendData(const char* payload, int length) {
  if (!m_sink) return false;
  if (!m_config.valid) {
    trestle::log("sendData refused: the link has no scrambler settings");
    return false;
  }
  if (length < 0 || (length > 0 && !payload)) return false;
  if (length > kMaxPayload) {
    trestle::log("sendData refused: payload of %d bytes, at most %d fit a packet", length, kMaxPayload);
    return false;
  }
  const bool first = m_packetsSent == 0;
  if (first && length < 4) {
    // The key bytes go after scrambled body bytes 0, 1, 3 and 4; a body of
    // fewer than five bytes has no room for them, and every real request
    // starts with its 4-byte command id anyway.
    trestle::log("sendData refused: first packet of %d bytes has no room for its key", length);
    return false;
  }

  uint8_t* packet = m_sendBuffer;
  uint8_t* body = packet + 3;
  int bodyLength = length + 1;
  const int pad = padFor(bodyLength);
  const uint8_t* plain = reinterpret_cast<const uint8_t*>(payload);

  uint8_t sum = 0;
  for (int i = 0; i < length; ++i) sum = static_cast<uint8_t>(sum + plain[i]);
  const uint8_t check = static_cast<uint8_t>(-sum);

  uint32_t key;
  uint32_t firstKey = 0;
  if (first) {
    const uint32_t k = m_sendKey;  // 0 after a reset
    firstKey = (static_cast<uint32_t>(gen(0)) << 16 | gen(k & 0xFFFF)) ^ m_config.m;
    key = firstKey;
    m_sendKey = firstKey;
    m_firstKey.store(firstKey, std::memory_order_relaxed);
    m_firstKeyPending.store(true, std::memory_order_release);
  } else {
    key = m_sendKey;
  }

  // Substitution and XOR in one pass, a word at a time, straight from the
  // payload: the key chain (a multiply per half word) is the slow part, and
  // the substitution of the next words overlaps it. Body byte i is the
  // checksum for i = 0 and payload[i - 1] after it; its offset is
  // m_sendOffset + 3i. The padding is zero after substitution.
  const uint8_t* map = m_config.sendMap;
  const uint8_t offset = m_sendOffset;
  auto substituted = [&](int i) -> uint32_t {
    if (i >= bodyLength) return 0;
    const uint8_t b = i == 0 ? check : plain[i - 1];
    return map[static_cast<uint8_t>(b + offset + 3 * i)];
  };
  auto slowWord = [&](int i) {
    return substituted(i) | substituted(i + 1) << 8 | substituted(i + 2) << 16 | substituted(i + 3) << 24;
  };
  const int words = (bodyLength + pad) / 4;
  const int fullWords = bodyLength / 4;
  for (int k = 0; k < words; ++k) {
    uint32_t w;
    if (k > 0 && k < fullWords) {
      const uint8_t* p = plain + 4 * k - 1;
      const uint8_t o = static_cast<uint8_t>(offset + 12 * k);
      w = static_cast<uint32_t>(map[static_cast<uint8_t>(p[0] + o)]) |
          static_cast<uint32_t>(map[static_cast<uint8_t>(p[1] + o + 3)]) << 8 |
          static_cast<uint32_t>(map[static_cast<uint8_t>(p[2] + o + 6)]) << 16 |
          static_cast<uint32_t>(map[static_cast<uint8_t>(p[3] + o + 9)]) << 24;
    } else {
      w = slowWord(4 * k);
    }
    w ^= key;
    storeWord(body + 4 * k, w);
    key = keyStep(w);
  }
  m_sendOffset = static_cast<uint8_t>(offset + 3 * bodyLength);

  if (first) {
    // S0 k0 S1 k1 S2 S3 k2 S4 k3 S5 ...: move S5.. up by four, then place
    // S1..S4 and the key bytes around them.
    uint8_t s[5];
    std::memcpy(s, body, 5);
    std::memmove(body + 9, body + 5, static_cast<size_t>(bodyLength - 5));
    body[0] = s[0];
    body[1] = static_cast<uint8_t>(firstKey);
    body[2] = s[1];
    body[3] = static_cast<uint8_t>(firstKey >> 8);
    body[4] = s[2];
    body[5] = s[3];
    body[6] = static_cast<uint8_t>(firstKey >> 16);
    body[7] = s[4];
    body[8] = static_cast<uint8_t>(firstKey >> 24);
    bodyLength += 4;
  }

  packet[0] = 0xFF;
  packet[1] = static_cast<uint8_t>(bodyLength);
  packet[2] = static_cast<uint8_t>(bodyLength >> 8);
  ++m_packetsSent;
  m_sendKey = key;
  m_sink->onDataLinkSendData(reinterpret_cast<const char*>(packet), bodyLength + 3);
  return true;
}

// [SECTION] receiving

bool CDataLink::onDataArrive(const char* bytes, int length) {
  if (!m_config.valid || m_broken) return false;
  if (length < 0 || (length > 0 && !bytes)) return false;
  if (m_firstKeyPending.exchange(false, std::memory_order_acquire))
    m_recvKey = m_firstKey.load(std::memory_order_relaxed);

  const uint8_t* src = reinterpret_cast<const uint8_t*>(bytes);
  bool ok = true;
  do {
    // Take what fits, then empty the buffer of whole packets. What stays
    // behind is at most one partial packet (drain refuses bodies that could
    // never complete), so the next round always finds room; the check below
    // only guards that reasoning.
    const int take = std::min(length, kRecvBufferSize - m_recvLength);
    if (take > 0) std::memcpy(m_recvBuffer + m_recvLength, src, static_cast<size_t>(take));
    m_recvLength += take;
    src += take;
    length -= take;
    Drain result = drain();
    if (result == Drain::Broken) return false;
    if (result == Drain::BadPacket) ok = false;
    if (length > 0 && m_recvLength == kRecvBufferSize) {
      breakStream("receive buffer full, bytes not taken", length);
      return false;
    }
  } while (length > 0);
  return ok;
}

CDataLink::Drain CDataLink::drain() {
  Drain result = Drain::Ok;
  int start = 0;
  while (m_recvLength - start >= 3) {
    uint8_t* packet = m_recvBuffer + start;
    const int bodyLength = packet[1] | packet[2] << 8;
    if (bodyLength > kMaxRecvBody) {
      breakStream("packet announces more body bytes than fit", bodyLength);
      return Drain::Broken;
    }
    if (m_recvLength - start < bodyLength + 3) break;
    start += bodyLength + 3;
    // A packet that fails its checksum is dropped; the ones behind it are
    // still delivered now (keys and offsets advanced as for a good one), not
    // left waiting for data that may never come.
    if (!decodePacket(packet + 3, bodyLength)) result = Drain::BadPacket;
  }
  if (start > 0) {
    m_recvLength -= start;
    std::memmove(m_recvBuffer, m_recvBuffer + start, static_cast<size_t>(m_recvLength));
  }
  return result;
}

bool CDataLink::decodePacket(uint8_t* body, int bodyLength) {
  // A body without even its checksum byte cannot come from a sender; it is
  // dropped like a packet with a bad sum (there is nothing to unscramble).
  if (bodyLength == 0) return false;

  const int pad = padFor(bodyLength);
  const uint8_t* map = m_config.recvMap;
  uint32_t key = m_recvKey;
  uint8_t offset = m_recvOffset;
  uint8_t sum = 0;
  // XOR and substitution in one pass, a word at a time (see sendData).
  auto unscramble = [&](uint8_t* p, uint32_t scrambled, int n) {
    for (int j = 0; j < n; ++j) {
      p[j] = static_cast<uint8_t>(map[static_cast<uint8_t>(scrambled >> (8 * j))] - offset);
      offset = static_cast<uint8_t>(offset + 3);
      sum = static_cast<uint8_t>(sum + p[j]);
    }
  };
  const int fullWords = bodyLength / 4;
  for (int i = 0; i < fullWords; ++i) {
    uint8_t* p = body + 4 * i;
    const uint32_t w = loadWord(p);
    const uint32_t scrambled = w ^ key;
    key = keyStep(w);
    unscramble(p, scrambled, 4);
  }
  if (pad > 0) {
    // The last word's missing bytes are rebuilt from the key's high bytes.
    uint8_t* p = body + 4 * fullWords;
    const int have = 4 - pad;
    uint8_t last[4];
    std::memcpy(last, p, static_cast<size_t>(have));
    for (int j = have; j < 4; ++j) last[j] = static_cast<uint8_t>(key >> (8 * j));
    const uint32_t w = loadWord(last);
    const uint32_t scrambled = w ^ key;
    key = keyStep(w);
    unscramble(p, scrambled, have);
  }
  m_recvKey = key;
  m_recvOffset = offset;
  if (sum != 0) return false;
  if (m_sink) m_sink->onDataLinkRecvData(reinterpret_cast<const char*>(body + 1), bodyLength - 1);
  return true;
}

void CDataLink::breakStream(const char* why, int value) {
  trestle::log("packet link closed: %s (%d)", why, value);
  m_recvLength = 0;
  m_broken = true;
  if (m_sink) m_sink->onDataLinkError();
}
