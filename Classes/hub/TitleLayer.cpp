/*
 * Runs a player status bar whose widgets exist only between onEnter and onExit. buildHeader hangs
 * them all on one header sprite, IniDataLable fills them from the user record, and PlayerBars
 * updates the stamina text, bars and countdown. A null m_header stands for "no widgets", and
 * IniDataLable and the touch handlers test it first. A touch on the header opens the details
 * popup; the release removes it and may open the mall. The static m_yuanbaoSp lets code without
 * the layer stop the gold icon's actions.
 */
#include "hub/TitleLayer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "control/PanelSwitch.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/UserInfoRecords.h"
#include "control/CardFlyLayerSelection.h"
#include "hub/MaketLayer.h"
#include "hub/PlayerBars.h"
#include "net/protocol/AnalyPackange.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/runtime/Touch.h"

using trestle::Director;
using trestle::Point;
using trestle::ProgressBar;
using trestle::Rect;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

trestle::Sprite* TitleLayer::m_yuanbaoSp = nullptr;

namespace {

const trestle::Color3 kYellow(255, 255, 0);

std::string number(int value) {
  return std::to_string(value);
}

// The name as the push left it: UTF-8 in the first 28 bytes, closed with a
// 0 unless it fills them.
std::string nameOf(const tagUserInfo& user) {
  return std::string(user.szName, strnlen(user.szName, sizeof user.szName));
}

ProgressBar* makeBar(const char* image) {
  Sprite* picture = Sprite::create(image);
  ProgressBar* bar = picture ? ProgressBar::create(picture) : nullptr;
  if (!bar) return nullptr;
  bar->setType(trestle::ProgressType::Bar);
  // Midpoint x 0 with a change rate of (1, 0) makes the bar grow from its left edge along x only.
  // It starts full until PlayerBars sets a value.
  bar->setMidpoint(Point(0, 0));
  bar->setBarChangeRate(Point(1, 0));
  bar->setPercentage(100);
  return bar;
}

}  // namespace

// The layer comes back autoreleased, so the caller must add it to a parent or retain it to keep
// it. A failed init deletes it here.
TitleLayer* TitleLayer::create() {
  auto* layer = new TitleLayer;
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool TitleLayer::init() {
  if (!Layer::init()) return false;
  setTouchPriority(kTouchPriority);
  // touchBegan claims touches all over the screen, so they must still pass on to what lies below.
  setSwallowsTouches(false);
  setTouchEnabled(true);
  // A switch of its own, tested inside the handlers: setTouchBack(false) silences the bar without
  // removing its touch registration.
  m_touchEnabled = true;
  return true;
}

// ---------------------------------------------------------------------------
// [SECTION] Entering and leaving

void TitleLayer::onEnter() {
  Layer::onEnter();  // registers the touches first
  buildHeader();
}

void TitleLayer::buildHeader() {
  const Size win = Director::instance().winSize();
  m_header = Sprite::create(kHeaderImage);
  if (!m_header) {
    trestle::log("TitleLayer: no header %s", kHeaderImage);
    // Leaves before the labels are made and the timers scheduled. The labels stay null, and
    // IniDataLable returns early on the null header.
    return;
  }
  const Size h = m_header->contentSize();
  // Half its height below the top edge, which puts the header flush with the top of the screen.
  m_header->setPosition(win.width / 2, win.height - h.height / 2);
  addChild(m_header, kHeaderZ);

  trestle::Scheduler& scheduler = Director::instance().scheduler();
  AnalyPackange* pump = AnalyPackange::getInstance();
  scheduler.schedule(pump, trestle::timer(&AnalyPackange::CaluTireTime), kStaminaTick, false);
  scheduler.schedule(pump, trestle::timer(&AnalyPackange::CaluMailTime), kMailTick, false);

  m_nameLabel = CreateText("", kFont, kFontSize);
  m_levelLabel = CreateText("", kFont, kFontSize);
  m_staminaLabel = CreateText("", kFont, kFontSize);
  m_timeLabel = CreateText("", kFont, kFontSize);
  m_goldLabel = CreateText("", kFont, kFontSize);
  m_silverLabel = CreateText("", kFont, kFontSize);
  m_goldIcon = Sprite::create(kGoldImage);
  m_yuanbaoSp = m_goldIcon;
  Sprite* silverIcon = Sprite::create(kSilverImage);
  // Asking with false only reads the stored flag. Without a user record the answer is false too,
  // so the icon bobs.
  if (m_goldIcon && !moenySpActionOpenOrClose(false)) runNewInfoAction(m_goldIcon);

  m_expBar = makeBar(kExpImage);
  m_staminaBar = makeBar(kStaminaImage);

  // Positions are fractions of the header's size, so they follow the picture: 0.75 of a 640 wide
  // header is 480. A null node is skipped, so a missing image costs only its own widget.
  auto place = [&](trestle::Node* node, float fx, float fy) {
    if (!node) return;
    node->setPosition(fx * h.width, fy * h.height);
    m_header->addChild(node);
  };
  place(m_nameLabel, 0.355f, 0.72f);
  place(m_levelLabel, 0.64f, 0.76f);
  place(m_staminaLabel, 0.55f, 0.29f);
  place(m_timeLabel, 0.34f, 0.29f);
  place(m_goldIcon, 0.78f, 0.71f);
  for (TextLabel* money : {m_goldLabel, m_silverLabel}) {
    // Anchored at the right edge, so an amount gaining digits grows to the left and stays inside
    // the header.
    money->setAnchorPoint(Point(1, 0.5f));
    money->setHorizontalAlignment(trestle::TextAlignH::Left);
    money->setColor(kYellow);
  }
  place(m_goldLabel, 0.95f, 0.71f);
  place(silverIcon, 0.75f, 0.3f);
  place(m_silverLabel, 0.95f, 0.29f);
  place(m_expBar, 0.392f, 0.413f);
  place(m_staminaBar, 0.393f, 0.165f);
}

void TitleLayer::onExit() {
  Layer::onExit();  // drops the touches
  removeAllChildren(true);
  // The icon goes with the header: nobody may stop the actions of a freed
  // sprite later.
  if (m_yuanbaoSp == m_goldIcon) m_yuanbaoSp = nullptr;
  m_header = nullptr;
  m_nameLabel = m_levelLabel = m_timeLabel = m_staminaLabel = m_goldLabel = m_silverLabel = nullptr;
  // Cleared only after the comparison above, which needs the old value. If another bar has entered
  // since, the static holds that bar's icon and is left alone.
  m_goldIcon = nullptr;
  m_expBar = m_staminaBar = nullptr;
}

// ---------------------------------------------------------------------------
// [SECTION] Labels and bars

void TitleLayer::IniDataLable() {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  if (!user || !m_header) return;
  const Size h = m_header->contentSize();

  // The old badge goes first, so repeated calls do not stack badges. If the new frame is missing,
  // the header has none.
  m_header->removeChildByTag(kBadgeTag, true);
  char frame[40];
  // The caption number picks the frame: 3 gives designation3.png.
  std::snprintf(frame, sizeof frame, kBadgeFrame, user->cbCaption);
  if (Sprite* badge = Sprite::createWithFrameName(frame)) {
    badge->setPosition(0.12f * h.width, 0.76f * h.height);
    m_header->addChild(badge, 0, kBadgeTag);
  } else {
    trestle::log("error chSp");
  }

  setNameLabel(nameOf(*user).c_str(), user->nNameColor);
  m_levelLabel->setString(number(user->cbLevel));
  setTimeLabel(user->nTiredSecond);
  m_goldLabel->setString(number(user->nGold));
  m_silverLabel->setString(number(user->nSilver));
  setExpAndBloodLine();
}

void TitleLayer::setNameLabel(const char* name, int color) {
  m_nameLabel->setColor(GlobalUserData::ColorTransformTo3B(color));
  // A box left from an earlier call would otherwise be measured instead of the new text.
  m_nameLabel->setDimensions(Size());  // measure the text itself
  m_nameLabel->setString(name);
  // A name 120 wide gets the 160 x 45 box; one of 160 or more is cut to its first 160.
  if (m_nameLabel->contentSize().width < kNameWidth)
    m_nameLabel->setDimensions(Size(kNameWidth, kNameHeight));
  else
    m_nameLabel->setTextureRect(Rect(0, 0, kNameWidth, kNameHeight));
}

void TitleLayer::setExpAndBloodLine() {
  PlayerBars::showStamina(m_staminaLabel, m_expBar, m_staminaBar);
}

void TitleLayer::setTimeLabel(int seconds) {
  PlayerBars::showCountdown(m_timeLabel, seconds);
}

// ---------------------------------------------------------------------------
// [SECTION] Touches

bool TitleLayer::touchBegan(trestle::Touch* touch) {
  // Returns true even when nothing is shown, so that the release of this touch also reaches
  // touchEnded.
  if (!m_touchEnabled || !m_header) return true;
  if (m_header->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) touchAddShowUI(m_header);
  return true;
}

void TitleLayer::touchEnded(trestle::Touch* touch) {
  if (!m_touchEnabled || !m_header) return;
  const Size win = Director::instance().winSize();
  const Point at = touch->location();
  // Built in screen coordinates, to match touch->location(): on a 640 x 960 screen it starts at x
  // 440, y 870. The release must lie in this area and on the header; where the touch began does
  // not matter.
  const Rect goldArea(win.width - kMallAreaWidth, win.height - kMallAreaHeight, kMallAreaWidth,
                      kMallAreaHeight);
  if (m_header->boundingBox().containsPoint(convertTouchToNodeSpace(touch)) && goldArea.containsPoint(at)) {
    // The cast gives null when no such panel is found, and the reset is then skipped.
    if (auto* ascension = dynamic_cast<CardFlyLayerSelection*>(
            AnalyPackange::getcurrLayer(CardFlyLayerSelection::kPanelId)))
      ascension->resetSelCard();
    // On all offers: whatever the panel showing stored is dropped first.
    MaketLayer::openAll(currentPanel());
    // The flag is written only while the icon still bobs, so later visits to the mall do not store
    // it again. Stopping by tag leaves other actions of the icon running.
    if (m_goldIcon && m_goldIcon->getActionByTag(kGoldActionTag)) {
      m_goldIcon->stopActionByTag(kGoldActionTag);
      moenySpActionOpenOrClose(true);
    }
  }
  // Outside the area test, so a release anywhere on the screen closes the popup.
  touchEndRemoveShowUI();
}
