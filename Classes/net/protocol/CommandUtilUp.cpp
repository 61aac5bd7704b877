/*
 * Collects a request's bytes in one heap buffer and queues them with the TCP client. Each append
 * asks reSizeBuf for room, writes at m_length and advances it. A refused append returns 0 and
 * leaves the buffer unchanged, so that return value is the only sign that a field is absent.
 */
#include "net/protocol/CommandUtilUp.h"

#include <climits>
#include <cstring>

#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "trestle/base/Log.h"

CommandUtilUp::CommandUtilUp()
    : m_buffer(new char[kInitialCapacity]), m_length(0), m_capacity(kInitialCapacity) {}

CommandUtilUp::~CommandUtilUp() {
  delete[] m_buffer;
}

bool CommandUtilUp::reSizeBuf(int n) {
  // Compared with the free room, because m_length + n could overflow an int.
  if (n <= m_capacity - m_length) return true;
  // At 1022 of 1024 bytes, an int grows the buffer by 64 to 1088; 200 bytes at 1000 grow it to
  // 1224.
  const int grow = n > kMinGrowth ? n : kMinGrowth;
  if (grow > INT_MAX - m_capacity) {
    trestle::log("CommandUtilUp: request of %d + %d bytes refused", m_length, n);
    return false;
  }
  const int capacity = m_capacity + grow;
  // Allocated before the old buffer goes, so a throwing new leaves the object intact.
  char* buffer = new char[static_cast<size_t>(capacity)];
  std::memcpy(buffer, m_buffer, static_cast<size_t>(m_capacity));
  delete[] m_buffer;
  m_buffer = buffer;
  m_capacity = capacity;
  return true;
}

int CommandUtilUp::appendInt(int v) {
  if (!reSizeBuf(4)) return 0;
  // 20004 is 0x4E24 and goes out as 24 4E 00 00.
  const unsigned u = static_cast<unsigned>(v);
  char* p = m_buffer + m_length;
  p[0] = static_cast<char>(u & 0xFF);
  p[1] = static_cast<char>((u >> 8) & 0xFF);
  p[2] = static_cast<char>((u >> 16) & 0xFF);
  p[3] = static_cast<char>((u >> 24) & 0xFF);
  m_length += 4;
  return 4;
}

int CommandUtilUp::appendShort(unsigned short v) {
  if (!reSizeBuf(2)) return 0;
  m_buffer[m_length] = static_cast<char>(v & 0xFF);
  m_buffer[m_length + 1] = static_cast<char>((v >> 8) & 0xFF);
  m_length += 2;
  return 2;
}

int CommandUtilUp::appendByte(char v) {
  if (!reSizeBuf(1)) return 0;
  m_buffer[m_length++] = v;
  return 1;
}

int CommandUtilUp::appendBytes(const char* p, int n) {
  // Room is made last, so bad arguments never grow the buffer. p must not point into m_buffer,
  // which growing deletes before the copy.
  if (!p || n <= 0 || !reSizeBuf(n)) return 0;
  std::memcpy(m_buffer + m_length, p, static_cast<size_t>(n));
  m_length += n;
  return n;
}

int CommandUtilUp::appendStr(const char* s) {
  if (!s) return 0;
  const size_t n = std::strlen(s);
  // Checked before the cast, which would otherwise change the length.
  if (n > static_cast<size_t>(INT_MAX)) return 0;
  return appendBytes(s, static_cast<int>(n));
}

bool CommandUtilUp::appendSendData(bool keep) {
  return appendSendData(*CCTcpClient::getInstance(), keep);
}

bool CommandUtilUp::appendSendData(CCTcpClient& client, bool keep) {
  CCTcpRequest* request = CCTcpRequest::makeSend(m_buffer, m_length);
  if (request->size > 0) trestle::log("request->len>0");
  trestle::log("appendSendData integer=%d", request->commandId() >= 0 ? request->commandId() : 0);
  return client.put(request, keep);
}
