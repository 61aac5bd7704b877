#pragma once
// The stage entry checks as one plain function over what the stage list
// knows when a stage is tapped: the first check that fails gives the
// refusal or purchase offer to show, and a stage that passes them all can
// be fought.
//
// Campaign stages: leadership, tries, stamina, card bag, weapon bag.
// Activity stages: leadership, stamina, card bag, weapon bag, then tries
// (an activity stage's tries are bought at its own price).
#include <string>

namespace stageentry {

// Gold prices and buys left come from the server; counts and limits from
// the player state. Missing holders read as zeros.
struct Facts {
  bool activity = false;
  int sceneId = 0;
  // The stage.
  int triesLeft = 0;         // tries left today
  int activityBuysLeft = 0;  // activity: tries that can still be bought
  int activityPrice = 0;     // activity: gold price of one bought try
  bool hasScene = true;      // campaign: the scene table has the stage
  int staminaCost = 0;
  // Campaign tries on sale (the push of bought stage tries): for which
  // scene, how many, at what price.
  int buySceneId = 0;
  int buySceneLeft = 0;
  int buyScenePrice = 0;
  // The player.
  int leadershipUsed = 0;  // the battle slots' cards
  int leadershipLimit = 0;
  int stamina = 0;
  int gold = 0;
  int cards = 0;
  int cardLimit = 0;
  int weapons = 0;
  int weaponLimit = 0;
  int staminaBuysLeft = 0;
  bool rechargeHint = false;  // prompts mention that recharging buys more
  // The price record (reply 11003) and the prices read from it.
  bool hasPrices = false;
  int cardBagPrice = 0;
  int weaponBagPrice = 0;
  int staminaPrice = 0;
};

enum class Verdict {
  Pass,
  Refuse,              // the text alone, closed by a tap
  BuyTries,            // buy / cancel: a campaign stage's tries
  BuyActivityTries,    // buy / cancel: an activity stage's tries
  RechargeForStamina,  // recharge / cancel
  BuyStamina,          // buy / cancel (activity: confirm / cancel)
  StaminaSpent,        // recharge / cancel with the recharge hint, else confirm
  AskPrices,           // send the price request and show nothing
  CardBagFull,         // card list / expand / sell
  CardBagAtCap,        // card list / sell: the bag cannot grow
  WeaponBagFull,
  WeaponBagAtCap,
};

struct Step {
  Verdict verdict = Verdict::Pass;
  std::string text;
};

// The largest bag; a full bag this size is offered no expansion.
constexpr int kBagCap = 250;

// The texts of the offers, which the result screen shows for the same
// refusals of a repeated stage (printf forms).
constexpr const char* kRechargeText = "你当前元宝不足,是否充值元宝?";
constexpr const char* kStaminaOffer = "你的体力不足,现在花费%d元宝即可在现有体力基础上再获得100体力。\n今天剩余购买次数 %d";
constexpr const char* kStaminaSpent = "您今天的体力购买次数已用完!\n请明天再购买\n今天剩余购买次数为 %d";
constexpr const char* kStaminaSpentHint =
    "您今天的体力购买次数已用完!\n请明天再购买\n(更多充值可获更多每日购买次数)\n今天剩余购买次数为 %d";
constexpr const char* kCardBagText = "卡牌背包已满(%d/%d),请整理背包后再来挑战!";
constexpr const char* kCardBagCapText = "卡牌背包已满(%d/250),请整理背包后再来挑战!";
constexpr const char* kWeaponBagText = "法宝背包已满(%d/%d),请整理背包后再来挑战!";
constexpr const char* kWeaponBagCapText = "法宝背包已满(%d/250),请整理背包后再来挑战!";

Step check(const Facts& facts);

// The full-bag refusal: "(owned/limit)" for a bag that can still grow,
// "(owned/250)" for one that cannot.
std::string bagFullText(bool cards, int owned, int limit, bool growable);

}  // namespace stageentry
