/*
 * Builds queue requests that each own a separate heap copy of their payload, and decodes the
 * command id from it.
 */
#include "net/link/TcpRequest.h"

#include <cstring>

namespace {

char* copyBytes(const char* bytes, int length) {
  if (!bytes || length <= 0) return nullptr;
  char* copy = new char[static_cast<size_t>(length)];
  std::memcpy(copy, bytes, static_cast<size_t>(length));
  return copy;
}

}  // namespace

CCTcpRequest* CCTcpRequest::makeSend(const char* bytes, int length) {
  char* data = copyBytes(bytes, length);
  return new CCTcpRequest(SEND_DATA_REQ, data ? length : 0, data);
}

CCTcpRequest* CCTcpRequest::copy() const {
  // A disconnect request keeps its reason in size, with null data to copy.
  CCTcpRequest* request = new CCTcpRequest(type, size, copyBytes(data, size));
  request->keptId = keptId;
  return request;
}

int CCTcpRequest::commandId() const {
  if (type != SEND_DATA_REQ || !data || size < 4) return -1;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
  // Unsigned bytes avoid sign extension: hex 14 27 00 00 gives 0x2714, 10004.
  return static_cast<int>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
