// Request builders of the log-in and session commands (LoginCommands.h).
#include <cstring>
#include <string>

#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "core/LocalUserInfo.h"
#include "core/TextCut.h"
#include "core/langUtf8.h"
#include "net/protocol/AnalyPackange.h"
#include "net/commands/ChannelId.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/commands/LoginCommands.h"
#include "trestle/base/Log.h"
#include "trestle/runtime/Director.h"

namespace {

// The length goes out as a single byte ahead of the IMEI, so this limit also keeps that byte's
// value true.
constexpr int kMaxImeiBytes = 64;
constexpr int kModelBytes = 27;    // of a zeroed 32-byte buffer
constexpr size_t kNameBytes = 32;  // GBK, zero-padded
constexpr int kGuideFinishedStep = 7;
constexpr char kGuideFinishedByte = static_cast<char>(255);

// The IMEI is the account's log-in identity: the log shows its length and
// last four characters only.
std::string maskedImei(const std::string& imei) {
  // Four characters or fewer are starred out whole, since showing the last four would show
  // everything, and size() - 4 would wrap below zero. Fifteen characters give eleven stars and the
  // last four.
  if (imei.size() <= 4) return std::string(imei.size(), '*');
  return std::string(imei.size() - 4, '*') + imei.substr(imei.size() - 4);
}

}  // namespace

void loginUp() {
  CommandUtilUp up;
  up.appendInt(10000);
  up.appendShort(6);
  up.appendShort(0);
  up.appendByte(1);
  up.appendByte(0);
  up.appendInt(getChannelId());
  trestle::log("loginUp() CHANNELMANAGEMENT===[%d]", getChannelId());
  up.appendSendData(true);
}

void loginGameUp() {
  GlobalUserData* user = GlobalUserData::getInstance();
  std::string imei;
  // A stored IMEI whose flag is set wins over the device's own. With neither, the string stays
  // empty and goes as length 0 with no bytes after it.
  if (user->localUserInfo && user->localUserInfo->getFlag()) {
    imei = user->localUserInfo->getImei();
  } else if (const char* device = getTelephonyImei()) {
    imei = device;
  }
  if (imei.size() > static_cast<size_t>(kMaxImeiBytes)) imei.resize(kMaxImeiBytes);
  trestle::log("imei=%s", maskedImei(imei).c_str());

  const trestle::Size window = trestle::Director::instance().winSize();
  char model[kModelBytes] = {};
  // A null model leaves 27 zeros. A name of 27 bytes or more fills the field with no closing 0, so
  // the receiver must go by the fixed width.
  if (const char* device = getTelephonyModel()) std::memcpy(model, device, strnlen(device, kModelBytes));

  CommandUtilUp up;
  up.appendInt(10002);
  up.appendByte(static_cast<char>(imei.size()));
  up.appendBytes(imei.data(), static_cast<int>(imei.size()));
  up.appendShort(static_cast<unsigned short>(window.width));
  up.appendShort(static_cast<unsigned short>(window.height));
  up.appendShort(6);
  up.appendShort(0);
  up.appendBytes(model, kModelBytes);
  up.appendByte(1);
  up.appendInt(getChannelId());
  up.appendSendData(false);
}

void registerGameUp(const char* name, int roleCardId, uint8_t skipGuide) {
  AnalyPackange::getInstance()->addNetPopDialog();
  // The whole 32 bytes may hold name (no closing 0 needed), but never half
  // a GBK character.
  char field[kNameBytes] = {};
  const char* gbk = langUtf8::getInstance()->LMgetGBK(name ? name : "");
  const size_t length = strlen(gbk);
  // One ASCII letter and sixteen two-byte characters make 33 bytes: 31 are copied and the last
  // byte of the field stays 0.
  std::memcpy(field, gbk, gbkPrefixLength(gbk, length, kNameBytes));

  CommandUtilUp up;
  up.appendInt(10004);
  up.appendInt(roleCardId);
  up.appendBytes(field, static_cast<int>(kNameBytes));
  up.appendInt(getChannelId());
  up.appendByte(static_cast<char>(skipGuide));
  up.appendSendData(false);
}

void reConnectUp(int userId, int key) {
  CommandUtilUp up;
  up.appendInt(10005);
  up.appendInt(userId);
  up.appendInt(key);
  // False leaves this out of the kept requests, so the resend that reConnectDown starts does not
  // repeat it.
  up.appendSendData(false);
}

void commitNewGuideSetp(int step) {
  trestle::log("void commitNewGuideSetp(int step=%d)", step);
  GlobalUserData* user = GlobalUserData::getInstance();
  char sent = static_cast<char>(step);
  if (step == kGuideFinishedStep) {
    user->bGuideOver = true;
    sent = kGuideFinishedByte;
  }
  // For the last step this holds 7 although 255 was sent, while loginGameDown stores 255 when the
  // server reports the tutorial over. Test bGuideOver, which both paths set to true, rather than
  // comparing newStep with one value.
  user->newStep = step;
  CommandUtilUp up;
  up.appendInt(10011);
  up.appendByte(sent);
  up.appendSendData(true);
}
