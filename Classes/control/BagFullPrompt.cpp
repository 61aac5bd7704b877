/*
 * Runs the full-bag dialogue in two steps on one `PanelToast`: `offer` shows the buttons, and
 * `choose` acts on the tag of the pressed one, either switching panels or showing a second prompt.
 * Nothing is remembered between the steps, so the handler has to pass the bag kind to `choose`
 * itself.
 */
#include "control/BagFullPrompt.h"

#include "control/BagExpandOffer.h"
#include "control/PanelSwitch.h"
#include "control/PanelToast.h"
#include "control/ToastLayer.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "trestle/nodes/Node.h"

namespace bagfull {

namespace {

// The prompt's buttons, by their tag.
constexpr int kListButton = 1;
constexpr int kExpandButton = 2;
constexpr int kSellButton = 3;
// Where they lead.
constexpr int kCardListPanel = 13;
constexpr int kCardSellPanel = 14;
constexpr int kWeaponListPanel = 15;
constexpr int kWeaponSellPanel = 16;

const char* const kList = "upGradeBtnStr.png";
const char* const kExpand = "augmentBtnStr.png";
const char* const kSell = "sellBtnStr.png";
const char* const kAffirm = "affirmBtnStr.png";
const char* const kCancel = "cancelBtnStr.png";
const char* const kCharge = "ChargeStr.png";

int tagOf(trestle::Ref* sender) {
  // The cast turns both a null sender and one that is not a node into null, and either gives
  // `kNoTag`.
  auto* item = dynamic_cast<trestle::Node*>(sender);
  return item ? item->tag() : trestle::kNoTag;
}

}  // namespace

void offer(PanelToast& toast, trestle::Ref* target, trestle::ItemFn handler, const std::string& text,
           bool growable) {
  if (ToastLayer* prompt = toast.showPrompt(text.c_str()))
    prompt->showThreeBnt(target, handler, kList, growable ? handler : nullptr, growable ? kExpand : "", handler,
                         kSell);
}

void choose(PanelToast& toast, trestle::Ref* target, trestle::Ref* sender, bool cards, trestle::ItemFn buy,
            trestle::ItemFn recharge) {
  // Read before the prompt closes, because the pressed button belongs to the prompt and may go
  // with it.
  const int tag = tagOf(sender);
  toast.closePrompt();
  if (tag == kListButton) {
    switchPanel(cards ? kCardListPanel : kWeaponListPanel);
    return;
  }
  if (tag == kSellButton) {
    switchPanel(cards ? kCardSellPanel : kWeaponSellPanel);
    return;
  }
  if (tag != kExpandButton) return;
  const GlobalUserData* g = GlobalUserData::getInstance();
  const int price = bagExpandPrice(g->capacityInfo, cards);
  // A player record that has not arrived counts as no gold.
  const int gold = g->userData ? g->userData->nGold.get() : 0;
  ToastLayer* prompt = nullptr;
  // The record is tested as well, since a missing one gives price 0, which any player could pay.
  // With a price of 50, gold of 50 leads to the purchase and 49 to recharging.
  if (g->capacityInfo && gold >= price) {
    if (!(prompt = toast.showPrompt(bagExpandText(cards, price).c_str()))) return;
    prompt->showTwoBnt(target, buy, kAffirm, nullptr, nullptr, kCancel);
  } else {
    if (!(prompt = toast.showPrompt(bagExpandNoGoldText(cards)))) return;
    prompt->showTwoBnt(target, recharge, kCharge, nullptr, nullptr, kCancel);
  }
  prompt->setClickRemove(false);
}

}  // namespace bagfull
