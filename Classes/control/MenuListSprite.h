#pragma once
// A list row of the menu screens with one or two CCButtons (at 30 % and
// 70 % of its width), which handle their taps themselves. Every button
// ignores releases outside the visible part of the menus' lists, the window
// rectangle (0, 100, 720, 690).
#include "trestle/nodes/Sprite.h"

class ActionListener;

class MenuListSprite : public trestle::Sprite {
 public:
  static constexpr int kNoTag = -2;

  // An empty sprite without items; the owner sets its size, places the
  // buttons, adds it to a row and releases it.
  MenuListSprite();
  void setSize(trestle::Size size) { setContentSize(size); }

  // count 0 makes nothing; 1 makes button names[0] with `tag`; 2 also
  // names[1] with tag + 1 (counts above 2 make two). A null name leaves its
  // button out.
  void createMenuSprite(char** names, int tag, int count, ActionListener* listener);
  trestle::Node* getSpriteByTag(int tag) const { return getChildByTag(tag); }
  // The tag of the plain sprite under the point (window coordinates), or
  // -2. Rows made by createMenuSprite hold no plain sprites: always -2.
  int getTagByPoint(trestle::Point point) const;

  int itemCount() const { return m_count; }

 private:
  trestle::Sprite* m_first = nullptr;   // plain sprites; never made by
  trestle::Sprite* m_second = nullptr;  // createMenuSprite
  int m_count = 0;
};
