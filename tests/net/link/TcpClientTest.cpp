// The TCP client against the scripted game-server peer on 127.0.0.1. Waits
// are on conditions (a response arriving, a peer step done) with bounded
// time-outs; nothing sleeps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/link/TcpClient.h"
#include "support/LinkFrames.h"
#include "support/PeerBytes.h"
#include "support/ScriptedPeer.h"
#include "support/TestLinkConfig.h"
#include "trestle/testing/LogCapture.h"

using testsupport::Bytes;
using testsupport::PayloadWriter;
using testsupport::PeerScript;
using testsupport::ScriptedPeer;

namespace {

constexpr int kWaitMs = 5000;
using Response = std::unique_ptr<CCTcpResponse>;

Bytes payloadOf(const CCTcpResponse& r) {
  return Bytes(r.data, r.data + r.len);
}

class TcpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = std::make_unique<CCTcpClient>(config);
    ASSERT_TRUE(client->init());
  }
  void TearDown() override { client.reset(); }

  void connectTo(int port) {
    client->set_host_port("127.0.0.1", port);
    client->connect();
  }
  // The next response, whatever it is; null (and a failure) on time-out.
  Response next() {
    Response r(client->waitResponse(kWaitMs));
    EXPECT_TRUE(r) << "no response in time";
    return r;
  }
  // Takes responses until one of `kind` comes; the others are kept in seen.
  Response waitFor(int kind) {
    for (;;) {
      Response r = next();
      if (!r) return r;
      if (r->cmd == kind) return r;
      seen.push_back(std::move(r));
    }
  }
  int seenOf(int kind) const {
    int n = 0;
    for (const Response& r : seen) n += r->cmd == kind;
    return n;
  }
  void send(const Bytes& payload, bool keep = false) {
    CommandUtilUp up;
    up.appendBytes(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size()));
    up.appendSendData(*client, keep);
  }

  LinkConfig config = testsupport::shuffledLinkConfig(2024);
  std::unique_ptr<CCTcpClient> client;
  std::vector<Response> seen;
};

TEST_F(TcpClientTest, ConnectSendReceiveAndCleanDisconnect) {
  const Bytes login = PayloadWriter(10002).u8(3).text("abc").u16(720).bytes();
  const Bytes reply = PayloadWriter(10003).u8(1).text("ok").u8(0).bytes();
  const Bytes pushA = PayloadWriter(20001).zeros(85).bytes();
  const Bytes pushB = PayloadWriter(20049).zeros(16).bytes();
  const Bytes split = PayloadWriter(20003).zeros(81 * 3).bytes();
  ScriptedPeer peer(config);
  peer.run(PeerScript()
               .accept()
               .expectExact(login)
               .send(reply)
               .sendMerged(pushA, pushB)
               .sendSplit(split, 7)
               .waitClientClose());

  connectTo(peer.port());
  Response r = next();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->cmd, CCTcpResponse::CONNECT_OK_RES);
  EXPECT_TRUE(client->isConnected());
  EXPECT_NE(client->getSocket(), -1);

  send(login);
  // The write's report comes ahead of the replies it caused, however fast
  // the peer answers.
  Response written = next();
  ASSERT_TRUE(written);
  EXPECT_EQ(written->cmd, CCTcpResponse::SEND_DATA_OK_RES);
  for (const Bytes& want : {reply, pushA, pushB, split}) {
    Response got = waitFor(CCTcpResponse::RECV_DATA_RES);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->len, static_cast<int>(want.size()));
    EXPECT_EQ(payloadOf(*got), want);
  }

  client->disconnect(false);
  r = waitFor(CCTcpResponse::DISCONNECT_RES);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->len, 0);
  EXPECT_EQ(client->getSocket(), -1);
  EXPECT_TRUE(peer.waitDone(kWaitMs));
  EXPECT_EQ(peer.receivedCommands(), std::vector<int>{10002});
}

TEST_F(TcpClientTest, ConnectFailsOnAClosedPortAndOnTimeOut) {
  connectTo(testsupport::closedPort());
  Response r = next();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->cmd, CCTcpResponse::CONNECT_FAIL_RES);
  EXPECT_FALSE(client->isConnected());

  trestle::LogCapture log;
  testsupport::BlackholeListener hole;
  client->setConnectTimeoutMs(200);
  connectTo(hole.port());
  r = next();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->cmd, CCTcpResponse::CONNECT_FAIL_RES);
  EXPECT_TRUE(log.contains("time-out"));
  EXPECT_EQ(client->getSocket(), -1);
}

TEST_F(TcpClientTest, PeerCloseGivesExactlyOneDisconnect) {
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(10002).close());
  connectTo(peer.port());
  ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
  send(PayloadWriter(10002));
  Response r = waitFor(CCTcpResponse::DISCONNECT_RES);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->len, 0);
  EXPECT_EQ(client->getSocket(), -1);
  // Anything the closed connection still reported would come before the
  // outcome of the next connect, which waits for the reader to finish.
  connectTo(testsupport::closedPort());
  ASSERT_TRUE(waitFor(CCTcpResponse::CONNECT_FAIL_RES));
  EXPECT_EQ(seenOf(CCTcpResponse::DISCONNECT_RES), 0);
  EXPECT_TRUE(peer.waitDone(kWaitMs));
}

// The log-in's first request goes out on the frame after the connect: a
// server that closes right after the accept may already be gone by then, and
// writing into the gap must not report the same loss again. A write after a
// failed connect reports nothing either: the failure was the report.
TEST_F(TcpClientTest, AServerClosingRightAfterTheAcceptIsReportedOnce) {
  for (const bool writeAfterTheReport : {false, true}) {
    SCOPED_TRACE(writeAfterTheReport ? "written after the reader's report" : "written at once");
    seen.clear();
    ScriptedPeer peer(config);
    peer.run(PeerScript().accept().close());
    connectTo(peer.port());
    ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
    if (writeAfterTheReport) {
      ASSERT_TRUE(waitFor(CCTcpResponse::DISCONNECT_RES));
      send(PayloadWriter(10000).u16(6));
    } else {
      send(PayloadWriter(10000).u16(6));
      ASSERT_TRUE(waitFor(CCTcpResponse::DISCONNECT_RES));
    }
    EXPECT_TRUE(peer.waitDone(kWaitMs));
    connectTo(testsupport::closedPort());
    ASSERT_TRUE(waitFor(CCTcpResponse::CONNECT_FAIL_RES));
    send(PayloadWriter(10000).u16(6));
    // A last connect's outcome comes after anything the writes reported.
    connectTo(testsupport::closedPort());
    ASSERT_TRUE(waitFor(CCTcpResponse::CONNECT_FAIL_RES));
    EXPECT_EQ(seenOf(CCTcpResponse::DISCONNECT_RES), 0);
  }
}

TEST_F(TcpClientTest, DisconnectRequestsReportTheirReason) {
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().waitClientClose().accept().waitClientClose().accept().waitClientClose());
  CommandUtilDown reader;
  struct Case {
    void (*request)(CCTcpClient&, CommandUtilDown&);
    int reason;
  };
  const Case cases[] = {
      {[](CCTcpClient& c, CommandUtilDown&) { c.disconnect(false); }, 0},
      {[](CCTcpClient& c, CommandUtilDown& d) { d.appendDisConnect(c, 0); }, 10000},
      {[](CCTcpClient& c, CommandUtilDown& d) { d.appendDisConnect(c, 100000); }, 100000},
  };
  for (const Case& c : cases) {
    connectTo(peer.port());
    ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
    c.request(*client, reader);
    Response r = next();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cmd, CCTcpResponse::DISCONNECT_RES);
    EXPECT_EQ(r->len, c.reason);
  }
  EXPECT_TRUE(peer.waitDone(kWaitMs));
  EXPECT_EQ(peer.connectionsAccepted(), 3);
}

TEST_F(TcpClientTest, ImmediateDisconnectQueuesNothing) {
  client->disconnect(true);  // not connected: only the flags
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().waitClientClose().accept().expect(10002));
  connectTo(peer.port());
  ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
  client->disconnect(true);
  EXPECT_FALSE(client->isConnected());
  EXPECT_EQ(client->getSocket(), -1);
  ASSERT_TRUE(peer.waitClientClosed(kWaitMs));
  // The next connect's outcome is the very next response: no report of the
  // immediate close came before it.
  client->connect();
  Response r = next();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->cmd, CCTcpResponse::CONNECT_OK_RES);
  send(PayloadWriter(10002));
  EXPECT_EQ(next()->cmd, CCTcpResponse::SEND_DATA_OK_RES);
  EXPECT_TRUE(peer.waitDone(kWaitMs));
}

TEST_F(TcpClientTest, ConnectWhileConnectedClosesFirstAndStartsANewStream) {
  const Bytes reply = PayloadWriter(10003).u8(1).bytes();
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(10000).waitClientClose().accept().expect(10002).send(reply));
  connectTo(peer.port());
  ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
  send(PayloadWriter(10000));
  ASSERT_EQ(next()->cmd, CCTcpResponse::SEND_DATA_OK_RES);
  client->connect();
  Response r = next();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->cmd, CCTcpResponse::CONNECT_OK_RES) << "no disconnect report for the replaced connection";
  // The new connection starts a new scrambler stream (key bytes again).
  send(PayloadWriter(10002));
  r = waitFor(CCTcpResponse::RECV_DATA_RES);
  ASSERT_TRUE(r);
  EXPECT_EQ(payloadOf(*r), reply);
  EXPECT_TRUE(peer.waitDone(kWaitMs));
  EXPECT_EQ(peer.connectionsAccepted(), 2);
  EXPECT_EQ(peer.badPackets(), 0);
}

TEST_F(TcpClientTest, RedirectToASecondListener) {
  // The log-in server answers and the client moves to the game server.
  ScriptedPeer servers(config, 2);
  const Bytes loginReply =
      PayloadWriter(10001).u8(1).zeros(16).u16(static_cast<unsigned>(servers.port(1))).bytes();
  servers.run(PeerScript()
                  .accept(0)
                  .expect(10000)
                  .send(loginReply)
                  .waitClientClose()
                  .accept(1)
                  .expect(10002)
                  .send(PayloadWriter(10003).u8(1)));
  connectTo(servers.port(0));
  ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
  send(PayloadWriter(10000), true);
  Response r = waitFor(CCTcpResponse::RECV_DATA_RES);
  ASSERT_TRUE(r);
  client->deleteNetData(r.get());
  EXPECT_EQ(client->keptCount(), 0);
  CommandUtilDown reader(r->data, r->len);
  reader.analGetInt();
  reader.analGetUint8();
  reader.analGetBytes(16);
  const int port = reader.analGetUshort();
  reader.appendDisConnect(*client, 0);
  r = waitFor(CCTcpResponse::DISCONNECT_RES);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->len, CCTcpClient::kDisconnectUser);
  connectTo(port);
  ASSERT_TRUE(waitFor(CCTcpResponse::CONNECT_OK_RES));
  send(PayloadWriter(10002));
  r = waitFor(CCTcpResponse::RECV_DATA_RES);
  ASSERT_TRUE(r);
  EXPECT_EQ(testsupport::commandOf(payloadOf(*r)), 10003);
  EXPECT_TRUE(servers.waitDone(kWaitMs));
  const std::vector<testsupport::PeerPacket> got = servers.received();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].listener, 0);
  EXPECT_EQ(got[1].listener, 1);
}

TEST_F(TcpClientTest, CorruptedPacketIsDroppedAndTheNextArrives) {
  const Bytes bad = PayloadWriter(20001).zeros(20).bytes();
  const Bytes good = PayloadWriter(20049).zeros(16).bytes();
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(10002).sendCorrupt(bad, 2).send(good));
  connectTo(peer.port());
  ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
  send(PayloadWriter(10002));
  Response r = waitFor(CCTcpResponse::RECV_DATA_RES);
  ASSERT_TRUE(r);
  EXPECT_EQ(payloadOf(*r), good);
  EXPECT_TRUE(peer.waitDone(kWaitMs));
}

TEST_F(TcpClientTest, OversizedPacketClosesTheConnection) {
  ScriptedPeer peer(config);
  peer.run(PeerScript()
               .accept()
               .expect(10002)
               .sendRaw(testsupport::bytesOf({0xFF, 0xFF, 0xFF, 1, 2, 3}))
               .waitClientClose());
  connectTo(peer.port());
  ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
  send(PayloadWriter(10002));
  Response r = waitFor(CCTcpResponse::DISCONNECT_RES);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->len, 0);
  EXPECT_TRUE(peer.waitDone(kWaitMs)) << "the client closed the connection";
  connectTo(testsupport::closedPort());
  ASSERT_TRUE(waitFor(CCTcpResponse::CONNECT_FAIL_RES));
  EXPECT_EQ(seenOf(CCTcpResponse::DISCONNECT_RES), 0) << "one report only";
}

TEST_F(TcpClientTest, KeptRequestsAreResentAfterReconnectAndDroppedByTheirReply) {
  ScriptedPeer peer(config);
  peer.run(PeerScript()
               .accept()
               .expect(20004)
               .expect(40000)
               .close()
               .accept()
               .expect(10005)
               .expect(20004)
               .expect(40000)
               .send(PayloadWriter(20005).u8(1)));
  connectTo(peer.port());
  ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
  send(PayloadWriter(20004).i32(5), true);
  send(PayloadWriter(40000).u8(255), true);
  ASSERT_TRUE(waitFor(CCTcpResponse::DISCONNECT_RES));
  EXPECT_EQ(client->keptCommands(), (std::vector<int>{20004, 40000}));

  connectTo(peer.port());
  ASSERT_TRUE(waitFor(CCTcpResponse::CONNECT_OK_RES));
  send(PayloadWriter(10005).i32(1).i32(2));  // resume the session: not kept
  client->send_netData();
  EXPECT_EQ(client->keptCommands(), (std::vector<int>{20004, 40000})) << "the copies are not kept again";
  Response r = waitFor(CCTcpResponse::RECV_DATA_RES);
  ASSERT_TRUE(r);
  client->deleteNetData(r.get());
  EXPECT_EQ(client->keptCommands(), std::vector<int>{40000});
  EXPECT_TRUE(peer.waitDone(kWaitMs));
  ASSERT_TRUE(testsupport::waitLinkIdle(*client));  // a second copy would be on the wire by now
  EXPECT_EQ(peer.receivedCommands(), (std::vector<int>{20004, 40000, 10005, 20004, 40000}))
      << "each resent once";
}

TEST_F(TcpClientTest, RequestsWithoutReplyAreDroppedOnceWritten) {
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().waitClientClose().accept().expect(10011).expect(100000).expect(20004).expect(
      10011));
  connectTo(peer.port());
  ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
  client->disconnect(true);
  // Written while the connection is down: the write fails (reported as a
  // lost connection) and the copy stays.
  send(PayloadWriter(10011).u8(3), true);
  Response r = next();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->cmd, CCTcpResponse::DISCONNECT_RES);
  EXPECT_EQ(client->keptCommands(), std::vector<int>{10011});

  client->connect();
  ASSERT_EQ(next()->cmd, CCTcpResponse::CONNECT_OK_RES);
  client->send_netData();  // 10011 goes out now
  send(PayloadWriter(100000).text("hello").u8(0), true);
  send(PayloadWriter(20004).i32(9), true);
  // Each write's report says whether the pump is to wait for a reply.
  std::vector<bool> owed;
  for (int i = 0; i < 3; ++i) {
    Response written = waitFor(CCTcpResponse::SEND_DATA_OK_RES);
    ASSERT_TRUE(written);
    owed.push_back(written->replyOwed);
  }
  EXPECT_EQ(owed, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(client->keptCommands(), std::vector<int>{20004});
  send(PayloadWriter(10011).u8(4), true);
  ASSERT_TRUE(waitFor(CCTcpResponse::SEND_DATA_OK_RES));
  EXPECT_EQ(client->keptCommands(), std::vector<int>{20004});
  EXPECT_TRUE(peer.waitDone(kWaitMs));
}

// Kept-list rules that need no connection: an unstarted client keeps its
// requests queued, so they can be taken and inspected.
class KeptListTest : public ::testing::Test {
 protected:
  void put(int command, bool keep, int type = CCTcpRequest::SEND_DATA_REQ) {
    if (type != CCTcpRequest::SEND_DATA_REQ) {
      client.put(new CCTcpRequest(type, 0), keep);
      return;
    }
    Bytes b = PayloadWriter(command).i32(command % 97);
    client.put(CCTcpRequest::makeSend(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size())),
               keep);
  }
  void reply(int command) {
    Bytes b = PayloadWriter(command);
    std::unique_ptr<CCTcpResponse> r(CCTcpResponse::makeRecv(reinterpret_cast<const char*>(b.data()), 4));
    client.deleteNetData(r.get());
  }
  CCTcpClient client{testsupport::handLinkConfig()};
};

TEST_F(KeptListTest, ReplyDropsEveryRequestItAnswers) {
  put(20004, true);
  put(10004, true);
  put(20004, true);
  put(40000, true);
  put(50000, false);
  put(0, true, CCTcpRequest::CONNECT_REQ);
  put(0, true, CCTcpRequest::DISCONNECT_REQ);
  EXPECT_EQ(client.keptCommands(), (std::vector<int>{20004, 10004, 20004, 40000}));
  reply(20005);
  EXPECT_EQ(client.keptCommands(), (std::vector<int>{10004, 40000})) << "both equal ids, neighbours kept";
  reply(10015);
  EXPECT_EQ(client.keptCommands(), std::vector<int>{40000});
  reply(40000);  // a request id is not a reply
  EXPECT_EQ(client.keptCount(), 1);
  CCTcpResponse shortReply(CCTcpResponse::RECV_DATA_RES, 0);
  client.deleteNetData(&shortReply);
  client.deleteNetData(nullptr);
  EXPECT_EQ(client.keptCount(), 1);
  EXPECT_EQ(client.pendingRequests(), 7);
}

// What one packet cannot hold is refused before it is queued or kept: the
// link would refuse the write, and a kept copy would be tried again at
// every reconnect.
TEST_F(KeptListTest, APayloadPastOnePacketIsNeitherQueuedNorKept) {
  const struct {
    int size;
    bool keep, taken;
  } cases[] = {{CCTcpClient::kMaxPayload, true, true},
               {CCTcpClient::kMaxPayload + 1, true, false},
               {CCTcpClient::kMaxPayload + 1, false, false},
               {64 * 1024, true, false}};
  for (const auto& c : cases) {
    Bytes b = PayloadWriter(100000).raw(Bytes(static_cast<size_t>(c.size) - 4, 'x'));
    EXPECT_EQ(client.put(CCTcpRequest::makeSend(reinterpret_cast<const char*>(b.data()), c.size), c.keep),
              c.taken)
        << c.size << " bytes";
    EXPECT_EQ(client.keptCount(), c.taken && c.keep ? 1 : 0) << c.size << " bytes";
    EXPECT_EQ(client.pendingRequests(), c.taken ? 1 : 0) << c.size << " bytes";
    client.send_netData();
    EXPECT_EQ(client.pendingRequests(), c.taken ? 2 : 0) << "a reconnect resends only what was taken";
    while (CCTcpRequest* r = client.takeRequest()) delete r;
    client.deleteAllNetData();
  }
  EXPECT_FALSE(client.put(nullptr, true));
}

TEST_F(KeptListTest, SendNetDataQueuesFreshCopiesEachTime) {
  put(20004, true);
  put(40000, true);
  EXPECT_FALSE(client.idle()) << "queued requests are work in hand";
  while (CCTcpRequest* r = client.takeRequest()) delete r;
  EXPECT_TRUE(client.idle()) << "a request taken out is no longer the client's";
  for (int round = 0; round < 2; ++round) {
    client.send_netData();
    EXPECT_FALSE(client.idle()) << "the copies count as queued";
    std::vector<int> queued;
    while (CCTcpRequest* r = client.takeRequest()) {
      EXPECT_EQ(r->size, 8);
      queued.push_back(r->commandId());
      delete r;
    }
    EXPECT_EQ(queued, (std::vector<int>{20004, 40000}));
    EXPECT_EQ(client.keptCount(), 2);
  }
  client.deleteAllNetData();
  EXPECT_EQ(client.keptCount(), 0);
}

}  // namespace
