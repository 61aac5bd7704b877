// The main road, end to end: the whole client from the platform's
// native-init through the start screen, the zone list and the channel's
// session check, the log-in server's redirect to the game server, a new
// account's opening story with its scripted first fight, role and name, into the in-game scene and the hub; and for an account with a
// role, from the hub through a campaign stage, the helper choice and the
// line-up into a two-wave fight with a revive, to the result screen and
// back to the stage list (battle records made by the test kit's record
// writer). Against the scripted web service and the scripted game server
// on 127.0.0.1, with the real TCP client. Checks the requests on the wire in order and the screen showing
// at each step. Pictures are taken at their default size (Lenient); of the
// tables only one chapter and its stage are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/AssistFriendListView.h"
#include "battle/BalanceUILayer.h"
#include "battle/ConfirmArmy.h"
#include "battle/FightLayer.h"
#include "battle/FightScene.h"
#include "battle/FightTables.h"
#include "battle/GameCopyLayer.h"
#include "battle/GameLevelLayer.h"
#include "control/CCButton.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "core/GameApplication.h"
#include "core/GlobalUserData.h"
#include "core/JavaCallbacks.h"
#include "core/LMMemData.h"
#include "core/LifecycleHooks.h"
#include "core/LocalUserInfo.h"
#include "core/NativeEntry.h"
#include "core/UserCard_V5.h"
#include "core/UserInfoRecords.h"
#include "entry/ChooseNameLayer.h"
#include "entry/ChooseRoleLayer.h"
#include "entry/EntryServices.h"
#include "core/LoginConfig.h"
#include "entry/LoginUiLayer.h"
#include "entry/LogoLayer.h"
#include "entry/NewTalkingLayer.h"
#include "entry/StoryDialogueList.h"
#include "entry/StoryFight.h"
#include "entry/TalkingLayer.h"
#include "hub/BaseScene.h"
#include "hub/MainMenuLayer.h"
#include "net/protocol/AnalyPackange.h"
#include "net/seams/SignInScreens.h"
#include "net/link/TcpClient.h"
#include "net/web/WebServiceConfig.h"
#include "support/BattleRecordBytes.h"
#include "support/GameWorldReset.h"
#include "support/LinkConfigText.h"
#include "support/LinkFrames.h"
#include "support/ScriptedPeer.h"
#include "support/TestLinkConfig.h"
#include "trestle/assets/AssetCatalog.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/TextInput.h"
#include "trestle/runtime/Application.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/ImeDriver.h"
#include "trestle/testing/NodeQuery.h"
#include "trestle/testing/TouchInjector.h"

namespace scenetest {
namespace {

using testsupport::Bytes;
using testsupport::PayloadWriter;
using testsupport::PeerScript;
using testsupport::ScriptedPeer;
using trestle::Director;
using trestle::NodeQuery;

constexpr const char* kGameClass = "com.Halvermoor.Loremantle.kx.Game";
constexpr const char* kWebService = "http://ws.test";
constexpr const char* kSessionService = "http://sid.test";
constexpr int kUserId = 20001;

Bytes redirectTo(int port) {
  Bytes address(16, 0);
  const std::string host = "127.0.0.1";
  std::copy(host.begin(), host.end(), address.begin());
  return PayloadWriter(10001).u8(1).raw(address).u16(static_cast<unsigned>(port)).bytes();
}

// A new account: result 13, no text, tutorial step 1, one speed step, the
// tutorial question asked, no role yet (the opening story first).
Bytes newAccount() {
  return PayloadWriter(10003).u8(13).u8(0).u8(1).u8(1).u8(0).u8(0).bytes();
}

Bytes userRecord() {
  PayloadWriter w(20001);
  w.i32(0x5eed).i32(kUserId).u8(1).i32(30).u16(300).i32(0).i32(1000).i32(10).u8(30);
  w.i32(100).u8(1).i32(0).i32(20).i32(60).i32(80).i32(30);
  Bytes name(28, 0);
  const std::string hero = "hero";
  std::copy(hero.begin(), hero.end(), name.begin());
  return w.raw(name).i32(0xFFFFFF).bytes();
}

Bytes extraInfo() {
  return PayloadWriter(20049).raw(Bytes(16, 0)).bytes();
}

Bytes cardList() {
  UserCard_V5 c;
  c.nItemID = 501;
  c.nCardID = 1001;
  c.nEquipWeaponID = -1;
  c.cbCaptain = 1;
  const auto* p = reinterpret_cast<const uint8_t*>(&c);
  return PayloadWriter(20003).raw(Bytes(p, p + sizeof c)).bytes();
}

// An account with a role: admitted (1), no text, tutorial finished (255),
// one speed step, no question, a role.
Bytes admitted() {
  return PayloadWriter(10003).u8(1).u8(0).u8(255).u8(1).u8(0).u8(1).bytes();
}

Bytes cardsOf(std::initializer_list<int> itemIds) {
  PayloadWriter w(20003);
  for (int id : itemIds) {
    UserCard_V5 c;
    c.nItemID = id;
    c.nCardID = 1001;
    c.nEquipWeaponID = -1;
    c.cbCaptain = id == 501 ? 1 : 0;
    const auto* p = reinterpret_cast<const uint8_t*>(&c);
    w.raw(Bytes(p, p + sizeof c));
  }
  return w.bytes();
}

constexpr int kChapter = 101;
constexpr int kScene = 10101;
constexpr int kFelled = 502;

Bytes chapters() {
  return PayloadWriter(40001).i32(kChapter).u8(1).zeros(9).u8(1).u8(0).bytes();
}
Bytes stages() {
  return PayloadWriter(40003).i32(kChapter).i32(kScene).u8(0).i32(3).u8(0).bytes();
}
Bytes oneStranger() {
  UserCard_V5 c;
  c.nItemID = 7001;
  c.nCardID = 1001;
  c.nEquipWeaponID = -1;
  const auto* p = reinterpret_cast<const uint8_t*>(&c);
  const std::string name = "Helper";
  return PayloadWriter(40005)
      .raw(Bytes(p, p + sizeof c))
      .i32(30001)
      .u8(static_cast<unsigned>(name.size()))
      .raw(Bytes(name.begin(), name.end()))
      .bytes();
}

// The stage's two waves: cards 501 and 502 against one enemy; the enemy
// fells 502 in the first, 501 finishes it in the second.
Bytes wave(int number) {
  using namespace battletest;
  const std::vector<Bytes> cards = {card(501, 1001, 3000), card(kFelled, 1001, 2000), card(0, 1001, 5000)};
  const std::vector<Bytes> rounds =
      number == 1 ? std::vector<Bytes>{round({action(10, {target(10, -2500)}), action(0, {target(100, -1500)})})}
                  : std::vector<Bytes>{round({action(0, {target(100, -6000)})})};
  return PayloadWriter(40009).raw(record(cards, rounds, number, 2)).i32(kChapter).u8(1).i32(0).bytes();
}

Bytes fightResult() {
  PayloadWriter w(40011);
  w.u8(1).i32(300).i32(5).u8(0).i32(kChapter).i32(kScene).u8(0).i32(0).u16(0).i32(0);
  return w.i32(20).bytes();
}

template <class T>
T* onScreen() {
  return NodeQuery::find<T>(Director::instance().runningScene());
}

class MainRoadTest : public trestle::HeadlessTest {
 protected:
  MainRoadTest() { options().surface = false; }

  void SetUp() override {
    HeadlessTest::SetUp();
    trestle::AssetCatalog::instance().setLenient();
    assets()
        .file(LinkConfig::kAssetName, testsupport::linkConfigText(config))
        .frame(MainMenuLayer::kBackgroundFrame, 2160, 1280)
        // The panel frame and the list rows at their sizes, so that the
        // lists have room for their rows.
        .image("ui/MainMid.png", 700, 1000)
        .images({"ui/Comm/MenuBtn.png", "ui/listBG.png"}, 680, 120)
        .image(ToastLayer::kBackground, 500, 300)
        .image(ToastLayer::kButtonImage, 150, 70)
        .file("data/Copy.xml", "<root><c id='101'><n>第1章</n><m>1</m><l>1</l></c></root>")
        .file("data/Scene.xml", "<root><s id='10101'><n>关1</n><t>5</t><d>0</d></s></root>");
    java().setNetworkReachable(true);
    java().setDeviceImei(std::string("861234567890123"));
    java().setDeviceModel(std::string("TestPhone"));
    java().define(kGameClass, "MyYelkoInterface", "(I)V");
    java().define("com/Halvermoor/Loremantle/kx/WebViewDialog", "reMoveWebView", "()V");
    java().define(kGameClass, "wakeLockCloseOrOpen", "(I)V");
    WebServiceConfig::shared().setBase(WebServiceConfig::kWebService, kWebService);
    WebServiceConfig::shared().setBase(LoginConfig::kSessionCheckService, kSessionService);
    LoginConfig::shared().partnerId = "77";
    store().seed({{"IsPlayCartoon", "true"}});
    http()
        .on("POST", LoginUiLayer::kServerListPage)
        .reply(200, "<list><notice show=\"0\"/><zone n=\"一区\" a=\"127.0.0.1\" p=\"" +
                        std::to_string(peer.port(0)) + "\" s=\"1\"/></list>");
    http()
        .on("POST", LoginUiLayer::kSessionCheckPage)
        .reply(200, "<r><result v=\"1\"/><acc imei=\"861234567890123\" id=\"kx-7\" name=\"hero\"/></r>");
  }

  void TearDown() override {
    peer.stop();
    testsupport::resetGameWorld();
    HeadlessTest::TearDown();
  }

  // Frames, each on a settled link (the network threads have delivered
  // or have nothing on its way).
  bool runUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    return testsupport::runLinkedFrames(frames, done, maxFrames);
  }
  void tapItem(CMenuUi* menu, int tag) {
    ASSERT_NE(menu, nullptr);
    trestle::MenuItem* item = menu->getItemByTag(tag);
    ASSERT_NE(item, nullptr) << "tag " << tag;
    touch.tapNode(item);
  }
  std::string failures() const { return ::testing::PrintToString(peer.failures()); }

  const LinkConfig config = testsupport::shuffledLinkConfig(5103);
  ScriptedPeer peer{config, 2};
  trestle::TouchInjector touch{&frames};
  trestle::ImeDriver ime;
};

TEST_F(MainRoadTest, FromNativeInitThroughANewRoleToTheHub) {
  // Each reply goes out as soon as its request is in: the client reports
  // the write ahead of the replies it caused, however fast they come.
  peer.run(PeerScript()
               .accept(0)
               .expect(10000)
               .send(redirectTo(peer.port(1)))
               .accept(1)
               .expect(10002)
               .send(newAccount())
               .expect(10004)
               .send(userRecord())
               .send(extraInfo())
               .send(cardList()),
           60000);

  // The platform starts the library: the start screen loads.
  nativeInit(720, 1280);
  ASSERT_NE(onScreen<LogoLayer>(), nullptr);

  // The log-in screen (the cartoon was seen before) with its zone list.
  ASSERT_TRUE(runUntil(
      [] { return onScreen<LoginUiLayer>() && !GlobalUserData::getInstance()->serverList.empty(); }));
  // The two story dialogues, one page each (the tables are read by now).
  for (int door : {TalkingLayer::kStoryBeforeFight, TalkingLayer::kStoryAfterFight})
    TalkingLayer::veInfo.push_back(TalkInfo{door, door, {TalkCardInfo{1001, "旁白", "很久以前"}}});

  // The channel's log-in answers with a session code; the web service
  // confirms it.
  ASSERT_TRUE(runUntil([this] { return java().callCount("MyYelkoInterface") > 0; }));
  java().post([] { JavaCallbacks::UpCode("session-7"); });
  ASSERT_TRUE(runUntil([] {
    const LocalUserInfo* account = GlobalUserData::getInstance()->localUserInfo;
    return account && account->getId() == "kx-7";
  }));

  // Enter: the log-in server, its redirect, the game server's log-in, and
  // for a new account the opening story.
  tapItem(onScreen<LoginUiLayer>()->menu(), LoginUiLayer::kEnterTag);
  ASSERT_TRUE(runUntil([] { return onScreen<NewTalkingLayer>() != nullptr; })) << failures();
  EXPECT_EQ(peer.receivedCommands(), (std::vector<int>{10000, 10002}));
  EXPECT_EQ(onScreen<NewTalkingLayer>()->textFlag(), NewTalkingLayer::kOpeningStory);
  EXPECT_TRUE(GlobalUserData::getInstance()->bStoryIntro);

  // Through the story and its dialogue to the scripted first fight (the
  // reply pump's built-in battle, played by the fight screens).
  frames.advance(8);
  touch.tap(trestle::Point(360, 640));
  ASSERT_NE(onScreen<TalkingLayer>(), nullptr) << NodeQuery::dump(Director::instance().runningScene());
  EXPECT_EQ(onScreen<TalkingLayer>()->doorId(), TalkingLayer::kStoryBeforeFight);
  touch.tap(trestle::Point(360, 900));
  ASSERT_TRUE(runUntil([] { return FightScene::current() != nullptr; }, 120));

  // The fight's first wave ends on the story road: the dialogue after the
  // fight, the second story, then the role choice.
  ASSERT_TRUE(runUntil(
      [] {
        TalkingLayer* talk = onScreen<TalkingLayer>();
        return talk && talk->doorId() == TalkingLayer::kStoryAfterFight;
      },
      6000));
  EXPECT_EQ(FightScene::current(), nullptr);
  frames.advance(0.6);
  touch.tap(trestle::Point(360, 900));
  ASSERT_TRUE(runUntil(
      [] {
        NewTalkingLayer* story = onScreen<NewTalkingLayer>();
        return story && story->textFlag() == NewTalkingLayer::kAfterFight;
      },
      300));
  frames.advance(8);
  touch.tap(trestle::Point(360, 640));
  ASSERT_TRUE(runUntil([] { return onScreen<ChooseRoleLayer>() != nullptr; }, 120))
      << NodeQuery::dump(Director::instance().runningScene());

  // A role and a name; the tutorial question is answered yes.
  tapItem(onScreen<ChooseRoleLayer>()->menu(), ChooseRoleLayer::kConfirmTag);
  ChooseNameLayer* name = onScreen<ChooseNameLayer>();
  ASSERT_NE(name, nullptr);
  frames.advance(1.8);
  name->field()->attachKeyboard();
  ime.type("hero");
  tapItem(name->menu(), ChooseNameLayer::kConfirmTag);
  ASSERT_NE(name->guidePrompt(), nullptr);
  name->guidePrompt()->button(1)->activate();

  // The server takes the new role and pushes the player: the in-game scene,
  // panel 0 and at once the hub.
  ASSERT_TRUE(runUntil([] { return currentPanelId() == PanelId::MainMenuLayer; })) << failures();
  EXPECT_NE(dynamic_cast<BaseScene*>(Director::instance().runningScene()), nullptr);
  EXPECT_NE(dynamic_cast<MainMenuLayer*>(currentPanel()), nullptr);
  EXPECT_EQ(panelMultiplexer()->layerCount(), 67u);
  EXPECT_EQ(GlobalUserData::getInstance()->userData->nUserID, kUserId);
  EXPECT_EQ(GlobalUserData::getInstance()->newStep, 1);

  // The arrival's requests, once, then panel 0's chapter list.
  const std::vector<int> wire = {10000, 10002, 10004, 11002, 60000, 20040, 20026, 20024, 50000, 40000};
  ASSERT_TRUE(peer.waitReceived(wire.size(), 5000)) << ::testing::PrintToString(peer.receivedCommands());
  runUntil([] { return false; }, 60);
  ASSERT_TRUE(testsupport::waitLinkIdle(*CCTcpClient::getInstance()));
  EXPECT_EQ(peer.receivedCommands(), wire);
  EXPECT_EQ(peer.badPackets(), 0);
  EXPECT_TRUE(peer.waitDone(5000)) << failures();

  // The tutorial's first pointer stands on the hub's campaign button.
  MainMenuLayer* hub = dynamic_cast<MainMenuLayer*>(currentPanel());
  ASSERT_NE(hub, nullptr);
  EXPECT_NE(hub->getChildByTag(MainMenuLayer::kGuideTag), nullptr);
}

TEST_F(MainRoadTest, FromTheHubThroughATwoWaveFightAndBackToTheStages) {
  peer.run(PeerScript()
               .accept(0)
               .expect(10000)
               .send(redirectTo(peer.port(1)))
               .accept(1)
               .expect(10002)
               .send(admitted())
               .send(userRecord())
               .send(extraInfo())
               .send(cardsOf({501, kFelled}))
               .send(PayloadWriter(20011).i32(501).i32(kFelled).i32(-1).i32(-1).i32(-1).i32(-1).bytes())
               .skipTo(40000)
               .send(chapters())
               .skipTo(40002)
               .send(stages())
               .skipTo(40004)
               .send(oneStranger())
               .skipTo(50000)
               .send(PayloadWriter(50001).bytes())
               .skipTo(40006)
               .send(PayloadWriter(40007).u8(1).bytes())
               .send(wave(1))
               .skipTo(40012)
               .send(PayloadWriter(40013).u8(1).i32(kFelled).bytes())
               .skipTo(40008)
               .send(wave(2))
               .skipTo(40010)
               .send(fightResult())
               .skipTo(40002)
               .send(stages()),
           60000);

  nativeInit(720, 1280);
  ASSERT_TRUE(runUntil(
      [] { return onScreen<LoginUiLayer>() && !GlobalUserData::getInstance()->serverList.empty(); }));
  ASSERT_TRUE(runUntil([this] { return java().callCount("MyYelkoInterface") > 0; }));
  java().post([] { JavaCallbacks::UpCode("session-7"); });
  ASSERT_TRUE(runUntil([] {
    const LocalUserInfo* account = GlobalUserData::getInstance()->localUserInfo;
    return account && account->getId() == "kx-7";
  }));
  tapItem(onScreen<LoginUiLayer>()->menu(), LoginUiLayer::kEnterTag);
  ASSERT_TRUE(runUntil([] {
    return currentPanelId() == PanelId::MainMenuLayer && GlobalUserData::getInstance()->gameCopyData;
  })) << failures();

  // The hub's campaign button (pressed as its listener hears it: where it
  // stands on the panorama depends on pictures this test sizes by default).
  MainMenuLayer* hub = dynamic_cast<MainMenuLayer*>(currentPanel());
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->button(MainMenuLayer::kCampaignButton), nullptr);
  hub->action(hub->button(MainMenuLayer::kCampaignButton));
  ASSERT_TRUE(runUntil([] {
    auto* list = dynamic_cast<GameCopyLayer*>(currentPanel());
    return list && list->table() && list->table()->rows() && list->table()->rows()->count() > 0;
  })) << failures();

  // The first chapter, then its stage.
  touch.tapNode(static_cast<trestle::Node*>(dynamic_cast<GameCopyLayer*>(currentPanel())->table()->rows()->at(0)));
  ASSERT_TRUE(runUntil([] {
    auto* stages = dynamic_cast<GameLevelLayer*>(currentPanel());
    return stages && stages->table() && !stages->rowScenes().empty();
  })) << failures();
  GameLevelLayer* stageList = dynamic_cast<GameLevelLayer*>(currentPanel());
  const std::vector<int>& rows = stageList->rowScenes();
  const auto row = std::find(rows.begin(), rows.end(), kScene);
  ASSERT_NE(row, rows.end());
  frames.step();
  touch.tapNode(stageList->table()->cellAtIndex(static_cast<unsigned>(row - rows.begin())));

  // The helper choice: on without a helper; the line-up: start.
  ASSERT_TRUE(runUntil([] {
    auto* choice = dynamic_cast<AssistFriendListView*>(currentPanel());
    return choice && choice->table() && choice->table()->rows() && choice->table()->rows()->count() > 0;
  })) << failures();
  tapItem(dynamic_cast<AssistFriendListView*>(currentPanel())->headMenu(), 2);
  ASSERT_TRUE(runUntil([] {
    auto* lineUp = dynamic_cast<ConfirmArmy*>(currentPanel());
    return lineUp && lineUp->startMenu();
  }));
  tapItem(dynamic_cast<ConfirmArmy*>(currentPanel())->startMenu(), ConfirmArmy::kStartTag);

  // The first wave to its end; the felled card is revived, then on.
  ASSERT_TRUE(runUntil([] { return FightScene::current() && FightScene::current()->getFightLayer(); }, 600))
      << failures();
  FightLayer* fight = FightScene::current()->getFightLayer();
  ASSERT_TRUE(runUntil([&] { return fight->moveOnMenu() != nullptr; }, 1200)) << failures();
  Hero* felled = fight->getCardByIteamsID(kFelled, true);
  ASSERT_NE(felled, nullptr);
  EXPECT_TRUE(felled->isDead());
  touch.tapNode(felled);
  ASSERT_NE(fight->openPrompt(), nullptr);
  frames.advance(0.5);
  touch.tapNode(fight->openPrompt()->button(1));
  ASSERT_TRUE(runUntil([&] { return fight->revivesThisWave() == 1; })) << failures()
      << ::testing::PrintToString(peer.receivedCommands());
  EXPECT_FALSE(felled->isDead());
  touch.tapNode(fight->moveOnMenu()->getItemByTag(fight::kMoveOnTag));

  // The second wave is won: the hub is built anew on the result screen,
  // which asks for the fight's result.
  ASSERT_TRUE(runUntil(
      [] {
        auto* result = dynamic_cast<BalanceUILayer*>(currentPanel());
        return result && result->resultArrived();
      },
      1800))
      << failures();
  EXPECT_EQ(FightScene::current(), nullptr);
  EXPECT_EQ(GlobalUserData::getInstance()->bFightWin, 1);
  runUntil([] { return false; }, 60);
  EXPECT_EQ(dynamic_cast<BalanceUILayer*>(currentPanel())->silverLabel()->string(), "300");

  // A tap leaves it for the stage list, which asks for its stages again.
  touch.tap(trestle::Point(360, 640));
  ASSERT_TRUE(runUntil([] { return currentPanelId() == PanelId::GameLevelLayer; })) << failures();
  ASSERT_TRUE(runUntil([] { return !dynamic_cast<GameLevelLayer*>(currentPanel())->rowScenes().empty(); }))
      << failures();
  // The requests on the wire in order: the arrival's, then the road's.
  const std::vector<int> wire = {10000, 10002, 11002, 60000, 20040, 20026, 20024, 50000, 40000,
                                 40002, 40004, 50000, 40006, 40012, 40008, 40010, 40002};
  ASSERT_TRUE(peer.waitReceived(wire.size(), 5000)) << ::testing::PrintToString(peer.receivedCommands());
  runUntil([] { return false; }, 60);
  EXPECT_EQ(peer.receivedCommands(), wire);
  EXPECT_EQ(peer.badPackets(), 0);
  EXPECT_TRUE(peer.waitDone(5000)) << failures();
}

}  // namespace
}  // namespace scenetest
