#pragma once
// The rules of the card detail popups, apart from any node: star counts,
// casting-range names, the order-skill line, the introduction split, the
// growth refusals of the upgrade and evolve buttons and the from-id of the
// record those buttons hand on.
#include <string>
#include <vector>

#include "trestle/base/Geometry.h"

struct OrderSkill;

namespace carddetail {

constexpr const char* kMaxLevelText = "卡牌已经是最大等级，无法升级";
constexpr const char* kNoEvolveText = "卡牌无法进化";
constexpr const char* kTopGradeText = "该卡牌进化等级达到最大等级，无法进化";
constexpr const char* kRefineLockedText = "50级开启洗练，加油升级吧!";
constexpr const char* kNoOrderSkillText = "无";
// The picker keeps the id 22 for its own returns: a growth panel opened
// from a popup over the picker receives this from-id instead.
constexpr int kFromPopupOverPicker = 0xFFFFFF;
// Refining opens at this player level.
constexpr int kRefineLevel = 50;

// Filled stars of a star code: code / 10, minus 3 above 6 (the ascended
// codes 70-90 show 4-6), kept within 0..6.
int shownStars(int starCode);
// "单体" ... "全员" for casting ranges 1-7; empty otherwise.
std::string castRangeName(int castRange);

struct OrderSkillLine {
  std::string text;
  trestle::Color3 colour;
};
// "无" (white) for an id below 1, else "name:effect value%" coloured by the
// skill's type 1-5 (another type white).
OrderSkillLine orderSkillLine(int orderSkillId, const OrderSkill& skill);

// Every piece between delimiters, empty pieces and a trailing piece
// included ("a@@b" -> a, "", b; "" -> one empty piece).
std::vector<std::string> split(const std::string& text, char delimiter);

// The upgrade button's refusal, or null when the card may level up.
const char* upgradeRefusal(int level, int maxLevel);
// The evolve button's refusal, or null when the card may evolve.
const char* evolveRefusal(int evolveTarget, int upgrade, int starCode);
// The from-id of {from, card item id} handed to the growth panels.
int growthFromId(int currentPanelId);

}  // namespace carddetail
