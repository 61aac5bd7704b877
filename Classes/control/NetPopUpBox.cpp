/*
 * Covers the scene with a touch-swallowing layer and a turning icon while something is awaited.
 * addToParent decides whether the box may show and gives up the creator's reference either way;
 * onEnter builds the icon and onExit removes it.
 */
#include "control/NetPopUpBox.h"

#include "control/TouchPriorities.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/RotateActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"

using trestle::Size;
using trestle::Sprite;

NetPopUpBox::NetPopUpBox() {
  init();
  setTouchPriority(kNetWaitTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

bool NetPopUpBox::addToParent() {
  // A second call changes nothing: the creation reference is already gone, so another release
  // would drop one held by somebody else.
  if (m_handedOver) return false;
  m_handedOver = true;
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  bool add = scene && !scene->getChildByTag(kTag);
  if (add)
    scene->addChild(this, kZOrder, kTag);
  else
    trestle::log("NetPopUpBox: %s", scene ? "a wait box shows already" : "no running scene");
  // Nothing may read a member after this, as a box that was not added ends here; the answer is a
  // local.
  release();
  return add;
}

void NetPopUpBox::delFromParent() {
  removeFromParent(true);
}

bool NetPopUpBox::touchBegan(trestle::Touch*) {
  return true;
}

void NetPopUpBox::onEnter() {
  Layer::onEnter();  // registers at -129, swallowing
  Size win = trestle::Director::instance().winSize();
  Sprite* icon = Sprite::create(kIcon);
  if (!icon) {
    trestle::log("NetPopUpBox: no icon %s", kIcon);
    return;
  }
  icon->setPosition(win.width / 2, win.height / 2);
  addChild(icon);
  Sprite* spinner = Sprite::create(kSpinner);
  if (!spinner) return;
  Size size = icon->contentSize();
  // On an icon of 120 by 80 the spinner sits at (100, 20).
  spinner->setPosition(size.width * 5 / 6, size.height / 4);
  icon->addChild(spinner);
  spinner->runAction(trestle::Forever::create(trestle::RotateBy::create(0.5f, 360)));
}

void NetPopUpBox::onExit() {
  Layer::onExit();
  removeAllChildren(true);  // a box shown again builds its icon anew
}
