#include "core/GameApplication.h"

#include <algorithm>
#include <climits>

#include "core/GlobalUserData.h"
#include "core/LifecycleHooks.h"
#include "core/StartScreenSeam.h"
#include "core/TimeNow.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/services/AudioPlayer.h"

namespace {

// The catch-up timer is a closure of the application object, which is not
// a scheduler target of its own.
constexpr const char* kCatchUpTimer = "GameApplication.creditTimeAway";

}  // namespace

trestle::ResolutionPolicy GameApplication::policyForFrame(trestle::Size frame) {
  if (frame.width == 480.0f && (frame.height == 800.0f || frame.height == 854.0f))
    return trestle::ResolutionPolicy::ExactFit;
  return trestle::ResolutionPolicy::ShowAll;
}

GameApplication::~GameApplication() {
  trestle::Director::instance().scheduler().unschedule(nullptr, kCatchUpTimer);
}

bool GameApplication::didFinishLaunching() {
  m_nBackgroundTime = 0;
  m_nForegroundTime = 0;
  m_pendingAwaySeconds = 0;

  trestle::Director& director = trestle::Director::instance();
  trestle::DisplaySurface& view = trestle::DisplaySurface::shared();
  director.setSurface(&view);

  // Before the design size is set the window size is the frame in pixels.
  const trestle::Size frame = director.winSize();
  GlobalUserData* user = GlobalUserData::getInstance();
  user->screenWidth = static_cast<int32_t>(frame.width);
  user->screenHeight = static_cast<int32_t>(frame.height);

  view.setDesignResolutionSize(kDesignWidth, kDesignHeight, policyForFrame(frame));
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 60);

  trestle::Scene* scene = trestle::Scene::create();
  trestle::Layer* start = newStartScreenLayer();
  scene->addChild(start);
  start->setTag(kStartScreenTag);
  start->release();  // the scene holds the only reference now
  director.runWithScene(scene);
  return true;
}

void GameApplication::didEnterBackground() {
  trestle::Director::instance().stopAnimation();
  const GlobalUserData* user = GlobalUserData::getInstance();
  trestle::AudioPlayer& audio = trestle::AudioPlayer::instance();
  if (user->musicOn) audio.pauseMusic();
  if (user->effectOn) audio.pauseAllEffects();
  m_nBackgroundTime = getSecondNow();
}

void GameApplication::willEnterForeground() {
  trestle::Director& director = trestle::Director::instance();
  director.startAnimation();
  const GlobalUserData* user = GlobalUserData::getInstance();
  trestle::AudioPlayer& audio = trestle::AudioPlayer::instance();
  if (user->musicOn) audio.resumeMusic();
  if (user->effectOn) audio.resumeAllEffects();
  m_nForegroundTime = getSecondNow();

  // A clock set back while away would give a negative time and take
  // stamina away: count it as no time. A return without a recorded move to
  // the background has no time away either (not the seconds since 1970).
  int64_t away = 0;
  if (m_nBackgroundTime != 0) away = std::max<int64_t>(0, int64_t{m_nForegroundTime} - m_nBackgroundTime);
  m_pendingAwaySeconds = std::min<int64_t>(INT_MAX, m_pendingAwaySeconds + away);

  // Scheduling a timer that already waits only sets its interval again, so
  // a second return within 0.5 s still gives one catch-up.
  director.scheduler().schedule(
      nullptr, kCatchUpTimer, [this](float) { creditTimeAway(); }, kCatchUpDelay, false);
}

void GameApplication::creditTimeAway() {
  trestle::Director::instance().scheduler().unschedule(nullptr, kCatchUpTimer);
  const int seconds = static_cast<int>(m_pendingAwaySeconds);
  m_pendingAwaySeconds = 0;
  LifecycleHooks::staminaCatchUp(seconds);
}
