#pragma once
// The full-bag prompt of the stage list, the line-up confirmation and the
// material sources, and what its buttons do: tag 1 opens the card or
// weapon list, tag 3 the selling panel, tag 2 (shown only for a bag that
// can still grow) offers five more places for gold, or recharging when the
// gold does not reach the price. The prompt and the offers are the panel's kept toast.
#include <string>

#include "trestle/base/Ref.h"

class PanelToast;

namespace bagfull {

// The prompt with `text`; its buttons call `handler` on `target`.
void offer(PanelToast& toast, trestle::Ref* target, trestle::ItemFn handler, const std::string& text,
           bool growable);
// The press of `sender` on that prompt (the handler's work): closes the
// prompt, then switches panels or shows the expansion offer, whose confirm
// calls `buy` and whose recharge calls `recharge` on `target`.
void choose(PanelToast& toast, trestle::Ref* target, trestle::Ref* sender, bool cards, trestle::ItemFn buy,
            trestle::ItemFn recharge);

}  // namespace bagfull
