#pragma once
// One connected socket descriptor, shared by the threads that use it.
//
// Closing a descriptor that another thread is still waiting on or writing to
// is a race: the number can be reused by the next open and the other thread
// then reads or writes someone else's file. So nobody calls close(): a thread
// that wants the connection gone calls shutdownBoth(), which wakes a blocked
// poll/recv/send on every thread at once, and drops its reference; the
// descriptor is closed when the last holder (a reader or writer still in its
// call) lets go of the object.
#include <atomic>

class TcpSocket {
 public:
  explicit TcpSocket(int fd) : m_fd(fd) {}
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  int fd() const { return m_fd; }
  // Ends both directions (idempotent); blocked calls on it return.
  void shutdownBoth();

 private:
  const int m_fd;
  std::atomic<bool> m_shut{false};
};
