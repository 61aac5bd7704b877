#pragma once
// A fight attempt: from a fight's start request (the stage entry 40006,
// the arena and cross-server challenges 80006 and 160006) until its fight
// scene opens; and from the running fight's next-wave request (40008)
// until its record comes.
//
//   begin (start request) -> refused (40007, 80007, 160007 result not 1)
//                         -> 40007 result 1 -> 40009 opens the fight: fought
//                                           -> no 40009 in kRecordSeconds
//                         -> 80007 / 160007 result 1 opens the fight: fought
//                         -> the record refused, the link lost
//   waveAsked (40008)     -> 40009 taken by the fight waiting: fought
//                         -> the record refused (recordRefused)
//                         -> no 40009 in kRecordSeconds
//                         -> the link lost: waits on through the reconnect
//
// Whatever ends it without a fight lets the panel that started it start
// again: the line-up's start button works again, the result panel's lock
// goes (fightNotStarted on whichever shows). The player is told why: a
// refusal by the panel itself (its showMessageBox), a record the reader
// refuses or a start reply cut short by "服务器运行出错", a lost link by the
// reply pump's network dialog. A 40009 that does not come within
// kRecordSeconds of the accepted entry counts as a lost link: nothing would
// ever bring it (40006 is answered, so nothing is kept to resend), so the
// connection is closed and the player gets the network dialog, with its
// reconnect, as for any lost connection.
//
// A wave owed to the running fight: 40008 stays kept until a 40009 comes,
// so a lost link only pauses the wait (the reconnect sends 40008 again and
// the wait starts over). A refused record answers 40008 for good: the
// fight cannot go on and leaves (nextWaveRefused), and "服务器运行出错" shows
// on the scene it leaves to. No 40009 within kRecordSeconds of 40008 (or
// of the reconnect that sent it again) closes the link as above, unless
// the reply pump's own watchdog still waits for that reply: it reconnects
// or closes by itself, and the wait is looked at again kRecordSeconds later.
//
// Main thread only; the waits are scheduler timers (frames).
namespace FightAttempt {

// As long as the reply pump waits before it reconnects silently: the link's
// reply timeout.
constexpr float kRecordSeconds = 30;

enum class End {
  Refused,        // the panel has shown the refusal
  RecordRefused,  // the battle record or the reply around it
  LinkLost,
};

// A start request went out: a new attempt (an earlier one is forgotten).
void begin();
// 40007 result 1: the battle record is owed.
void entryAccepted();
// A fight scene opened, or the running fight took its next wave.
void fought();
// 40008: the running fight asked for its next wave.
void waveAsked();
// 40009 with a record the reader refuses or a trailer cut short: ends the
// open attempt (end(RecordRefused)), else the owed wave's.
void recordRefused();
// The attempt ends without a fight; nothing when none is open.
void end(End why);
// The link went down (the reply pump): end(LinkLost); an owed wave's wait
// pauses.
void linkLost();
// The session was resumed (10006) and the kept requests go again: an owed
// wave's wait starts over.
void linkRestored();

bool isOpen();
bool waitsForRecord();
bool waitsForWave();
// Forgets the attempt and its timer (tests, shutdown).
void reset();

}  // namespace FightAttempt
