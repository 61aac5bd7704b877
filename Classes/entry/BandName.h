#pragma once
// The bind-account popup: ties the game account to an e-mail address and a
// password ("/BindEMail.aspx"). Opened from the system menu on the running
// scene, and by the log-in screen in enter-game mode for a device without
// IMEI and without a remembered account.
//
// Fields: 0 the e-mail, 1 the e-mail again, 2 the password, 3 the password
// again. A successful binding remembers the account (user name and the
// IMEI the service knows it by), closes the popup and, in enter-game mode,
// connects to the log-in server as the log-in screen's enter button does.
#include "entry/AccountPopup.h"

class BandName : public AccountPopup {
 public:
  static constexpr const char* kPage = "/BindEMail.aspx";
  static constexpr const char* kBackground = "logon/bandBG.jpg";
  static constexpr const char* kCaption = "bindingBtnStr.png";
  static constexpr int kToastZ = 10;
  static const Layout kLayout;

  BandName();

  void setEnterGame(bool on) { m_bEnterGame = on; }
  bool isEnterGame() const { return m_bEnterGame; }

  bool checkContent() override;
  // The form: EMail, Password and, when the device reports one, IMei; every
  // value percent-encoded.
  static std::string formBody(const std::string& mail, const std::string& password, const char* imei);
  // After a binding in enter-game mode: the road of the log-in screen's
  // enter button (the reply pump made and scheduled on the first
  // connection, the stored zone on later ones).
  static void connectToLoginServer();

 protected:
  void onConfirm() override;
  void onResult(int code, const TiXmlElement* result) override;

 private:
  bool m_bEnterGame = false;
};
