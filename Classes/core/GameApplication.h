#pragma once
// The application object: the platform's launch, going to the background
// and coming back. Made once by the first native-init call (NativeEntry.h)
// and kept to the end of the process. Main thread only.
#include <cstdint>

#include "trestle/base/Geometry.h"
#include "trestle/runtime/Application.h"
#include "trestle/runtime/DisplaySurface.h"

class GameApplication : public trestle::Application {
 public:
  // The layout the whole game is drawn in, portrait, in points.
  static constexpr float kDesignWidth = 720;
  static constexpr float kDesignHeight = 1280;
  // The start screen's tag in the first scene.
  static constexpr int kStartScreenTag = 555;
  // How long after the return the time away is credited to stamina.
  static constexpr float kCatchUpDelay = 0.5f;

  GameApplication() = default;
  // Drops a catch-up still waiting (the timer refers to this object).
  ~GameApplication() override;

  // Screens of exactly 480 x 800 or 480 x 854 pixels are stretched to fill
  // (their aspect is close enough to the design's); every other frame keeps
  // the design's aspect and is letterboxed. Exact float comparisons: a
  // frame of 480 x 853.9 keeps the aspect.
  static trestle::ResolutionPolicy policyForFrame(trestle::Size frame);

  // Sets up the screen from the surface's frame size and runs the first
  // scene with the start screen. Always true.
  bool didFinishLaunching() override;
  // Stops the frame loop and pauses music and effects (each only when its
  // setting is on); remembers when.
  void didEnterBackground() override;
  // Restarts the frame loop and resumes music and effects (each only when
  // its setting is on); 0.5 s later the seconds away reach the stamina
  // catch-up (LifecycleHooks), once per return.
  void willEnterForeground() override;

  int32_t backgroundTime() const { return m_nBackgroundTime; }
  int32_t foregroundTime() const { return m_nForegroundTime; }

 private:
  void creditTimeAway();

  // Wall-clock seconds of the last move to the background and back; 0 at
  // launch.
  int32_t m_nBackgroundTime = 0;
  int32_t m_nForegroundTime = 0;
  // Seconds away not yet credited: two returns within 0.5 s share one
  // catch-up, so the first one's time is added, not lost.
  int64_t m_pendingAwaySeconds = 0;
};
