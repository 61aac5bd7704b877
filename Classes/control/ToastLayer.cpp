/*
 * Builds a modal text box and runs its life on screen. Every maker ends in initWithText, which
 * sets up the box, its label and an empty button menu; the show calls then fill that menu through
 * addButton, which also changes how touchBegan treats a tap. Entering a scene starts the timed
 * pop-up of an animated toast, and the last step of that sequence removes it. Leaving the scene
 * drops the children and their pointers, so a toast serves for one showing and a new one is made
 * for the next.
 */
#include "control/ToastLayer.h"

#include "control/CaptionNode.h"
#include "control/TouchPriorities.h"
#include "core/JavaCalls.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/Easing.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

ToastLayer* ToastLayer::selfClosing(const char* text) {
  return ToastLayerWithStr(text, false, true);
}

ToastLayer* ToastLayer::prompt(const char* text) {
  return ToastLayerWithStr(text, false, false);
}

ToastLayer* ToastLayer::ToastLayerWithStr(const char* text) {
  return selfClosing(text);
}

// The result belongs to the autorelease pool, so the caller has to add it to a parent or retain it
// before the pool drains. A failed init gives up the creation reference here and the caller gets
// null.
ToastLayer* ToastLayer::ToastLayerWithStr(const char* text, bool first, bool animated) {
  auto* toast = new ToastLayer;
  if (!toast->initWithText(text, first, animated)) {
    toast->release();
    return nullptr;
  }
  toast->autorelease();
  return toast;
}

bool ToastLayer::initWithText(const char* text, bool first, bool animated) {
  m_bFirst = first;
  m_bAnimated = animated;
  if (!Layer::init()) return false;
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);

  m_bg = Sprite::create(m_bgName);
  if (!m_bg) {
    trestle::log("ToastLayer: no box %s", m_bgName.c_str());
    return false;
  }
  Size win = trestle::Director::instance().winSize();
  m_bg->setPosition(win.width / 2, win.height / 2);
  addChild(m_bg, 1, 1);

  Size box = m_bg->contentSize();
  trestle::TextLabel* label =
      trestle::TextLabel::create(text ? text : "", "", 28, Size(box.width - 50, box.height - 50),
                                 trestle::TextAlignH::Center, trestle::TextAlignV::Center);
  label->setColor(trestle::Color3(255, 255, 255));
  // A prompt's text moves up to clear the buttons at kButtonY: in a box 300 high it is centred at
  // 210, an animated toast's at 150.
  label->setPosition(box.width / 2, animated ? box.height / 2 : box.height * 0.7f);
  m_bg->addChild(label);
  // The small start size is what the first ScaleTo of the pop-up grows from.
  if (animated) m_bg->setScale(0.1f);

  // The menu sits at the box's origin, so button positions are box coordinates and the buttons
  // move and scale with the box.
  m_menu = trestle::Menu::create();
  m_menu->setPosition(0, 0);
  m_menu->setAnchorPoint(Point(0, 0));
  m_bg->addChild(m_menu);
  return true;
}

// The pop-up starts when the toast first enters rather than when it is
// made: an action on a node that never enters would keep the toast alive.
// Its first step comes a frame later either way.
void ToastLayer::startPopUp() {
  // Prompts have no timed sequence. The flag keeps a second entry from starting another one beside
  // the first.
  if (!m_bAnimated || m_popStarted || !m_bg) return;
  m_popStarted = true;
  m_bg->runAction(trestle::Sequence::create(
      trestle::EaseExpoOut::create(trestle::ScaleTo::create(0.3f, 1.0f)), trestle::Delay::create(3.0f),
      trestle::EaseExpoOut::create(trestle::ScaleTo::create(0.3f, 0.001f)),
      trestle::Call::create(this, trestle::plain(&ToastLayer::popUpDone))));
}

void ToastLayer::popUpDone() {
  removeFromParent(true);
}

void ToastLayer::closeToast(trestle::Ref*) {
  removeFromParent(true);
}

// On success the scene holds the toast; on false it is still held by the autorelease pool alone,
// unless the caller retained it.
bool ToastLayer::addToRunningScene(int z) {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) {
    trestle::log("ToastLayer: no running scene");
    return false;
  }
  scene->addChild(this, z);
  return true;
}

trestle::MenuItem* ToastLayer::addButton(int tag, float xFraction, trestle::Ref* target,
                                         trestle::ItemFn selector, const char* caption) {
  // From here on a tap inside the box no longer closes the toast; touchBegan reads this flag.
  m_bPlain = false;
  if (!m_menu || !m_bg) return nullptr;
  // The target is replaced together with the selector, because closeToast is a member of this
  // class and must run on this toast, not on the caller's object.
  if (!selector) {
    target = this;
    selector = trestle::item(&ToastLayer::closeToast);
  }
  trestle::ImageItem* item =
      trestle::ImageItem::createFromFiles(kButtonImage, kButtonImage, target, selector);
  if (!item) {
    trestle::log("ToastLayer: no button image %s", kButtonImage);
    return nullptr;
  }
  Size size = item->contentSize();
  trestle::Node* label = captionNode(caption);
  label->setPosition(size.width / 2, size.height / 2);
  item->addChild(label);
  // With a box 400 wide, a fraction of 0.25 puts the button at x 100.
  item->setPosition(m_bg->contentSize().width * xFraction, kButtonY);
  m_menu->addChild(item, 0, tag);
  // Tags run from 1 to 3 and are not checked here, so a new caller must keep to that range. The
  // pointer is borrowed: the menu owns the item.
  m_btn[tag - 1] = item;
  return item;
}

void ToastLayer::showOk(trestle::Ref* target, trestle::ItemFn selector, const char* caption) {
  addButton(1, 0.5f, target, selector, caption);
}

void ToastLayer::showTwoBnt(trestle::Ref* target1, trestle::ItemFn selector1, const char* caption1,
                            trestle::Ref* target2, trestle::ItemFn selector2, const char* caption2) {
  addButton(1, 0.25f, target1, selector1, caption1);
  addButton(2, 0.75f, target2, selector2, caption2);
}

void ToastLayer::showThreeBnt(trestle::Ref* target, trestle::ItemFn selector1, const char* caption1,
                              trestle::ItemFn selector2, const char* caption2, trestle::ItemFn selector3,
                              const char* caption3) {
  const char* captions[3] = {caption1, caption2, caption3};
  trestle::ItemFn selectors[3] = {selector1, selector2, selector3};
  const float x[3] = {0.17f, 0.5f, 0.83f};
  for (int i = 0; i < 3; ++i) {
    trestle::MenuItem* item = addButton(i + 1, x[i], target, selectors[i], captions[i]);
    // The button is made even without a caption, so the others keep their places: captions "A", ""
    // and "B" show buttons at 17 % and 83 % with a gap between. The item is null when its image
    // could not be made.
    if (item && (!captions[i] || !*captions[i])) {
      item->setVisible(false);
      item->setEnabled(false);
    }
  }
}

trestle::MenuItem* ToastLayer::button(int tag) const {
  return tag >= 1 && tag <= 3 ? m_btn[tag - 1] : nullptr;
}

// The touch is converted to the toast's space, the same space the box's bounding box is given in,
// so the test follows the box's current scale during the pop-up. Returning true claims the touch
// even when click-remove is off.
bool ToastLayer::touchBegan(trestle::Touch* touch) {
  if (m_bClickRemove) {
    bool inside = m_bg && m_bg->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
    if (!inside || m_bPlain) removeFromParent(true);
  }
  return true;
}

void ToastLayer::onEnter() {
  // A native web view would lie above every modal layer.
  hideWebView();
  Layer::onEnter();  // registers at -128 before the button menu enters
  startPopUp();
}

// The base exit runs while the children are still attached. The pointers are cleared because
// removal may have freed what they point to; button, addButton, startPopUp and touchBegan all
// check for null.
void ToastLayer::onExit() {
  Layer::onExit();
  removeAllChildren(true);
  m_bg = nullptr;
  m_menu = nullptr;
  m_btn[0] = m_btn[1] = m_btn[2] = nullptr;
}
