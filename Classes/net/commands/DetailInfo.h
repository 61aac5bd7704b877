#pragma once
// What the card detail popup shows of another player's card (the captain of
// a friend, a rival or a leaderboard player, reply 80017): thirteen 32-bit
// values taken from the card record.
#include <cstdint>

struct UserCard_V5;

struct DetailInfo {
  int32_t nCardID = 0;  // base card id
  int32_t nLevel = 0;
  int32_t nUpGrade = 0;  // upgrade grade
  int32_t nOrderSkillID = 0;
  int32_t nHP = 0;
  int32_t nAttack = 0;
  int32_t nPower = 0;  // magic power
  int32_t nSpeed = 0;
  int32_t nWeaponID = 0;  // item id of the carried weapon
  int32_t nExtAttrID[4] = {};

  DetailInfo() = default;
  // The values of `card`, field by field.
  static DetailInfo fromCard(const UserCard_V5& card);
};
