#pragma once
// CDataLink: frame, checksum and scrambler of the game-server protocol.
// Sans-I/O: bytes in, packets and payloads out through an IDataLinkSink.
//
// Packet (both directions):
//   [0]      0xFF marker (not checked on receipt)
//   [1..2]   L, body length, 16-bit little-endian
//   [3..]    L body bytes, scrambled
// Body before scrambling: a checksum byte making the 8-bit sum of the body 0,
// then the payload (32-bit little-endian command id first).
//
// Scrambling of one body: (1) each byte b := sendMap[(b + offset) & 0xFF],
// offset += 3, the offset running on across packets; (2) the body, padded
// with zeros to whole 32-bit words, is XORed word by word with a rolling key,
// key := K(word after XOR), K(w) = (G(w >> 16) << 16 | G(w & 0xFFFF)) ^ m,
// G(x) = (x * a + b) >> 16. The padding is never sent: the receiver rebuilds
// it from the high-order bytes of its key, which is what zero XOR key gives.
// The client's first packet after a reset also carries the first key in four
// extra body bytes at positions 1, 3, 6 and 8; the server never sends them.
//
// Threads: sendData runs on one thread (the TCP client's request thread) and
// onDataArrive on another (the response thread). The only value that crosses
// is the first key, which the first send also makes the receive key; it is
// handed over through an atomic and picked up at the next arrival. clear()
// must not run concurrently with either (the TCP client guarantees that).
#include <atomic>
#include <cstdint>

#include "net/link/IDataLink.h"
#include "net/link/LinkConfig.h"

class IDataLinkSink;

class CDataLink : public IDataLink {
 public:
  static constexpr int kRecvBufferSize = 65535;
  static constexpr int kSendBufferSize = 4096;
  // Largest body that can ever complete in the receive buffer.
  static constexpr int kMaxRecvBody = kRecvBufferSize - 3;
  // Largest payload whose first packet (header 3 + checksum 1 + padding up
  // to 3 + key 4) still fits the 4,096-byte send buffer.
  static constexpr int kMaxPayload = 4084;

  CDataLink();  // without settings: sending and receiving refuse until setConfig
  explicit CDataLink(const LinkConfig& config);
  virtual ~CDataLink();
  CDataLink(const CDataLink&) = delete;
  CDataLink& operator=(const CDataLink&) = delete;

  // Installs the scrambler settings; call before the first clear().
  void setConfig(const LinkConfig& config);
  bool hasConfig() const { return m_config.valid; }
  const LinkConfig& config() const { return m_config; }

  // Returns false without a sink or settings, for a payload longer than
  // kMaxPayload (logged), and for a first packet shorter than a command id
  // (logged: its key bytes would have no place).
  bool sendData(const char* payload, int length) override;
  // Delivers every whole packet. Returns false when a packet failed its
  // checksum (it is dropped, the others are delivered) or when the stream
  // broke (see IDataLinkSink::onDataLinkError); else true.
  bool onDataArrive(const char* bytes, int length) override;
  void clear(IDataLinkSink* sink) override;

  // State, for tests and benchmarks.
  uint32_t packetsSent() const { return m_packetsSent; }
  int receivedLength() const { return m_recvLength; }
  uint32_t sendKey() const { return m_sendKey; }
  uint32_t recvKey() const { return m_recvKey; }
  uint8_t sendOffset() const { return m_sendOffset; }
  uint8_t recvOffset() const { return m_recvOffset; }

 private:
  enum class Drain { Ok, BadPacket, Broken };
  uint16_t gen(uint32_t x) const { return static_cast<uint16_t>((x * m_config.a + m_config.b) >> 16); }
  uint32_t keyStep(uint32_t w) const {
    return (static_cast<uint32_t>(gen(w >> 16)) << 16 | gen(w & 0xFFFF)) ^ m_config.m;
  }
  Drain drain();
  bool decodePacket(uint8_t* body, int length);
  void breakStream(const char* why, int value);

  LinkConfig m_config;
  IDataLinkSink* m_sink = nullptr;
  uint32_t m_packetsSent = 0;
  int m_recvLength = 0;
  uint32_t m_sendKey = 0;
  uint32_t m_recvKey = 0;
  uint8_t m_sendOffset = 0;
  uint8_t m_recvOffset = 0;
  bool m_broken = false;  // a framing error closed the stream until clear()
  // The first send's key, waiting to become the receive key.
  std::atomic<uint32_t> m_firstKey{0};
  std::atomic<bool> m_firstKeyPending{false};
  uint8_t m_recvBuffer[kRecvBufferSize];
  uint8_t m_sendBuffer[kSendBufferSize];
};
