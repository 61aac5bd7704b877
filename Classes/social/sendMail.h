#pragma once
// Panel 8, the full-screen form of the compose screen. No panel switches
// to it; it stands in its slot of the multiplexer with its header, whose
// back button returns to the mail list. Mail is written in the compose
// popup (sendMailUI).
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"

class sendMail : public MainUi, public MenuDeleGate {
 public:
  sendMail();
  bool init() override;
  void menuCallBack(trestle::Node* item, void* tag) override;
};
