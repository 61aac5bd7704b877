/*
 * Turns the bytes of a battle record, round or action into its in-memory struct, in two passes
 * over the same walk functions. The first pass runs with a null target and only checks; the second
 * runs with the caller's struct and stores. walkRecord calls walkRound, which calls walkAction,
 * all moving one shared CommandUtilDown forward in wire order. A refusal at any depth is noted by
 * refuse and climbs out as false, so the caller gets 0 and an untouched struct.
 */
#include "net/commands/BattleRecordReader.h"

#include <cstring>

#include "net/protocol/CommandUtilDown.h"
#include "trestle/base/Log.h"

namespace {

constexpr int kCardBytes = static_cast<int>(sizeof(BattleCard));
constexpr int kTargetBytes = static_cast<int>(sizeof(BattleTarget));
constexpr int kStatusBytes = static_cast<int>(sizeof(BattleStatus));
constexpr int kTableBytes = 4 * BattleInfo::kPositions;  // two formations, two anger tables

// Copies n bytes to dst when there is a target, else only advances (the
// walk has checked that they fit).
void take(CommandUtilDown& in, void* dst, int n) {
  in.analGetBytesInto(dst, n);
}

}  // namespace

// The limits are written out in these texts, so a change to a kMax constant in BattleInfo.h needs
// the same change here.
const char* BattleRecordReader::describe(Error error) {
  switch (error) {
    case Error::None:
      return "none";
    case Error::CutShort:
      return "cut short";
    case Error::WavesOutOfRange:
      return "no wave, or a wave above the waves";
    case Error::CardsOverLimit:
      return "more than 12 cards";
    case Error::RoundsOverLimit:
      return "more than 30 rounds";
    case Error::ActionsOverLimit:
      return "more than 12 actions in a round";
    case Error::TargetsOverLimit:
      return "more than 6 targets in an action";
    case Error::StatusesOverLimit:
      return "more than 24 status changes in an action";
    case Error::SideOutOfRange:
      return "side above 1";
    case Error::PositionOutOfRange:
      return "position 6 or more";
  }
  // Reached only by a value outside the enum. With no default label, a compiler can warn about an
  // Error that lacks a case.
  return "?";
}

// Returns false in every case so that a check can end with "return refuse(...)". The offset is how
// far the reader has come, not the start of the bad field: an action with a bad actor byte is
// reported behind its 14-byte head.
bool BattleRecordReader::refuse(const CommandUtilDown& in, Error error) {
  m_error = error;
  m_errorOffset = in.analGetLen();
  return false;
}

// Callers decode both numbers from unsigned bytes, so neither can be negative and only the upper
// ends need a check. Actor 15 is side 1, position 5 and passes; 16 fails on position, 20 on side.
bool BattleRecordReader::sideAndPosition(const CommandUtilDown& in, int side, int position) {
  if (side > 1) return refuse(in, Error::SideOutOfRange);
  if (position >= BattleInfo::kPositions) return refuse(in, Error::PositionOutOfRange);
  return true;
}

// Each count is held against its maximum before it is used as a length or an index, and fits is
// asked before each read. That order keeps the reads inside the source and the stores inside the
// fixed arrays.
bool BattleRecordReader::walkAction(CommandUtilDown& in, BattleAction* out) {
  if (!in.fits(BattleAction::kFixedBytes)) return refuse(in, Error::CutShort);
  const char* head = in.analGetBytes(BattleAction::kFixedBytes);
  const int actor = static_cast<unsigned char>(head[0]);
  if (!sideAndPosition(in, actor / 10, actor % 10)) return false;
  const int targets = static_cast<unsigned char>(head[BattleAction::kFixedBytes - 1]);
  if (targets > BattleAction::kMaxTargets) return refuse(in, Error::TargetsOverLimit);
  if (!in.fits(targets * kTargetBytes)) return refuse(in, Error::CutShort);
  // The callback has no way to end forEachRecord, so after the first refusal this flag turns the
  // remaining calls into no-ops. Without it a later bad target would overwrite the first error.
  bool ok = true;
  in.forEachRecord(
      kTargetBytes,
      [&](const char* p, int i) {
        // Code 112 gives side 1 and position 1; the last digit, crit and miss, is not checked.
        // Code 160 is refused for position 6, and 255 for side 2.
        const int code = static_cast<unsigned char>(p[0]);
        if (ok) ok = sideAndPosition(in, code / 100, code / 10 % 10);
        if (ok && out) std::memcpy(static_cast<void*>(&out->targets[i]), p, kTargetBytes);
      },
      targets);
  if (!ok) return false;

  if (!in.fits(1)) return refuse(in, Error::CutShort);
  const int statuses = in.analGetUint8();
  if (statuses > BattleAction::kMaxStatuses) return refuse(in, Error::StatusesOverLimit);
  if (!in.fits(statuses * kStatusBytes)) return refuse(in, Error::CutShort);
  in.forEachRecord(
      kStatusBytes,
      [&](const char* p, int i) {
        BattleStatus status;
        std::memcpy(&status, p, kStatusBytes);
        // Three bits can hold 0 to 7, so 6 and 7 have to be caught here: 0xE1 decodes to position
        // 6 and is refused.
        if (ok && status.GetPos() >= BattleInfo::kPositions) ok = refuse(in, Error::PositionOutOfRange);
        if (ok && out) out->statuses[i] = status;
      },
      statuses);
  if (!ok) return false;

  // The head goes in separately because wire and memory differ after it: the status count follows
  // the last target sent, but in memory it sits behind all six target slots. The 14 bytes include
  // cbTargetCount, so only the status count is set by hand.
  if (out) {
    std::memcpy(static_cast<void*>(out), head, BattleAction::kFixedBytes);
    out->cbStatusChangeCount = static_cast<uint8_t>(statuses);
  }
  return true;
}

// A round with no actions is valid and is one byte long.
bool BattleRecordReader::walkRound(CommandUtilDown& in, BattleRound* out) {
  if (!in.fits(1)) return refuse(in, Error::CutShort);
  const int actions = in.analGetUint8();
  if (actions > BattleRound::kMaxActions) return refuse(in, Error::ActionsOverLimit);
  for (int i = 0; i < actions; ++i) {
    if (!walkAction(in, out ? &out->actions[i] : nullptr)) return false;
  }
  if (out) out->cbActionCount = static_cast<uint8_t>(actions);
  return true;
}

bool BattleRecordReader::walkRecord(CommandUtilDown& in, BattleInfo* out) {
  if (!in.fits(4)) return refuse(in, Error::CutShort);
  const char* head = in.analGetBytes(4);
  const int wave = static_cast<unsigned char>(head[0]);
  const int waves = static_cast<unsigned char>(head[1]);
  // Wave 2 of 3 passes and 4 of 3 is refused, as is any record whose count of waves is zero.
  if (waves == 0 || wave > waves) return refuse(in, Error::WavesOutOfRange);
  const int cards = static_cast<unsigned char>(head[3]);
  if (cards > BattleInfo::kMaxCards) return refuse(in, Error::CardsOverLimit);
  // One check covers the cards, the four tables and the round count byte, so none of those reads
  // asks again. For 12 cards that is 360 + 24 + 1 = 385 bytes.
  if (!in.fits(cards * kCardBytes + kTableBytes + 1)) return refuse(in, Error::CutShort);
  if (out) std::memcpy(static_cast<void*>(out), head, 4);
  in.forEachRecord(
      kCardBytes,
      [&](const char* p, int i) {
        if (out) std::memcpy(static_cast<void*>(&out->cards[i]), p, kCardBytes);
      },
      cards);
  // Formation bytes are stored without a range check because any value not below the card count
  // stands for an empty position, which cardAt must keep handling.
  take(in, out ? out->myFormation : nullptr, BattleInfo::kPositions);
  take(in, out ? out->enemyFormation : nullptr, BattleInfo::kPositions);
  take(in, out ? out->myAnger : nullptr, BattleInfo::kPositions);
  take(in, out ? out->enemyAnger : nullptr, BattleInfo::kPositions);

  const int rounds = in.analGetUint8();
  if (rounds > BattleInfo::kMaxRounds) return refuse(in, Error::RoundsOverLimit);
  for (int i = 0; i < rounds; ++i) {
    if (!walkRound(in, out ? &out->rounds[i] : nullptr)) return false;
  }
  if (out) out->cbRoundCount = static_cast<uint8_t>(rounds);

  if (!in.fits(BattleInfo::kClosingBytes)) return refuse(in, Error::CutShort);
  take(in, out ? static_cast<void*>(out->nDropMarker) : nullptr, static_cast<int>(sizeof out->nDropMarker));
  take(in, out ? static_cast<void*>(&out->nGold) : nullptr, 4);
  take(in, out ? static_cast<void*>(&out->nSilver) : nullptr, 4);
  return true;
}

// The second reader gets exactly the length the first one measured. Its walk repeats checks that
// have already passed on the same bytes, so its result is not looked at. Bytes behind the record
// are no error; the returned length tells the caller where they begin.
template <typename Record>
int BattleRecordReader::run(const char* source, int available, Record& out,
                            bool (BattleRecordReader::*walk)(CommandUtilDown&, Record*)) {
  m_error = Error::None;
  m_errorOffset = 0;
  CommandUtilDown check(source, available);
  if (!(this->*walk)(check, nullptr)) return 0;
  CommandUtilDown copy(source, check.analGetLen());
  (this->*walk)(copy, &out);
  return copy.analGetLen();
}

// Runs only the checking pass, and resets the error first so that error() speaks of this call.
int BattleRecordReader::measure(const char* source, int available) {
  m_error = Error::None;
  m_errorOffset = 0;
  CommandUtilDown check(source, available);
  return walkRecord(check, nullptr) ? check.analGetLen() : 0;
}

int BattleRecordReader::read(const char* source, int available, BattleInfo& out) {
  return run(source, available, out, &BattleRecordReader::walkRecord);
}

// source must point at the round's action count byte, not at the start of a whole record.
int BattleRecordReader::readRound(const char* source, int available, BattleRound& out) {
  return run(source, available, out, &BattleRecordReader::walkRound);
}

int BattleRecordReader::readAction(const char* source, int available, BattleAction& out) {
  return run(source, available, out, &BattleRecordReader::walkAction);
}
