// Reply handlers of the log-in and session commands (LoginCommands.h).
#include <cstring>
#include <string>

#include "core/AssistCardData.h"
#include "core/GlobalUserData.h"
#include "core/WireField.h"
#include "net/commands/BattleCommands.h"
#include "net/commands/MessagePushes.h"
#include "net/commands/PlayerPushes.h"
#include "net/protocol/AnalyPackange.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/ReplyIndex.h"
#include "net/commands/LoginCommands.h"
#include "net/seams/FightFlag.h"
#include "net/seams/FightScreens.h"
#include "net/seams/NetDialogs.h"
#include "net/protocol/ServerText.h"
#include "net/commands/SessionFlags.h"
#include "net/seams/SessionScreens.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace {

// 10001 results.
constexpr int kNewVersion = 12;
constexpr int kNewVersionMandatory = 13;
// 10003 results.
constexpr int kLogonSuccess = 1;
constexpr int kLogonFailed = 11;
constexpr int kLogonNewVersion = 12;
constexpr int kLogonRegister = 13;
constexpr int kGuideOverStep = 255;
constexpr int kStartScreenTag = 555;
constexpr const char* kNameRefusedText = "注册界面该用户名含有敏感字";

// The log-in screen wherever it stands: a child of the running scene
// (tagged 10000 or not) or the start screen's child.
LoginUiLayerReplies* findLoginScreen() {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return nullptr;
  for (trestle::Ref* child : scene->children()) {
    if (auto* login = dynamic_cast<LoginUiLayerReplies*>(child)) return login;
  }
  if (trestle::Node* start = scene->getChildByTag(kStartScreenTag)) {
    for (trestle::Ref* child : start->children()) {
      if (auto* login = dynamic_cast<LoginUiLayerReplies*>(child)) return login;
    }
  }
  return nullptr;
}

}  // namespace

void loginDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* user = GlobalUserData::getInstance();
  AnalyPackange* pump = AnalyPackange::getInstance();
  const int result = reader.analGetUint8();
  const char* address = reader.analGetBytes(16);
  wire::copyText(user->host, std::string_view(address, 16));
  user->port = reader.analGetUshort();
  // What follows, if anything, is a text: the download address of a new
  // version, or why the log-in server refused.
  const int textLength = reader.remaining();
  const char* text = reader.analGetBytes(textLength);
  // The log-in server's part is done, whatever the result: should it close
  // the connection first, that is no loss.
  pump->expectServerClose();

  if (result == kNewVersion || result == kNewVersionMandatory) {
    storeUtf8Field(pump->szUpdateUrl, sizeof pump->szUpdateUrl, text, static_cast<size_t>(textLength));
    pump->updataApk(result == kNewVersionMandatory);
    return;
  }
  if (textLength > 0) {
    storeUtf8Field(pump->szErrorMsg, sizeof pump->szErrorMsg, text, static_cast<size_t>(textLength));
  }
  // On to the game server. A refusal surfaces there: the address is empty
  // or bad, the connection fails and the dialog shows szErrorMsg.
  reader.appendDisConnect(0);
}

void loginGameDown(CommandUtilDown& reader, const CCTcpResponse& response) {
  const int result = reader.analGetUint8();
  // The text must end inside the payload, and four bytes must follow it.
  const char* text = reader.data() + reader.analGetLen();
  const int textLength = static_cast<int>(strnlen(text, static_cast<size_t>(reader.remaining())));
  if (textLength == reader.remaining() || reader.remaining() - textLength - 1 < 4) {
    trestle::log("loginGameDown: reply of %d bytes refused (text unterminated or fields missing)",
                 response.len);
    logInReplyRefused();
    return;
  }
  reader.analGetBytes(textLength + 1);
  const int guideStep = reader.analGetUint8();
  const int speedSteps = reader.analGetUint8();
  const int skipAsk = reader.analGetUint8();
  const int roleFlag = reader.analGetUint8();

  GlobalUserData* user = GlobalUserData::getInstance();
  SessionFlags& session = SessionFlags::instance();
  user->maxFightSpeed = speedSteps;
  user->bSkipGuideAsk = static_cast<uint8_t>(skipAsk);

  switch (result) {
    case kLogonSuccess:
      trestle::log("GAME_LOGON_RET_SUCCESS");
      // After a refused resume the card list that follows builds nothing.
      if (!session.bResumeFailed) session.isEntry = true;
      break;
    case kLogonFailed: {
      const std::string message = utf8FromGbk(text, static_cast<size_t>(textLength));
      trestle::log("GAME_LOGON_RET_FAILED strUrl=%s", message.c_str());
      NetDialogs::current().showToast(message);
      if (LoginUiLayerReplies* login = findLoginScreen()) {
        AnalyPackange::getInstance()->holdNetDialogs();
        CCTcpClient::getInstance()->disconnect(true);
        std::memset(user->host, 0, sizeof user->host);
        login->setbEnterMenu(false);
        login->setisEntryGame(false);
      }
      break;
    }
    case kLogonNewVersion:
      trestle::log("GAME_LOGON_RET_NEWVERSION");
      break;
    case kLogonRegister:
      trestle::log("GAME_LOGON_RET_REGINFO");
      if (roleFlag == 0) {
        user->bStoryIntro = true;
        SessionScreens::current().openStoryIntro();
      } else {
        user->bStoryIntro = false;
        SessionScreens::current().openRoleChoice();
      }
      session.isEntry = true;
      break;
    default:
      break;
  }

  if (guideStep == kGuideOverStep) {
    user->bGuideOver = true;
    user->newStep = kGuideOverStep;
  } else {
    user->bGuideOver = false;
    user->newStep = guideStep;
  }
}

void logInReplyRefused() {
  // A disconnect request (reason 0) is reported like any lost connection.
  CCTcpClient::getInstance()->disconnect(false);
}

void registerGameDown(CommandUtilDown&, const CCTcpResponse&) {
  NetDialogs::current().showPrompt(kNameRefusedText, {}, true);
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return;
  if (auto* name =
          dynamic_cast<ChooseNameLayerReplies*>(scene->getChildByTag(ChooseNameLayerReplies::kTag))) {
    name->setItemEnabel(true);
  }
}

void reConnectDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reader.analGetUint8();
  if (result == 0) {
    // The session is gone: log in to the game afresh on this connection.
    GlobalUserData* user = GlobalUserData::getInstance();
    delete user->assistCardData;
    user->assistCardData = nullptr;
    loginGameUp();
    SessionFlags::instance().bResumeFailed = true;
  }
  // Revive requests are not kept for resending: a fight waiting for their
  // replies would wait for good.
  if (isFight)
    if (FightLayerReplies* fight = FightScreens::current().runningFightLayer()) fight->linkRestored();
  CCTcpClient::getInstance()->send_netData();
}

void reLoginDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* user = GlobalUserData::getInstance();
  user->port = reader.analGetUshort();
  const int length = reader.remaining();
  // copyText keeps at most 19 bytes and zeroes the rest of the field.
  wire::copyText(user->host, std::string_view(reader.analGetBytes(length), static_cast<size_t>(length)));
  AnalyPackange::getInstance()->expectServerClose();
  reader.appendDisConnect(0);
}

void loginEntryBattleDown(CommandUtilDown&, const CCTcpResponse&) {
  SessionFlags::instance().isEntryBattle = true;
}

void getSeverLogOut(CommandUtilDown& reader, const CCTcpResponse&) {
  const int length = reader.remaining();
  if (length < 1) return;
  AnalyPackange* pump = AnalyPackange::getInstance();
  std::memset(pump->szErrorMsg, 0, sizeof pump->szErrorMsg);
  // Shown in a label, so converted like every other server text.
  storeUtf8Field(pump->szErrorMsg, sizeof pump->szErrorMsg, reader.analGetBytes(length),
                 static_cast<size_t>(length));
  trestle::log("AnalyPackange::getInstance()->szErrorMsg=%s", pump->szErrorMsg);
  reader.appendLogOut();
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
// The session family takes the player's own record pushes and the
// server's texts too: they belong to no request of their own.
const ReplyRoute kSessionReplies[] = {
    NET_REPLY_OR(10001, loginDown, 1 + 16 + 2, logInReplyRefused),     // result, address, port
    NET_REPLY_OR(10003, loginGameDown, 1 + 1 + 4, logInReplyRefused),  // result, empty text, four bytes
    NET_REPLY(10006, reConnectDown, 1),
    NET_REPLY(10007, reLoginDown, 2),
    NET_REPLY(10009, loginEntryBattleDown, 0),
    NET_REPLY(10013, getSeverLogOut, 0),  // an empty one is ignored
    NET_REPLY(10015, registerGameDown, 0),
    NET_REPLY(20001, getUserInfoDown, 85),
    NET_REPLY(20003, getUserCardInfoDown, 0),  // an empty card list is a list
    NET_REPLY(20049, getUserExtraInfoDown, 16),
    NET_REPLY(100003, getSystemMessage, 0),
    NET_REPLY(100005, getBroadcastSystemMessage, 0),
};

}  // namespace

const ReplyFamily& sessionReplies() {
  static const ReplyFamily family = replyFamily("session", kSessionReplies);
  return family;
}
