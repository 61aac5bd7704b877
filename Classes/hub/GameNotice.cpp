/*
 * Measures an invisible placeholder picture on the scene and lays the native web view over that
 * box, shrunk by fixed insets. onEnter must have the placeholder in the frame before it can
 * measure, and onExit takes the view away again. If the frame or the placeholder is missing, no
 * web view opens.
 */
#include "hub/GameNotice.h"

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/WebViewPlacement.h"
#include "core/JavaCalls.h"
#include "core/SettingsKeys.h"
#include "net/web/FormBody.h"
#include "net/web/WebServiceConfig.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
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

// Reads the stored zone on each call, so a zone chosen since the last visit is used. The port is a
// number written as digits and needs no encoding; with none stored the query ends in "p=0".
std::string GameNotice::pageAddress() {
  trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
  const std::string base = WebServiceConfig::shared().url(WebServiceConfig::kWebService, kPage);
  // The stored zone address comes from the zone list: encoded, it cannot
  // add parameters or change the page.
  return base + "?ip=" + FormBody::encode(store.getString(settings::kIPAddress)) +
         "&p=" + std::to_string(store.getInt(settings::kPort, 0));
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

  const Rect own = boxOnScene(holder);
  // A box of 600 by 800 at (20, 60) becomes 540 by 750 at (50, 90), which leaves 30 free at the
  // left, right and bottom and 20 at the top.
  m_pageBox = Rect(Point(own.origin.x + kInsetX, own.origin.y + kInsetY),
                   Size(own.size.width - kLessWidth, own.size.height - kLessHeight));
  showWebViewOver(pageAddress(), m_pageBox);
}

void GameNotice::onExit() {
  // The web view is not a child of this panel, so dropping the children would not remove it.
  hideWebView();
  MainUi::onExit();
}

void GameNotice::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) == 0) switchPanel(PanelId::SystemLayer);
}
