/*
 * Draws the bar as nested sprites, so that scaling the fill alone moves the tip with it.
 * `createBloodBar` has to run first; until then the value, animation and preview calls change
 * nothing on screen. Animation goes from `playSteps` through `BarAction` into one sequence on the
 * fill, and `isRun` tells whether it is still going.
 */
#include "control/BloodBar.h"

#include <vector>

#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"

using trestle::Action;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;

BloodBar::BloodBar() {
  init();
}

void BloodBar::createBloodBar(const char* backgroundFile, const char* fillFile) {
  m_background = backgroundFile ? Sprite::create(backgroundFile) : nullptr;
  if (!m_background) {
    trestle::log("BloodBar: no background %s", backgroundFile ? backgroundFile : "(null)");
    return;
  }
  addChild(m_background);
  m_fill = fillFile ? Sprite::create(fillFile) : nullptr;
  if (!m_fill) {
    trestle::log("BloodBar: no fill %s", fillFile ? fillFile : "(null)");
    return;
  }
  Size bg = m_background->contentSize();
  Size fill = m_fill->contentSize();
  m_fill->setAnchorPoint(Point(0, 0.5f));
  // With the anchor on the left edge, this centres the full-size fill: a 180 wide fill on a 200
  // wide background starts at 10 and at scale 0.5 ends at 100.
  m_fill->setPosition((bg.width - fill.width) / 2, bg.height / 2);
  m_background->addChild(m_fill, 1);
  if (Sprite* tip = Sprite::create(kTip)) {
    // Placed in the fill's unscaled coordinates, so the tip stays at the right end at every scale,
    // though it is squeezed along with the fill.
    tip->setPosition(fill.width - tip->contentSize().width / 2, fill.height / 2);
    m_fill->addChild(tip);
  }
}

void BloodBar::setBloodBarValue(float v) {
  if (m_fill) m_fill->setScaleX(v);
}

void BloodBar::BarAction(trestle::RefArray* actions) {
  std::vector<Action*> chosen;
  if (actions) {
    int n = static_cast<int>(actions->count());
    std::vector<int> picks;
    if (n < 4) {
      for (int i = 0; i < n; ++i) picks.push_back(i);
    } else {
      // Five actions play as 0, 3 and 4. From four on the three indexes are distinct; shorter
      // lists are taken whole above.
      picks = {0, n - 2, n - 1};
    }
    for (int i : picks)
      if (auto* a = dynamic_cast<Action*>(actions->at(i))) chosen.push_back(a);
  }
  // With nothing usable to play, an animation already running is left alone.
  if (!chosen.empty() && m_fill) {
    // Two scale sequences at once would both write the fill's scale, so the old one is stopped
    // first.
    m_fill->stopAllActions();
    m_fill->runAction(trestle::Sequence::createFromVector(chosen));
  }
  trestle::log("0arrTmp.count=%d", static_cast<int>(chosen.size()));
}

int BloodBar::isRun() const {
  return m_fill ? static_cast<int>(m_fill->runningActionCount()) : 0;
}

void BloodBar::showAddExp(float v) {
  trestle::log("exp=%f", v);
  // Only the top is limited: 1.4 is shown as 1.
  if (v > 1) v = 1;
  hideAddExp();
  if (!m_background) return;
  m_preview = Sprite::create(kPreview);
  if (!m_preview) return;
  Size bg = m_background->contentSize();
  m_preview->setAnchorPoint(Point(0, 0.5f));
  m_preview->setScaleX(v);
  m_preview->setPosition((bg.width - m_preview->contentSize().width) / 2, bg.height / 2);
  // Order 0 lies below the fill's 1, so just the part reaching past the fill can be seen.
  m_background->addChild(m_preview, 0);
  m_preview->runAction(trestle::Forever::create(
      trestle::Sequence::create(trestle::FadeOut::create(1.0f), trestle::FadeIn::create(1.0f))));
  m_preview->setVisible(v != 0);
}

void BloodBar::hideAddExp() {
  if (!m_preview) return;
  m_preview->stopAllActions();
  m_preview->removeFromParent(true);
  // The background held the sprite, so the pointer must not outlive its removal.
  m_preview = nullptr;
}

void BloodBar::playSteps(const std::vector<BarStep>& steps) {
  // The array holds the actions only for this call; the sequence made in `BarAction` keeps those
  // it plays.
  trestle::RefArray actions;
  for (const BarStep& step : steps) actions.add(trestle::ScaleTo::create(step.seconds, step.scale, 1));
  BarAction(&actions);
}
