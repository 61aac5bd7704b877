#pragma once
// The log-in session's flags (main thread, all false at start):
//   isEntry        the next card list (20003) builds the in-game scene;
//   isEntryBattle  the server logged the player straight into a battle;
//   bResumeFailed  a resume was refused and a full game log-in was sent
//                  instead, so the card list it brings builds nothing.
struct SessionFlags {
  bool isEntry = false;
  bool isEntryBattle = false;
  bool bResumeFailed = false;

  static SessionFlags& instance();
  void reset() { *this = SessionFlags(); }
};
