/*
 * Counts stamina directly in the user record, by single ticks or in one sum for time away, and
 * touches the bars only in the in-game scene.
 */
#include "net/commands/StaminaClock.h"

#include "core/UserInfoRecords.h"
#include "net/commands/PlayerPushes.h"

namespace StaminaClock {

void tick(tagUserInfo* user, bool inGameScene, BaseSceneReplies* bars) {
  if (!user) return;
  if (user->nTiredSecond == 0) {
    // The point comes on the tick after the countdown reached 0.
    if (user->nTired < static_cast<int32_t>(user->cbMaxTired)) {
      // The countdown restarts even when this point reaches the maximum; it then runs down to 0
      // and stays there.
      user->nTiredSecond = kSecondsPerPoint;
      user->nTired += 1;
      if (inGameScene && bars) bars->setExpAndBloodLine();
    }
    return;
  }
  if (!inGameScene) return;
  user->nTiredSecond -= 1;
  if (bars) bars->setTimeLabel(user->nTiredSecond);
}

void creditAway(tagUserInfo* user, int seconds, bool inGameScene, BaseSceneReplies* bars) {
  if (!user) return;
  const int32_t maximum = user->cbMaxTired;
  if (user->nTired >= maximum) return;
  if (seconds < 0) seconds = 0;  // a clock set back gives no time away
  // The division drops the remainder: 650 s adds 2 points. The 64-bit sum cannot overflow before
  // the cap is applied.
  const int64_t stamina = static_cast<int64_t>(user->nTired) + seconds / kSecondsPerPoint;
  if (stamina >= maximum) {
    user->nTired = maximum;
    user->nTiredSecond = 0;
    if (inGameScene && bars) bars->setTimeLabel(0);
  } else {
    user->nTired = static_cast<int32_t>(stamina);
  }
  if (inGameScene && bars) bars->setExpAndBloodLine();
}

}  // namespace StaminaClock
