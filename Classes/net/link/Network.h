#pragma once
// Opening the client's TCP connection.
#include <atomic>

namespace Network {

// An IPv4 stream socket connected to `host` (a dotted address, else resolved
// by name, first address) and `port`. The connect gives up after `timeoutMs`
// (the system's own limit is minutes) and early when `cancel` becomes true.
// Returns the blocking, close-on-exec descriptor, or -1 after logging why.
int tcp_connect(const char* host, int port, int timeoutMs, const std::atomic<bool>* cancel = nullptr);

}  // namespace Network
