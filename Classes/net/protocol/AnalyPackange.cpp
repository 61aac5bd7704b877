#include "net/protocol/AnalyPackange.h"

#include <cstring>
#include <memory>

#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "core/LifecycleHooks.h"
#include "core/QuitGame.h"
#include "core/TimeNow.h"
#include "core/UserInfoRecords.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/seams/FightFlag.h"
#include "net/commands/FightAttempt.h"
#include "net/commands/PlayerPushes.h"
#include "net/commands/LoginCommands.h"
#include "net/protocol/ReplyIndex.h"
#include "net/commands/StaminaClock.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"

namespace {

AnalyPackange* g_instance = nullptr;

constexpr const char* kNoNetworkText = "本游戏需要网络支持,请将设备开启网络连接后再试.";
constexpr const char* kUnstableText = "网络不稳定,游戏连接失败,您可以尝试重新连接或退出游戏。";
constexpr const char* kUpdateText = "有新版本需要更新下载地址:\n";
constexpr const char* kAffirmCaption = "affirmBtnStr.png";
constexpr const char* kReconnectCaption = "重新连接";
constexpr const char* kQuitCaption = "退出游戏";
constexpr const char* kUpdateCaption = "更新";
constexpr const char* kLaterCaption = "以后再说";

trestle::Scene* runningScene() {
  return trestle::Director::instance().runningScene();
}

void quitButton() {
  AnalyPackange::getInstance()->menuCallBack(nullptr);
}
void reconnectButton() {
  AnalyPackange::getInstance()->reConnectCallBack(nullptr);
}

// Hooks the life cycle calls (core cannot name the pump).
void creditTimeAway(int seconds) {
  AnalyPackange::getInstance()->autoPuaseAddTired(seconds);
}
void netDialogsOff() {
  AnalyPackange::getInstance()->holdNetDialogs();
}

}  // namespace

bool AnalyPackange::s_waitingReply = false;
int32_t AnalyPackange::s_lastSendTime = 0;

// ---------------------------------------------------------------------------
// [SECTION] Singleton

AnalyPackange* AnalyPackange::getInstance() {
  if (!g_instance) {
    g_instance = new AnalyPackange();
    CCTcpClient::getInstance()->init();
    LifecycleHooks::setStaminaCatchUp(&creditTimeAway);
    LifecycleHooks::setNetDialogsOff(&netDialogsOff);
  }
  return g_instance;
}

bool AnalyPackange::hasInstance() {
  return g_instance != nullptr;
}

void AnalyPackange::destroyInstance() {
  s_waitingReply = false;
  s_lastSendTime = 0;
  if (!g_instance) return;
  LifecycleHooks::setStaminaCatchUp(nullptr);
  LifecycleHooks::setNetDialogsOff(nullptr);
  AnalyPackange* pump = g_instance;
  g_instance = nullptr;
  trestle::Director::instance().scheduler().unscheduleAll(pump);
  pump->release();
}

void AnalyPackange::connectTo(ConnectState phase) {
  GlobalUserData* user = GlobalUserData::getInstance();
  CCTcpClient* client = CCTcpClient::getInstance();
  client->set_host_port(user->host, user->port);
  client->connect();
  connectState = phase;
  m_closeExpected = false;
  if (phase == kReconnect) ++m_reconnectsUnanswered;
}

void AnalyPackange::expectServerClose() {
  m_closeExpected = true;
}

void AnalyPackange::holdNetDialogs() {
  bNetDialogShown = 1;
  m_flagOfDialog = false;
}

void AnalyPackange::markNetDialogShown() {
  bNetDialogShown = 1;
  m_flagOfDialog = true;
}

void AnalyPackange::releaseClosedNetDialog() {
  // However the dialog went (its button, or the scene it stood on), the
  // next lost connection is the player's to hear of.
  if (!m_flagOfDialog || NetDialogs::current().hasSharedPrompt()) return;
  m_flagOfDialog = false;
  bNetDialogShown = 0;
}

void AnalyPackange::initConNet() {
  connectTo(kLoginServer);
}

// ---------------------------------------------------------------------------
// [SECTION] The per-frame pump

void AnalyPackange::getPackangeAnalysis(float) {
  releaseClosedNetDialog();
  std::unique_ptr<CCTcpResponse> response(CCTcpClient::getInstance()->get());
  if (response) {
    // On the way back to the log-in screen whatever still arrives from the
    // old session is dropped unread, and the watchdog rests.
    if (GlobalUserData::getInstance()->bBackToLogin) return;
    handleResponse(*response);
  }
  watchdog();
}

void AnalyPackange::handleResponse(const CCTcpResponse& response) {
  trestle::log("response->cmd=%d, connectState=%d", response.cmd, connectState);
  switch (response.cmd) {
    case CCTcpResponse::CONNECT_OK_RES:
      onConnected();
      break;
    case CCTcpResponse::RECV_DATA_RES:
      s_waitingReply = false;
      // The resume's own answer does not count: a server that answers it
      // and then nothing else is as silent as before.
      if (response.commandId() != kResumeReply) m_reconnectsUnanswered = 0;
      removeNetPopDialog();
      CCTcpClient::getInstance()->deleteNetData(&response);
      packangeAnalysis(response);
      break;
    case CCTcpResponse::SEND_DATA_OK_RES:
      // A request the server never answers owes nothing: no overlay and no
      // reconnect for it, and the watch over an earlier request goes on
      // from that request's own write.
      if (!response.replyOwed) break;
      s_lastSendTime = getSecondNow();
      s_waitingReply = true;
      break;
    case CCTcpResponse::DISCONNECT_RES:
      onDisconnected(response.len);
      break;
    case CCTcpResponse::CONNECT_FAIL_RES:
      FightAttempt::linkLost();
      if (bNetDialogShown == 0) {
        setNotNetCallBack();
        removeNetPopDialog();
        markNetDialogShown();
        trestle::log("strlen(szErrorMsg)=%d", static_cast<int>(strnlen(szErrorMsg, kTextSize)));
        showNetDialog();
      }
      break;
    default:
      break;
  }
}

void AnalyPackange::onConnected() {
  switch (connectState) {
    case kLoginServer:
      loginUp();
      break;
    case kGameServer:
      loginGameUp();
      break;
    case kReconnect:
      if (const tagUserInfo* record = GlobalUserData::getInstance()->userData) {
        reConnectUp(record->nUserID, record->nHead);
      } else {
        trestle::log("reconnected without a user record: nothing to resume");
      }
      break;
    default:
      break;
  }
  connectState = kIdle;
}

void AnalyPackange::onDisconnected(int reason) {
  removeNetPopDialog();
  if (reason == kDisconnectSilent) return;
  if (reason == kDisconnectUser) {
    trestle::log("response->len==DISCONNECTUSER");
    connectTo(kGameServer);
    return;
  }
  if (m_closeExpected) {
    // The server said where to go next and closed first: the redirect
    // queued behind this report carries on.
    trestle::log("the server closed after naming the next address");
    return;
  }
  FightAttempt::linkLost();  // a fight being started will not come on this link
  if (NetDialogs::current().hasSharedPrompt() || bNetDialogShown != 0) return;
  setNotNetCallBack();
  markNetDialogShown();
  trestle::log("1111strlen(szErrorMsg)=%d", static_cast<int>(strnlen(szErrorMsg, kTextSize)));
  showNetDialog();
}

void AnalyPackange::packangeAnalysis(const CCTcpResponse& response) {
  ReplyIndex::game().dispatch(response);
}

// ---------------------------------------------------------------------------
// [SECTION] Watchdog

void AnalyPackange::watchdog() {
  GlobalUserData* user = GlobalUserData::getInstance();
  const int32_t now = getSecondNow();
  if (s_waitingReply && NetDialogs::current().hasSharedPrompt()) {
    // A network dialog shows: nothing more is owed on the lost connection,
    // and the overlay (it takes touches before the dialog does) would hide
    // the dialog's buttons. The next connection's writes arm the watchdog.
    s_waitingReply = false;
  }
  // Whole seconds: the overlay shows between just over 0 and 2 s after the
  // write, never for a reply within the same second.
  if (now - s_lastSendTime >= kOverlaySeconds && s_waitingReply) {
    if (user->bBackToLogin) return;
    trestle::log("(cur - last) >=1&&status8888888888888888");
    s_waitingReply = false;
    addNetPopDialog();
  }
  if (now - s_lastSendTime < kReconnectSeconds || szErrorMsg[0] != '\0' || user->bBackToLogin) return;
  // The overlay is what says a reply is still owed; without it (or without
  // any scene to hold it) there is nothing to recover.
  trestle::Scene* scene = runningScene();
  if (!scene || !scene->getChildByTag(NetDialogs::kWaitOverlayTag)) return;
  removeNetPopDialog();
  trestle::log("(cur - last) >=1&&status9999999999999999999");
  CCTcpClient* client = CCTcpClient::getInstance();
  if (client->getSocket() == -1) {
    if (!NetDialogs::current().hasSharedPrompt()) {
      showReconnectDialog();
      setNotNetCallBack();
    }
  } else if (user->userData && m_reconnectsUnanswered < kSilentReconnects) {
    connectTo(kReconnect);
  } else {
    // Still logging in (no session to resume), or the resume went
    // unanswered as well: reconnecting on, unasked, would keep the player
    // under the overlay for good. The silence ends as a lost connection
    // does, in the network dialog, where the player chooses.
    trestle::log(user->userData ? "no reply to the reconnect: the connection is closed"
                                : "no reply while logging in: the connection is closed");
    client->disconnect(false);
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Overlay, dialogs and their buttons

void AnalyPackange::addNetPopDialog() {
  trestle::Scene* scene = runningScene();
  if (scene && scene->getChildByTag(NetDialogs::kWaitOverlayTag)) return;
  // The overlay takes touches before any prompt: over the network dialog
  // it would leave the player no way out.
  if (NetDialogs::current().hasSharedPrompt()) return;
  NetDialogs::current().addWaitOverlay();
}

void AnalyPackange::removeNetPopDialog() {
  trestle::Scene* scene = runningScene();
  if (scene && scene->getChildByTag(NetDialogs::kWaitOverlayTag)) {
    scene->removeChildByTag(NetDialogs::kWaitOverlayTag, true);
  }
}

void AnalyPackange::showNetDialog() {
  if (!isConnectingToInternet()) {
    NetDialogs::current().showSharedPrompt(kNoNetworkText, {{kAffirmCaption, &quitButton}});
  } else if (szErrorMsg[0] != '\0') {
    NetDialogs::current().showSharedPrompt(std::string(szErrorMsg, strnlen(szErrorMsg, kTextSize)),
                                           {{kAffirmCaption, &quitButton}});
  } else {
    showReconnectDialog();
    return;
  }
  hideWebView();
}

void AnalyPackange::showReconnectDialog() {
  NetDialogs::current().showSharedPrompt(
      kUnstableText, {{kReconnectCaption, &reconnectButton}, {kQuitCaption, &quitButton}});
  hideWebView();
}

void AnalyPackange::reConnectCallBack(trestle::Ref*) {
  bNetDialogShown = 0;
  m_flagOfDialog = false;
  NetDialogs::current().removeSharedPrompt();
  if (!GlobalUserData::getInstance()->userData) return;
  connectTo(kReconnect);
}

void AnalyPackange::menuCallBack(trestle::Ref*) {
  quitGame();
}

void AnalyPackange::updataApk(bool mandatory) {
  NetDialogs& dialogs = NetDialogs::current();
  const std::string text =
      std::string(kUpdateText) + std::string(szUpdateUrl, strnlen(szUpdateUrl, kTextSize));
  auto update = [] {
    AnalyPackange* pump = AnalyPackange::getInstance();
    NetDialogs::current().removePrompt(pump->updatePrompt);
    pump->updatePrompt = 0;
    showUpdataURL(pump->szUpdateUrl);
  };
  std::vector<NetButton> buttons{{kUpdateCaption, update}};
  if (mandatory) {
    buttons.push_back({kQuitCaption, [] {
                         AnalyPackange* pump = AnalyPackange::getInstance();
                         NetDialogs::current().removePrompt(pump->updatePrompt);
                         pump->updatePrompt = 0;
                         pump->menuCallBack(nullptr);
                       }});
  } else {
    // Later: on to the game server as after a plain redirect.
    buttons.push_back({kLaterCaption, [] {
                         AnalyPackange* pump = AnalyPackange::getInstance();
                         NetDialogs::current().removePrompt(pump->updatePrompt);
                         pump->updatePrompt = 0;
                         CommandUtilDown().appendDisConnect(0);
                       }});
  }
  updatePrompt = dialogs.showPrompt(text, std::move(buttons), false);
}

void AnalyPackange::setNotNetMenuDeleGate(trestle::Ref* target, trestle::ItemFn selector) {
  m_notNetTarget = target;
  m_notNetSelector = selector;
}

void AnalyPackange::setNotNetCallBack() {
  if (m_notNetTarget && m_notNetSelector) (m_notNetTarget->*m_notNetSelector)(this);
}

// ---------------------------------------------------------------------------
// [SECTION] Scene lookups

trestle::Scene* AnalyPackange::getCurrScene() {
  return isFight ? nullptr : runningScene();
}

bool AnalyPackange::watchesReply() {
  if (s_waitingReply) return true;
  // Its silent reconnect, until the resume goes out.
  if (g_instance && g_instance->connectState == kReconnect) return true;
  trestle::Scene* scene = runningScene();
  return scene && scene->getChildByTag(NetDialogs::kWaitOverlayTag);
}

trestle::Node* AnalyPackange::getcurrLayer(int id) {
  trestle::Scene* scene = getCurrScene();
  if (!scene || id < 0) return nullptr;
  auto* panels = dynamic_cast<trestle::LayerMultiplexer*>(scene->getChildByTag(kMultiplexerTag));
  if (!panels || panels->getCurrentLayerId() != static_cast<unsigned>(id)) return nullptr;
  return panels->getNodeById(static_cast<unsigned>(id));
}

// ---------------------------------------------------------------------------
// [SECTION] Stamina

void AnalyPackange::CaluTireTime(float) {
  // Ticker batch: messages within about 11 s of each other form one batch.
  if (bTickerRestart == 0) {
    tickerIdleSeconds += 1;
    if (tickerIdleSeconds > 10) {
      tickerIdleSeconds = 0;
      bTickerRestart = 1;
    }
  }
  trestle::Scene* scene = runningScene();
  if (!scene) return;
  const bool inGame = scene->getChildByTag(kMultiplexerTag) != nullptr;
  StaminaClock::tick(GlobalUserData::getInstance()->userData, inGame,
                     inGame ? dynamic_cast<BaseSceneReplies*>(scene) : nullptr);
}

void AnalyPackange::CaluMailTime(float) {}

void AnalyPackange::tiredTime(float) {
  trestle::Director::instance().scheduler().unschedule(this, trestle::timer(&AnalyPackange::tiredTime));
  autoPuaseAddTired(nAwaySeconds);
}

void AnalyPackange::autoPuaseAddTired(int seconds) {
  trestle::Scene* scene = runningScene();
  if (!scene) return;
  const bool inGame = scene->getChildByTag(kMultiplexerTag) != nullptr;
  StaminaClock::creditAway(GlobalUserData::getInstance()->userData, seconds, inGame,
                           inGame ? dynamic_cast<BaseSceneReplies*>(scene) : nullptr);
}
