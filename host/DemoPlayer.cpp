#include "DemoPlayer.h"

#include "SceneWalk.h"
#include "control/CCButton.h"
#include "control/CMenuUi.h"
#include "core/GlobalUserData.h"
#include "core/LocalUserInfo.h"
#include "entry/HeadCartoonLayer.h"
#include "entry/LoginUiLayer.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"
#include "trestle/runtime/TouchDispatcher.h"

namespace {

constexpr unsigned long kFramesBetweenTaps = 30;

// A finger down and up at a point in world (GL) coordinates.
void tapAt(trestle::Point world) {
  static int nextId = 1;
  trestle::Director& director = trestle::Director::instance();
  trestle::RefPtr<trestle::Touch> touch(trestle::Touch::create(nextId++, director.convertToView(world)));
  director.touches().began(touch.get());
  director.touches().ended(touch.get());
}

trestle::Point centreOf(const trestle::Node* node) {
  const trestle::Size size = node->contentSize();
  return node->convertToWorldSpace(trestle::Point(size.width / 2, size.height / 2));
}

}  // namespace

void DemoPlayer::frame(unsigned long frameNumber) {
  if (frameNumber < m_nextTap) return;
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return;

  if (auto* cartoon = findFirst<HeadCartoonLayer>(scene)) {
    if (!cartoon->isReady()) return;
    m_nextTap = frameNumber + kFramesBetweenTaps;
    if (cartoon->skipButton() && cartoon->skipButton()->isVisible()) {
      m_print("player: taps the skip button");
      tapAt(centreOf(cartoon->skipButton()));
    } else {
      m_print("player: taps the cartoon");
      tapAt(trestle::Point(360, 640));
    }
    return;
  }

  auto* login = findFirst<LoginUiLayer>(scene);
  if (!login || m_pressedEnter || !login->menu()) return;
  GlobalUserData* user = GlobalUserData::getInstance();
  const bool sessionIn = user->localUserInfo && !user->localUserInfo->getId().empty();
  if (user->serverList.empty() || !sessionIn) return;
  trestle::MenuItem* enter = login->menu()->getItemByTag(LoginUiLayer::kEnterTag);
  if (!enter) return;
  m_print("player: taps the enter button");
  m_pressedEnter = true;
  tapAt(centreOf(enter));
}
