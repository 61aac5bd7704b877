/*
 * Clamps a bar's settings as they are stored and works out the shown rectangle from them on
 * request, first in fractions, then scaled by the content size. No result is cached, so the
 * setters can be called in any order.
 */
#include "trestle/nodes/ProgressBar.h"

#include <algorithm>

namespace trestle {
namespace {
float unit(float v) {
  return std::max(0.0f, std::min(1.0f, v));
}
}  // namespace

ProgressBar* ProgressBar::create(Sprite* sprite) {
  auto* b = new ProgressBar;
  return autoreleasedIf(b, b->initWithSprite(sprite));
}

bool ProgressBar::initWithSprite(Sprite* sprite) {
  if (!sprite || !Node::init()) return false;
  setAnchorPoint(Point(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

void ProgressBar::setSprite(Sprite* sprite) {
  if (!sprite) return;
  sprite_ = sprite;
  setContentSize(sprite->contentSize());
}

void ProgressBar::setMidpoint(Point m) {
  midpoint_ = Point(unit(m.x), unit(m.y));
}

void ProgressBar::setBarChangeRate(Point rate) {
  rate_ = Point(unit(rate.x), unit(rate.y));
}

void ProgressBar::setPercentage(float percent) {
  percent_ = std::max(0.0f, std::min(100.0f, percent));
}

Rect ProgressBar::visibleFraction() const {
  float p = percent_ / 100.0f;
  float sx = (1 - rate_.x) + rate_.x * p;
  float sy = (1 - rate_.y) + rate_.y * p;
  return Rect(midpoint_.x * (1 - sx), midpoint_.y * (1 - sy), sx, sy);
}

Rect ProgressBar::visibleRect() const {
  Rect f = visibleFraction();
  Size s = contentSize();
  return Rect(f.origin.x * s.width, f.origin.y * s.height, f.size.width * s.width, f.size.height * s.height);
}

}  // namespace trestle
