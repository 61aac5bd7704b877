#include "hub/GameNotice.h"

#include <cmath>

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "core/SettingsKeys.h"
#include "net/web/FormBody.h"
#include "net/web/WebServiceConfig.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;

namespace {

// The page keeps clear of the placeholder's border.
constexpr float kInsetX = 30, kInsetY = 30, kLessWidth = 60, kLessHeight = 50;

const PanelRegistration kRegistration({PanelId::GameNotice,
                                       "GameNotice",
                                       makePanel<GameNotice>,
                                       false,
                                       "returnBtnStr",
                                       "gameInfo",
                                       nullptr,
                                       {GameNotice::kPlaceholder},
                                       {}});

}  // namespace

GameNotice::GameNotice() : MainUi(PanelId::GameNotice) {
  init();
}

bool GameNotice::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

std::string GameNotice::pageAddress() {
  trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
  const std::string base = WebServiceConfig::shared().url(WebServiceConfig::kWebService, kPage);
  // The stored zone address comes from the zone list: encoded, it cannot
  // add parameters or change the page.
  return base + "?ip=" + FormBody::encode(store.getString(settings::kIPAddress)) +
         "&p=" + std::to_string(store.getInt(settings::kPort, 0));
}

GameNotice::PixelRect GameNotice::toDevicePixels(Rect box, Size win, float sx, float sy, Size frame) {
  float x = box.origin.x * sx;
  const float width = box.size.width * sx;
  const float height = box.size.height * sy;
  float y = std::fabs(win.height * sy - height - box.origin.y * sy);
  // Show-all letterboxing: the design is centred on the frame.
  if (win.width > 0 && frame.width / win.width != sx)
    x += std::fabs(frame.width / win.width - sx) * win.width / 2;
  if (win.height > 0 && frame.height / win.height != sy)
    y += std::fabs(frame.height / win.height - sy) * win.height / 2;
  return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
}

void GameNotice::onEnter() {
  MainUi::onEnter();
  if (!m_bg) return;
  const Size frame = m_bg->contentSize();
  trestle::Sprite* holder = trestle::Sprite::create(kPlaceholder);
  if (!holder) {
    trestle::log("GameNotice: no placeholder %s", kPlaceholder);
    return;
  }
  holder->setPosition(0.5f * frame.width, 0.45f * frame.height);
  holder->setVisible(false);
  m_bg->addChild(holder);

  const Rect own = holder->boundingBox();
  Point origin(own.origin.x + kInsetX, own.origin.y + kInsetY);
  for (const trestle::Node* up = holder->parent(); up; up = up->parent()) {
    const Rect box = up->boundingBox();
    origin = Point(origin.x + box.origin.x, origin.y + box.origin.y);
  }
  m_pageBox = Rect(origin, Size(own.size.width - kLessWidth, own.size.height - kLessHeight));

  trestle::Director& director = trestle::Director::instance();
  const trestle::DisplaySurface* surface = director.surface();
  const float sx = surface ? surface->scaleX() : 1;
  const float sy = surface ? surface->scaleY() : 1;
  const GlobalUserData* g = GlobalUserData::getInstance();
  const PixelRect r =
      toDevicePixels(m_pageBox, director.winSize(), sx, sy,
                     Size(static_cast<float>(g->screenWidth), static_cast<float>(g->screenHeight)));
  const std::string address = pageAddress();
  showWebView(address.c_str(), r.x, r.y, r.width, r.height);
}

void GameNotice::onExit() {
  hideWebView();
  MainUi::onExit();
}

void GameNotice::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) == 0) switchPanel(PanelId::SystemLayer);
}
