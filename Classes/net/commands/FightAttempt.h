#pragma once
// A fight attempt: from a fight's start request (the stage entry 40006,
// the arena and cross-server challenges 80006 and 160006) until its fight
// scene opens.
//
//   begin (start request) -> refused (40007, 80007, 160007 result not 1)
//                         -> 40007 result 1 -> 40009 opens the fight: fought
//                                           -> no 40009 in kRecordSeconds
//                         -> 80007 / 160007 result 1 opens the fight: fought
//                         -> the record refused, the link lost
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
// Main thread only; the wait is a scheduler timer (frames).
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
// A fight scene opened.
void fought();
// The attempt ends without a fight; nothing when none is open.
void end(End why);
// The link went down (the reply pump): end(LinkLost).
void linkLost();

bool isOpen();
bool waitsForRecord();
// Forgets the attempt and its timer (tests, shutdown).
void reset();

}  // namespace FightAttempt
