/*
 * Shuts down once, by atomic exchange, and closes only on destruction.
 */
#include "net/link/TcpSocket.h"

#include <sys/socket.h>
#include <unistd.h>

TcpSocket::~TcpSocket() {
  if (m_fd >= 0) ::close(m_fd);
}

void TcpSocket::shutdownBoth() {
  if (m_fd >= 0 && !m_shut.exchange(true)) ::shutdown(m_fd, SHUT_RDWR);
}
