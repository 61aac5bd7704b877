/*
 * Deserializes battle actions, rounds and whole records through BattleRecordReader, and answers
 * lookups on the decoded data. Each Deserialize returns the bytes used, or 0 after logging why and
 * where the reader stopped.
 */
#include "net/commands/BattleInfo.h"

#include "net/commands/BattleRecordReader.h"
#include "trestle/base/Log.h"

namespace {

// Each call gets a fresh reader, so the logged error and offset belong to this read alone.
template <typename Read>
int readLogged(const char* what, Read read) {
  BattleRecordReader reader;
  const int used = read(reader);
  if (used == 0) {
    trestle::log("battle %s refused: %s at byte %d", what, BattleRecordReader::describe(reader.error()),
                 reader.errorOffset());
  }
  return used;
}

}  // namespace

bool BattleAction::IsDurance(int side, int position) const {
  // Capped at the array size, so a larger count cannot lead the loop past statuses.
  const int count = cbStatusChangeCount < kMaxStatuses ? cbStatusChangeCount : kMaxStatuses;
  for (int i = 0; i < count; ++i) {
    const BattleStatus& s = statuses[i];
    if (s.IsDurance() && s.GetSide() == side && s.GetPos() == position) return true;
  }
  return false;
}

int BattleAction::Deserialize(const char* source, int available) {
  return readLogged("action", [&](BattleRecordReader& r) { return r.readAction(source, available, *this); });
}

int BattleRound::Deserialize(const char* source, int available) {
  return readLogged("round", [&](BattleRecordReader& r) { return r.readRound(source, available, *this); });
}

int BattleInfo::Deserialize(const char* source, int available) {
  return readLogged("record", [&](BattleRecordReader& r) { return r.read(source, available, *this); });
}

// Formation entries are indexes into cards: with five cards, an entry of 5 or more gives null. The
// pointer refers into this record and must not outlive it.
const BattleCard* BattleInfo::cardAt(const uint8_t (&formation)[kPositions], int position) const {
  if (position < 0 || position >= kPositions) return nullptr;
  const int index = formation[position];
  if (index >= cbCardCount || index >= kMaxCards) return nullptr;
  return &cards[index];
}
