/*
 * Builds a column of captioned topic buttons on entry and turns a press into a panel switch.
 * onEnter runs the base step first and then looks for the background; without one no menu is built
 * and topicMenu() stays null. The tag links the two halves: it picks the caption on entry and
 * travels in the transition record on a press.
 */
#include "hub/gameExplainLayer.h"

#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/TransitionRecord.h"
#include "core/LabelHelpers.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"

namespace {

// Entry i belongs to tag kFirstTag + i, so tag 5 shows the third caption; reordering the list
// changes which tag a caption sends.
const char* const kCaptions[gameExplainLayer::kTopicCount] = {"卡牌相关", "法宝相关", "物品相关",
                                                              "充值相关", "其他内容", "官方内容"};

const PanelRegistration kRegistration({PanelId::gameExplainLayer,
                                       "gameExplainLayer",
                                       makePanel<gameExplainLayer>,
                                       false,
                                       "returnBtnStr",
                                       "gameInfoStr",
                                       nullptr,
                                       {gameExplainLayer::kButtonImage},
                                       {}});

}  // namespace

gameExplainLayer::gameExplainLayer() : MainUi(PanelId::gameExplainLayer) {
  init();
}

bool gameExplainLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

void gameExplainLayer::onEnter() {
  MainUi::onEnter();
  if (!m_bg) return;
  const trestle::Size frame = m_bg->contentSize();
  auto* menu = new CMenuUi();
  const char* images[kTopicCount];
  for (const char*& image : images) image = kButtonImage;
  menu->createByName(images, kTopicCount);
  menu->setItemTag(kFirstTag);
  menu->setDeleGate(this);
  addChild(menu);
  m_menu = menu;

  // Cut to a whole number: a frame 1000 high gives 921.875, so 921. With buttons 80 high the next
  // one sits at 921 - 85 = 836.
  float y = static_cast<float>(static_cast<int>(frame.height * 59 / 64));
  for (int i = 0; i < kTopicCount; ++i) {
    const int tag = kFirstTag + i;
    trestle::MenuItem* item = menu->getItemByTag(tag);
    if (!item) continue;
    item->setPosition(frame.width / 2, y);
    menu->AddString(tag, CreateTexts(kCaptions[i], "Arial", 30, trestle::Color3(0, 0, 0),
                                     trestle::Color3(255, 243, 107), false));
    y -= item->contentSize().height + 5;
  }
  // The parent holds its own reference, so the one from new is given up here.
  menu->release();
}

void gameExplainLayer::onExit() {
  MainUi::onExit();
  m_menu = nullptr;
}

void gameExplainLayer::menuCallBack(trestle::Node*, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  if (tag == 0) {
    switchPanel(PanelId::SteategyLayer);
  } else if (tag >= kFirstTag) {
    // Tags 1 and 2 match neither branch and do nothing.
    switchPanel(PanelId::ExplainLayer, newTransitionRecord(PanelId::gameExplainLayer, tag));
  }
}
