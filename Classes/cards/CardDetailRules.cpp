/*
 * Turns raw card numbers into what the detail popups show or refuse: star counts, names, coloured
 * text and refusal messages. The functions share no state and can be called in any order; a null
 * refusal means the action may go ahead.
 */
#include "cards/CardDetailRules.h"

#include "control/PanelIds.h"
#include "core/CardRecords.h"

namespace carddetail {

namespace {

constexpr int kStarSlots = 6;
constexpr int kTopGrade = 6;
// A five-star card (code 55) stops one grade earlier.
constexpr int kFiveStarCode = 55;
constexpr int kFiveStarTopGrade = 5;

}  // namespace

int shownStars(int starCode) {
  int n = starCode / 10;
  // Code 55 gives 5, and code 80 gives 8, then 5. Code 100 still gives 7 after the subtraction, so
  // the last line caps it at 6.
  if (n > kStarSlots) n -= 3;
  if (n < 0) return 0;
  return n > kStarSlots ? kStarSlots : n;
}

std::string castRangeName(int castRange) {
  static const char* const kNames[] = {"单体", "前排", "后排", "随机2", "随机3", "竖排", "全员"};
  if (castRange < 1 || castRange > 7) return std::string();
  return kNames[castRange - 1];
}

OrderSkillLine orderSkillLine(int orderSkillId, const OrderSkill& skill) {
  static const trestle::Color3 kTypeColours[] = {
      {111, 205, 7}, {8, 160, 227}, {195, 5, 242}, {236, 163, 7}, {244, 7, 29}};
  const trestle::Color3 white(255, 255, 255);
  // The id alone decides this, before any field of the skill is read.
  if (orderSkillId < 1) return {kNoOrderSkillText, white};
  const std::string text = skill.name + ":" + skill.effect + std::to_string(skill.value) + "%";
  const bool typed = skill.type >= 1 && skill.type <= 5;
  return {text, typed ? kTypeColours[skill.type - 1] : white};
}

std::vector<std::string> split(const std::string& text, char delimiter) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type at = text.find(delimiter, start);
    if (at == std::string::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    // After a trailing delimiter start equals the text's length, where substr yields an empty
    // string; that makes the last empty piece.
    start = at + 1;
  }
}

const char* upgradeRefusal(int level, int maxLevel) {
  return level == maxLevel ? kMaxLevelText : nullptr;
}

const char* evolveRefusal(int evolveTarget, int upgrade, int starCode) {
  if (evolveTarget == -1) return kNoEvolveText;
  // At upgrade 5 a card of code 55 is refused, while one of code 50 may go on to 6.
  if ((upgrade == kFiveStarTopGrade && starCode == kFiveStarCode) || upgrade == kTopGrade)
    return kTopGradeText;
  return nullptr;
}

int growthFromId(int currentPanelId) {
  return currentPanelId == PanelId::SelUpCardLayer ? kFromPopupOverPicker : currentPanelId;
}

}  // namespace carddetail
