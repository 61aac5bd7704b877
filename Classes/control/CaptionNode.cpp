/*
 * Tries the caption as a cached frame name first and falls back to a label; null counts as empty
 * text and skips the lookup.
 */
#include "control/CaptionNode.h"

#include "core/LabelHelpers.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/nodes/Sprite.h"

trestle::Node* captionNode(const char* caption) {
  const char* text = caption ? caption : "";
  if (*text && trestle::SpriteFrameCache::instance().frame(text))
    return trestle::Sprite::createWithFrameName(text);
  trestle::TextLabel* label = CreateText(text, "Arial", 30);
  label->setColor(trestle::Color3(255, 255, 255));
  return label;
}
