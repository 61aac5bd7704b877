/*
 * Writes the player's stamina, experience and recovery countdown into labels and bars that the
 * caller passes in. It keeps no state of its own; each call to showStamina() reads the current
 * user record and level row.
 */
#include "hub/PlayerBars.h"

#include <cstdio>
#include <string>

#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/UserInfoRecords.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/TextLabel.h"

namespace PlayerBars {

void showStamina(trestle::TextLabel* staminaText, trestle::ProgressBar* expBar,
                 trestle::ProgressBar* staminaBar) {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  if (!user) return;
  const GradeInfo row = LMMemData::GetInstance()->findGradeInfoMapbyLV(user->cbLevel);
  // The lookup returns a row by value, so a row for another level is how a missing level shows.
  if (row.level != user->cbLevel) return;
  const int stamina = user->nTired;
  const int maximum = user->cbMaxTired;
  if (staminaText) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", stamina, maximum);
    staminaText->setString(text);
  }
  // Multiplying before dividing keeps the fraction: 50 of 200 gives 5000 / 200 = 25, whereas 50 /
  // 200 alone would be 0.
  if (expBar) expBar->setPercentage(row.needExp == 0 ? 0 : user->nExp * 100 / row.needExp);
  // A record with a zero maximum shows an empty bar instead of dividing by it.
  if (staminaBar) staminaBar->setPercentage(maximum == 0 ? 0 : stamina * 100 / maximum);
}

void showCountdown(trestle::TextLabel* label, int seconds) {
  if (!label || !label->parent()) return;
  if (seconds < 1) {
    label->setVisible(false);
    return;
  }
  label->setString(std::to_string(seconds));
  label->setVisible(true);
}

}  // namespace PlayerBars
