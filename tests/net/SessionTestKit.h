#pragma once
// Shared by the reply pump and session tests: a headless world with the
// recording dialogs and scene openers installed, stand-in screens that log
// the calls replies make on them, and helpers to feed replies or drive the
// real TCP client against the scripted peer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/commands/CardCommands.h"
#include "net/commands/LoginCommands.h"
#include "net/commands/ChatCommands.h"
#include "net/commands/FragCommands.h"
#include "net/commands/GrowthCommands.h"
#include "net/commands/LotteryCommands.h"
#include "net/commands/PlayerPushes.h"
#include "net/commands/WareHouseCommands.h"
#include "net/commands/WeaponCommands.h"
#include "net/link/LinkConfig.h"
#include "net/seams/RecordingNetDialogs.h"
#include "net/seams/SessionScreens.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/testing/HeadlessTest.h"

class CCTcpClient;
class AnalyPackange;
struct tagUserInfo;
namespace trestle {
class LayerMultiplexer;
}

namespace sessiontest {

using testsupport::Bytes;
using CallLog = std::vector<std::string>;

// The in-game scene: logs "BaseScene::<call>".
class InGameSceneStandIn : public trestle::Scene, public BaseSceneReplies {
 public:
  static InGameSceneStandIn* create(CallLog* log);
  void upDataUser() override { note("upDataUser"); }
  void setExpAndBloodLine() override { note("setExpAndBloodLine"); }
  void setTimeLabel(int seconds) override { note("setTimeLabel(" + std::to_string(seconds) + ")"); }
  void upSysIcon() override { note("upSysIcon"); }

 private:
  void note(const std::string& call) { log_->push_back("BaseScene::" + call); }
  CallLog* log_ = nullptr;
};

// Any panel: takes every call a reply may make and logs "<id>:<call>".
class PanelStandIn : public trestle::Layer,
                     public TeamLayerReplies,
                     public SellGodsLayerReplies,
                     public SelUpCardLayerReplies,
                     public UpLVLayerReplies,
                     public CardDivisionReplies,
                     public SkillReplaceLayerReplies,
                     public SuccinctLayerReplies,
                     public CardFlyLayerReplies,
                     public WeaponLayerReplies,
                     public WeaponDetailLayerReplies,
                     public DeComposeChipReplies,
                     public CardInHouseReplies,
                     public MainPageLayerReplies,
                     public MainMenuLayerReplies,
                     public LotteryLayerReplies {
 public:
  static PanelStandIn* create(CallLog* log, int id);
  void UpdateBattlePower() override { note("UpdateBattlePower"); }
  void UpDateData() override { note("UpDateData"); }
  void freshData() override { note("freshData"); }
  void UpdateList() override { note("UpdateList"); }
  void setUserCard() override { note("setUserCard"); }
  void setLeftLabel() override { note("setLeftLabel"); }
  void setUpLabel() override { note("setUpLabel"); }
  void setTouch(bool on) override { note(on ? "setTouch(true)" : "setTouch(false)"); }
  void synCardList() override { note("synCardList"); }
  void synSkillLayer() override { note("synSkillLayer"); }
  void updataInfo() override { note("updataInfo"); }
  void animationCard() override { note("animationCard"); }
  void syncCard() override { note("syncCard"); }
  void refreshData() override { note("refreshData"); }
  void UpdateBattle() override { note("UpdateBattle"); }
  void startBroadCastTime() override { note("startBroadCastTime"); }
  void freshNewNtoChat() override { note("freshNewNtoChat"); }
  void setFriendPointChange() override { note("setFriendPointChange"); }
  void getResult(uint8_t result) override { note("getResult(" + std::to_string(result) + ")"); }
  void getResult(int8_t result) override { note("getResult(" + std::to_string(result) + ")"); }
  void getResultDown(uint8_t result) override { note("getResultDown(" + std::to_string(result) + ")"); }
  void upDateMoney() override { note("upDateMoney"); }
  void resetSkill(int result, int id) override {
    note("resetSkill(" + std::to_string(result) + "," + std::to_string(id) + ")");
  }
  void comfirmSkill(int result) override { note("comfirmSkill(" + std::to_string(result) + ")"); }
  void resultDown(int result, const int32_t (&)[kExtAttrCount], const int32_t (&)[kExtAttrCount]) override {
    note("resultDown(" + std::to_string(result) + ")");
  }
  void synSuccinctNet(int result) override { note("synSuccinctNet(" + std::to_string(result) + ")"); }
  void netDown(int result) override { note("netDown(" + std::to_string(result) + ")"); }
  void updateNum() override { note("updateNum"); }
  void LeftWeapon() override { note("LeftWeapon"); }
  void setValueBuyResult(int, int result, const std::vector<DropItem>&) override {
    note("setValueBuyResult(" + std::to_string(result) + ")");
  }
  void setValue(const int32_t (&)[kLotteryPrices]) override { note("setValue"); }
  void netLotteryDown(int result) override { note("netLotteryDown(" + std::to_string(result) + ")"); }

 private:
  void note(const std::string& call) { log_->push_back(std::to_string(id_) + ":" + call); }
  CallLog* log_ = nullptr;
  int id_ = 0;
};

// The log-in screen, the name screen and the chat popup: log "<Class>::<call>".
class LoginScreenStandIn : public trestle::Layer, public LoginUiLayerReplies {
 public:
  static LoginScreenStandIn* create(CallLog* log);
  void setbEnterMenu(bool on) override {
    log_->push_back(std::string("Login::setbEnterMenu(") + (on ? "1)" : "0)"));
  }
  void setisEntryGame(bool on) override {
    log_->push_back(std::string("Login::setisEntryGame(") + (on ? "1)" : "0)"));
  }

 private:
  CallLog* log_ = nullptr;
};

class NameScreenStandIn : public trestle::Layer, public ChooseNameLayerReplies {
 public:
  static NameScreenStandIn* create(CallLog* log);
  void setItemEnabel(bool on) override {
    log_->push_back(std::string("Name::setItemEnabel(") + (on ? "1)" : "0)"));
  }

 private:
  CallLog* log_ = nullptr;
};

class ChatStandIn : public trestle::Layer, public ChatLayerReplies {
 public:
  static ChatStandIn* create(CallLog* log);
  void getChatListDown() override { log_->push_back("Chat::getChatListDown"); }
  void getChatTime(int left) override { log_->push_back("Chat::getChatTime(" + std::to_string(left) + ")"); }
  void getSendChatDown(int result) override {
    log_->push_back("Chat::getSendChatDown(" + std::to_string(result) + ")");
  }

 private:
  CallLog* log_ = nullptr;
};

// A fresh world per test: HeadlessTest, a fresh player state, the recording
// seams installed, the network reachable and a device IMEI and model. The
// TCP client stays unstarted (no link settings in the assets) unless
// startLink() is called first, so requests the code queues can be taken
// with sentRequests().
class SessionTest : public trestle::HeadlessTest {
 protected:
  static constexpr const char* kDeviceImei = "861234567890123";
  static constexpr const char* kDeviceModel = "HM NOTE 1LTE";

  void SetUp() override;
  void TearDown() override;

  // Writes the link settings so that the client starts, creates the pump
  // and schedules its per-frame step.
  AnalyPackange* startLink(const LinkConfig& config);
  CCTcpClient& client();
  AnalyPackange& pump();

  // What this world's client sends to log in: 10000 to the log-in server,
  // 10002 (the device's IMEI and model, the 720 x 1280 window) to the game
  // server, both with the channel id.
  static Bytes loginRequest(int channel);
  static Bytes gameLoginRequest(int channel);

  // Runs a received packet through the pump's dispatcher.
  void deliver(const Bytes& payload);
  struct Sent {
    int type;
    int size;
    Bytes payload;
  };
  // Takes every request queued in the (unstarted) client.
  std::vector<Sent> sentRequests();

  // A plain running scene; the in-game scene with its 67 stand-in panels
  // (panel `showing` current).
  trestle::Scene* runPlainScene();
  InGameSceneStandIn* runInGameScene(int showing = 0);
  void showPanel(int id);
  tagUserInfo& userRecord();  // made when absent

  // Waits (real time, bounded) until the client has queued `count` responses
  // that can be taken, and has nothing else in hand.
  bool waitPending(int ms = 5000, int count = 1);
  // Frames until `done`, each on a settled link (support/LinkFrames.h), for
  // at most `maxSeconds` of frames.
  bool runUntil(const std::function<bool()>& done, double maxSeconds = 10);

  RecordingNetDialogs dialogs;
  RecordingSessionScreens screens;
  CallLog calls;
  trestle::LayerMultiplexer* panels = nullptr;
};

}  // namespace sessiontest
