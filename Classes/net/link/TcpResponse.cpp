/*
 * Builds the responses for received packets and completed writes, and decodes a packet's command
 * id.
 */
#include "net/link/TcpResponse.h"

#include <cstdint>
#include <cstring>

CCTcpResponse* CCTcpResponse::makeRecv(const char* payload, int length) {
  char* data = nullptr;
  if (payload && length > 0) {
    data = new char[static_cast<size_t>(length)];
    std::memcpy(data, payload, static_cast<size_t>(length));
  }
  // The length follows the copy made: a null payload of length 8 gives 0.
  return new CCTcpResponse(RECV_DATA_RES, data ? length : 0, data);
}

CCTcpResponse* CCTcpResponse::makeWritten(bool replyOwed) {
  CCTcpResponse* response = new CCTcpResponse(SEND_DATA_OK_RES, 0);
  response->replyOwed = replyOwed;
  return response;
}

int CCTcpResponse::commandId() const {
  if (cmd != RECV_DATA_RES || !data || len < 4) return -1;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
  // Bytes are widened before shifting, so a high bit in p[3] cannot overflow a signed int.
  return static_cast<int>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
