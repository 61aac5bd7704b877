// The reply pump against the scripted game server: connection phases, the
// wait overlay and the 30 s watchdog on the manual clock, the network
// dialogs. Real I/O is waited for (bounded); time only moves with frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../SessionTestKit.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "net/protocol/AnalyPackange.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/commands/MailCommands.h"
#include "net/commands/SessionFlags.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "support/LinkFrames.h"
#include "support/ScriptedPeer.h"
#include "support/SessionPayloads.h"
#include "support/TestLinkConfig.h"
#include "trestle/runtime/Director.h"

using testsupport::PayloadWriter;
using testsupport::PeerScript;
using testsupport::ScriptedPeer;
using Kind = RecordingNetDialogs::Kind;

namespace sessiontest {
namespace {

constexpr const char* kUnstable = "网络不稳定,游戏连接失败,您可以尝试重新连接或退出游戏。";
constexpr int64_t kWholeSecond = trestle::ManualClock::kDefaultStartSeconds + 1000;

class PumpPeerTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    runPlainScene();
    startLink(config);
    wire::copyText(user().host, "127.0.0.1");
  }
  GlobalUserData& user() { return *GlobalUserData::getInstance(); }
  trestle::Scene* scene() { return trestle::Director::instance().runningScene(); }
  bool overlay() { return scene()->getChildByTag(NetDialogs::kWaitOverlayTag) != nullptr; }

  // Connects without a log-in request (the idle phase) and takes the
  // connect report. The client's connect completes in the kernel before
  // the peer's accept returns: the idle link waits for the accept too.
  void connectIdle(int port) {
    user().port = port;
    client().set_host_port(user().host, port);
    client().connect();
    ASSERT_TRUE(waitPending());
    frames.step();
    ASSERT_TRUE(client().isConnected());
    ASSERT_EQ(pump().connectState, AnalyPackange::kIdle);
    ASSERT_TRUE(testsupport::waitLinkIdle(client()));
  }
  void send(int command, bool keep) {
    CommandUtilUp up;
    up.appendInt(command);
    up.appendSendData(keep);
  }
  // The next response, processed by one frame.
  void processNext() {
    ASSERT_TRUE(waitPending());
    frames.step();
  }

  LinkConfig config = testsupport::shuffledLinkConfig(4104);
};

TEST_F(PumpPeerTest, OverlayShowsAfterASecondWithoutReplyAndGoesWithTheReply) {
  ScriptedPeer peer(config);
  peer.run(
      PeerScript().accept().expect(20046).expect(30000).send(PayloadWriter(20047).bytes()).waitClientClose());
  connectIdle(peer.port());

  clock().setSeconds(kWholeSecond);
  send(20046, true);
  processNext();  // written at kWholeSecond + one frame
  EXPECT_TRUE(AnalyPackange::s_waitingReply);
  frames.advance(0.5);  // the same wall-clock second
  EXPECT_FALSE(overlay());
  frames.advance(1.0);
  EXPECT_TRUE(overlay());
  EXPECT_EQ(dialogs.overlaysAdded(), 1);
  EXPECT_TRUE(logs().contains("(cur - last) >=1&&status8888888888888888"));

  send(30000, false);  // lets the peer answer
  ASSERT_TRUE(runUntil([&] { return !overlay(); }));
  EXPECT_EQ(client().keptCount(), 0);  // the reply dropped the kept request
  EXPECT_EQ(dialogs.overlaysAdded(), 1);
  EXPECT_TRUE(dialogs.shown().empty());
}

// Requests the server never answers (the message to the game masters, the
// tutorial step) owe nothing: the player is never held under the wait
// overlay for them, nor thrown into a reconnect.
struct ReplylessCase {
  const char* name;
  int command;
  std::function<void()> write;
};
void PrintTo(const ReplylessCase& c, std::ostream* os) {
  *os << c.name;
}

class PumpReplylessTest : public PumpPeerTest, public ::testing::WithParamInterface<ReplylessCase> {};

TEST_P(PumpReplylessTest, ARequestWithoutReplyRaisesNoOverlayAndNoReconnect) {
  const ReplylessCase& c = GetParam();
  userRecord();
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(c.command).waitClientClose(), 20000);
  connectIdle(peer.port());
  clock().setSeconds(kWholeSecond);
  c.write();
  processNext();  // written
  EXPECT_FALSE(AnalyPackange::s_waitingReply);
  EXPECT_FALSE(AnalyPackange::watchesReply());
  frames.advance(60.0);
  EXPECT_EQ(dialogs.overlaysAdded(), 0);
  EXPECT_FALSE(overlay());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(pump().connectState, AnalyPackange::kIdle);
  EXPECT_TRUE(client().isConnected());
  EXPECT_EQ(client().keptCount(), 0);
  EXPECT_EQ(peer.connectionsAccepted(), 1);
  EXPECT_EQ(peer.receivedCommands(), std::vector<int>{c.command});
}

INSTANTIATE_TEST_SUITE_P(
    Replyless, PumpReplylessTest,
    ::testing::Values(ReplylessCase{"gameMasterMessage", 100000, [] { GMMessageUp("hello"); }},
                      ReplylessCase{"tutorialStep", 10011, [] { commitNewGuideSetp(3); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A message to the game masters written while an answered request waits
// neither hides that wait nor puts it off: the overlay stays, the silent
// reconnect comes 30 s after the answered request's write, and only that
// request is kept for resending.
TEST_F(PumpPeerTest, ARequestWithoutReplyLeavesTheWaitForAnEarlierOneAsItWas) {
  userRecord();
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(20046).expect(100000).waitClientClose().accept().expect(10005).waitClientClose(),
           20000);
  connectIdle(peer.port());
  clock().setSeconds(kWholeSecond);
  send(20046, true);
  processNext();  // written
  frames.advance(2.0);
  ASSERT_TRUE(overlay());
  frames.advance(8.0);
  GMMessageUp("hello");
  processNext();  // written, 10 s after the answered request
  EXPECT_TRUE(overlay());
  EXPECT_EQ(client().keptCommands(), std::vector<int>{20046});
  ASSERT_TRUE(frames.advanceUntil([&] { return pump().connectState == AnalyPackange::kReconnect; }, 21.0));
  EXPECT_LE(clock().nowSeconds() - kWholeSecond, 31);
  EXPECT_EQ(dialogs.overlaysAdded(), 1);
  ASSERT_TRUE(runUntil([&] { return peer.received().size() == 3; }));
  EXPECT_EQ(peer.receivedCommands(), (std::vector<int>{20046, 100000, 10005}));
  EXPECT_TRUE(dialogs.shown().empty());
}

struct ResumeCase {
  const char* name;
  int result;
  std::vector<int> commands;  // what the server receives
};
void PrintTo(const ResumeCase& c, std::ostream* os) {
  *os << c.name;
}

class PumpResumeTest : public PumpPeerTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(PumpResumeTest, ThirtySecondsOfSilenceReconnectAndResume) {
  const ResumeCase& c = GetParam();
  tagUserInfo& me = userRecord();
  me.nHead = 0x0A0B0C0D;
  me.nUserID = 4242;
  PeerScript script;
  script.accept().expect(20046).waitClientClose().accept().expectExact(
      PayloadWriter(10005).i32(4242).i32(0x0A0B0C0D).bytes());
  script.send(PayloadWriter(10006).u8(c.result).bytes());
  if (c.result == 0) script.expect(10002);
  script.expect(20046);
  ScriptedPeer peer(config);
  peer.run(script, 20000);
  connectIdle(peer.port());

  send(20046, true);
  processNext();
  frames.advance(2.0);
  ASSERT_TRUE(overlay());
  frames.advance(27.0);
  EXPECT_EQ(peer.connectionsAccepted(), 1);  // 29 s: still waiting
  // The frame that reaches 30 s drops the overlay and reconnects.
  ASSERT_TRUE(frames.advanceUntil(
      [&] { return logs().contains("(cur - last) >=1&&status9999999999999999999"); }, 3.0));
  EXPECT_FALSE(overlay());

  ASSERT_TRUE(runUntil([&] { return peer.received().size() >= c.commands.size(); }))
      << ::testing::PrintToString(peer.receivedCommands()) << ::testing::PrintToString(peer.failures());
  EXPECT_EQ(peer.receivedCommands(), c.commands);
  EXPECT_EQ(SessionFlags::instance().bResumeFailed, c.result == 0);
  EXPECT_EQ(pump().connectState, AnalyPackange::kIdle);
  // The kept request went out once more, and only once.
  runUntil([] { return false; }, 3.0);
  ASSERT_TRUE(testsupport::waitLinkIdle(client()));
  EXPECT_EQ(peer.received().size(), c.commands.size());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(peer.waitDone(5000));
}

INSTANTIATE_TEST_SUITE_P(Resume, PumpResumeTest,
                         ::testing::Values(ResumeCase{"resumed", 1, {20046, 10005, 20046}},
                                           ResumeCase{"refused", 0, {20046, 10005, 10002, 20046}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PumpPeerTest, APeerCloseGivesTheReconnectDialogOnce) {
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(20046).close());
  connectIdle(peer.port());
  send(20046, true);
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }));
  const auto* dialog = dialogs.last(Kind::Shared);
  EXPECT_EQ(dialog->text, kUnstable);
  ASSERT_EQ(dialog->buttons.size(), 2u);
  EXPECT_EQ(dialog->buttons[0].caption, "重新连接");
  EXPECT_EQ(dialog->buttons[1].caption, "退出游戏");
  EXPECT_EQ(pump().bNetDialogShown, 1);
  EXPECT_FALSE(overlay());
  frames.advance(65.0);
  EXPECT_EQ(dialogs.count(Kind::Shared), 1);
  EXPECT_EQ(peer.connectionsAccepted(), 1);
}

// The overlay takes touches before the network dialog does: once the dialog
// shows, the write still unanswered on the lost connection must not bring
// it back, and the next connection's write arms the watchdog again.
TEST_F(PumpPeerTest, TheWaitOverlayStaysOffTheNetworkDialogUntilTheNextConnection) {
  userRecord();
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(20046).close().accept().expect(10005).waitClientClose(), 20000);
  connectIdle(peer.port());
  send(20046, true);
  ASSERT_TRUE(runUntil([&] { return AnalyPackange::s_waitingReply; }));  // written, no reply yet
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }));
  const int overlaysBefore = dialogs.overlaysAdded();
  frames.advance(35.0);
  EXPECT_EQ(dialogs.overlaysAdded(), overlaysBefore);
  EXPECT_FALSE(overlay());
  EXPECT_EQ(dialogs.count(Kind::Shared), 1);

  ASSERT_TRUE(dialogs.press(Kind::Shared, "重新连接"));
  ASSERT_TRUE(runUntil([&] { return AnalyPackange::s_waitingReply; }));  // 10005 written
  frames.advance(2.0);
  EXPECT_TRUE(overlay());
  EXPECT_TRUE(peer.waitReceived(2, 5000));
}

// A game server that goes silent after the log-in (or answers the resume
// and nothing after it): one silent reconnect, and when the silence goes on,
// the network dialog, at most 60 s after the first unanswered write, with no
// overlay over it and none coming back. Its reconnect counts as the one
// try: unanswered, the dialog returns 30 s later; quit leaves.
struct SilentCase {
  const char* name;
  bool answersResume;
};
void PrintTo(const SilentCase& c, std::ostream* os) {
  *os << c.name;
}

class PumpSilentTest : public PumpPeerTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(PumpSilentTest, OneSilentReconnectThenTheNetworkDialog) {
  const SilentCase& c = GetParam();
  userRecord();
  PeerScript script;
  script.accept().expect(20046).waitClientClose();
  std::vector<int> perReconnect{10005};
  if (c.answersResume) perReconnect.push_back(20046);  // the kept request again
  for (int i = 0; i < 2; ++i) {
    script.accept().expect(10005);
    if (c.answersResume) script.send(PayloadWriter(10006).u8(1).bytes()).expect(20046);
    script.waitClientClose();
  }
  ScriptedPeer peer(config);
  peer.run(script, 30000);
  connectIdle(peer.port());
  clock().setSeconds(kWholeSecond);
  send(20046, true);
  processNext();  // written
  ASSERT_TRUE(frames.advanceUntil([&] { return pump().connectState == AnalyPackange::kReconnect; }, 31.0));
  // The reconnect's last write made, and waiting under the overlay.
  ASSERT_TRUE(runUntil([&] { return peer.received().size() == 1 + perReconnect.size() && overlay(); }));
  frames.advance(26.0);
  EXPECT_TRUE(dialogs.shown().empty());
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }, 4.0));
  EXPECT_LE(clock().nowSeconds() - kWholeSecond, 60);
  EXPECT_EQ(dialogs.last(Kind::Shared)->text, kUnstable);
  EXPECT_FALSE(overlay());
  pump().addNetPopDialog();  // as a request made now would
  EXPECT_FALSE(overlay()) << "no overlay over the network dialog";
  EXPECT_TRUE(peer.waitClientClosed(5000));
  frames.advance(65.0);
  EXPECT_EQ(dialogs.count(Kind::Shared), 1);
  EXPECT_EQ(peer.connectionsAccepted(), 2) << "no more silent reconnects";

  ASSERT_TRUE(dialogs.press(Kind::Shared, "重新连接"));
  ASSERT_TRUE(runUntil([&] { return peer.received().size() == 1 + 2 * perReconnect.size() && overlay(); }));
  std::vector<int> commands{20046};
  for (int i = 0; i < 2; ++i) commands.insert(commands.end(), perReconnect.begin(), perReconnect.end());
  EXPECT_EQ(peer.receivedCommands(), commands);
  frames.advance(28.0);
  EXPECT_EQ(dialogs.count(Kind::Shared), 1);
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 2; }, 4.0));
  EXPECT_EQ(peer.connectionsAccepted(), 3);
  ASSERT_TRUE(dialogs.press(Kind::Shared, "退出游戏"));
  EXPECT_TRUE(trestle::Director::instance().hasEnded());
  EXPECT_TRUE(peer.waitDone(5000));
}

INSTANTIATE_TEST_SUITE_P(Silence, PumpSilentTest,
                         ::testing::Values(SilentCase{"silent", false}, SilentCase{"answersOnlyTheResume", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A log-in server that accepts and never answers: there is no session to
// resume, so 30 s after the request the connection is closed and the player
// gets the network dialog, as for any other lost connection.
TEST_F(PumpPeerTest, ALogInServerThatNeverAnswersEndsInTheNetworkDialogAfter30s) {
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(10000).waitClientClose(), 20000);
  user().port = peer.port();
  pump().initConNet();
  ASSERT_TRUE(runUntil([&] { return AnalyPackange::s_waitingReply; }));  // 10000 written
  frames.advance(29.0);
  EXPECT_TRUE(overlay());
  EXPECT_TRUE(dialogs.shown().empty());
  frames.advance(1.0);  // 30 s: the connection is closed
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }, 5));
  EXPECT_EQ(dialogs.last(Kind::Shared)->text, kUnstable);
  EXPECT_FALSE(overlay());
  EXPECT_EQ(pump().bNetDialogShown, 1);
  EXPECT_TRUE(peer.waitDone(5000)) << "the client closed the connection";
  EXPECT_EQ(client().getSocket(), -1);
  frames.advance(65.0);
  EXPECT_EQ(dialogs.count(Kind::Shared), 1);
  EXPECT_EQ(peer.connectionsAccepted(), 1);
}

// The log-in server closes the connection right after naming the game
// server: the close is reported ahead of the redirect the reply queued, and
// is no loss. The dialogs stay free for a loss in the game.
TEST_F(PumpPeerTest, TheLogInServersCloseAfterItsRedirectShowsNoDialogALaterLossDoes) {
  ScriptedPeer peer(config, 2);
  peer.run(PeerScript()
               .accept(0).expect(10000).send(testsupport::redirectReply("127.0.0.1", peer.port(1))).close()
               .accept(1).expect(10002).expect(20046).close(),
           20000);
  user().port = peer.port(0);
  pump().initConNet();
  processNext();  // connected: 10000
  processNext();  // written
  ASSERT_TRUE(waitPending(5000, 2));  // the reply, then the close
  frames.step();                      // the reply queues the redirect
  frames.step();                      // the close
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(pump().bNetDialogShown, 0);
  ASSERT_TRUE(runUntil([&] { return peer.received().size() == 2; })) << ::testing::PrintToString(peer.failures());
  EXPECT_TRUE(dialogs.shown().empty());

  userRecord();
  send(20046, true);
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }));
  EXPECT_EQ(dialogs.last(Kind::Shared)->text, kUnstable);
  EXPECT_TRUE(peer.waitDone(5000));
}

// However the network dialog goes (here: with the scene it stood on, not
// through its reconnect button), the next lost connection shows one again.
TEST_F(PumpPeerTest, TheDialogShownFlagGoesWithTheDialog) {
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(20046).close().accept().expect(20046).close(), 20000);
  connectIdle(peer.port());
  send(20046, true);
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }));
  EXPECT_EQ(pump().bNetDialogShown, 1);
  dialogs.removeSharedPrompt();
  frames.step();
  EXPECT_EQ(pump().bNetDialogShown, 0);
  connectIdle(peer.port());
  send(20046, true);
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 2; }));
  EXPECT_TRUE(peer.waitDone(5000));
}

TEST_F(PumpPeerTest, ASocketGoneUnreportedGivesTheReconnectDialogOnceAfter30s) {
  userRecord();
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(20046).waitClientClose());
  connectIdle(peer.port());
  send(20046, true);
  processNext();
  frames.advance(2.0);
  ASSERT_TRUE(overlay());
  client().disconnect(true);  // closed at once, nothing reported
  EXPECT_EQ(client().getSocket(), -1);
  frames.advance(29.0);
  EXPECT_EQ(dialogs.count(Kind::Shared), 1);
  EXPECT_EQ(dialogs.last(Kind::Shared)->text, kUnstable);
  EXPECT_FALSE(overlay());
  frames.advance(65.0);
  EXPECT_EQ(dialogs.count(Kind::Shared), 1);
  EXPECT_EQ(peer.connectionsAccepted(), 1);
}

TEST_F(PumpPeerTest, FailuresInARowShowOneDialogUntilTheReconnectButton) {
  userRecord();
  user().port = testsupport::closedPort();
  pump().initConNet();
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }));
  client().connect();
  ASSERT_TRUE(waitPending());
  frames.step(2);
  EXPECT_EQ(dialogs.count(Kind::Shared), 1);

  ASSERT_TRUE(dialogs.press(Kind::Shared, "重新连接"));
  EXPECT_FALSE(dialogs.hasSharedPrompt());
  EXPECT_EQ(pump().bNetDialogShown, 0);
  EXPECT_EQ(pump().connectState, AnalyPackange::kReconnect);
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 2; }));
}

TEST_F(PumpPeerTest, NetworkDialogTexts) {
  struct Case {
    const char* name;
    bool online;
    const char* serverText;
    std::string text;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {"offline", false, "", "本游戏需要网络支持,请将设备开启网络连接后再试.", {"affirmBtnStr.png"}},
      {"serverText", true, "服务器维护中", "服务器维护中", {"affirmBtnStr.png"}},
      {"unstable", true, "", kUnstable, {"重新连接", "退出游戏"}},
  };
  java().define("com/Halvermoor/Loremantle/kx/WebViewDialog", "reMoveWebView", "()V");
  user().port = testsupport::closedPort();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    java().clearCalls();
    java().setNetworkReachable(c.online);
    wire::copyText(pump().szErrorMsg, c.serverText);
    pump().bNetDialogShown = 0;
    pump().initConNet();
    ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }));
    const auto* dialog = dialogs.last(Kind::Shared);
    EXPECT_EQ(dialog->text, c.text);
    std::vector<std::string> captions;
    for (const NetButton& b : dialog->buttons) captions.push_back(b.caption);
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(java().callCount("reMoveWebView"), 1u);  // the web view goes after the dialog shows
  }
}

class NoNetworkTarget : public trestle::Ref {
 public:
  void notNet(trestle::Ref*) { ++calls; }
  int calls = 0;
};

TEST_F(PumpPeerTest, TheQuitButtonLeavesTheGameAndTheNoNetworkCallbackRunsFirst) {
  NoNetworkTarget target;
  pump().setNotNetMenuDeleGate(&target, trestle::item(&NoNetworkTarget::notNet));
  user().port = testsupport::closedPort();
  pump().initConNet();
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }));
  EXPECT_EQ(target.calls, 1);
  pump().setNotNetMenuDeleGate(nullptr, nullptr);

  ASSERT_TRUE(dialogs.press(Kind::Shared, "退出游戏"));
  EXPECT_TRUE(trestle::Director::instance().hasEnded());
}

TEST_F(PumpPeerTest, DisconnectReason100000IsSilent) {
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().waitClientClose());
  connectIdle(peer.port());
  client().put(new CCTcpRequest(CCTcpRequest::DISCONNECT_REQ, AnalyPackange::kDisconnectSilent), false);
  processNext();
  EXPECT_EQ(client().getSocket(), -1);
  frames.advance(1.0);
  EXPECT_EQ(client().pendingResponses(), 0);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(pump().connectState, AnalyPackange::kIdle);
  // The kernel completes a connect before the peer's accept returns, so the
  // count is read only once the peer's script has run to its end.
  EXPECT_TRUE(peer.waitDone(5000));
  EXPECT_EQ(peer.connectionsAccepted(), 1);
}

TEST_F(PumpPeerTest, AtMostOneResponseAFrame) {
  const Bytes a = PayloadWriter(100003).text("a").bytes();
  const Bytes b = PayloadWriter(100003).text("b").bytes();
  ScriptedPeer peer(config);
  peer.run(PeerScript().accept().expect(30000).sendMerged(a, b).sendMerged(a, b).waitClientClose());
  connectIdle(peer.port());
  send(30000, false);
  // The write's report and the four packets, all queued before a frame runs.
  const auto& messages = user().systemMessages;
  ASSERT_TRUE(waitPending(5000, 5));
  size_t before = messages.size();
  for (int frame = 0; frame < 5; ++frame) {
    frames.step();
    EXPECT_LE(messages.size(), before + 1);
    before = messages.size();
  }
  EXPECT_EQ(messages.size(), 4u);
}

TEST_F(PumpPeerTest, OnTheWayBackToTheLogInScreenResponsesAreDroppedUnread) {
  user().bBackToLogin = true;
  user().port = testsupport::closedPort();
  pump().initConNet();
  ASSERT_TRUE(waitPending());
  frames.step();
  EXPECT_EQ(client().pendingResponses(), 0);
  frames.advance(40.0);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(pump().connectState, AnalyPackange::kLoginServer);
  user().bBackToLogin = false;
}

}  // namespace
}  // namespace sessiontest
