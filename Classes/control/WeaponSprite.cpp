/*
 * Turns the sprite itself into a weapon's frame and adds the pictures on it as children. The frame
 * is loaded first in each create method, because the children are placed from the content size it
 * gives. Both methods take -1 as a slot showing the add icon and fall back to a plain frame for an
 * id the weapon table lacks.
 */
#include "control/WeaponSprite.h"

#include <cstdio>

#include "control/CardUI.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

WeaponSprite::WeaponSprite() {
  init();
}

// An image that cannot be made is left out and the rest of the picture stays.
void WeaponSprite::addPart(const char* file, Point at, int z) {
  if (Sprite* s = Sprite::create(file)) {
    s->setPosition(at);
    addChild(s, z);
  }
}

void WeaponSprite::createWeapon(int weaponId) {
  if (weaponId == -1) {
    initWithFile(kEmptyFrame);
    Size size = contentSize();
    addPart(CardUI::kAddIcon, Point(size.width * 0.7f, size.height * 0.7f));
    return;
  }
  const LMWeapon* weapon = LMMemData::GetInstance()->findLMWeaponById(weaponId);
  if (!weapon) {
    initWithFile(kEmptyFrame);
    return;
  }
  // Star level 3 and class 12 give "weapon/WQ3.png" with "weapon/weapon_1_12.png" on it.
  char file[40];
  std::snprintf(file, sizeof file, "weapon/WQ%d.png", weapon->getStarLv());
  initWithFile(file);
  Size size = contentSize();
  std::snprintf(file, sizeof file, "weapon/weapon_1_%d.png", weapon->getClassId());
  addPart(file, Point(size.width / 2 - 2, size.height / 2 + 3));
}

void WeaponSprite::createBigWeapon(int weaponId) {
  if (weaponId == -1) {
    init();  // no frame, zero size
    addPart(CardUI::kAddIcon, Point(0, 0));
    return;
  }
  if (weaponId == 0) {
    initWithFile("card/Q5.png");
    return;
  }
  const LMWeapon* weapon = LMMemData::GetInstance()->findLMWeaponById(weaponId);
  if (!weapon) {
    initWithFile("card/Q1.png");
    return;
  }
  char file[40];
  std::snprintf(file, sizeof file, "card/Q%d.png", weapon->getStarLv());
  initWithFile(file);
  Size size = contentSize();
  std::snprintf(file, sizeof file, "weapon/%d.png", weapon->getClassId());
  if (Sprite* picture = Sprite::create(file)) {
    // The height comes from the picture, not the frame: one 300 high is placed at y 135.
    picture->setPosition(size.width / 2 + 6, picture->contentSize().height / 2 - 15);
    addChild(picture);
  }
  addPart("weapon/Weapon.png", Point(size.width * 0.79f + 5, size.height * 0.183f - 8));
}

// Call this after a create method, since the mark is centred on the size the frame has at that
// moment.
void WeaponSprite::setFrag() {
  Sprite* frag = Sprite::create(CardUI::kFragIcon);
  if (!frag) return;
  frag->setScale(0.88f);
  frag->setPosition(contentSize().width / 2, contentSize().height / 2);
  addChild(frag, 10);
}
