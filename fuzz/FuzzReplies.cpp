/*
 * Builds a reply as a four-byte command id followed by the payload and sends it through the game's
 * index to a handler; dropRequests then empties the client singleton, so that one input's requests
 * do not pile up into the next.
 */
#include "FuzzReplies.h"

#include <cstring>
#include <memory>
#include <vector>

#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/link/TcpResponse.h"
#include "net/protocol/ReplyIndex.h"

namespace fuzzreplies {

bool dispatch(const uint8_t* data, size_t size) {
  if (size < 1) return false;
  const ReplyIndex& index = ReplyIndex::game();
  static const std::vector<int> commands = index.commands();
  size_t skip = 1;
  int command = 0;
  if (data[0] < 0xF0 && !commands.empty()) {
    command = commands[data[0] % commands.size()];
  } else {
    if (size < 5) return false;
    std::memcpy(&command, data + 1, 4);
    skip = 5;
  }
  // Ten input bytes give 4 + 9 = 13 with an indexed command, 4 + 5 = 9 with a raw id.
  const size_t length = 4 + (size - skip);
  std::unique_ptr<char[]> payload(new char[length]);
  std::memcpy(payload.get(), &command, 4);
  std::memcpy(payload.get() + 4, data + skip, size - skip);
  CCTcpResponse response(CCTcpResponse::RECV_DATA_RES, static_cast<int>(length), payload.release());
  index.dispatch(response);
  return true;
}

void dropRequests() {
  CCTcpClient* client = CCTcpClient::getInstance();
  while (CCTcpRequest* request = client->takeRequest()) delete request;
  client->deleteAllNetData();
}

}  // namespace fuzzreplies
