/*
 * Reads a reply's numbers and byte blocks in order and queues disconnect requests. Every read ends
 * in take(), the one place that checks the bounds and moves the cursor, so a new read built on it
 * keeps the same failure rule. The payload is borrowed, not copied: it must outlive the reader.
 */
#include "net/protocol/CommandUtilDown.h"

#include <cstdint>

#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"

namespace {

const char g_zeros[CommandUtilDown::kZeroBlock] = {};

}  // namespace

void CommandUtilDown::analStart(const char* data, int length) {
  m_data = data;
  m_length = data && length > 0 ? length : 0;
  m_position = 0;
  m_failed = false;
}

const unsigned char* CommandUtilDown::take(int n) {
  // With 3 bytes left, an int read returns 0 and also skips those 3 bytes, so no later field is
  // read from the wrong offset.
  if (!fits(n)) {
    m_failed = true;
    m_position = m_length;
    return nullptr;
  }
  const unsigned char* p = reinterpret_cast<const unsigned char*>(m_data) + m_position;
  m_position += n;
  return p;
}

int CommandUtilDown::analGetInt() {
  const unsigned char* p = take(4);
  if (!p) return 0;
  // Widening to unsigned first keeps a top byte of 0x80 or more out of signed overflow: FE FF FF
  // FF gives -2.
  return static_cast<int>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

unsigned short CommandUtilDown::analGetUshort() {
  const unsigned char* p = take(2);
  return p ? static_cast<unsigned short>(p[0] | p[1] << 8) : 0;
}

int CommandUtilDown::analGetUint8() {
  const unsigned char* p = take(1);
  return p ? p[0] : 0;
}

int CommandUtilDown::analGetInt8() {
  return analGetUint8();
}

const char* CommandUtilDown::analGetBytes(int n) {
  const unsigned char* p = take(n);
  if (p) return reinterpret_cast<const char*>(p);
  return n <= kZeroBlock ? g_zeros : nullptr;
}

bool CommandUtilDown::analGetBytesInto(void* dst, int n) {
  if (n == 0) return true;
  const unsigned char* p = take(n);
  // A null dst still skips the n bytes.
  if (!dst) return p != nullptr;
  if (p) {
    std::memcpy(dst, p, static_cast<size_t>(n));
    return true;
  }
  if (n > 0) std::memset(dst, 0, static_cast<size_t>(n));
  return false;
}

int CommandUtilDown::capCount(int count, int recordSize) const {
  if (count <= 0) return 0;
  const int fit = recordCount(recordSize);
  // With 20 bytes left and 8-byte records, a count of 10 becomes 2.
  return count < fit ? count : fit;
}

void CommandUtilDown::appendDisConnect(int reason) {
  appendDisConnect(*CCTcpClient::getInstance(), reason);
}

void CommandUtilDown::appendDisConnect(CCTcpClient& client, int reason) {
  client.put(
      new CCTcpRequest(CCTcpRequest::DISCONNECT_REQ, reason == 0 ? CCTcpClient::kDisconnectUser : reason),
      false);
}

void CommandUtilDown::appendLogOut() {
  appendLogOut(*CCTcpClient::getInstance());
}

void CommandUtilDown::appendLogOut(CCTcpClient& client) {
  // Built directly, since appendDisConnect would turn reason 0 into 10000.
  client.put(new CCTcpRequest(CCTcpRequest::DISCONNECT_REQ, 0), false);
}
