// Feeds arbitrary bytes to the battle-record reader and plays every record
// it accepts through the fight layer's timeline to the end of its wave:
// building every step from the record's bytes (slots, effect ids, attack
// types, counts, HP and anger at their extremes) and playing them must
// stay in bounds. The first input byte chooses the fight mode (0 to 5); the
// rest is the record. Frames of half a second keep long waves short.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "battle/FightLayer.h"
#include "net/commands/BattleInfo.h"
#include "support/FightWorld.h"

namespace {
constexpr double kStride = 0.5;
constexpr int kMaxFrames = 40000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fightworld::setUp();
  if (size < 2 || size > (1 << 17)) return 0;
  // The record in an exactly sized buffer, so an over-read shows.
  std::unique_ptr<char[]> bytes(new char[size - 1]);
  std::memcpy(bytes.get(), data + 1, size - 1);
  auto record = std::make_unique<BattleInfo>();
  const int used = record->Deserialize(bytes.get(), static_cast<int>(size - 1));
  if (used == 0) return 0;
  FightLayer* layer = fightworld::startFight(*record, data[0] % 6);
  if (layer) fightworld::playToEnd(layer, kStride, kMaxFrames);
  fightworld::tearDown();
  return 0;
}
