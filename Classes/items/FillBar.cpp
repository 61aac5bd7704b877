/*
 * Builds a caption, a bar placed by the caption's measured width, and two labels laid out inside
 * the bar. The calls must run as addCaption, addBar, show; a later step does nothing when a widget
 * it needs is lacking. The pointers own nothing, so forget has to be called once the panel drops
 * its children.
 */
#include "items/FillBar.h"

#include <string>

#include "control/RowParts.h"
#include "items/ItemLayout.h"

using itemlayout::floorOf;

namespace {

constexpr float kTextSize = 25;
const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kRed(255, 0, 0);

}  // namespace

void FillBar::addCaption(trestle::Node* background, const char* caption) {
  m_background = background;
  const trestle::Size bg = background->contentSize();
  m_caption = rowparts::label(caption, kTextSize);
  // On a background 640 wide, a caption 100 wide sits at x = 25 + 50 + 15 = 90.
  m_caption->setPosition(floorOf(0.04f * bg.width) + m_caption->contentSize().width / 2 + 15,
                         floorOf(0.05f * bg.height) + 3);
  background->addChild(m_caption);
}

void FillBar::addBar() {
  if (!m_background || !m_caption) return;
  const trestle::Size bg = m_background->contentSize();
  m_bar = trestle::Sprite::create(kBarImage);
  if (!m_bar) return;
  const float x = floorOf(0.04f * bg.width) + m_caption->contentSize().width;
  m_bar->setPosition(x + m_bar->contentSize().width / 2 + 25, floorOf(0.05f * bg.height) - 2);
  m_background->addChild(m_bar);
  m_count = rowparts::label("", kTextSize);
  m_limit = rowparts::label("", kTextSize);
  m_bar->addChild(m_count);
  m_bar->addChild(m_limit);
}

void FillBar::show(int count, int limit) {
  if (!m_bar || !m_count || !m_limit) return;
  m_count->setString(std::to_string(count));
  m_limit->setString("/" + std::to_string(limit));
  m_count->setColor(count >= limit ? kRed : kWhite);
  const float y = m_bar->contentSize().height / 2 + 7;
  float left = 0;
  // Positions are centres, hence the half width: labels 40 and 60 wide land at 20 and 70 and touch
  // at 40.
  for (trestle::TextLabel* label : {m_count, m_limit}) {
    const float w = label->contentSize().width;
    label->setPosition(left + w / 2, y);
    left += w;
  }
}

void FillBar::forget() {
  m_background = nullptr;
  m_caption = nullptr;
  m_bar = nullptr;
  m_count = m_limit = nullptr;
}
