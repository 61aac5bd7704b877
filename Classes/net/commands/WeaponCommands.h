#pragma once
// The weapon commands: the weapon list and single-weapon pushes, selling,
// upgrading, equipping and random replacement of weapons.
//
// Requests (after the 32-bit command id, little-endian; K = kept for resending):
//   20008 getUserWeaponUp           nothing (the server pushes 20009 unasked)      K
//   20014 sellWeaponUp              n x i32 weapon item ids, no count
//   20016 upgradeWeaponUp           24-byte tagUpgradeWeapon
//   20018 equipWeaponUp             i32 card item id (-1 takes it off), i32 weapon item id
//   20022 getOneWeaponUp            nothing (the server pushes 20023 unasked)
//   20056 weaponExchargeUp          i32 a, i32 b                                   K
//   20058 weaponExchargeConfirmUp   i32 a, i32 b (the char argument is not sent)   K
//
// Replies (the reader stands after the command id):
//   20009 getUserWeaponDown (push)  n x 12-byte tagNetUserWeapon, replacing the list
//   20015 sellWeaponDown            u8 result: on 1 the weapons sent with the sale
//                                   leave the bag; then panel 16
//   20017 upgradeWeaponDown         u8 result -> panel 17
//   20019 equipWeaponDown           u8 result: a kept unequip takes effect on 1;
//                                   a toast for 2, 3 and unknown codes,
//                                   then the first showing of panels 19, 18, 15
//   20023 getOneWeaponDown (push)   n x 12-byte tagNetUserWeapon, appended
//   20057 weaponExchargeDown        i8 result [i32 new id when 1] -> panel 59
//   20059 weaponExchargeConfirmDown nothing read -> panel 59
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;
struct tagUpgradeWeapon;

// --- what the replies call on the panels (the panels implement these) ------
// The weapon list push also refreshes the decompose panel
// (DeComposeChipReplies, FragCommands.h) and the weapon deposit panel
// (WeaponInHouseReplies, WareHouseCommands.h).

class WeaponLayerReplies {  // the owned weapons
 public:
  static constexpr int kPanelId = PanelId::WeaponLayer;
  virtual ~WeaponLayerReplies() = default;
  // The weapon list push, an equip result, and the card list push (20003,
  // PlayerPushes.h).
  virtual void UpdateList() = 0;
};

class SelWeaponLayerReplies {  // the weapon selection (and selling) panel
 public:
  static constexpr int kPanelId = PanelId::SelWeaponLayer;
  virtual ~SelWeaponLayerReplies() = default;
  virtual void reFreshList() = 0;
  virtual void sellDown(uint8_t result) = 0;
};

class UpWeaponReplies {  // the weapon upgrade panel
 public:
  static constexpr int kPanelId = PanelId::UpWeapon;
  virtual ~UpWeaponReplies() = default;
  virtual void createUPLV() = 0;
  virtual void createMatWeapon() = 0;
  virtual void setPopMenu() = 0;
  virtual void setTouch(bool enabled) = 0;
  virtual void AnalysisDown(uint8_t result) = 0;
};

class WeaponDetailLayerReplies {  // the weapon detail panel
 public:
  static constexpr int kPanelId = PanelId::WeaponDetailLayer;
  virtual ~WeaponDetailLayerReplies() = default;
  virtual void LeftWeapon() = 0;
  // The card list push (20003, PlayerPushes.h).
  virtual void syncCard() = 0;
};

class EquGodLayerReplies {  // the panel choosing the card that carries a weapon
 public:
  static constexpr int kPanelId = PanelId::EquGodLayer;
  virtual ~EquGodLayerReplies() = default;
  virtual void EquOK() = 0;
};

// --- requests ---------------------------------------------------------------

void getUserWeaponUp();
// Sends the sale and keeps its ids for the reply (the player state's
// weaponSaleItemIds, which also says that a sale is out).
void sellWeaponUp(int count, const int32_t* weaponItemIds);
// A sale whose reply will not come (the link was re-established, or a new
// session began): it is out no more and removes nothing.
void forgetWeaponSale();
void upgradeWeaponUp(const tagUpgradeWeapon* body);
void equipWeaponUp(int cardItemId, int weaponItemId);
// Takes the weapon off the card that carries it: 20018 with card -1, and
// the pair kept for the reply, which clears the card's weapon on success
// only (and only while the card still carries that weapon).
void unequipWeaponUp(int cardItemId, int weaponItemId);
void getOneWeaponUp();
void weaponExchargeUp(int first, int second);
void weaponExchargeConfirmUp(char unused, int first, int second);

// --- replies ----------------------------------------------------------------

void getUserWeaponDown(CommandUtilDown& reader, const CCTcpResponse& response);
void sellWeaponDown(CommandUtilDown& reader, const CCTcpResponse& response);
void upgradeWeaponDown(CommandUtilDown& reader, const CCTcpResponse& response);
void equipWeaponDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getOneWeaponDown(CommandUtilDown& reader, const CCTcpResponse& response);
void weaponExchargeDown(CommandUtilDown& reader, const CCTcpResponse& response);
void weaponExchargeConfirmDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& weaponReplies();
