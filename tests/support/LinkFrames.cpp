#include "support/LinkFrames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/link/TcpClient.h"
#include "support/ScriptedPeer.h"
#include "support/SocketProbe.h"
#include "trestle/testing/FrameDriver.h"

namespace testsupport {

namespace {

// How often a condition is looked at again while it does not hold.
constexpr auto kPollTick = std::chrono::microseconds(200);

}  // namespace

bool waitUntil(const std::function<bool()>& condition, int capMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(capMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= until) return condition();
    std::this_thread::sleep_for(kPollTick);
  }
  return true;
}

bool linkIdle(const CCTcpClient& client) {
  if (!client.isStarted()) return true;
  if (!client.idle()) return false;
  // The descriptor is the client's own; should the client close it and the
  // number be reused between the look-ups, only this one look errs.
  const int fd = client.getSocket();
  return !hasUnread(fd) && !hasUnacknowledged(fd) && ScriptedPeer::allQuiet();
}

bool linkSettled(const CCTcpClient& client) {
  return client.hasResponse() || linkIdle(client);
}

bool waitLinkIdle(const CCTcpClient& client, int capMs) {
  return waitUntil([&] { return linkIdle(client); }, capMs);
}

bool runLinkedFrames(trestle::FrameDriver& frames, const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0;; ++frame) {
    const CCTcpClient& client = *CCTcpClient::getInstance();
    if (!waitUntil([&] { return linkSettled(client); }, kLinkSettleCapMs)) {
      ADD_FAILURE() << "the link did not settle within " << kLinkSettleCapMs << " ms";
      return false;
    }
    if (done()) return true;
    if (frame >= maxFrames) return false;
    frames.step();
  }
}

}  // namespace testsupport
