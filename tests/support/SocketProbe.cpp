/*
 * Asks the kernel about a descriptor without waiting or consuming data; a negative descriptor
 * gives false for both questions.
 */
#include "support/SocketProbe.h"

#include <poll.h>
#include <sys/ioctl.h>

namespace testsupport {

bool hasUnread(int fd) {
  if (fd < 0) return false;
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

bool hasUnacknowledged(int fd) {
  int queued = 0;
  return fd >= 0 && ::ioctl(fd, TIOCOUTQ, &queued) == 0 && queued > 0;
}

}  // namespace testsupport
