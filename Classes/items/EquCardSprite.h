#pragma once
// The carrier choice's row: a card row plus the weapon the card carries
// now (its icon and, in green, its name) or the empty weapon slot.
#include "items/CardSprite.h"

class WeaponSprite;

class EquCardSprite : public CardSprite {
 public:
  static constexpr float kIconScale = 0.7f;
  static constexpr float kNameSize = 26;

  static EquCardSprite* create();

  // Adds the carried weapon; call after createCard.
  void createEquCard();

  WeaponSprite* weaponIcon() const { return m_weaponIcon; }

 private:
  EquCardSprite() = default;

  WeaponSprite* m_weaponIcon = nullptr;  // child of the row
};
