#pragma once
// The panel scene (PanelScene.h) for the card, weapon, goods, fragment,
// campaign and battle replies: each of the 67 panels is a recording
// stand-in that implements every call these replies make on a panel. Every
// call lands in one log as "<panel id> <call>", so a test sees both what
// was called and on which panel (and that nothing else was).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelScene.h"
#include "core/GlobalUserData.h"
#include "net/commands/ActivityCommands.h"
#include "net/commands/BattleCommands.h"
#include "net/commands/CampaignCommands.h"
#include "net/commands/CardCommands.h"
#include "net/seams/FightFlag.h"
#include "net/commands/FragCommands.h"
#include "net/commands/GoodsCommands.h"
#include "net/commands/GrowthCommands.h"
#include "net/protocol/ReplyIndex.h"
#include "net/link/TcpClient.h"
#include "net/commands/WareHouseCommands.h"
#include "net/commands/WeaponCommands.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/runtime/Director.h"

namespace hubtest {

using paneltest::Log;

class FakePanel : public trestle::Layer,
                  public UpLVLayerReplies,
                  public SellGodsLayerReplies,
                  public EvolveLayerReplies,
                  public renameLayerReplies,
                  public CardShowLayerReplies,
                  public ReplayceLayerReplies,
                  public SelWeaponLayerReplies,
                  public UpWeaponReplies,
                  public WeaponDetailLayerReplies,
                  public EquGodLayerReplies,
                  public WeaponInHouseReplies,
                  public WeaponLayerReplies,
                  public SellCardEvolveChipReplies,
                  public CardFlyLayerReplies,
                  public ComposeChipReplies,
                  public DeComposeChipReplies,
                  public GameCopyLayerReplies,
                  public ConfirmArmyReplies,
                  public BalanceUILayerReplies {
 public:
  static FakePanel* make(int id, Log* log) { return paneltest::made(new FakePanel(id, log)); }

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
  void netDown(int r) override { note("netDown(" + std::to_string(r) + ")"); }
  void animationCard() override { note("animationCard"); }
  void freshData() override { note("freshData"); }
  void setUserCard() override { note("setUserCard"); }
  void setLeftLabel() override { note("setLeftLabel"); }
  void setUpLabel() override { note("setUpLabel"); }
  void syncCard() override { note("syncCard"); }
  void UpdateSize() override { note("UpdateSize"); }
  void getResult(int8_t r) override { note("getResult(" + std::to_string(r) + ")"); }
  void TaskCopyCallBack() override { note("TaskCopyCallBack"); }
  void showMessageBox(int code) override { note("showMessageBox(" + std::to_string(code) + ")"); }
  void showMessageBox1(int code) override { note("showMessageBox1(" + std::to_string(code) + ")"); }
  void createDropGoods() override { note("createDropGoods"); }
  void fightNotStarted() override { note("fightNotStarted"); }

 private:
  FakePanel(int id, Log* log) : id_(id), log_(log) {}
  void note(const std::string& call) { log_->push_back(std::to_string(id_) + " " + call); }

  int id_;
  Log* log_;
};

// The running fight's layer as the battle replies see it.
class FakeFightLayer : public FightLayerReplies {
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
  void linkRestored() override { calls.push_back("linkRestored"); }
  void nextWaveRefused() override { calls.push_back("nextWaveRefused"); }
};

class HubTest : public paneltest::PanelSceneTest {
 protected:
  trestle::Layer* makePanel(int id) override { return FakePanel::make(id, &calls); }
  const ReplyIndex& replies() const override { return index(); }

  static const ReplyIndex& index() {
    static const ReplyIndex families({&cardReplies(), &weaponReplies(), &goodsReplies(), &fragReplies(),
                                      &campaignReplies(), &activityReplies(), &battleReplies()});
    return families;
  }
};

}  // namespace hubtest
