/*
 * Lays out the fight's top bar and writes the public counters into its labels. The labels are made
 * on first entry, not in the constructor; until then the counters can change and a refresh does
 * nothing. Creation ends with a refresh, so earlier changes show at once. Later changes appear
 * only after another upDataTitle call.
 */
#include "battle/FightUILayer.h"

#include <cstdio>

#include "battle/FightNodes.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;

namespace {

std::string number(int value) {
  return std::to_string(value);
}

std::string textOf(const trestle::TextLabel* label) {
  // Before the bar is built the label is null and its text reads as empty.
  return label ? label->string() : std::string();
}

}  // namespace

FightUILayer::FightUILayer() {
  init();
}

void FightUILayer::onEnter() {
  trestle::Layer::onEnter();
  // Entering again keeps the existing bar; a second createTitle would add duplicate icons and
  // labels.
  if (!m_rounds) createTitle();
}

void FightUILayer::createTitle() {
  const Size win = trestle::Director::instance().winSize();
  trestle::Sprite* dropIcon = fight::picture(kDropIcon);
  const Size icon = dropIcon->contentSize();
  const float y = win.height - icon.height / 2;

  dropIcon->setPosition(icon.width, y);
  addChild(dropIcon);
  m_drops = trestle::TextLabel::create("", kFont, kFontSize);
  m_drops->setPosition(2 * icon.width, y);
  addChild(m_drops);

  trestle::Sprite* silverIcon = fight::picture(kSilverIcon);
  silverIcon->setPosition(win.width / 4, y);
  addChild(silverIcon);
  m_silver = trestle::TextLabel::create("", kFont, kFontSize);
  // Anchored at its left edge, so a growing amount extends to the right, away from its icon.
  m_silver->setAnchorPoint(Point(0, 0.5f));
  m_silver->setPosition(1.16f * win.width / 4, y);
  addChild(m_silver);

  trestle::Sprite* goldIcon = fight::picture(kGoldIcon);
  goldIcon->setPosition(0.9f * win.width / 2, y);
  addChild(goldIcon);
  m_gold = trestle::TextLabel::create("", kFont, kFontSize);
  m_gold->setAnchorPoint(Point(0, 0.5f));
  m_gold->setPosition(1.01f * win.width / 2, y);
  addChild(m_gold);

  m_rounds = trestle::TextLabel::create("", kFont, kFontSize);
  m_rounds->setPosition(3 * win.width / 4, y);
  addChild(m_rounds);
  upDataTitle();
}

void FightUILayer::upDataTitle() {
  // m_rounds is created last, so once it is set the other three labels exist too.
  if (!m_rounds) return;
  m_drops->setString(number(drops));
  m_silver->setString(number(silver));
  m_gold->setString(number(gold));
  char rounds[64];
  // After 4 rounds played the label shows 11.
  std::snprintf(rounds, sizeof rounds, "%s:%d", kRoundsCaption, kRoundsPerWave - roundsPlayed);
  m_rounds->setString(rounds);
}

std::string FightUILayer::dropText() const {
  return textOf(m_drops);
}
std::string FightUILayer::silverText() const {
  return textOf(m_silver);
}
std::string FightUILayer::goldText() const {
  return textOf(m_gold);
}
std::string FightUILayer::roundText() const {
  return textOf(m_rounds);
}
