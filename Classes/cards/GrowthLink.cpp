/*
 * Asks the refusal function first: a text becomes a toast and ends the call, and only null lets
 * the panel switch happen.
 */
#include "cards/GrowthLink.h"

#include "control/PanelSwitch.h"
#include "control/PanelToast.h"
#include "control/TransitionRecord.h"
#include "core/UserCard_V5.h"

namespace cardgrowth {

void open(int panelId, int fromId, const UserCard_V5& card, Refusal refusal, PanelToast& toast) {
  if (const char* text = refusal(card)) {
    toast.showToast(text);
    return;
  }
  switchPanel(panelId, newTransitionRecord(fromId, card.nItemID));
}

}  // namespace cardgrowth
