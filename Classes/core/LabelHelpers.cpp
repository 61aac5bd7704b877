/*
 * Builds small display nodes and attaches their animations. The outlined label is layered from
 * several labels of the same text, while the badge and the cursor get their movement from composed
 * actions that run on the node itself. The two helpers that take an existing node ignore null.
 */
#include "core/LabelHelpers.h"

#include <cstdint>

#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/assets/Texture.h"

trestle::TextLabel* CreateText(const std::string& text, const std::string& font, float size) {
  return trestle::TextLabel::create(text, font, size);
}

trestle::TextLabel* CreateTexts(const std::string& text, const std::string& font, float size,
                                trestle::Color3 outline, trestle::Color3 color, bool grey) {
  trestle::TextLabel* container = trestle::TextLabel::create(text, font, size);
  // The container has the same text, font and size as its copies, so half its measured size serves
  // as the centre they are placed around.
  const float w = container->contentSize().width;
  const float h = container->contentSize().height;
  const trestle::Point outlineAt[] = {{w / 2, h / 2 + 2}, {w / 2, h / 2 - 2}, {w / 2 - 2, h / 2}, {w / 2 + 2, h / 2}};
  for (const trestle::Point& p : outlineAt) {
    trestle::TextLabel* copy = trestle::TextLabel::create(text, font, size);
    copy->setColor(outline);
    copy->setPosition(p);
    container->addChild(copy);
  }
  // Added after the four outline copies so that it is drawn over them, leaving only their 2-point
  // edges visible.
  trestle::TextLabel* top = trestle::TextLabel::create(text, font, size);
  top->setColor(grey ? kGreyTextColor : color);
  top->setPosition(w / 2, h / 2);
  container->addChild(top);
  return container;
}

void runNewInfoAction(trestle::Node* sprite) {
  if (!sprite) return;
  using trestle::MoveBy;
  // The moves are relative and sum to zero, so each 2.8 s round (4 x 0.1 + 2.4) ends where it
  // began and the badge does not drift; 268435455 rounds last over 23 years.
  trestle::Action* bob = trestle::Sequence::create(
      MoveBy::create(0.1f, {0, 12}), MoveBy::create(0.1f, {0, -12}), MoveBy::create(0.1f, {0, 12}),
      MoveBy::create(0.1f, {0, -12}), trestle::Delay::create(2.4f));
  trestle::Action* repeated = trestle::Repeat::create(bob, 0xFFFFFFF);
  repeated->setTag(kNewInfoActionTag);
  sprite->runAction(repeated);
}

trestle::Sprite* cursorSprite(int height) {
  // One RGBA pixel, four bytes, is enough: the content size set below gives the cursor its
  // dimensions.
  static const uint8_t kWhite[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  trestle::Texture* texture =
      trestle::Texture::createWithData(kWhite, sizeof kWhite, trestle::PixelFormat::RGBA8888, 1, 1);
  trestle::Sprite* cursor = trestle::Sprite::createWithTexture(texture);
  cursor->setContentSize(trestle::Size(4, static_cast<float>(height)));
  cursor->runAction(trestle::Forever::create(
      trestle::Sequence::create(trestle::FadeOut::create(0.25f), trestle::FadeIn::create(0.25f))));
  return cursor;
}

void setLabelAliment(trestle::TextLabel* label) {
  if (!label) return;
  label->setHorizontalAlignment(trestle::TextAlignH::Left);
  label->setAnchorPoint(trestle::Point(0, 0.5f));
}
