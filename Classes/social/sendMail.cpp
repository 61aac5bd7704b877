/*
 * A namespace-scope constant registers the panel with its factory during static initialisation,
 * and tag 0 of its menu leads to the mail list.
 */
#include "social/sendMail.h"

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"

namespace {

const PanelRegistration kRegistration({PanelId::sendMail,
                                       "sendMail",
                                       makePanel<sendMail>,
                                       false,
                                       "returnBtnStr",
                                       "mailBtnStr",
                                       nullptr,
                                       {},
                                       {}});

}  // namespace

sendMail::sendMail() : MainUi(PanelId::sendMail) {
  init();
}

bool sendMail::init() {
  if (!MainUi::init()) return false;
  // Set only once the base init has succeeded; taps in the header then reach menuCallBack below.
  m_headDelegate = this;
  return true;
}

void sendMail::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) == 0) switchPanel(PanelId::mailLayer);
}
