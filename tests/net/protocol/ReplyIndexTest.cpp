// The command index: one table from reply id to handler, filled from the
// families' route tables.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/ReplyIndex.h"
#include "net/link/TcpResponse.h"
#include "support/PeerBytes.h"
#include "trestle/testing/LogCapture.h"

using testsupport::Bytes;
using testsupport::PayloadWriter;

namespace {

// The -1 tells "no handler ran" from a handler that found 0 bytes remaining.
struct Seen {
  int command = 0;
  int remaining = -1;
  int calls = 0;
};
// The handlers are plain functions without an object to write to, so they report here; the fixture
// resets it before each test.
Seen g_seen;

void recordA(CommandUtilDown& reader, const CCTcpResponse& response) {
  ++g_seen.calls;
  g_seen.command = response.commandId();
  g_seen.remaining = reader.remaining();
}
// Adds 100 where recordA adds 1, so the call count shows which of the two ran.
void recordB(CommandUtilDown&, const CCTcpResponse&) {
  g_seen.calls += 100;
}
int g_refusals = 0;
void countRefusal() {
  ++g_refusals;
}

// The last number is the least count of bytes that must follow the id. The handler's name also
// ends up in the log lines checked below.
const ReplyRoute kTestRoutes[] = {
    NET_REPLY(30001, recordA, 4),
    NET_REPLY(30003, recordA, 0),
};
const ReplyRoute kRefusingRoutes[] = {
    NET_REPLY_OR(30009, recordA, 2, countRefusal),
};

// Wraps the payload, id included, in a received response that lives until the dispatch returns.
bool dispatch(const ReplyIndex& index, const Bytes& payload) {
  std::unique_ptr<CCTcpResponse> r(CCTcpResponse::makeRecv(reinterpret_cast<const char*>(payload.data()),
                                                           static_cast<int>(payload.size())));
  return index.dispatch(*r);
}

class ReplyIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_seen = Seen();
    g_refusals = 0;
  }
  // Declared before the index, because members are initialised in this order and the index is
  // built from the family's address.
  const ReplyFamily family = replyFamily("test", kTestRoutes);
  ReplyIndex index{{&family}};
  trestle::LogCapture log;
};

TEST_F(ReplyIndexTest, RunsTheHandlerWithTheReaderAfterTheId) {
  EXPECT_TRUE(dispatch(index, PayloadWriter(30001).i32(7).u8(1).bytes()));
  EXPECT_EQ(g_seen.calls, 1);
  EXPECT_EQ(g_seen.command, 30001);
  // The reader arrives past the id: 4 bytes of int and 1 byte remain.
  EXPECT_EQ(g_seen.remaining, 5);
}

TEST_F(ReplyIndexTest, RefusesAReplyShorterThanItsRoute) {
  // Three bytes against a minimum of 4: the length is checked before the handler, which therefore
  // never sees the short reply.
  EXPECT_FALSE(dispatch(index, PayloadWriter(30001).u8(1).u8(2).u8(3).bytes()));
  EXPECT_EQ(g_seen.calls, 0);
  EXPECT_TRUE(log.contains("reply 30001 (recordA) refused: 3 bytes after the id, 4 needed"));
  // A route without minimum takes a bare id.
  EXPECT_TRUE(dispatch(index, PayloadWriter(30003).bytes()));
  EXPECT_EQ(g_seen.calls, 1);
  EXPECT_EQ(g_refusals, 0);
}

TEST_F(ReplyIndexTest, ARouteWithARefusalRunsItInPlaceOfTheHandler) {
  const ReplyFamily refusing = replyFamily("refusing", kRefusingRoutes);
  const ReplyIndex withRefusal({&refusing});
  // One byte is below the minimum of 2, so the refusal runs and dispatch still returns false. Two
  // bytes meet the minimum exactly and reach the handler.
  EXPECT_FALSE(dispatch(withRefusal, PayloadWriter(30009).u8(1).bytes()));
  EXPECT_EQ(g_refusals, 1);
  EXPECT_EQ(g_seen.calls, 0);
  EXPECT_TRUE(dispatch(withRefusal, PayloadWriter(30009).u8(1).u8(2).bytes()));
  EXPECT_EQ(g_refusals, 1);
  EXPECT_EQ(g_seen.calls, 1);
}

TEST_F(ReplyIndexTest, DropsUnknownIdsAndPacketsShorterThanAnId) {
  EXPECT_FALSE(dispatch(index, PayloadWriter(30005).i32(1).bytes()));
  // These are the low two bytes of 30001 (0x7531), a routed id, but an id takes four bytes and
  // half of one is not matched.
  EXPECT_FALSE(dispatch(index, Bytes{0x31, 0x75}));
  EXPECT_EQ(g_seen.calls, 0);
  EXPECT_TRUE(log.contains("reply 30005 has no handler: dropped"));
}

TEST_F(ReplyIndexTest, KeepsTheFirstRouteOfATakenId) {
  EXPECT_FALSE(index.add(NET_REPLY(30001, recordB, 0)));
  // A route without a handler is turned down even though its id is free, so the size stays at 2.
  EXPECT_FALSE(index.add(ReplyRoute{30007, nullptr, "none", 0}));
  EXPECT_EQ(index.size(), 2u);
  ASSERT_TRUE(dispatch(index, PayloadWriter(30001).i32(0).bytes()));
  // Had recordB replaced the first route, the count would be 100.
  EXPECT_EQ(g_seen.calls, 1);
  EXPECT_TRUE(log.contains("reply 30001 routed twice (recordA, recordB): the first stays"));
}

// Runs against the index the game itself uses, not the small test tables.
TEST(GameReplyIndex, RoutesEveryLogInAndSessionReply) {
  const ReplyIndex& game = ReplyIndex::game();
  const std::vector<int> session = {10001, 10003, 10006, 10007, 10009,  10013,
                                    10015, 20001, 20003, 20049, 100003, 100005};
  for (int id : session) {
    const ReplyRoute* route = game.find(id);
    // Stops the test on a missing route, since the pointer is used right after.
    ASSERT_NE(route, nullptr) << id;
    EXPECT_NE(route->handler, nullptr) << id;
    EXPECT_GE(route->minBytes, 0) << id;
  }
  // Nothing the server answers to a request is routed under the request's id.
  for (int request : {10000, 10002, 10004, 10005, 10011}) EXPECT_EQ(game.find(request), nullptr) << request;
  // Every family's routes made it in: no id was taken twice.
  size_t routes = 0;
  // An id that was already taken is not added, so a duplicate between families would leave the
  // index smaller than this sum.
  for (const ReplyFamily* f : gameReplyFamilies()) routes += f->count;
  EXPECT_EQ(game.size(), routes);
}

}  // namespace
