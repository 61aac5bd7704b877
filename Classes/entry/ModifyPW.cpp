/*
 * Checks the four fields of the popup, posts the change and answers the service's result code.
 * onConfirm sends nothing until checkContent has passed, and onResult then decides whether the
 * popup closes or stays open for another try. Sending, field access and error tips come from
 * AccountPopup.
 */
#include "entry/ModifyPW.h"

#include "core/GlobalUserData.h"
#include "core/LocalUserInfo.h"
#include "core/chechMail.h"
#include "net/web/FormBody.h"

namespace {

// Compared with std::string::size(), so it counts bytes: "abcde" is refused and "abcdef" passes,
// while a character of several bytes counts more than once.
constexpr size_t kMinPassword = 6;

const char* const kNoAccount = "请输入您的帐号!";
const char* const kNoSuchAccount = "输入帐号不存在!";
const char* const kOtherAccount = "输入帐号跟登录帐号不一致!";
const char* const kNoPassword = "请输入密码!";
const char* const kShortPassword = "密码长度小于6位!";
const char* const kNoNewPassword = "请输入新密码!";
const char* const kNoRepeat = "请再次输入密码";
const char* const kSameAsOld = "新密码不能与旧密码相同！";
const char* const kPasswordsDiffer = "两次密码输入不一致";

// The service's texts, trailing spaces included.
const char* const kChanged = "修改成功 ";
const char* const kWrongPassword = "帐号或密码错误 ";
const char* const kBadParameters = "参数异常";

}  // namespace

// The values are matched by position, so they must follow the member order of
// AccountPopup::Layout. Entry i of both inner lists belongs to field i; field 1, the old password,
// has no text.
const AccountPopup::Layout ModifyPW::kLayout = {
    ModifyPW::kBackground,
    17,
    9,
    0.8f,
    0.16f,
    0.73f,
    0.16f,
    {"请填写邮箱地址", nullptr, "6-18位，区分大小写", "再次填写密码"},
    {false, true, true, true},
    ModifyPW::kCaption,
    200,
    -12,
    10,
};

ModifyPW::ModifyPW() : AccountPopup(kLayout) {}

bool ModifyPW::checkContent() {
  const std::string mail = fieldText(0);
  const std::string oldPassword = fieldText(1);
  const std::string newPassword = fieldText(2);
  const std::string again = fieldText(3);
  const LocalUserInfo* account = GlobalUserData::getInstance()->localUserInfo;
  // Without a remembered account this is empty, and since an empty mail is refused first, every
  // well-formed mail then ends at kOtherAccount.
  const std::string remembered = account ? account->getUserName() : std::string();
  // The first rule broken is the only one reported, at the field it concerns. Empty is tested
  // before too short, and the passwords are compared last, when all three are known to be long
  // enough.
  if (mail.empty()) {
    ShowErrorTip(0, kNoAccount);
  } else if (!chechMail(mail.c_str())) {
    ShowErrorTip(0, kNoSuchAccount);
  } else if (mail != remembered) {
    ShowErrorTip(0, kOtherAccount);
  } else if (oldPassword.empty()) {
    ShowErrorTip(1, kNoPassword);
  } else if (oldPassword.size() < kMinPassword) {
    ShowErrorTip(1, kShortPassword);
  } else if (newPassword.empty()) {
    ShowErrorTip(2, kNoNewPassword);
  } else if (newPassword.size() < kMinPassword) {
    ShowErrorTip(2, kShortPassword);
  } else if (again.empty()) {
    ShowErrorTip(3, kNoRepeat);
  } else if (again.size() < kMinPassword) {
    ShowErrorTip(3, kShortPassword);
  } else if (newPassword == oldPassword) {
    ShowErrorTip(2, kSameAsOld);
  } else if (again != newPassword) {
    ShowErrorTip(3, kPasswordsDiffer);
  } else {
    return true;
  }
  return false;
}

std::string ModifyPW::formBody(const std::string& mail, const std::string& oldPassword,
                               const std::string& newPassword) {
  return FormBody().add("EMail", mail).add("OldPassword", oldPassword).add("NewPassword", newPassword).str();
}

void ModifyPW::onConfirm() {
  if (!checkContent()) return;
  ShowErrorTip(-1, nullptr);
  // Field 3 can stand for the new password because checkContent has just found it equal to field
  // 2.
  postPasswordForm(kPage, formBody(fieldText(0), fieldText(1), fieldText(3)));
}

void ModifyPW::onResult(int code, const TiXmlElement*) {
  switch (code) {
    case 1:
      showToast(kChanged, kToastZ);
      closeCallBack();
      break;
    case 11:
      showToast(kWrongPassword, kToastZ);
      emptyField(1);
      break;
    case 12:
      showToast(kBadParameters, kToastZ);
      break;
    // Other codes change nothing here: the popup stays open with its fields as they are.
    default:
      break;
  }
}
