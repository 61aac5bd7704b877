#pragma once
// Frames against the real TCP client without letting the manual clock run
// ahead of the network.
//
// The client's threads and the scripted peers work in real time; the
// game's timers (the reply pump's 1 s wait overlay and 30 s reconnect, the
// screens' animations) run on frames. A loop that stepped frames while a
// reply was still on its way would let those timers fire or not depending
// on how fast the machine is. So before each frame the loop waits, in real
// time, until the link has settled:
//   - the client has a response queued for the pump (a frame takes one), or
//   - nothing is on its way: the client's threads have no work in hand
//     (CCTcpClient::idle), its socket holds nothing unread or
//     unacknowledged, and every running scripted peer waits for the client
//     (ScriptedPeer::quiet).
// Frames therefore only move while the network is quiet or has delivered.
// The wait is capped only to end a hung test; no test relies on the cap.
#include <functional>

class CCTcpClient;
namespace trestle {
class FrameDriver;
}

namespace testsupport {

constexpr int kLinkSettleCapMs = 10000;

// Waits until `condition` holds or `capMs` of real time have passed;
// answers the condition.
bool waitUntil(const std::function<bool()>& condition, int capMs);

// Nothing on its way in either direction (responses may wait in the
// client's queue): also for a check that nothing more was sent. An
// unstarted client has nothing on its way.
bool linkIdle(const CCTcpClient& client);
// Idle, or a response queued for the pump: the state a frame waits for.
bool linkSettled(const CCTcpClient& client);
bool waitLinkIdle(const CCTcpClient& client, int capMs = kLinkSettleCapMs);

// Steps frames until `done` holds, at most `maxFrames` of them; `done` is
// checked on a settled link (the process-wide client's) before each frame
// and after the last. A link that does not settle within the cap fails the
// test.
bool runLinkedFrames(trestle::FrameDriver& frames, const std::function<bool()>& done, int maxFrames);

}  // namespace testsupport
