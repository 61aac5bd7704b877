/*
 * Builds the frame and header of a panel on entry and tears them down on exit. onEnter creates the
 * background, hangs the three-item header menu on it and brings the red dot of the scene's bottom
 * bar up to date; the panel's own refresh waits for the end of the transition. The captions come
 * from the registry through virtual getters, so a subclass can replace them. The node pointers are
 * valid only between onEnter and onExit.
 */
#include "control/MainUi.h"

#include <cstdint>
#include <string>

#include "control/CMenuUi.h"
#include "control/PanelRegistry.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/UserInfoRecords.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Director;
using trestle::Node;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

// A null child is skipped, so a button whose caption frame is missing is still made, just without
// text.
void centreOn(Node* parent, Node* child) {
  if (!parent || !child) return;
  Size size = parent->contentSize();
  child->setPosition(size.width / 2, size.height / 2);
  parent->addChild(child);
}

// A caption frame "<name>.png", or null (logged) when the cache lacks it.
Sprite* captionFrame(const char* name) {
  std::string frame = std::string(name) + ".png";
  Sprite* sprite = Sprite::createWithFrameName(frame);
  if (!sprite) trestle::log("MainUi: no caption frame %s", frame.c_str());
  return sprite;
}

}  // namespace

bool MainUi::init() {
  return Layer::init();
}

const char* MainUi::getLeftStr() {
  const PanelDesc* d = PanelRegistry::instance().find(m_panelId);
  return d ? d->left : nullptr;
}

const char* MainUi::getMidStr() {
  const PanelDesc* d = PanelRegistry::instance().find(m_panelId);
  return d ? d->mid : nullptr;
}

const char* MainUi::getRight() {
  const PanelDesc* d = PanelRegistry::instance().find(m_panelId);
  return d ? d->right : nullptr;
}

void MainUi::MessageCallBak(int) {
  trestle::log("void MainUi::MessageCallBak(int tag)");
}

void MainUi::onEnter() {
  Layer::onEnter();
  Size win = Director::instance().winSize();
  m_bg = Sprite::create(kBackground);
  if (!m_bg) {
    trestle::log("MainUi: no panel frame %s", kBackground);
    // m_bg stays null here and there is no header, so a subclass must check m_bg before building
    // on it.
    return;
  }
  m_bg->setPosition(win.width / 2, win.height * 2 / 5);
  addChild(m_bg);
  buildHeader();
  updateRedDot();
}

void MainUi::buildHeader() {
  const char* left = getLeftStr();
  const char* mid = getMidStr();
  const char* right = getRight();

  Sprite* leftImage = Sprite::create(kButtonImage);
  if (leftImage && left) centreOn(leftImage, captionFrame(left));

  if (!mid) {
    m_midImage = Sprite::create(kMiddleImage);
    if (m_midImage) {
      m_midLabel = CreateText("", "Arial", 30);
      m_midLabel->setColor(trestle::Color3(255, 255, 255));
      centreOn(m_midImage, m_midLabel);
    }
  } else {
    m_midImage = Sprite::create(kButtonImage);
    std::string frame = std::string(mid) + ".png";
    // The cache is asked first because the name may be an image file: "shop/vipBuy.png" is looked
    // up as "shop/vipBuy.png.png", not found, and then loaded as a file.
    Sprite* caption = trestle::SpriteFrameCache::instance().frame(frame) ? Sprite::createWithFrameName(frame)
                                                                         : Sprite::create(mid);
    if (!caption) trestle::log("MainUi: no middle caption %s", mid);
    centreOn(m_midImage, caption);
  }

  m_rightImage = Sprite::create(kButtonImage);
  if (m_rightImage && right) centreOn(m_rightImage, captionFrame(right));

  if (!leftImage || !m_midImage || !m_rightImage) {
    // Tags 0-2 name the three places; with one image missing they would
    // shift, so the header is left out altogether.
    trestle::log("MainUi: header images missing, no header");
    // The images have no parent to hold them at this point, so the members must not keep pointing
    // at them.
    m_midImage = m_rightImage = nullptr;
    m_midLabel = nullptr;
    return;
  }

  Sprite* images[3] = {leftImage, m_midImage, m_rightImage};
  m_headMenu = CMenuUi::create();
  m_headMenu->createBySprite(images, 3);
  // Numbers the items from 0 in array order; the lookups by tag below rely on it.
  m_headMenu->setItemTag(0);
  if (m_headDelegate) m_headMenu->setDeleGate(m_headDelegate);
  m_bg->addChild(m_headMenu);

  Size bg = m_bg->contentSize();
  // Cut down to a whole point: a background 900 high gives 852.3, so y is 852.
  float y = static_cast<float>(static_cast<int>(0.947 * bg.height));
  trestle::MenuItem* leftItem = m_headMenu->getItemByTag(0);
  trestle::MenuItem* midItem = m_headMenu->getItemByTag(1);
  trestle::MenuItem* rightItem = m_headMenu->getItemByTag(2);
  leftItem->setPosition(leftItem->contentSize().width / 2 + 37, y);
  // An item without a caption is hidden, not left out, so the tags of the others do not move.
  leftItem->setVisible(left != nullptr);
  midItem->setPosition(bg.width / 2, y);
  midItem->setEnabled(false);
  m_midImage->setOpacity(0);  // opacity is not inherited: the caption still shows
  // Measured from the panel's own width, not the background's: with a panel 720 wide and an item
  // 100 wide, x is 720 - 50 - 33 = 637.
  rightItem->setPosition(contentSize().width - rightItem->contentSize().width / 2 - 33, y);
  rightItem->setVisible(right != nullptr);
}

// Walks down by tag from the running scene to the button and gives up quietly when a step is
// missing, as in a scene without the bottom bar.
void MainUi::updateRedDot() {
  tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  trestle::Scene* scene = Director::instance().runningScene();
  if (!extra || !scene) return;
  Node* bar = scene->getChildByTag(kBottomBarTag);
  Node* barMenu = bar ? bar->getChildByTag(kBottomMenuTag) : nullptr;
  Node* button = barMenu ? barMenu->getChildByTag(kSystemButtonTag) : nullptr;
  if (!button) return;
  if (extra->cbNewFriend == 1 || extra->cbNewMail == 1) {
    // The dot hangs on the bar's button, not on this panel, so it outlives the panel's exit. This
    // check keeps each new entry from adding another.
    if (button->getChildByTag(kRedDotTag)) return;
    Sprite* dot = Sprite::create(kNewInfoImage);
    if (!dot) return;
    Size b = button->contentSize();
    Size d = dot->contentSize();
    dot->setAnchorPoint(Point(0, 0));
    // A third of the dot stands out above the button: with a button 90 high and a dot 30 high, y
    // is 70 and the dot's top is at 100.
    dot->setPosition(b.width - d.width, b.height - 2 * d.height / 3);
    button->addChild(dot, 0, kRedDotTag);
    runNewInfoAction(dot);
  } else {
    button->removeChildByTag(kRedDotTag, true);
  }
}

void MainUi::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  upDataUser();
}

// The order matters: the children go first, so that textures only they used count as unused when
// the cache is purged at the end. The pointers are cleared because their nodes may be gone.
void MainUi::onExit() {
  Layer::onExit();
  removeAllChildren(true);
  m_headMenu = nullptr;
  m_bg = nullptr;
  m_midLabel = nullptr;
  m_midImage = nullptr;
  m_rightImage = nullptr;
  trestle::TextureCache::instance().removeUnusedTextures();
}

void MainUi::seeTouchesFirst(int priority) {
  setTouchPriority(priority);
  setSwallowsTouches(false);
  setTouchEnabled(true);
}
