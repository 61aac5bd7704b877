#pragma once
// The rules of the order-skill panel (61), apart from the screen: the price
// of a roll, the red (type 5) skills, the check chains of the roll and
// publish buttons, the three texts a skill shows, and the reply texts.
#include <string>

#include "trestle/base/Geometry.h"

struct CapacityInfo;
struct OrderSkill;

namespace orderskill {

// The roll price: value 14 of the buy-limit record (11003).
constexpr int kPriceIndex = 14;
constexpr int kRedType = 5;
constexpr int kNoSkill = -1;

bool isRed(const OrderSkill& skill);
// The roll price; false without the buy-limit record (it is asked for).
bool price(const CapacityInfo* limits, int* out);

enum class RollStep {
  NoCard,   // "卡牌不存在"
  NoPrice,  // the buy limits are asked for (11002) and nothing else happens
  NoGold,   // "元宝不足,请及时充值"
  AskRed,   // a red skill is on offer: ask before it is thrown away
  Send,
};
RollStep rollStep(bool hasCard, const CapacityInfo* limits, int gold, const OrderSkill& offered);

enum class PublishStep {
  NoCard,   // "卡牌不存在"
  NoOffer,  // "军令不存在"
  AskRed,   // the card's published skill is red: ask before it is replaced
  Send,
};
PublishStep publishStep(bool hasCard, int offeredSkillId, const OrderSkill& published);

// What a skill column shows: all empty for an id below 1.
struct SkillTexts {
  std::string rate;  // "%d%%"
  std::string name;  // "%s%d级": name, type
  std::string description;
  bool coloured = false;  // types 1 to 5 colour the name
  trestle::Color3 colour;
};
SkillTexts skillTexts(const OrderSkill& skill);

// The toast of a roll reply (200001) and of a publish reply (200003); null
// for 1, which shows no toast.
const char* rollReplyText(int result);
const char* publishReplyText(int result);

}  // namespace orderskill
