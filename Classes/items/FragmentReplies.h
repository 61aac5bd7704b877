#pragma once
// What the compose and decompose panels share in showing their boxes: the
// confirm / cancel question they own, and a reply shown as a toast or as
// the offer to buy silver.
#include <string>

#include "items/ChipRules.h"

class MainUi;
class PanelToast;

namespace fragmentreplies {

// A confirm / cancel box owned by `panel` (its MessageCallBak answers).
void ask(MainUi* panel, const std::string& text);
// The reply as a toast on `toast`, or the silver offer box owned by
// `panel`; answers whether the box now open is the silver offer.
bool show(MainUi* panel, PanelToast& toast, const chiprules::Reply& reply);
// Where a confirmed silver offer leads (34), when `silverBox`: answers
// whether it switched.
bool takeSilverOffer(bool silverBox);

}  // namespace fragmentreplies
