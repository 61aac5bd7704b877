#include "control/BroadcastHeadLayer.h"

#include <algorithm>
#include <string_view>

#include "control/MarkupRuns.h"
#include "core/GlobalUserData.h"
#include "core/SettingsKeys.h"
#include "core/UserInfoRecords.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/Easing.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/assets/TextMetrics.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Point;
using trestle::Size;

namespace {

// Bytes of the first `chars` characters of `text`, counting a byte below
// 0x80 as a character of its own and any other byte as the start of a
// three-byte (Chinese) character. Never beyond the end of the text.
size_t prefixBytes(std::string_view text, int chars) {
  size_t at = 0;
  for (int i = 0; i < chars && at < text.size(); ++i) {
    at += static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 3;
  }
  return std::min(at, text.size());
}

int characterCount(std::string_view text) {
  int n = 0;
  for (size_t at = 0; at < text.size(); ++n) at += static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 3;
  return n;
}

// What a label of the text at the banner's size would measure (whole points).
int labelWidth(std::string_view text) {
  return static_cast<int>(
      trestle::TextMetrics::current().width(std::string(text), BroadcastHeadLayer::kFontSize));
}

}  // namespace

BroadcastHeadLayer* BroadcastHeadLayer::create() {
  auto* layer = new BroadcastHeadLayer;
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void BroadcastHeadLayer::onEnter() {
  Layer::onEnter();
  GlobalUserData* user = GlobalUserData::getInstance();
  if (user->userData) {
    user->broadcastOn = trestle::KeyValueStore::instance().getBool(
        settings::perPlayer(settings::kBroadcastLockFmt, user->userData->nUserID), true);
  }
  schedule(trestle::timer(&BroadcastHeadLayer::showNext), kTickSeconds);

  m_background = trestle::Sprite::create(kBackground);
  if (!m_background) {
    trestle::log("BroadcastHeadLayer: no strip %s", kBackground);
    return;
  }
  Size win = trestle::Director::instance().winSize();
  m_background->setAnchorPoint(Point(0.5f, 0));
  m_background->setPosition(win.width / 2, win.height);  // just above the top edge
  addChild(m_background);
}

void BroadcastHeadLayer::onExit() {
  Layer::onExit();
  unschedule(trestle::timer(&BroadcastHeadLayer::showNext));
  removeAllChildren(true);
  m_background = nullptr;
  // The slide was stopped with the strip; a later entry starts afresh.
  m_busy = false;
}

void BroadcastHeadLayer::showNext(float) {
  if (m_busy || !m_background) return;
  GlobalUserData* user = GlobalUserData::getInstance();
  if (!user->broadcastOn || user->broadcastMessages.empty()) {
    // Switched off: texts stay queued until the switch is on again.
    m_background->setVisible(false);
    return;
  }
  m_background->setVisible(true);
  std::string text = std::move(user->broadcastMessages.front());
  user->broadcastMessages.erase(user->broadcastMessages.begin());

  layOut(markupRuns(text));

  m_busy = true;
  Size win = trestle::Director::instance().winSize();
  float shown = win.height - m_background->contentSize().height;
  m_background->runAction(trestle::Sequence::create(
      trestle::EaseOut::create(trestle::MoveTo::create(kSlideSeconds, Point(win.width / 2, shown)),
                               kSlideEaseRate),
      trestle::Delay::create(kShowSeconds),
      trestle::EaseOut::create(trestle::MoveTo::create(kSlideSeconds, Point(win.width / 2, win.height)),
                               kSlideEaseRate),
      trestle::Delay::create(kRestSeconds),
      trestle::Call::create(this, trestle::plain(&BroadcastHeadLayer::slideDone))));
}

void BroadcastHeadLayer::slideDone() {
  m_busy = false;
}

// Lines are filled from x = 30 with labels of size 25; a run that does not
// fit the room left on the line is cut, by characters, into the longest
// pieces that fit, and a piece that fits not even one character goes whole
// onto the next line (where it may run past the right end).
void BroadcastHeadLayer::layOut(const std::vector<strDoel>& runs) {
  m_background->removeAllChildren(true);
  const int lineWidth = static_cast<int>(trestle::Director::instance().winSize().width) - kLineMargin;
  int x = kLineStartX;
  int y = static_cast<int>(m_background->contentSize().height / 2);
  int room = lineWidth;
  auto newLine = [&] {
    x = kLineStartX;
    y -= kLineHeight;
    room = lineWidth;
  };
  auto place = [&](std::string_view piece, trestle::Color3 colour) {
    trestle::TextLabel* label = trestle::TextLabel::create(std::string(piece), "", kFontSize);
    label->setColor(colour);
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(static_cast<float>(x), static_cast<float>(y));
    m_background->addChild(label);
    int w = static_cast<int>(label->contentSize().width);
    room -= w;
    if (room <= kMinRoom)
      newLine();
    else
      x += w;
  };

  for (const strDoel& run : runs) {
    std::string_view rest(run.text);
    if (room >= static_cast<int>(rest.size()) * kBytePoints || labelWidth(rest) <= room) {
      place(rest, run.colour);
      continue;
    }
    while (!rest.empty()) {
      int guess = std::min(room / kBytePoints, characterCount(rest));
      size_t take = 0;
      for (int c = guess; c >= 1 && take == 0; --c) {
        size_t bytes = prefixBytes(rest, c);
        if (labelWidth(rest.substr(0, bytes)) <= room) take = bytes;
      }
      if (take == 0) {
        newLine();
        take = rest.size();
      }
      place(rest.substr(0, take), run.colour);
      rest.remove_prefix(take);
    }
  }
}
