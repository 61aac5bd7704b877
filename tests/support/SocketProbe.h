#pragma once
// What sits in a socket's own queues, looked at without touching them.
namespace testsupport {

// Bytes, or the other side's close, waiting to be read on `fd`.
bool hasUnread(int fd);
// Bytes written on `fd` that the other side has not acknowledged yet (on
// loopback: not yet in the other side's receive queue).
bool hasUnacknowledged(int fd);

}  // namespace testsupport
