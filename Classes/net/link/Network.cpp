/*
 * Opens a TCP connection with a time limit that can also be cancelled. The host is resolved to an
 * IPv4 address, a non-blocking connect is started, and a polling loop waits for its outcome. A
 * failed connect closes its descriptor before returning; a successful one is switched back to
 * blocking mode and belongs to the caller.
 */
#include "net/link/Network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "trestle/base/Log.h"

namespace {

// Tries the dotted form first, so a numeric address needs no name lookup.
bool resolve(const char* host, in_addr& out) {
  if (inet_pton(AF_INET, host, &out) == 1) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int rc = getaddrinfo(host, nullptr, &hints, &found);
  if (rc != 0 || !found) {
    trestle::log("gethostbyname %s: %s", host, gai_strerror(rc));
    return false;
  }
  // The hints ask for AF_INET only, so the result can be read as sockaddr_in; the address is
  // copied before the list is freed.
  out = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return true;
}

// Waits for the non-blocking connect to finish; 0 on success, else an errno.
int awaitConnect(int fd, int timeoutMs, const std::atomic<bool>* cancel) {
  using Clock = std::chrono::steady_clock;
  // A steady clock keeps the limit unaffected by changes to the system time.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (cancel && cancel->load()) return ECANCELED;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return ETIMEDOUT;
    // Short slices so that a cancel is seen quickly.
    pollfd p{fd, POLLOUT, 0};
    // With 250 ms left the waits are at most 100, 100 and 50 ms, with the cancel flag read before
    // each.
    int rc = ::poll(&p, 1, static_cast<int>(left < 100 ? left : 100));
    if (rc < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (rc == 0) continue;
    // The socket polls ready when the connect fails as well as when it succeeds; SO_ERROR tells
    // which, 0 meaning connected.
    int error = 0;
    socklen_t len = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0) return errno;
    return error;
  }
}

}  // namespace

namespace Network {

int tcp_connect(const char* host, int port, int timeoutMs, const std::atomic<bool>* cancel) {
  // The range check also makes the later cast of the port to 16 bits lossless.
  if (!host || port <= 0 || port > 65535) {
    trestle::log("Unable to connect %s socket because of bad address", host ? host : "(null)");
    return -1;
  }
  in_addr address{};
  if (!resolve(host, address)) return -1;

  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    trestle::log("Unable to open socket because of %s", std::strerror(errno));
    return -1;
  }
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr = address;
  int error = 0;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    // EINPROGRESS only means the connect is still under way; any other errno is already the final
    // failure.
    error = errno == EINPROGRESS ? awaitConnect(fd, timeoutMs, cancel) : errno;
  }
  if (error != 0) {
    trestle::log("Unable to connect %s socket because of %s", host,
                 error == ETIMEDOUT ? "time-out" : std::strerror(error));
    ::close(fd);
    return -1;
  }
  // Only O_NONBLOCK is cleared. The client's send loop takes any error but EINTR as a lost
  // connection, so EAGAIN from a full socket buffer would close it.
  int flags = ::fcntl(fd, F_GETFL, 0);
  ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  int one = 1;
  // Requests are small and answered one by one: do not hold them back.
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

}  // namespace Network
