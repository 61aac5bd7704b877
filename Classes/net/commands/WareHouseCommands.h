#pragma once
// The card and weapon warehouse: depositing, withdrawing and listing.
//
// Requests (after the 32-bit command id, little-endian; all kept for resending):
//   17000 cardInhouseUp      one i32 card item id per card, no count field
//   17002 cardOuthouseUp     the same, cards to withdraw
//   17004 cardHouseListUp    nothing
//   17006 weaponInHouseUp    one i32 weapon item id per weapon, no count field
//   17008 weaponOutHouseUp   the same, weapons to withdraw
//   17010 weaponHouseListUp  nothing
//
// Replies (the reader stands after the command id):
//   17001 cardInhouseDown     i8 result, told in a toast
//   17003 cardOuthouseDown    i8 result, told in a toast
//   17005 cardHouseListDown   n x 81-byte UserCard_V5 replace the stored cards -> panel 50
//   17007 weaponInHouseDown   i8 result, told in a toast
//   17009 weaponOutHouseDown  i8 result, told in a toast
//   17011 weaponHouseListDown n x 12-byte tagNetUserWeapon replace the stored weapons
//                             -> panels 52, 51
// A deposit or withdrawal changes the stored lists only through the next list reply.
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

class CardInHouseReplies {  // the card deposit panel
 public:
  static constexpr int kPanelId = PanelId::CardInHouse;
  virtual ~CardInHouseReplies() = default;
  // The card list push (20003, PlayerPushes.h).
  virtual void synCardList() = 0;
};

class CardOutHouseReplies {  // the card withdrawal panel
 public:
  static constexpr int kPanelId = PanelId::CardOutHouse;
  virtual ~CardOutHouseReplies() = default;
  virtual void synCardList() = 0;
};

class WeaponOutHouseReplies {  // the weapon withdrawal panel
 public:
  static constexpr int kPanelId = PanelId::WeaponOutHouse;
  virtual ~WeaponOutHouseReplies() = default;
  virtual void synCardList() = 0;
};

class WeaponInHouseReplies {  // the weapon deposit panel
 public:
  static constexpr int kPanelId = PanelId::WeaponInHouse;
  virtual ~WeaponInHouseReplies() = default;
  // The stored-weapon count.
  virtual void UpdateSize() = 0;
  // The weapon list push (20009, WeaponCommands.h).
  virtual void synList() = 0;
};

void cardInhouseUp(int count, const int32_t* cardItemIds);
void cardOuthouseUp(int count, const int32_t* cardItemIds);
void cardHouseListUp();
void weaponInHouseUp(int count, const int32_t* weaponItemIds);
void weaponOutHouseUp(int count, const int32_t* weaponItemIds);
void weaponHouseListUp();

void cardInhouseDown(CommandUtilDown& reader, const CCTcpResponse& response);
void cardOuthouseDown(CommandUtilDown& reader, const CCTcpResponse& response);
void cardHouseListDown(CommandUtilDown& reader, const CCTcpResponse& response);
void weaponInHouseDown(CommandUtilDown& reader, const CCTcpResponse& response);
void weaponOutHouseDown(CommandUtilDown& reader, const CCTcpResponse& response);
void weaponHouseListDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& wareHouseReplies();
