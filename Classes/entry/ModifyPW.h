#pragma once
// The change-password popup ("/UpdatePassword.aspx"), opened from the
// system menu on the running scene.
//
// Fields: 0 the account's e-mail (it must be the remembered account), 1 the
// old password, 2 the new one, 3 the new one again. Success closes the
// popup; a wrong account or password empties the old-password field.
#include "entry/AccountPopup.h"

class ModifyPW : public AccountPopup {
 public:
  static constexpr const char* kPage = "/UpdatePassword.aspx";
  static constexpr const char* kBackground = "logon/motifyPWBg.jpg";
  static constexpr const char* kCaption = "affirmBtnStr.png";
  static constexpr int kToastZ = 1000;
  static const Layout kLayout;

  ModifyPW();

  bool checkContent() override;
  // The form: EMail, OldPassword, NewPassword, every value percent-encoded.
  static std::string formBody(const std::string& mail, const std::string& oldPassword,
                              const std::string& newPassword);

 protected:
  void onConfirm() override;
  void onResult(int code, const TiXmlElement* result) override;
};
