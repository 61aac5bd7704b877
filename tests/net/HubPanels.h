#pragma once
// A headless in-game scene for the reply handler tests: the running scene
// holds a panel multiplexer at tag 0 with all 67 panels, each a recording
// stand-in that implements every call the card, weapon, goods, fragment,
// campaign and battle replies make on a panel. Every call lands in one log
// as "<panel id> <call>", so a test sees both what was called and on which
// panel (and that nothing else was). Also installs recording toasts and
// fight screens, and gives a fresh player state per test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalUserData.h"
#include "net/ActivityCommands.h"
#include "net/BattleCommands.h"
#include "net/CampaignRoutes.h"
#include "net/CardCommands.h"
#include "net/CardRoutes.h"
#include "net/CommandUtilDown.h"
#include "net/FightFlag.h"
#include "net/FightScreens.h"
#include "net/FragCommands.h"
#include "net/GoodsCommands.h"
#include "net/ItemPanelCalls.h"
#include "net/RecordingNetDialogs.h"
#include "net/ReplyIndex.h"
#include "net/TcpClient.h"
#include "net/TcpResponse.h"
#include "net/WeaponCommands.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/HeadlessTest.h"

namespace hubtest {

using Log = std::vector<std::string>;

class FakePanel : public trestle::Layer,
                  public UpLVLayerReplies,
                  public SellGodsLayerReplies,
                  public EvolveLayerReplies,
                  public RenameLayerReplies,
                  public CardShowLayerReplies,
                  public ReplayceLayerReplies,
                  public SelWeaponLayerReplies,
                  public UpWeaponReplies,
                  public WeaponDetailLayerReplies,
                  public EquGodLayerReplies,
                  public WeaponInHouseReplies,
                  public WeaponLayerCalls,
                  public DeComposeChipCalls,
                  public SellCardEvolveChipReplies,
                  public CardFlyLayerReplies,
                  public ComposeChipReplies,
                  public DeComposeChipReplies,
                  public GameCopyLayerReplies,
                  public ConfirmArmyReplies,
                  public BalanceUILayerReplies {
 public:
  static FakePanel* make(int id, Log* log) {
    auto* panel = new FakePanel(id, log);
    panel->init();
    panel->autorelease();
    return panel;
  }

  void getResult(uint8_t r) override { note("getResult(" + std::to_string(r) + ")"); }
  void getResultDown(uint8_t r) override { note("getResultDown(" + std::to_string(r) + ")"); }
  void getResult(uint8_t r, int id) override {
    note("getResult(" + std::to_string(r) + "," + std::to_string(id) + ")");
  }
  void onEnterUI() override { note("onEnterUI"); }
  void ResultDown(uint8_t r) override { note("ResultDown(" + std::to_string(r) + ")"); }
  void buildList() override { note("buildList"); }
  void resultDown(int8_t r, int id) override {
    note("resultDown(" + std::to_string(r) + "," + std::to_string(id) + ")");
  }
  void destroySelCard() override { note("destroySelCard"); }
  void reFreshList() override { note("reFreshList"); }
  void sellDown(uint8_t r) override { note("sellDown(" + std::to_string(r) + ")"); }
  void createUPLV() override { note("createUPLV"); }
  void createMatWeapon() override { note("createMatWeapon"); }
  void setPopMenu() override { note("setPopMenu"); }
  void setTouch(bool on) override { note(std::string("setTouch(") + (on ? "true" : "false") + ")"); }
  void AnalysisDown(uint8_t r) override { note("AnalysisDown(" + std::to_string(r) + ")"); }
  void LeftWeapon() override { note("LeftWeapon"); }
  void EquOK() override { note("EquOK"); }
  void synList() override { note("synList"); }
  void UpdateList() override { note("UpdateList"); }
  void refreshData() override { note("refreshData"); }
  void UpDateList() override { note("UpDateList"); }
  void SellDown(uint8_t r) override { note("SellDown(" + std::to_string(r) + ")"); }
  void updateNum() override { note("updateNum"); }
  void getResult(int8_t r) override { note("getResult(" + std::to_string(r) + ")"); }
  void TaskCopyCallBack() override { note("TaskCopyCallBack"); }
  void showMessageBox(int code) override { note("showMessageBox(" + std::to_string(code) + ")"); }
  void createDropGoods() override { note("createDropGoods"); }

 private:
  FakePanel(int id, Log* log) : id_(id), log_(log) {}
  void note(const std::string& call) { log_->push_back(std::to_string(id_) + " " + call); }

  int id_;
  Log* log_;
};

// The running fight's layer as the battle replies see it.
class FakeFightLayer : public FightLayerCalls {
 public:
  bool waiting = true;
  Log calls;

  bool getBReiceData() override { return waiting; }
  void setFightData(const BattleInfo&) override { calls.push_back("setFightData"); }
  void mapMoveStart() override { calls.push_back("mapMoveStart"); }
  void showMessageBox(int r) override { calls.push_back("showMessageBox(" + std::to_string(r) + ")"); }
  void reviveHero(int r, int id) override {
    calls.push_back("reviveHero(" + std::to_string(r) + "," + std::to_string(id) + ")");
  }
};

class HubTest : public trestle::HeadlessTest {
 protected:
  static constexpr int kPanels = 67;

  void SetUp() override {
    HeadlessTest::SetUp();
    NetDialogs::install(&dialogs);
    FightScreens::install(&fights);
    isFight = false;
    trestle::Scene* scene = trestle::Scene::create();
    panels = trestle::LayerMultiplexer::create(FakePanel::make(0, &calls));
    for (int id = 1; id < kPanels; ++id) panels->addLayer(FakePanel::make(id, &calls));
    scene->addChild(panels, 0, 0);
    trestle::Director::instance().runWithScene(scene);
    g = GlobalUserData::getInstance();
  }

  void TearDown() override {
    isFight = false;
    NetDialogs::install(nullptr);
    FightScreens::install(nullptr);
    GlobalUserData::distroyInstance();
    CCTcpClient::destroyInstance();  // requests queued by handlers
    HeadlessTest::TearDown();
  }

  void show(int id) { panels->switchTo(static_cast<unsigned>(id)); }

  // Dispatches a received payload (command id first) through the command
  // index of these families, as the reply pump does; false when no handler
  // ran (unknown id, shorter than the route's minimum).
  bool deliver(const testsupport::Bytes& payload) {
    std::unique_ptr<CCTcpResponse> response(CCTcpResponse::makeRecv(
        reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size())));
    return index().dispatch(*response);
  }

  static const ReplyIndex& index() {
    static const ReplyIndex families({&cardReplies(), &weaponReplies(), &goodsReplies(), &fragReplies(),
                                      &campaignReplies(), &activityReplies(), &battleReplies()});
    return families;
  }

  std::vector<std::string> toasts() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shown())
      if (shown.kind == RecordingNetDialogs::Kind::Toast) texts.push_back(shown.text);
    return texts;
  }

  Log calls;
  RecordingNetDialogs dialogs;
  RecordingFightScreens fights;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
};

}  // namespace hubtest
