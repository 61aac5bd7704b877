/*
 * Makes up to two buttons side by side and gives them consecutive tags, one listener and the same
 * clip rectangle. Taps go from the buttons to the listener; the row takes no part.
 */
#include "control/MenuListSprite.h"

#include <initializer_list>

#include "control/CCButton.h"

namespace {
// The visible part of the menus' lists, in window coordinates.
constexpr int kClipX = 0, kClipY = 100, kClipW = 720, kClipH = 690;
}  // namespace

MenuListSprite::MenuListSprite() {
  init();
}

void MenuListSprite::createMenuSprite(char** names, int tag, int count, ActionListener* listener) {
  // Limited to the two places in `x`: 5 becomes 2. itemCount reports this number even when a null
  // name leaves a button out.
  m_count = count < 0 ? 0 : (count > 2 ? 2 : count);
  trestle::Size size = contentSize();
  const float x[2] = {0.3f, 0.7f};
  for (int i = 0; i < m_count; ++i) {
    const char* name = names ? names[i] : nullptr;
    CCButton* button = name ? CCButton::CCButtonInit(name) : nullptr;
    if (!button) continue;
    button->setPosition(size.width * x[i], size.height * 0.5f);
    button->setActionListener(listener);
    button->setParentRect(kClipX, kClipY, kClipW, kClipH);
    // The tag follows the place: with tag 10 and a null names[0], the second button still gets 11.
    addChild(button, 0, tag + i);
  }
}

int MenuListSprite::getTagByPoint(trestle::Point point) const {
  for (trestle::Sprite* sprite : {m_first, m_second}) {
    if (!sprite || !sprite->parent()) continue;
    // boundingBox is in the parent's coordinates, so the point is converted to the parent's space,
    // not the sprite's.
    trestle::Point local = sprite->parent()->convertToNodeSpace(point);
    if (sprite->boundingBox().containsPoint(local)) return sprite->tag();
  }
  return kNoTag;
}
