// The server's ticker and broadcast texts (MessagePushes.h).
#include "net/commands/MessagePushes.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "core/ChatRecords.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "core/langUtf8.h"
#include "net/protocol/AnalyPackange.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/commands/ChatCommands.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/ServerText.h"
#include "net/seams/SessionScreens.h"
#include "trestle/base/Clock.h"
#include "trestle/nodes/Node.h"

namespace {

// UTF-8 here, so the push below converts it to GBK before it goes into the chat line.
constexpr const char* kSystemSender = "系统";

// Takes whatever the reader has left as the text, since the message carries no length. With `utf8`
// the GBK bytes are converted; without it they stay GBK.
std::string restOf(CommandUtilDown& reader, bool utf8) {
  const int length = reader.remaining();
  const char* p = reader.analGetBytes(length);
  return utf8 ? utf8FromGbk(p, static_cast<size_t>(length)) : boundedText(p, static_cast<size_t>(length));
}

}  // namespace

void getSystemMessage(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* user = GlobalUserData::getInstance();
  AnalyPackange* pump = AnalyPackange::getInstance();
  // The ticker's texts stay GBK as received; the hub converts them to show.
  std::string text = restOf(reader, false);
  // A one-shot flag: the first text after it is set replaces the old list, later ones append. With
  // three texts held and the flag set, the list ends up with just the new one.
  if (pump->bTickerRestart != 0) {
    user->systemMessages.clear();
    pump->bTickerRestart = 0;
  }
  user->systemMessages.push_back(std::move(text));
  if (auto* hub = panelAs<MainMenuLayerReplies>()) hub->startBroadCastTime();
}

void getBroadcastSystemMessage(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* user = GlobalUserData::getInstance();
  // The banner's queue holds UTF-8; the chat line gets the plain text in GBK.
  const std::string text = restOf(reader, true);
  // Copied, not moved, because the chat line below is still built from this text.
  user->broadcastMessages.push_back(text);
  const std::string plain = SessionScreens::current().markupPlainText(text);

  ChatInfo_V1 line;
  line.nCardID = 0;
  // Without a user record yet, the line carries id 0 and level 0.
  line.nUserID = user->userData ? user->userData->nUserID.get() : 0;
  line.nLevel = user->userData ? user->userData->cbLevel : 0;
  langUtf8* lang = langUtf8::getInstance();
  lang->LMgetGBKField(kSystemSender, line.szName, sizeof line.szName);
  lang->LMgetGBKField(plain.c_str(), line.szMessage, sizeof line.szMessage);  // at most 127 bytes
  // The width in %02u is just a minimum, so the remainders keep each part to two digits: 9:05:07
  // becomes "09:05:07".
  const std::tm now = trestle::Clock::current().localTime();
  // Two digits each, closing 0 included: 9 bytes.
  std::snprintf(line.szTime, sizeof line.szTime, "%02u:%02u:%02u", static_cast<unsigned>(now.tm_hour) % 100u,
                static_cast<unsigned>(now.tm_min) % 100u, static_cast<unsigned>(now.tm_sec) % 100u);
  // Kept before the chat is told, and also when no chat is open.
  keepChatLine(line);

  // The chat is looked up as a tagged child of the hub, so both must exist for a refresh.
  if (trestle::Node* hub = AnalyPackange::getcurrLayer(MainMenuLayerReplies::kPanelId)) {
    if (auto* chat = dynamic_cast<ChatLayerReplies*>(hub->getChildByTag(ChatLayerReplies::kTag)))
      chat->getChatListDown();
  }
}
