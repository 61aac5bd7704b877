#include "entry/BandName.h"

#include <cstring>

#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "core/LocalCard.h"
#include "core/LocalUserInfo.h"
#include "core/SettingsKeys.h"
#include "core/chechMail.h"
#include "net/protocol/AnalyPackange.h"
#include "net/web/FormBody.h"
#include "trestle/base/Log.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/services/KeyValueStore.h"

namespace {

constexpr size_t kMinPassword = 6;

const char* const kNoAccount = "请输入您的帐号!";
const char* const kNotMail = "帐号应为有效邮箱地址！";
const char* const kMailsDiffer = "两次邮箱输入不一致";
const char* const kNoPassword = "请输入密码!";
const char* const kShortPassword = "密码长度小于6位!";
const char* const kPasswordsDiffer = "两次密码输入不一致";

const char* const kBound = "绑定成功";
const char* const kMailTaken = "该邮箱已经绑定账号";
const char* const kImeiTaken = "该IMei已经绑定";
const char* const kBadParameters = "参数异常";

// The IMEI the service answers with: the first attribute of the element
// after the result.
std::string replyImei(const TiXmlElement* result) {
  const TiXmlElement* next = result ? result->NextSiblingElement() : nullptr;
  const TiXmlAttribute* a = next ? next->FirstAttribute() : nullptr;
  return a && a->Value() ? a->Value() : "";
}

}  // namespace

const AccountPopup::Layout BandName::kLayout = {
    BandName::kBackground,
    27,
    7,
    0.815f,
    0.147f,
    0.752f,
    0.148f,
    {"请填写邮箱地址", "请填写邮箱地址", "6-18位，区分大小写", "再次填写密码"},
    {false, false, true, true},
    BandName::kCaption,
    80,
    -14,
    -14,
};

BandName::BandName() : AccountPopup(kLayout) {}

bool BandName::checkContent() {
  const std::string mail = fieldText(0);
  const std::string password = fieldText(2);
  const std::string again = fieldText(3);
  if (mail.empty()) {
    ShowErrorTip(0, kNoAccount);
  } else if (!chechMail(mail.c_str())) {
    ShowErrorTip(0, kNotMail);
  } else if (fieldText(1) != mail) {
    ShowErrorTip(1, kMailsDiffer);
  } else if (password.empty()) {
    ShowErrorTip(2, kNoPassword);
  } else if (password.size() < kMinPassword) {
    ShowErrorTip(2, kShortPassword);
  } else if (again.empty()) {
    ShowErrorTip(3, kNoPassword);
  } else if (again.size() < kMinPassword) {
    ShowErrorTip(3, kShortPassword);
  } else if (again != password) {
    ShowErrorTip(3, kPasswordsDiffer);
  } else {
    return true;
  }
  return false;
}

std::string BandName::formBody(const std::string& mail, const std::string& password, const char* imei) {
  FormBody body;
  body.add("EMail", mail).add("Password", password);
  if (imei && *imei) body.add("IMei", imei);
  return body.str();
}

void BandName::onConfirm() {
  if (!checkContent()) return;
  postPasswordForm(kPage, formBody(fieldText(0), fieldText(3), getTelephonyImei()));
}

void BandName::onResult(int code, const TiXmlElement* result) {
  switch (code) {
    case 1: {
      if (LocalUserInfo* account = GlobalUserData::getInstance()->localUserInfo) {
        account->setUserName(fieldText(0));
        account->setImei(replyImei(result));
        account->safeImei();
        account->safeUserName();
        account->setFlag(true);
      }
      showToast(kBound, kToastZ);
      const bool enterGame = m_bEnterGame;  // read before the popup goes
      closeCallBack();
      if (enterGame) connectToLoginServer();
      break;
    }
    case 11:
      showToast(kMailTaken, kToastZ);
      break;
    case 12:
      showToast(kImeiTaken, kToastZ);
      break;
    case 13:
      showToast(kBadParameters, kToastZ);
      break;
    default:
      break;
  }
}

void BandName::connectToLoginServer() {
  GlobalUserData* u = GlobalUserData::getInstance();
  trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
  // The card flags of the account, as the log-in screen loads them first.
  if (u->localCard) u->localCard->initData();
  if (u->bConnectStarted) {
    // Later connections go to the zone chosen on the log-in screen.
    const std::string host = store.getString(settings::kIPAddress);
    if (host.size() < sizeof u->host) {
      std::memcpy(u->host, host.c_str(), host.size() + 1);
      u->port = store.getInt(settings::kPort, 0);
    } else {
      trestle::log("BandName: stored address too long for the host field, not used");
    }
  } else {
    u->bConnectStarted = 1;
    trestle::Director::instance().scheduler().schedule(
        AnalyPackange::getInstance(), trestle::timer(&AnalyPackange::getPackangeAnalysis), 0, false);
  }
  trestle::log("BandName: connecting to %s:%d", u->host, u->port);
  AnalyPackange::getInstance()->initConNet();
}
