// Feeds arbitrary payloads under arbitrary command ids to the game's
// command index, so every reply handler registered there runs on input it
// did not expect. The payload sits in an exactly sized heap buffer; the
// player state is built fresh for every input, so a finding replays alone.
//
// Input: byte 0 chooses the command (below 0xF0: the n-th registered
// command, so most inputs reach a handler; else bytes 1-4 are a raw id),
// the rest is the payload after the id. Byte 0's low bit also runs the
// input as if a fight were going on.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "core/GlobalUserData.h"
#include "net/commands/BattleInfo.h"
#include "net/seams/FightFlag.h"
#include "net/seams/FightScreens.h"
#include "net/seams/RecordingNetDialogs.h"
#include "net/protocol/ReplyIndex.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/link/TcpResponse.h"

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

  const ReplyIndex& index = ReplyIndex::game();
  static const std::vector<int> commands = index.commands();
  size_t skip = 1;
  int command = 0;
  if (data[0] < 0xF0 && !commands.empty()) {
    command = commands[data[0] % commands.size()];
  } else {
    if (size < 5) return 0;
    std::memcpy(&command, data + 1, 4);
    skip = 5;
  }
  const size_t length = 4 + (size - skip);
  std::unique_ptr<char[]> payload(new char[length]);
  std::memcpy(payload.get(), &command, 4);
  std::memcpy(payload.get() + 4, data + skip, size - skip);

  isFight = (data[0] & 1) != 0;
  CCTcpResponse response(CCTcpResponse::RECV_DATA_RES, static_cast<int>(length), payload.release());
  index.dispatch(response);
  isFight = false;

  // What the handlers asked for, and the player state they filled, go.
  CCTcpClient* client = CCTcpClient::getInstance();
  while (CCTcpRequest* request = client->takeRequest()) delete request;
  client->deleteAllNetData();
  dialogs.clear();
  fights.lastRecord.reset();
  GlobalUserData::distroyInstance();
  return 0;
}
