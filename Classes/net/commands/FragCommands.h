#pragma once
// The fragment commands: the card and weapon fragment lists, composing a
// card or weapon from fragments, and decomposing a card or weapon into
// them.
//
// Requests (after the 32-bit command id, little-endian; all kept for resending):
//   20024 getCardFragUp          nothing
//   20026 getWeaponFragUp        nothing
//   20028 fragComposeUp          i32 nCardFragID, u8 cbUniversalFragFirst (1: spend
//                                universal fragments first)
//   20030 WeaponFragComposeUp    the same two fields for a weapon fragment
//   20036 CardResolveUp          i32 card item id
//   20038 WeaponResolveUp        i32 weapon item id
//
// Replies (the reader stands after the command id):
//   20025 getCardFragDown        n x 12-byte tagFragInfo, replacing the card fragments
//   20027 getWeaponFragDown      n x 12-byte tagFragInfo, replacing the weapon fragments
//                                (both then panels 27 and 28)
//   20029 fragComposeDown        u8 result -> panel 27
//   20031 WeaponFragComposeDown  u8 result -> panel 27
//   20037 CardResolveDown        u8 result -> panel 28
//   20039 WeaponResolveDown      u8 result -> panel 28
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

// --- what the replies call on the panels (the panels implement these) ------

class ComposeChipReplies {  // the fragment compose panel
 public:
  static constexpr int kPanelId = PanelId::ComposeChip;
  virtual ~ComposeChipReplies() = default;
  virtual void refreshData() = 0;
  virtual void getResult(int8_t result) = 0;
};

class DeComposeChipReplies {  // the decompose panel
 public:
  static constexpr int kPanelId = PanelId::DeComposeChip;
  virtual ~DeComposeChipReplies() = default;
  virtual void getResult(int8_t result) = 0;
  // The fragment and weapon list pushes, and the card list push (20003,
  // PlayerPushes.h).
  virtual void refreshData() = 0;
};

// --- requests ---------------------------------------------------------------

void getCardFragUp();
void getWeaponFragUp();
void fragComposeUp(int cardFragId, uint8_t universalFirst);
void WeaponFragComposeUp(int weaponFragId, uint8_t universalFirst);
void CardResolveUp(int cardItemId);
void WeaponResolveUp(int weaponItemId);

// --- replies ----------------------------------------------------------------

void getCardFragDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getWeaponFragDown(CommandUtilDown& reader, const CCTcpResponse& response);
void fragComposeDown(CommandUtilDown& reader, const CCTcpResponse& response);
void WeaponFragComposeDown(CommandUtilDown& reader, const CCTcpResponse& response);
void CardResolveDown(CommandUtilDown& reader, const CCTcpResponse& response);
void WeaponResolveDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& fragReplies();
