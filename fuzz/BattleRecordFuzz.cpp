// Hands arbitrary bytes, in an exactly sized heap buffer, to the battle
// record reader. A record it takes must lie inside the bytes given, keep
// every count within its list and every side and position in range, and
// read again to the same length from exactly its own bytes; a record it
// refuses must leave the target untouched.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "net/commands/BattleInfo.h"
#include "net/commands/BattleRecordReader.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void checkAction(const BattleAction& a) {
  check(a.cbTargetCount <= BattleAction::kMaxTargets);
  check(a.cbStatusChangeCount <= BattleAction::kMaxStatuses);
  check(a.GetSide() <= 1 && a.GetPos() < BattleInfo::kPositions);
  for (int t = 0; t < a.cbTargetCount; ++t)
    check(a.targets[t].GetSide() <= 1 && a.targets[t].GetPos() < BattleInfo::kPositions);
  for (int s = 0; s < a.cbStatusChangeCount; ++s) check(a.statuses[s].GetPos() < BattleInfo::kPositions);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 17) return 0;
  std::unique_ptr<char[]> bytes(new char[size ? size : 1]);
  if (size) std::memcpy(bytes.get(), data, size);
  const int available = static_cast<int>(size);

  static BattleInfo record;  // 51 KB: kept off the stack, refilled each run
  std::memset(static_cast<void*>(&record), 0xEE, sizeof record);
  BattleRecordReader reader;
  const int used = reader.read(bytes.get(), available, record);
  if (used == 0) {
    check(reader.error() != BattleRecordReader::Error::None);
    check(record.cbCurrentWave == 0xEE && record.cbCardCount == 0xEE && record.cbRoundCount == 0xEE);
    return 0;
  }
  check(reader.error() == BattleRecordReader::Error::None);
  check(used >= 29 + BattleInfo::kClosingBytes && used <= available);
  check(record.cbCardCount <= BattleInfo::kMaxCards && record.cbRoundCount <= BattleInfo::kMaxRounds);
  for (int r = 0; r < record.cbRoundCount; ++r) {
    const BattleRound& round = record.rounds[r];
    check(round.cbActionCount <= BattleRound::kMaxActions);
    for (int a = 0; a < round.cbActionCount; ++a) checkAction(round.actions[a]);
  }
  for (int p = -1; p <= BattleInfo::kPositions; ++p) {
    const BattleCard* mine = record.GetMyCard(p);
    check(!mine || (mine >= record.cards && mine < record.cards + record.cbCardCount));
  }

  // Exactly its own bytes again, in a buffer of that size.
  std::unique_ptr<char[]> own(new char[used]);
  std::memcpy(own.get(), bytes.get(), used);
  check(reader.measure(own.get(), used) == used);
  check(reader.measure(own.get(), used - 1) == 0);
  return 0;
}
