#pragma once
// The reply pump on the real TCP client against a scripted game server, for
// the screen tests whose road goes through a lost or silent link:
//
//   PumpedGameLink link{4611};       // the link's scrambler settings' seed
//   link.start(assets(), java());    // in SetUp: the pump runs every frame
//   link.peer.run(script, 20000);
//   ASSERT_TRUE(link.connect(frames));
//   ASSERT_TRUE(link.runUntil(frames, [&] { return ...; })) << link.failures();
//   link.stop();                     // in TearDown, before the world goes
//
// The player state needs its user record (the reconnect resumes it). The
// network counts as reachable, so a lost link's dialog offers the reconnect.
#include <cstdint>
#include <functional>
#include <string>

#include "net/link/LinkConfig.h"
#include "support/ScriptedPeer.h"

namespace trestle {
class AssetFixture;
class FakeJava;
class FrameDriver;
}  // namespace trestle

namespace testsupport {

class PumpedGameLink {
 public:
  explicit PumpedGameLink(uint32_t seed);

  // The link's settings among the assets, the pump scheduled, the player
  // state's host the peer's address.
  void start(trestle::AssetFixture& assets, trestle::FakeJava& java);
  // Connects the client to the peer and runs frames until it is connected.
  bool connect(trestle::FrameDriver& frames);
  // Linked frames (LinkFrames.h) until `done`, at most `seconds` of them.
  bool runUntil(trestle::FrameDriver& frames, const std::function<bool()>& done, double seconds = 10);
  std::string failures() const;
  // Stops the peer and the pump.
  void stop();

  const LinkConfig config;
  ScriptedPeer peer{config};
};

}  // namespace testsupport
