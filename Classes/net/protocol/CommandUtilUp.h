#pragma once
// CommandUtilUp: the growable request buffer every request builder fills.
// All numbers go little-endian; texts go as raw bytes, with no terminator and
// no length prefix (a command that needs either writes it itself).
//
//   CommandUtilUp* up = new CommandUtilUp();
//   up->appendInt(20004);        // command id first
//   up->appendInt(itemId);
//   up->appendSendData(true);    // kept for resending after a reconnect
//   delete up;
class CCTcpClient;

class CommandUtilUp {
 public:
  static constexpr int kInitialCapacity = 1024;
  static constexpr int kMinGrowth = 64;

  CommandUtilUp();
  ~CommandUtilUp();
  CommandUtilUp(const CommandUtilUp&) = delete;
  CommandUtilUp& operator=(const CommandUtilUp&) = delete;

  int appendInt(int v);               // 4 bytes; returns 4
  int appendShort(unsigned short v);  // 2 bytes; returns 2
  int appendByte(char v);             // 1 byte; returns 1
  // n raw bytes; nothing for null p or n <= 0; returns the number written.
  int appendBytes(const char* p, int n);
  // The bytes of s without its terminator; nothing for null or empty s.
  int appendStr(const char* s);

  // Hands a copy of the bytes written to the TCP client as a send request;
  // keep = true asks it to remember the request for resending. The buffer
  // itself is left as it is (the builder deletes it). False when the client
  // refused it (too long for one packet): nothing was queued or kept.
  bool appendSendData(bool keep);
  bool appendSendData(CCTcpClient& client, bool keep);

  const char* getBuffer() const { return m_buffer; }
  int getLength() const { return m_length; }
  int getCapacity() const { return m_capacity; }

 private:
  // Makes room for n more bytes: capacity + max(n, 64) when it does not fit.
  // False (nothing written) if the request would outgrow an int.
  bool reSizeBuf(int n);

  char* m_buffer;
  int m_length;
  int m_capacity;
};
