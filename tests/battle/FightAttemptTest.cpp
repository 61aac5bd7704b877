// A fight asked for from the line-up that ends without a fight: a record
// the reader refuses or a start reply cut short, no record within the
// reply timeout, a card the player no longer holds; and against the
// scripted game server with the real link, the connection lost before the
// entry's reply or in the middle of the battle record, a refused record and
// a server that goes silent after accepting the entry, each followed by the
// player's way on to the fight. The player always gets the
// fight, or a message and a start button that works.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LineUpWorld.h"
#include "battle/ConfirmArmy.h"
#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "core/BattleEntryRecords.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/FightAttempt.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "net/seams/FightScreens.h"
#include "support/BattleRecordBytes.h"
#include "support/LinkFrames.h"
#include "support/PumpedGameLink.h"
#include "support/ScriptedPeer.h"
#include "trestle/nodes/MenuItem.h"

namespace campaigntest {
namespace {

using Kind = RecordingNetDialogs::Kind;
using testsupport::PeerScript;
using testsupport::ScriptedPeer;

constexpr const char* kServerError = "服务器运行出错";
constexpr const char* kReconnect = "重新连接";

Bytes entryAccepted() {
  return PayloadWriter(40007).u8(1);
}
// 40009: a record, then the chapter, its kind and the activity stage.
Bytes startReply(const Bytes& record) {
  return PayloadWriter(40009).raw(record).i32(kFirstChapter).u8(1).i32(0);
}
Bytes goodRecord() {
  return battletest::smallRecord(1, 1);
}

class FightAttemptTest : public LineUpWorld {
 protected:
  void SetUp() override {
    LineUpWorld::SetUp();
    FightScreens::install(&fights);
    setUser(30);
  }
  void TearDown() override {
    FightScreens::install(nullptr);
    LineUpWorld::TearDown();
  }
  void enterLineUp() {
    auto* record = new tagStartBattle;
    record->nSceneID = kScene;
    record->nAssistUserID = -1;
    open(PanelId::ConfirmArmy, PanelId::AssistFriendListView, reinterpret_cast<intptr_t>(record));
  }
  void pressStart() {
    ASSERT_NE(lineUp()->startMenu(), nullptr);
    touch.tapNode(lineUp()->startMenu()->getItemByTag(ConfirmArmy::kStartTag));
    frames.step();
  }
  static std::vector<int> commandsOf(const std::vector<Bytes>& payloads) {
    std::vector<int> out;
    for (const Bytes& p : payloads) out.push_back(testsupport::commandOf(p));
    return out;
  }
  int toasts(const std::string& text) const { return dialogs.count(Kind::Toast, text); }

  RecordingFightScreens fights;
};

// --- without a link ---------------------------------------------------------------

struct BadStart {
  const char* name;
  Bytes reply;
};

TEST_F(FightAttemptTest, ABadStartReplyTellsAndLetsStartWorkAgain) {
  const BadStart cases[] = {
      {"NoWaves", startReply(battletest::record({battletest::card(1, 1001, 100)}, {}, 0, 0))},
      {"WaveAboveTheWaves", startReply(battletest::record({battletest::card(1, 1001, 100)}, {}, 2, 1))},
      {"SideTwo", startReply(battletest::record({battletest::card(1, 1001, 100)},
                                                {battletest::round({battletest::action(20, {})})}, 1, 1))},
      {"TrailerCutShort", PayloadWriter(40009).raw(goodRecord()).i32(kFirstChapter).u8(1)},
  };
  for (const BadStart& c : cases) {
    SCOPED_TRACE(c.name);
    enterLineUp();
    pressStart();
    ASSERT_EQ(commandsOf(sent()), std::vector<int>{40006});
    ASSERT_TRUE(deliver(entryAccepted()));
    EXPECT_FALSE(lineUp()->startAllowed());
    const int told = toasts(kServerError);
    ASSERT_TRUE(deliver(c.reply));
    EXPECT_EQ(fights.openCount, 0);
    EXPECT_EQ(toasts(kServerError), told + 1);
    EXPECT_TRUE(lineUp()->startAllowed());
    EXPECT_FALSE(FightAttempt::isOpen());
    pressStart();
    EXPECT_EQ(commandsOf(sent()), std::vector<int>{40006});
    switchPanel(PanelId::ChipResource);
    frames.step();
  }
}

TEST_F(FightAttemptTest, NoRecordWithinTheReplyTimeoutClosesTheLinkAndLetsStartWorkAgain) {
  enterLineUp();
  pressStart();
  sent();
  ASSERT_TRUE(deliver(entryAccepted()));
  frames.advance(FightAttempt::kRecordSeconds - 0.5);
  EXPECT_FALSE(lineUp()->startAllowed());
  EXPECT_TRUE(FightAttempt::waitsForRecord());
  frames.advance(1);
  EXPECT_TRUE(lineUp()->startAllowed());
  EXPECT_FALSE(FightAttempt::isOpen());
  // The link is closed: its loss brings the network dialog.
  bool closing = false;
  while (CCTcpRequest* r = CCTcpClient::getInstance()->takeRequest()) {
    closing = closing || r->type == CCTcpRequest::DISCONNECT_REQ;
    delete r;
  }
  EXPECT_TRUE(closing);
}

TEST_F(FightAttemptTest, TheRecordInTimeOpensTheFightAndNothingIsClosed) {
  enterLineUp();
  pressStart();
  sent();
  ASSERT_TRUE(deliver(entryAccepted()));
  ASSERT_TRUE(deliver(startReply(goodRecord())));
  EXPECT_EQ(fights.openCount, 1);
  frames.advance(FightAttempt::kRecordSeconds + 1);
  EXPECT_FALSE(lineUp()->startAllowed());  // the fight scene replaces it
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(CCTcpClient::getInstance()->takeRequest(), nullptr);
}

TEST_F(FightAttemptTest, ACardNoLongerHeldRefusesTheStartAndSendsNothing) {
  enterLineUp();
  g->ownCardData->clearByID(2);  // a card-list push without card 2
  pressStart();
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(says(lineUp()->toast(), "卡牌不存在"));
  EXPECT_TRUE(lineUp()->startAllowed());
  touch.tap(trestle::Point(10, 10));  // closes the toast, and goes no further
  frames.step();
  EXPECT_TRUE(sent().empty());
  // Once the slot no longer names it, start goes out.
  setSlots({1, 3, -1, -1, -1, -1});
  pressStart();
  EXPECT_EQ(sent(),
            std::vector<Bytes>{
                PayloadWriter(40006).i32(kScene).i32(-1).i32(1).i32(3).i32(-1).i32(-1).i32(-1).i32(-1)});
}

// --- against the scripted game server ------------------------------------------------

struct LinkFault {
  const char* name;
  std::function<void(PeerScript&)> fault;  // what the server does after the entry request
  bool dialog;                             // the network dialog (else the error toast)
  double within;                           // seconds until start works again
  bool resent;                             // the reconnect sends the entry again by itself
};

class FightAttemptLinkTest : public FightAttemptTest, public ::testing::WithParamInterface<LinkFault> {
 protected:
  void SetUp() override {
    FightAttemptTest::SetUp();
    link.start(assets(), java());
    userRecord().nUserID = 4711;
  }
  void TearDown() override {
    link.stop();
    FightAttemptTest::TearDown();
  }
  bool runUntil(const std::function<bool()>& done, double seconds = 10) {
    return link.runUntil(frames, done, seconds);
  }
  std::string failures() const { return link.failures(); }

  testsupport::PumpedGameLink link{4611};
  ScriptedPeer& peer = link.peer;
};

TEST_P(FightAttemptLinkTest, ThePlayerGetsAMessageAndAStartThatWorksThenTheFight) {
  const LinkFault& c = GetParam();
  PeerScript script;
  script.accept().expect(40006);
  c.fault(script);
  if (c.dialog) script.accept().expect(10005).send(PayloadWriter(10006).u8(1));
  script.expect(40006).send(entryAccepted()).send(startReply(goodRecord())).waitClientClose();
  peer.run(script, 20000);

  ASSERT_TRUE(link.connect(frames));
  enterLineUp();
  pressStart();
  ASSERT_TRUE(runUntil([&] { return lineUp()->startAllowed(); }, c.within)) << failures();
  EXPECT_EQ(showing(), PanelId::ConfirmArmy);
  EXPECT_EQ(fights.openCount, 0);
  if (c.dialog) {
    ASSERT_TRUE(runUntil([&] { return dialogs.count(Kind::Shared) == 1; })) << failures();
    EXPECT_EQ(toasts(kServerError), 0);
    ASSERT_TRUE(dialogs.press(Kind::Shared, kReconnect));
    ASSERT_TRUE(runUntil([&] {
      return peer.receivedCommands().size() >= 2 && testsupport::linkIdle(*CCTcpClient::getInstance());
    })) << failures();
    frames.step(2);
  } else {
    EXPECT_EQ(toasts(kServerError), 1);
    EXPECT_EQ(dialogs.count(Kind::Shared), 0);
  }

  // Start again (unless the reconnect did): the fight comes.
  if (!c.resent) pressStart();
  ASSERT_TRUE(runUntil([&] { return fights.openCount == 1; })) << failures();
  const std::vector<int> wire =
      c.dialog ? std::vector<int>{40006, 10005, 40006} : std::vector<int>{40006, 40006};
  EXPECT_EQ(peer.receivedCommands(), wire);
  EXPECT_EQ(peer.badPackets(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FightAttemptLinkTest,
    ::testing::Values(
        LinkFault{"LostBeforeTheEntryReply", [](PeerScript& s) { s.close(); }, true, 2, true},
        LinkFault{
            "LostInTheMiddleOfTheRecord",
            [](PeerScript& s) { s.send(entryAccepted()).sendCut(startReply(goodRecord()), 40).close(); },
            true, 2, false},
        LinkFault{"RecordRefused",
                  [](PeerScript& s) {
                    s.send(entryAccepted())
                        .send(startReply(battletest::record({battletest::card(1, 1001, 100)}, {}, 0, 0)));
                  },
                  false, 2, false},
        LinkFault{"SilentAfterTheEntry", [](PeerScript& s) { s.send(entryAccepted()).waitClientClose(); },
                  true, FightAttempt::kRecordSeconds + 2, false}),
    [](const ::testing::TestParamInfo<LinkFault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace campaigntest
