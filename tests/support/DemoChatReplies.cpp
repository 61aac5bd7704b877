#include "support/DemoChatReplies.h"

#include <string>

#include "support/DemoGameServer.h"
#include "support/DemoWorldState.h"
#include "support/SessionPayloads.h"

namespace testsupport {

namespace {

// A 119-byte history line: the sender's captain, id, name (GBK: plain
// ASCII here), level 30, the message and its time.
void putLine(PayloadWriter& w, const DemoChatLine& line) {
  w.i32(line.captain).i32(line.userId).raw(fixedText(line.name, 28)).i32(0xFFFFFF).i32(30).u8(0).u8(0);
  w.raw(fixedText(line.text, 64)).raw(fixedText("09:30:00", 9));
}

}  // namespace

bool answerChat(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  switch (command) {
    case 220000:
      out.push_back(PayloadWriter(220001).i32(world.freeChats).bytes());
      return true;
    case 220002: {
      PayloadWriter w(220003);
      for (const DemoChatLine& line : world.chat) putLine(w, line);
      out.push_back(w.bytes());
      return true;
    }
    case 220004: {  // the text as sent (GBK, no closing 0) joins the history
      if (world.freeChats > 0) --world.freeChats;
      world.chat.push_back({40101, DemoGameServer::kUserId, "Demo", std::string(request.begin() + 4, request.end())});
      out.push_back(PayloadWriter(220005).u8(1).i32(world.freeChats).bytes());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testsupport
