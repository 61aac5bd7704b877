#pragma once
// The weapon detail popup as the screens that open it see it: a card
// detail, a fragment or a replacement screen lays one weapon's detail over
// the running scene (tag kWeaponPopupTag). The popup belongs to the weapon
// screens, which define these (items/WeaponPopupSeams.cpp); they are
// declared here, below every screen folder, so that other screens open it
// without including the weapon screens.

constexpr int kWeaponPopupTag = 1111111;

// A weapon of the weapon table (not an owned one): only the return button.
void showWeaponID(int weaponId);
// An owned weapon with upgrade, equip or unequip; for an item id the weapon
// holder does not know, the header alone (its return button closes it).
void showWeaponItemID(int weaponItemId);
