#pragma once
// The entry checks of a stage tapped on the material-source panel, as one
// plain function: the first check that fails gives the refusal or offer to
// show; a stage that passes them all goes to the helper choice.
//
// The order is this panel's own: leadership; tries left today (refused
// without an offer to buy tries); stamina while purchases are left (the
// price record decides between recharging and buying); stamina short with
// too little gold; stamina short with no purchases left; card bag; weapon
// bag. Every check that reads the price record asks for it (11002) and
// shows nothing while it has not arrived.
#include <string>

namespace chipsource {

struct Facts {
  // The stage.
  int triesLeft = 0;
  int staminaCost = 0;
  // The player; missing holders read as zeros.
  int leadershipUsed = 0;
  int leadershipLimit = 0;
  int stamina = 0;
  int gold = 0;
  int staminaBuysLeft = 0;
  bool rechargeHint = false;
  int cards = 0;
  int cardLimit = 0;
  int weapons = 0;
  int weaponLimit = 0;
  // The price record (11003).
  bool hasPrices = false;
  int staminaPrice = 0;
};

enum class Verdict {
  Pass,
  Leadership,          // line-up / cancel
  Refuse,              // the text alone, closed by a tap
  RechargeForStamina,  // recharge / cancel
  BuyStamina,          // buy / cancel
  StaminaSpent,        // recharge / cancel with the recharge hint, else one confirm
  AskPrices,           // send 11002, show nothing
  CardBagFull,         // card list / expand / sell
  CardBagAtCap,        // card list / sell
  WeaponBagFull,
  WeaponBagAtCap,
};

struct Step {
  Verdict verdict = Verdict::Pass;
  std::string text;
};

constexpr int kBagCap = 250;

Step check(const Facts& facts);

}  // namespace chipsource
