#include "control/WeaponPopupSeams.h"

#include "items/WeaponDetailLayer.h"

// The caller's reference is dropped once the popup lies on the scene,
// which then holds it until one of its buttons removes it.
void showWeaponID(int weaponId) {
  auto* popup = new WeaponDetailLayer();
  popup->showWeaponID(weaponId);
  popup->release();
}

void showWeaponItemID(int weaponItemId) {
  auto* popup = new WeaponDetailLayer();
  popup->showWeaponItemID(weaponItemId);
  popup->release();
}
