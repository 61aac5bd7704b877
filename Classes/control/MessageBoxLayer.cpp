/*
 * Shows a modal box with a text and either a one-second life or two buttons. showMessage stores
 * its arguments and adds the layer to the running scene; onEnter then builds the sprite, label and
 * buttons or timer from those fields, so they must be set before the layer is added. Every way
 * out, whether timer, touch end or button, runs through close, which takes the layer off its
 * parent. onExit drops the children so that another entry starts from nothing.
 */
#include "control/MessageBoxLayer.h"

#include <cstring>

#include "control/CMenuUi.h"
#include "control/CaptionNode.h"
#include "control/MainUi.h"
#include "control/TouchPriorities.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Size;
using trestle::Sprite;

MessageBoxLayer::MessageBoxLayer() {
  initWithColor(trestle::Color4(0, 0, 0, 0), trestle::Director::instance().winSize());
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

MessageBoxLayer::~MessageBoxLayer() {
  delete[] m_text;
}

bool MessageBoxLayer::showMessage(MainUi* owner, const char* text, LMMESSAGEMENUENUM menuClass,
                                  const char* caption0, const char* caption1) {
  m_owner = owner;
  delete[] m_text;
  size_t n = text ? std::strlen(text) : 0;
  // One extra byte holds the terminator, so a null or empty text still gives a valid empty string:
  // n is 0 and one byte is allocated.
  m_text = new char[n + 1];
  if (n) std::memcpy(m_text, text, n);
  m_text[n] = '\0';
  m_menuClass = menuClass;
  m_caption0 = caption0;
  m_caption1 = caption1;
  // A repeat call only replaces the stored values. The box is neither added nor released twice,
  // and the label already built stays as it is.
  if (m_handedOver) return parent() != nullptr;

  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (scene)
    scene->addChild(this, kZOrder);
  else
    trestle::log("MessageBoxLayer: no running scene");
  // Set before release, which may destroy this object; the return below therefore reads the local
  // scene and no member.
  m_handedOver = true;
  release();  // the scene's reference is the only one now (or none: gone)
  return scene != nullptr;
}

void MessageBoxLayer::onEnter() {
  ColorLayer::onEnter();  // registers at -128, swallowing
  Size win = trestle::Director::instance().winSize();
  m_bg = Sprite::create(kBackground);
  if (!m_bg) {
    trestle::log("MessageBoxLayer: no box %s", kBackground);
  } else {
    m_bg->setPosition(win.width / 2, win.height / 2);
    addChild(m_bg);
    Size box = m_bg->contentSize();
    trestle::TextLabel* label =
        trestle::TextLabel::create(m_text ? m_text : "", "", 28, Size(box.width - 50, box.height - 50),
                                   trestle::TextAlignH::Center, trestle::TextAlignV::Center);
    label->setColor(trestle::Color3(255, 255, 255));
    label->setPosition(box.width / 2, box.height * 0.7f);
    m_bg->addChild(label);
  }

  if (m_menuClass == LMMESSAGEMENU_TWO) {
    if (!m_bg) return;
    const char* images[2] = {kButtonImage, kButtonImage};
    CMenuUi* menu = CMenuUi::create();
    menu->createByName(images, 2);
    menu->setItemTag(0);
    menu->setDeleGate(this);
    menu->AddSprite(0, captionNode(m_caption0));
    menu->AddSprite(1, captionNode(m_caption1));
    Size box = m_bg->contentSize();
    trestle::MenuItem* first = menu->getItemByTag(0);
    trestle::MenuItem* second = menu->getItemByTag(1);
    if (first && second) {
      // The buttons stand at a quarter and three quarters of the box: with a box 400 wide and a
      // button 50 high, at x 100 and 300, y 40.
      float y = first->contentSize().height * 0.6f + 10;
      first->setPosition(box.width * 0.25f, y);
      second->setPosition(box.width * 0.75f, y);
    }
    m_bg->addChild(menu);
  } else {
    // The timer repeats, but its first tick takes the layer away, so it closes the box once.
    schedule(trestle::timer(&MessageBoxLayer::closeTick), 1.0f);
  }
}

void MessageBoxLayer::closeTick(float) {
  close();
}

void MessageBoxLayer::close() {
  removeFromParent(true);
}

bool MessageBoxLayer::touchBegan(trestle::Touch*) {
  return true;
}

void MessageBoxLayer::touchEnded(trestle::Touch*) {
  if (m_menuClass == LMMESSAGEMENU_NONE) close();
}

void MessageBoxLayer::menuCallBack(trestle::Node*, void* tag) {
  if (m_menuClass != LMMESSAGEMENU_TWO) return;
  // The panel's callback may remove this box; the extra reference keeps it alive until close has
  // returned.
  trestle::RefPtr<MessageBoxLayer> keep(this);
  if (m_owner) m_owner->MessageCallBak(menuTagOf(tag));
  close();
}

void MessageBoxLayer::onExit() {
  ColorLayer::onExit();
  removeAllChildren(true);
  m_bg = nullptr;
}
