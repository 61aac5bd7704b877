#pragma once
// The card row with one extra: the leadership badge (team pickers) or the
// name of the card's order skill (replacement picker).
#include "control/LMSelCard.h"

class GodsCard : public LMSelCard {
 public:
  static constexpr const char* kLeaderBadge = "ui/LeaderPower.png";

  using LMSelCard::LMSelCard;

  // The badge "领导力" with the card's leadership cost; after setUserCard.
  void createGodStru();
  // The order skill's name coloured by the skill's type; nothing when the
  // skill table lacks the card's skill.
  void showOrderSkill();

  // The colour of an order skill name of a type; types outside 1..5 keep
  // the label's default colour (false).
  static bool orderSkillColor(int type, trestle::Color3* color);
};
