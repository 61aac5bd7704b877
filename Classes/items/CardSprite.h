#pragma once
// A card row of the carrier choice: portrait, name plate, life, attack,
// speed, power, level and the in-battle mark, on "ui/listBG.png".
#include "core/UserCard_V5.h"
#include "trestle/nodes/Sprite.h"

class CardUI;

class CardSprite : public trestle::Sprite {
 public:
  static constexpr const char* kRowImage = "ui/listBG.png";
  static constexpr const char* kNamePlate = "ui/nameBG.png";
  static constexpr const char* kInBattleMark = "ui/HadFight.png";

  // An autoreleased row showing kRowImage (an empty sprite when missing).
  static CardSprite* create();

  // Keeps a copy of the card (a card-list push frees the holder's records
  // while the row shows) and builds the row. Without the base card or its
  // card-property row the row keeps only its background.
  void createCard(const UserCard_V5* card);

  bool hasCard() const { return m_hasCard; }
  const UserCard_V5& card() const { return m_card; }
  CardUI* portrait() const { return m_portrait; }

 protected:
  CardSprite() = default;
  bool initRow();

  UserCard_V5 m_card;
  bool m_hasCard = false;
  CardUI* m_portrait = nullptr;  // child of the row
};
