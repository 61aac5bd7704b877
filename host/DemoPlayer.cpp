/*
 * Looks at the running scene afresh in each frame, acts on what it finds and returns, so that the
 * game can react before the next look. Until enter is pressed, the cartoon goes before the notice
 * board, and that before the log-in screen; afterwards walk() works through the roads, keeping its
 * place in m_road and m_step between frames. While m_play is pausing, nothing moves.
 */
#include "DemoPlayer.h"

#include "RoadLog.h"
#include "SceneWalk.h"
#include "control/CCButton.h"
#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "core/GlobalUserData.h"
#include "core/LocalUserInfo.h"
#include "entry/HeadCartoonLayer.h"
#include "entry/LoginUiLayer.h"
#include "social/GameNoticeLayer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

// The printer is copied into m_print, not moved, because the lambda for m_play captures the same
// parameter. That lambda also holds the raw log pointer, so the log must outlive the player.
DemoPlayer::DemoPlayer(Printer print, RoadPlay::ScreenTold screen, RoadLog* log)
    : m_print(print), m_log(log), m_play(
                                      [print, log](const std::string& line) {
                                        print(line);
                                        if (log) log->note(line);
                                      },
                                      std::move(screen)) {}

void DemoPlayer::frame(unsigned long frameNumber) {
  m_play.setFrame(frameNumber);
  if (m_play.pausing()) return;
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return;

  if (auto* cartoon = findFirst<HeadCartoonLayer>(scene)) {
    if (!cartoon->isReady()) return;
    if (cartoon->skipButton() && cartoon->skipButton()->isVisible())
      m_play.tap(cartoon->skipButton(), "taps the skip button");
    else
      m_play.tapAt(trestle::Point(360, 640), "taps the cartoon");
    return;
  }

  if (m_pressedEnter) {
    walk();
    return;
  }

  // The notice board the zone list asks for lies over the log-in screen:
  // told (and pictured) once it shows, then closed with its OK button.
  if (auto* notice = findFirst<GameNoticeLayer>(scene)) {
    if (!m_noticeTold) {
      m_play.screenShown("GameNoticeLayer");
      m_noticeTold = true;
      return;
    }
    if (CCButton* ok = findFirst<CCButton>(notice)) m_play.tap(ok, "closes the notice board");
    return;
  }

  auto* login = findFirst<LoginUiLayer>(scene);
  if (!login || !login->menu()) return;
  GlobalUserData* user = GlobalUserData::getInstance();
  const bool sessionIn = user->localUserInfo && !user->localUserInfo->getId().empty();
  if (user->serverList.empty() || !sessionIn) return;
  // Set only when the tap is reported as made; otherwise the next frame tries again.
  if (m_play.tapItem(login->menu(), LoginUiLayer::kEnterTag, "taps the enter button")) m_pressedEnter = true;
}

void DemoPlayer::walk() {
  if (done()) return;
  const Road& road = m_roads[m_road];
  if (!m_walking) {
    // A road begins on the hub, with the player's record in.
    if (m_play.showing() != PanelId::MainMenuLayer || !GlobalUserData::getInstance()->userData) return;
    m_walking = true;
    m_step = 0;
    m_print("road " + road.name + ": begins on the hub");
    if (m_log) m_log->begin(road.name);
  }
  if (!m_homeward) {
    // A step that returns false is called again in the next frame. With three steps m_step goes 1,
    // 2, 3, and on reaching 3 the way home starts, one frame later.
    if (!road.steps[m_step].act(m_play)) return;
    if (++m_step < road.steps.size()) return;
    m_homeward = true;
    return;
  }
  if (m_play.showing() != PanelId::MainMenuLayer) {
    // Back the way it came: each panel's return button, or home from a
    // panel without one.
    if (!m_play.tapHeader(0, "taps the return button") && m_play.showing() != PanelId::MainPageLayer)
      m_play.tapBottomBar(0, "taps the home button");
    return;
  }
  m_play.say("back on the hub");
  std::string error;
  // A log that fails to close is only reported; the road still counts as done.
  if (m_log && !m_log->end(&error)) m_print("road log: " + error);
  m_print("road " + road.name + ": done");
  m_walking = false;
  m_homeward = false;
  ++m_road;
}
