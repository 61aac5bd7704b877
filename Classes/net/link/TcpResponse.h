#pragma once
// An item of the TCP client's response queue, taken by the main thread. A
// received packet owns its payload; deleting the response frees it.

struct CCTcpResponse {
  enum Kind {
    CONNECT_OK_RES = 0,
    CONNECT_FAIL_RES = 1,
    SEND_DATA_OK_RES = 2,
    RECV_DATA_RES = 4,
    DISCONNECT_RES = 6,
  };

  int cmd;     // the kind above
  int len;     // RECV_DATA_RES: payload length (command id included);
               // DISCONNECT_RES: the reason (0: peer closed or I/O failed)
  char* data;  // RECV_DATA_RES: the payload (new[]), else null
  // SEND_DATA_OK_RES: the request written waits for an answer. False for
  // the commands the server never answers (CCTcpClient::hasNoReply): the
  // reply pump must not wait for them.
  bool replyOwed = true;

  CCTcpResponse(int cmd, int len, char* data = nullptr) : cmd(cmd), len(len), data(data) {}
  ~CCTcpResponse() { delete[] data; }
  CCTcpResponse(const CCTcpResponse&) = delete;
  CCTcpResponse& operator=(const CCTcpResponse&) = delete;

  // A RECV_DATA_RES holding a copy of the payload.
  static CCTcpResponse* makeRecv(const char* payload, int length);
  // The SEND_DATA_OK_RES of a completed write.
  static CCTcpResponse* makeWritten(bool replyOwed);
  // The payload's first four bytes as a little-endian command id; -1 when
  // this is not a received packet of at least four bytes.
  int commandId() const;
};
