#pragma once
// The demo's game server, for a ScriptedPeer with two listeners (0 the
// log-in server, 1 the game server): the log-in server names the game
// server, which admits the player and pushes a user record, the player's
// weapons, the battle slots and cards of the sample tables, and then
// answers every request of the demo's roads, whatever their order, from
// one small world of the sample tables (DemoWorldState). The host's demo and its tests
// play against the same server.
#include <memory>
#include <string>
#include <vector>

#include "support/PeerBytes.h"
#include "support/ScriptedPeer.h"

namespace testsupport {

struct DemoWorldState;

class DemoGameServer {
 public:
  static constexpr int kUserId = 10001;
  // High enough for every hub button (the ascension opens at 60).
  static constexpr int kUserLevel = 60;

  DemoGameServer();
  ~DemoGameServer();
  DemoGameServer(const DemoGameServer&) = delete;
  DemoGameServer& operator=(const DemoGameServer&) = delete;

  // The whole session's script; the game server listens on `gamePort`.
  // The server object must outlive the peer that runs the script.
  PeerScript script(int gamePort);

  // The replies (and pushes) to one request; none for a request without
  // reply or one the demo does not know.
  std::vector<Bytes> answer(const Bytes& request);

 private:
  std::unique_ptr<DemoWorldState> m_world;
};

// Readable names of the requests the demo's roads send, for the host's
// lines ("stage entry (40006)"); null for any other.
const char* demoRequestName(int command);

}  // namespace testsupport
