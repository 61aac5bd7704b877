/*
 * Opens the two-button boxes of the fragment panels, and reports whether a silver offer was shown
 * or taken, so that the panel can keep that state itself.
 */
#include "items/FragmentReplies.h"

#include "control/MessageBoxLayer.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/PanelToast.h"

namespace fragmentreplies {

void ask(MainUi* panel, const std::string& text) {
  (new MessageBoxLayer)
      ->showMessage(panel, text.c_str(), LMMESSAGEMENU_TWO, "affirmBtnStr.png", "cancelBtnStr.png");
}

bool show(MainUi* panel, PanelToast& toast, const chiprules::Reply& reply) {
  if (!reply.buySilver) {
    toast.showToast(reply.text);
    return false;
  }
  ask(panel, reply.text);
  return true;
}

// Has a side effect: with true it switches the panel at once, so call it after the confirmation is
// known.
bool takeSilverOffer(bool silverBox) {
  if (silverBox) switchPanel(PanelId::BuyMaxLayer);
  return silverBox;
}

}  // namespace fragmentreplies
