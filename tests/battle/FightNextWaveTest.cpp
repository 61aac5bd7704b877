// A running fight that has asked for its next wave (40008) always gets the
// wave or a way out: a refused record (the reader's bounds, a trailer cut
// short) leaves for the fight mode's panel with the server-error toast on
// the scene it leaves to; no record within the reply timeout closes the
// link (at any fight speed); and against the scripted game server, a link
// lost while waiting and a server that answers something else and then
// nothing bring the network dialog, whose reconnect asks for the wave
// again, and the wave plays; a server silent from the request on is left
// to the reply pump's own silent reconnect.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FightWorld.h"
#include "battle/FightWaveEnd.h"
#include "control/CMenuUi.h"
#include "net/commands/FightAttempt.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/protocol/AnalyPackange.h"
#include "net/seams/FightFlag.h"
#include "net/seams/RecordingNetDialogs.h"
#include "support/PumpedGameLink.h"
#include "support/ScriptedPeer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"

namespace fighttest {
namespace {

using Kind = RecordingNetDialogs::Kind;
using testsupport::PayloadWriter;
using testsupport::PeerScript;

constexpr const char* kServerError = "服务器运行出错";
constexpr const char* kReconnect = "重新连接";
constexpr int kChapter = 101;
constexpr int kDisconnect = -1;  // in the list of what went out

// 40009: a record, then the chapter, its kind and the activity stage.
Bytes startReply(const Bytes& record) {
  return PayloadWriter(40009).raw(record).i32(kChapter).u8(1).i32(0);
}
RecordSpec wave(int n) {
  RecordSpec spec;
  spec.wave = n;
  spec.waves = 3;
  return spec;
}

// Notes the scene each toast went on.
class SceneDialogs : public RecordingNetDialogs {
 public:
  void showToast(const std::string& text) override {
    RecordingNetDialogs::showToast(text);
    toastScenes.push_back(trestle::Director::instance().runningScene());
  }
  std::vector<const trestle::Scene*> toastScenes;
};

// Leaves as the game does: a new scene replaces the fight's.
class SceneExits : public FightWaveEnd {
 public:
  void openHub(int panelId) override {
    FightWaveEnd::openHub(panelId);
    hub = trestle::Scene::create();
    trestle::Director::instance().replaceScene(hub);
  }
  trestle::Scene* hub = nullptr;
};

class FightNextWaveTest : public FightWorld {
 protected:
  void SetUp() override {
    FightWorld::SetUp();
    NetDialogs::install(&dialogs);
    FightWaveEnd::install(&exits);
    BattleScreens::installOnce();  // the replies reach the running layer
    assets().image(FightLayer::kMoveIcon, 120, 60);
  }

  // The first wave played to its end and the next one asked for by hand.
  FightLayer* askForTheSecondWave(const std::function<void()>& run) {
    FightLayer* fight = play(wave(1));
    run();
    if (!fight->moveOnMenu()) {
      ADD_FAILURE() << "no move-on after the first wave";
      return fight;
    }
    fight->moveOnMenu()->getItemByTag(fight::kMoveOnTag)->activate();
    EXPECT_TRUE(FightAttempt::waitsForWave());
    return fight;
  }
  FightLayer* askForTheSecondWave() {
    return askForTheSecondWave(
        [this] { frames.advanceUntil([this] { return layer()->waveEnds() == 1; }, 30); });
  }

  // What went out on the unstarted client: command ids, kDisconnect for a close.
  static std::vector<int> requests() {
    std::vector<int> out;
    while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
      std::unique_ptr<CCTcpRequest> owned(r);
      if (r->type == CCTcpRequest::DISCONNECT_REQ) out.push_back(kDisconnect);
      if (r->type == CCTcpRequest::SEND_DATA_REQ && r->size >= 4)
        out.push_back(testsupport::commandOf(Bytes(r->data, r->data + 4)));
    }
    return out;
  }
  int toasts(const std::string& text) const { return dialogs.count(Kind::Toast, text); }

  SceneDialogs dialogs;
  SceneExits exits;
};

// --- a refused record ---------------------------------------------------------------

struct RefusedWave {
  const char* name;
  Bytes reply;
};

class RefusedWaveTest : public FightNextWaveTest, public ::testing::WithParamInterface<RefusedWave> {};

TEST_P(RefusedWaveTest, TheFightLeavesForTheResultAndTheErrorShowsThere) {
  FightLayer* fight = askForTheSecondWave();
  EXPECT_EQ(requests(), std::vector<int>{40008});
  ASSERT_TRUE(deliver(GetParam().reply));
  EXPECT_EQ(exits.hubOpens, 1);
  EXPECT_EQ(exits.lastHubPanel, 29);
  EXPECT_EQ(fight->endButton(), nullptr);  // no end animation
  EXPECT_FALSE(fight->getBReiceData());
  EXPECT_FALSE(FightAttempt::waitsForWave());
  frames.step(2);
  EXPECT_FALSE(isFight);
  EXPECT_EQ(toasts(kServerError), 1);
  ASSERT_EQ(dialogs.toastScenes.size(), 1u);
  EXPECT_EQ(dialogs.toastScenes[0], exits.hub);
  // Nothing more is asked, and no timeout closes the link later.
  frames.advance(FightAttempt::kRecordSeconds + 1);
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(toasts(kServerError), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RefusedWaveTest,
    ::testing::Values(
        RefusedWave{"WaveAboveTheWaves",
                    startReply(battletest::record({battletest::card(1, 1001, 100)}, {}, 4, 3))},
        RefusedWave{"NoWaves", startReply(battletest::record({battletest::card(1, 1001, 100)}, {}, 2, 0))},
        RefusedWave{"TrailerCutShort", PayloadWriter(40009).raw(recordBytes(wave(2))).i32(kChapter).u8(1)}),
    named<RefusedWave>);

TEST_F(FightNextWaveTest, ARefusedRecordNobodyWaitsForLeavesNothing) {
  FightLayer* fight = play(wave(1));
  frames.advanceUntil([&] { return fight->waveEnds() == 1; }, 30);
  ASSERT_TRUE(fight->getBReiceData());  // waits for the player's move on, asked nothing yet
  ASSERT_TRUE(deliver(startReply(battletest::record({battletest::card(1, 1001, 100)}, {}, 2, 0))));
  frames.step(2);
  EXPECT_EQ(exits.hubOpens, 0);
  EXPECT_TRUE(fight->getBReiceData());
  EXPECT_EQ(toasts(kServerError), 0);
}

// --- the reply timeout ------------------------------------------------------------

class WaveTimeoutTest : public FightNextWaveTest, public ::testing::WithParamInterface<float> {};

TEST_P(WaveTimeoutTest, NoRecordWithinTheReplyTimeoutClosesTheLinkAtAnySpeed) {
  FightLayer* fight = askForTheSecondWave();
  requests();
  trestle::Director::instance().scheduler().setTimeScale(GetParam());  // the speed button's scale
  frames.advance(FightAttempt::kRecordSeconds - 0.5);
  EXPECT_TRUE(requests().empty());
  frames.advance(1);
  EXPECT_EQ(requests(), std::vector<int>{kDisconnect});
  // The fight still waits: the lost link's reconnect asks for the wave again.
  EXPECT_TRUE(fight->getBReiceData());
  EXPECT_TRUE(FightAttempt::waitsForWave());
  EXPECT_EQ(exits.hubOpens, 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WaveTimeoutTest, ::testing::Values(1.2f, 3.5f));

TEST_F(FightNextWaveTest, WhileThePumpStillWaitsForAReplyTheTimeoutLeavesTheLinkToIt) {
  askForTheSecondWave();
  requests();
  AnalyPackange::s_waitingReply = true;  // the pump reconnects or closes by itself
  frames.advance(FightAttempt::kRecordSeconds + 1);
  EXPECT_TRUE(requests().empty());
  AnalyPackange::s_waitingReply = false;  // something else came: the pump lets go
  frames.advance(FightAttempt::kRecordSeconds);
  EXPECT_EQ(requests(), std::vector<int>{kDisconnect});
}

TEST_F(FightNextWaveTest, TheWaveInTimePlaysAndNothingIsClosed) {
  FightLayer* fight = askForTheSecondWave();
  requests();
  frames.advance(FightAttempt::kRecordSeconds - 1);
  ASSERT_TRUE(deliver(startReply(recordBytes(wave(2)))));
  EXPECT_FALSE(fight->getBReiceData());
  EXPECT_FALSE(FightAttempt::waitsForWave());
  frames.advance(FightAttempt::kRecordSeconds + 1);
  EXPECT_EQ(fight->waveEnds(), 2);
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(exits.hubOpens, 0);
}

// --- against the scripted game server -------------------------------------------------

struct WaveLinkFault {
  const char* name;
  std::function<void(PeerScript&)> fault;  // what the server does after 40008
  double within;                           // seconds until the network dialog
};

class WaveLinkTest : public FightNextWaveTest, public ::testing::WithParamInterface<WaveLinkFault> {
 protected:
  void SetUp() override {
    FightNextWaveTest::SetUp();
    link.start(assets(), java());
  }
  void TearDown() override {
    link.stop();
    FightNextWaveTest::TearDown();
  }
  bool runUntil(const std::function<bool()>& done, double seconds = 10) {
    return link.runUntil(frames, done, seconds);
  }
  // The script runs, the client connects and the fight asks for its second wave.
  FightLayer* connectAndAskForTheSecondWave(const PeerScript& script) {
    link.peer.run(script, 20000);
    if (!link.connect(frames)) ADD_FAILURE() << "not connected";
    return askForTheSecondWave([&] { runUntil([&] { return layer()->waveEnds() == 1; }, 30); });
  }

  testsupport::PumpedGameLink link{4612};
};

TEST_P(WaveLinkTest, TheNetworkDialogsReconnectAsksForTheWaveAgainAndItPlays) {
  const WaveLinkFault& c = GetParam();
  PeerScript script;
  script.accept().expect(40008);
  c.fault(script);
  script.accept().expect(10005).send(PayloadWriter(10006).u8(1));
  script.expect(40008).send(startReply(recordBytes(wave(2)))).waitClientClose();
  FightLayer* fight = connectAndAskForTheSecondWave(script);
  ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; }, c.within)) << link.failures();
  EXPECT_TRUE(fight->getBReiceData());
  EXPECT_EQ(exits.hubOpens, 0);
  ASSERT_TRUE(dialogs.press(Kind::Shared, kReconnect));
  ASSERT_TRUE(runUntil([&] { return !fight->getBReiceData(); })) << link.failures();
  ASSERT_TRUE(runUntil([&] { return fight->waveEnds() == 2; }, 30)) << link.failures();
  EXPECT_EQ(link.peer.receivedCommands(), (std::vector<int>{40008, 10005, 40008}));
  EXPECT_EQ(link.peer.badPackets(), 0);
  EXPECT_EQ(exits.hubOpens, 0);
  EXPECT_EQ(toasts(kServerError), 0);
}

TEST_F(WaveLinkTest, ASilentServerIsLeftToThePumpsSilentReconnect) {
  PeerScript script;
  script.accept().expect(40008).waitClientClose();
  script.accept().expect(10005).send(PayloadWriter(10006).u8(1));
  script.expect(40008).send(startReply(recordBytes(wave(2)))).waitClientClose();
  FightLayer* fight = connectAndAskForTheSecondWave(script);
  ASSERT_TRUE(runUntil([&] { return !fight->getBReiceData(); }, AnalyPackange::kReconnectSeconds + 5))
      << link.failures();
  EXPECT_EQ(link.peer.receivedCommands(), (std::vector<int>{40008, 10005, 40008}));
  EXPECT_EQ(dialogs.count(Kind::Shared), 0);
  EXPECT_FALSE(FightAttempt::waitsForWave());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WaveLinkTest,
    ::testing::Values(WaveLinkFault{"LostWhileWaiting", [](PeerScript& s) { s.close(); }, 2},
                      // Anything else that arrives ends the pump's own wait for a reply.
                      WaveLinkFault{
                          "SomethingElseThenSilent",
                          [](PeerScript& s) { s.send(PayloadWriter(99001).u8(0)).waitClientClose(); },
                          FightAttempt::kRecordSeconds + 2}),
    named<WaveLinkFault>);

}  // namespace
}  // namespace fighttest
