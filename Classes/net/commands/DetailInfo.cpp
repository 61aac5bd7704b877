/*
 * Copies the card values into a plain snapshot, so a field added to DetailInfo keeps its default
 * until a line here fills it.
 */
#include "net/commands/DetailInfo.h"

#include "core/UserCard_V5.h"

DetailInfo DetailInfo::fromCard(const UserCard_V5& card) {
  DetailInfo d;
  d.nCardID = card.nCardID;
  d.nLevel = card.cbLevel;
  d.nUpGrade = card.cbExtraUpgrade;
  d.nOrderSkillID = card.nOrderSkillID;
  d.nHP = card.nHP;
  d.nAttack = card.nAttack;
  d.nPower = card.nPower;
  d.nSpeed = card.nSpeed;
  d.nWeaponID = card.nEquipWeaponID;
  for (int i = 0; i < 4; ++i) d.nExtAttrID[i] = card.nExtAttrID[i];
  return d;
}
