#pragma once
// The weapon picture in two sizes: the small icon of the weapon lists (frame
// by star level with the class picture) and the large, card-sized picture of
// the detail screens (card quality frame, picture and the weapon badge where
// a card shows its kind icon).
#include "trestle/nodes/Sprite.h"

class WeaponSprite : public trestle::Sprite {
 public:
  static constexpr const char* kEmptyFrame = "weapon/weapon_1_0.png";

  WeaponSprite();

  // -1: the empty weapon slot (empty frame with the add icon); an id the
  // weapon table lacks: the empty frame alone. No level text.
  void createWeapon(int weaponId);
  // -1: the add icon on an empty sprite; 0: "card/Q5.png" alone; an id the
  // weapon table lacks: "card/Q1.png" alone.
  void createBigWeapon(int weaponId);
  // The fragment mark, centred, above the other parts.
  void setFrag();

 private:
  void addPart(const char* file, trestle::Point at, int z = 0);
};
