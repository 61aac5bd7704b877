#pragma once
// What the card detail popup shows of another player's card (the captain of
// a friend, a rival or a leaderboard player, reply 80017): thirteen 32-bit
// values taken from the card record. A new record shows nothing: every
// field -1 (no card, weapon, order skill or extra attribute) but the level,
// 0.
#include <cstdint>

struct UserCard_V5;

struct DetailInfo {
  int32_t nCardID = -1;  // base card id
  int32_t nLevel = 0;
  int32_t nUpGrade = -1;  // upgrade grade
  int32_t nOrderSkillID = -1;
  int32_t nHP = -1;
  int32_t nAttack = -1;
  int32_t nPower = -1;  // magic power
  int32_t nSpeed = -1;
  // The card record's weapon field (byte 26), shown as a weapon table id.
  int32_t nWeaponID = -1;
  int32_t nExtAttrID[4] = {-1, -1, -1, -1};

  DetailInfo() = default;
  // The values of `card`, field by field.
  static DetailInfo fromCard(const UserCard_V5& card);
};
