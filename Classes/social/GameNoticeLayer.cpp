/*
 * Frames a web page with an image and ties the native view to the layer's time on stage. Entering
 * builds the frame and button, derives the page rectangle from the frame's place on the scene and
 * shows the page there. Leaving hides it again, and the button does no more than remove the layer.
 */
#include "social/GameNoticeLayer.h"

#include "control/CCButton.h"
#include "control/TouchPriorities.h"
#include "core/JavaCalls.h"
#include "net/web/WebServiceConfig.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;
using trestle::Sprite;

GameNoticeLayer* GameNoticeLayer::create() {
  auto* popup = new GameNoticeLayer();
  popup->init();
  popup->setTouchPriority(kModalTouchPriority);
  popup->setSwallowsTouches(true);
  popup->setTouchEnabled(true);
  popup->autorelease();
  return popup;
}

std::string GameNoticeLayer::pageAddress() {
  return WebServiceConfig::shared().url(WebServiceConfig::kWebService, kPage);
}

void GameNoticeLayer::onEnter() {
  Layer::onEnter();
  const Size win = trestle::Director::instance().winSize();
  Sprite* bg = Sprite::create(kBackground);
  if (!bg) {
    trestle::log("GameNoticeLayer: no background %s", kBackground);
    return;
  }
  bg->setPosition(win.width / 2, win.height / 2);
  addChild(bg);
  if (CCButton* ok = CCButton::CCButtonInit(kButtonImage)) {
    const Size b = ok->contentSize();
    ok->setPosition(bg->contentSize().width / 2, 0.8f * b.height);
    ok->setActionListener(this);
    if (Sprite* caption = Sprite::createWithFrameName(kButtonCaption)) {
      caption->setPosition(b.width / 2, b.height / 2);
      ok->addChild(caption);
    }
    bg->addChild(ok);
  }
  const Rect box = boxOnScene(bg);
  // The insets come off both sides: a box of 600 x 900 points leaves a page of 480 x 660, starting
  // 60 right and 120 up from the box's corner.
  m_pageBox = Rect(Point(box.origin.x + kInsetX, box.origin.y + kInsetY),
                   Size(box.size.width - 2 * kInsetX, box.size.height - 2 * kInsetY));
  showWebViewOver(pageAddress(), m_pageBox);
}

void GameNoticeLayer::onExit() {
  Layer::onExit();  // leaves the touch dispatcher
  hideWebView();
}

// Removal runs onExit, which hides the web view, so nothing more is needed here.
void GameNoticeLayer::action(trestle::Node*) {
  removeFromParent(true);
}
