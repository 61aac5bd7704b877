#pragma once
// One set row of the evolution materials panel: the five materials of a set
// with the player's counts, the set's title and use, and how many complete
// sets the player holds. Also the icon strip the material-source panel
// shows on top (addIcons).
#include <array>

#include "trestle/base/Geometry.h"
#include "trestle/nodes/Sprite.h"

class CardChipCell : public trestle::Sprite {
 public:
  static constexpr const char* kRowImage = "ui/cardEvolveBG.png";
  static constexpr const char* kStripImage = "ui/cardEvolveBG2.png";
  static constexpr const char* kIconFormat = "Goods/good_1_%d.%s";
  static constexpr float kIconScale = 0.45f;

  void create(int set);
  // The goods id of the icon a table touch (view coordinates) falls on; -1
  // for none.
  int btn(trestle::Point viewPoint) const;

  int set() const { return m_set; }
  const std::array<trestle::Sprite*, 5>& icons() const { return m_icons; }

  // The five icons of set `set` with their counts, on `parent` (of width
  // `width`) at height `y`, in position order (an icon without its image is
  // an empty sprite, so the places stay).
  static std::array<trestle::Sprite*, 5> addIcons(trestle::Node* parent, int set, float width, float y);
  // The goods id of the icon among `icons` that a point in GL coordinates
  // falls on, each tested in its parent's coordinates; -1 for none.
  static int hitIcon(const std::array<trestle::Sprite*, 5>& icons, int set, trestle::Point gl);

 private:
  int m_set = 0;
  std::array<trestle::Sprite*, 5> m_icons{};
};
