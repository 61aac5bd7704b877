/*
 * Decides what a press on roll or publish leads to and which texts result, from plain arguments
 * and without touching the screen or the network. SkillReplaceLayer acts on the returned step.
 */
#include "cards/SkillReplaceRules.h"

#include <cstdio>

#include "control/GodsCard.h"
#include "core/CapacityInfo.h"
#include "core/CardRecords.h"

namespace orderskill {

// The id test comes first, so an empty record is not red whatever its type holds.
bool isRed(const OrderSkill& skill) {
  return skill.id != kNoSkill && skill.type == kRedType;
}

// On false, out is left unwritten.
bool price(const CapacityInfo* limits, int* out) {
  if (!limits) return false;
  *out = limits->nValue[kPriceIndex].get();
  return true;
}

RollStep rollStep(bool hasCard, const CapacityInfo* limits, int gold, const OrderSkill& offered) {
  if (!hasCard) return RollStep::NoCard;
  int cost = 0;
  if (!price(limits, &cost)) return RollStep::NoPrice;
  // Gold equal to the price is enough: at a price of 50, 50 passes and 49 does not.
  if (gold < cost) return RollStep::NoGold;
  // Tested last, so the question only comes up when the roll could really be sent.
  if (isRed(offered)) return RollStep::AskRed;
  return RollStep::Send;
}

PublishStep publishStep(bool hasCard, int offeredSkillId, const OrderSkill& published) {
  if (!hasCard) return PublishStep::NoCard;
  if (offeredSkillId == kNoSkill) return PublishStep::NoOffer;
  if (isRed(published)) return PublishStep::AskRed;
  return PublishStep::Send;
}

SkillTexts skillTexts(const OrderSkill& skill) {
  SkillTexts out;
  if (skill.id < 1) return out;
  char text[256];
  std::snprintf(text, sizeof text, "%d%%", skill.value);
  out.rate = text;
  // A skill named "A" of type 3 gives "A3级". Text beyond 255 bytes is cut off.
  std::snprintf(text, sizeof text, "%s%d级", skill.name.c_str(), skill.type);
  out.name = text;
  out.description = skill.effect;
  out.coloured = GodsCard::orderSkillColor(skill.type, &out.colour);
  return out;
}

const char* rollReplyText(int result) {
  switch (result) {
    case 1:
      return nullptr;
    case 11:
      return "元宝不足,请及时充值";
    case 12:
      return "卡牌不存在";
    case 13:
      return "只有6星卡才能学习军令技能";
    // Unlisted codes, 0 included, count as failures.
    default:
      return "服务器运行出错";
  }
}

const char* publishReplyText(int result) {
  switch (result) {
    case 1:
      return nullptr;
    case 11:
      return "军令不存在";
    default:
      return "服务器运行出错";
  }
}

}  // namespace orderskill
