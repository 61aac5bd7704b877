#pragma once
// The big card of one of the player's cards on the main page: the big frame
// (the sprite's own image), the card's large picture hanging from the
// frame's top edge, the level "LV%d" coloured by the card's quality and the
// evolve-grade mark.
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"

struct UserCard_V5;

class Card2Sprite : public trestle::Sprite {
 public:
  static constexpr const char* kFrame = "card/ka_2_0.png";

  Card2Sprite();

  // `card` is borrowed from the card holder and must outlive the picture;
  // null gives the empty frame.
  void createCard2(UserCard_V5* card);

  // The level colour of a star code; white for codes outside the table
  // (ascended grades 6 and beyond included).
  static trestle::Color3 levelColor(int starCode);

  UserCard_V5* card() const { return m_card; }
  trestle::TextLabel* levelLabel() const { return m_levelLabel; }
  bool levelShown() const { return m_levelShown; }

 private:
  UserCard_V5* m_card = nullptr;
  trestle::TextLabel* m_levelLabel = nullptr;  // child of the card
  bool m_levelShown = false;
};
