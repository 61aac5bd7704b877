#pragma once
// An item of the TCP client's request queue. A send request owns its payload
// (command id first); deleting the request frees it.
#include <cstdint>

struct CCTcpRequest {
  enum Type { CONNECT_REQ = 0, DISCONNECT_REQ = 1, SEND_DATA_REQ = 2 };

  int type;
  int size;    // SEND_DATA_REQ: payload length; DISCONNECT_REQ: the reason
  char* data;  // SEND_DATA_REQ: the payload (new[]), else null
  // Serial of the kept copy this request was made from or for; 0 when none.
  uint64_t keptId = 0;

  CCTcpRequest(int type, int size, char* data = nullptr) : type(type), size(size), data(data) {}
  ~CCTcpRequest() { delete[] data; }
  CCTcpRequest(const CCTcpRequest&) = delete;
  CCTcpRequest& operator=(const CCTcpRequest&) = delete;

  // A send request holding a copy of `length` bytes (no data for length <= 0).
  static CCTcpRequest* makeSend(const char* bytes, int length);
  // Type, size, a copy of the data and the kept serial.
  CCTcpRequest* copy() const;
  // The payload's first four bytes as a little-endian command id; -1 when
  // this is not a send request of at least four bytes.
  int commandId() const;
};
