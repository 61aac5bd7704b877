#pragma once
// The checking reader behind BattleInfo::Deserialize and its parts
// (sans-I/O: bytes in, record out).
//
// A record comes from the server, and the playback indexes six-slot arrays
// with its sides and positions and fixed lists with its counts. So the
// reader walks the whole record once without storing anything and refuses
// it when
//   - it has no wave, or its wave number is above its count of waves (the
//     fight would ask for a next wave for ever),
//   - a count is over its maximum (cards 12, rounds 30, actions 12,
//     targets 6, status changes 24),
//   - an actor or target names a side above 1 or a position of 6 or more,
//     or a status change a position of 6 or more (a status byte's side is
//     one bit and always fits),
//   - or it does not fit in the bytes given.
// Only a record that passes is copied, by the same walk. The first refusal
// is kept with where it happened (byte offset) for the log line.
#include "net/commands/BattleInfo.h"

class CommandUtilDown;

class BattleRecordReader {
 public:
  enum class Error {
    None,
    CutShort,
    WavesOutOfRange,
    CardsOverLimit,
    RoundsOverLimit,
    ActionsOverLimit,
    TargetsOverLimit,
    StatusesOverLimit,
    SideOutOfRange,
    PositionOutOfRange,
  };

  // Wire length of the record at `source` (header and rounds plus 32), or 0
  // when it is refused.
  int measure(const char* source, int available);
  // measure, then, when it passes, the copy into `out`; 0 leaves `out`
  // untouched.
  int read(const char* source, int available, BattleInfo& out);
  int readRound(const char* source, int available, BattleRound& out);
  int readAction(const char* source, int available, BattleAction& out);

  Error error() const { return m_error; }
  int errorOffset() const { return m_errorOffset; }
  static const char* describe(Error error);

 private:
  // One walk over the wire; null targets only check. False on the first
  // refusal (kept in m_error).
  bool walkRecord(CommandUtilDown& in, BattleInfo* out);
  bool walkRound(CommandUtilDown& in, BattleRound* out);
  bool walkAction(CommandUtilDown& in, BattleAction* out);
  bool refuse(const CommandUtilDown& in, Error error);
  bool sideAndPosition(const CommandUtilDown& in, int side, int position);

  template <typename Record>
  int run(const char* source, int available, Record& out,
          bool (BattleRecordReader::*walk)(CommandUtilDown&, Record*));

  Error m_error = Error::None;
  int m_errorOffset = 0;
};
