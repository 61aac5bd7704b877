#pragma once
// The offer to buy five more places in the card or weapon bag, made where a
// full bag stops the player (the stage list, a mail's attachments, the
// lottery): its price from the capacity prices and its two prompt texts.
#include <string>

struct CapacityInfo;

// The price of five more places (0 while no price record has arrived).
int bagExpandPrice(const CapacityInfo* prices, bool cards);
// "是否花费<price>元宝购买5格…背包上限？"
std::string bagExpandText(bool cards, int price);
// The recharge question when the gold does not reach the price.
const char* bagExpandNoGoldText(bool cards);
