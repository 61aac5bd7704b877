#pragma once
// The stamina and experience display that the status bar and the hub's
// header share: "%d/%d" stamina text, the experience bar against the level
// table's row and the stamina bar against the maximum, and the recovery
// countdown. Both read the player state's user record.
namespace trestle {
class ProgressBar;
class TextLabel;
}  // namespace trestle

namespace PlayerBars {

// Only when the level table has the player's level: the stamina text and
// both bars (integer percentages; 0 where the divisor is 0). Otherwise, and
// without a user record, everything keeps what it showed. Null parts are
// skipped.
void showStamina(trestle::TextLabel* staminaText, trestle::ProgressBar* expBar,
                 trestle::ProgressBar* staminaBar);

// Nothing when the label is not on a parent; below 1 hides it, otherwise
// it shows the seconds.
void showCountdown(trestle::TextLabel* label, int seconds);

}  // namespace PlayerBars
