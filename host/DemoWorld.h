#pragma once
// The demo's little world on 127.0.0.1: a web service answering the zone
// list (two zones on one log-in server), the channel's session check and
// the gift page (every code delivers), and the test kit's demo game
// server (support/DemoGameServer.h): the
// log-in server names the game server, which admits the player, pushes the
// player's record and cards and answers every request of the demo's roads.
// Builds without the test kit have no demo (available() is false).
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct LinkConfig;

class DemoWorld {
 public:
  using Printer = std::function<void(const std::string&)>;

  static bool available();

  DemoWorld(const LinkConfig& link, std::string imei, Printer print);
  ~DemoWorld();
  DemoWorld(const DemoWorld&) = delete;
  DemoWorld& operator=(const DemoWorld&) = delete;

  // Starts both servers; false (and why) when they cannot listen.
  bool start(std::string* error);
  // The web service's base address ("http://127.0.0.1:<port>").
  std::string webBase() const;
  // The log-in server's port (both demo zones use it); 0 before start().
  int loginPort() const;
  // Prints what the servers received since the last frame.
  void frame();
  // Nothing of the demo's servers is on its way to the game: the game
  // server waits for the client, or the client has a reply for the pump.
  bool linkSettled() const;
  // The game server's log-in steps have all run (it answers requests since).
  bool scriptDone() const;
  // The command ids the game server received so far, in order.
  std::vector<int> receivedCommands() const;
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
