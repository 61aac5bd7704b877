#pragma once
// The player's stamina, counted on the client between user-record pushes:
// one point per 300 s up to the maximum, both kept in the user record.
// The status bar runs tick() every second; after a return from the
// background the whole points for the time away are credited once. The
// server's next user record overwrites whatever was counted here.
//
// `inGameScene` is whether the running scene holds the in-game panel
// multiplexer; `bars` is that scene's bars (null when it has none). Outside
// the in-game scene the countdown stands still, but a point that is due is
// still credited (without redrawing).
struct tagUserInfo;
class BaseSceneReplies;

namespace StaminaClock {

constexpr int kSecondsPerPoint = 300;

// One second. Without a user record nothing happens.
void tick(tagUserInfo* user, bool inGameScene, BaseSceneReplies* bars);
// `seconds` away: stamina += seconds / 300 while below the maximum, capped
// at it (the countdown then 0). The countdown is not otherwise changed.
void creditAway(tagUserInfo* user, int seconds, bool inGameScene, BaseSceneReplies* bars);

}  // namespace StaminaClock
