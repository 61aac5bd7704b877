// Every family's routes keep the command index's rule: a route's minimum
// covers what its handler reads unconditionally, so a reply of exactly the
// minimum never runs the handler into the end of the payload.
#include <gtest/gtest.h>

#include <memory>

#include "../SessionTestKit.h"
#include "net/link/TcpResponse.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/ReplyIndex.h"

namespace sessiontest {
namespace {

// Routes that read a fixed field after a list whose length the payload
// gives: the minimum covers the part before the list, and the field after
// an empty list is read as well.
struct Tail {
  int command;
  int bytes;
};
const Tail kTailsAfterAList[] = {
    {40011, 4},  // the gold after the drops
};

int tailOf(int command) {
  for (const Tail& tail : kTailsAfterAList)
    if (tail.command == command) return tail.bytes;
  return 0;
}

class ReplyFamiliesTest : public SessionTest {};

// All zeros: results 0, counts 0, empty lists, so only the reads every
// reply gets are made.
TEST_F(ReplyFamiliesTest, EveryMinimumCoversItsHandlersReads) {
  runInGameScene();
  for (const ReplyFamily* family : gameReplyFamilies()) {
    for (size_t i = 0; i < family->count; ++i) {
      const ReplyRoute& route = family->routes[i];
      SCOPED_TRACE(std::string(family->name) + " " + route.name);
      const Bytes payload =
          testsupport::PayloadWriter(route.command).zeros(route.minBytes + tailOf(route.command)).bytes();
      // An allocation of exactly the payload: a read past it is caught.
      std::unique_ptr<CCTcpResponse> response(CCTcpResponse::makeRecv(
          reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size())));
      CommandUtilDown reader(response->data, response->len);
      reader.analGetInt();
      route.handler(reader, *response);
      EXPECT_FALSE(reader.failed()) << "reads past a minimum of " << route.minBytes;
    }
  }
}

}  // namespace
}  // namespace sessiontest
