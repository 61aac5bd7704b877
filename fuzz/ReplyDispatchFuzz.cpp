// Feeds arbitrary payloads under arbitrary command ids to the game's
// command index, so every reply handler registered there runs on input it
// did not expect. The payload sits in an exactly sized heap buffer; the
// player state is built fresh for every input, so a finding replays alone.
//
// Input: a reply as FuzzReplies.h reads it; byte 0's low bit also runs it
// as if a fight were going on.
#include <cstdint>

#include "FuzzReplies.h"
#include "FuzzSupport.h"
#include "core/GlobalUserData.h"
#include "net/commands/BattleInfo.h"
#include "net/seams/FightFlag.h"
#include "net/seams/FightScreens.h"
#include "net/seams/RecordingNetDialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Some handlers write the activity cache file: it goes to the run's own
  // directory.
  fuzzsupport::quiet();
  fuzzsupport::writableDirectory();
  static RecordingNetDialogs dialogs;
  static RecordingFightScreens fights;
  NetDialogs::install(&dialogs);
  FightScreens::install(&fights);
  if (size < 1 || size > 1 << 16) return 0;

  isFight = (data[0] & 1) != 0;
  fuzzreplies::dispatch(data, size);
  isFight = false;

  // What the handlers asked for, and the player state they filled, go.
  fuzzreplies::dropRequests();
  dialogs.clear();
  fights.lastRecord.reset();
  GlobalUserData::distroyInstance();
  return 0;
}
