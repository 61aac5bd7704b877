#pragma once
// The friend commands: the friend list and the requests received, asking,
// accepting, refusing and deleting friends, and the stamina gifts between
// friends.
//
// Requests (after the 32-bit command id, little-endian; all kept for resending):
//   50000 getFriendListUp     u8 start, u8 count (callers send 0, 255)
//   50002 getApplyFriendUp    nothing
//   50004 applyAddFriendUp    i32 user id
//   50006 agreeAddFriendUp    i32 user id
//   50008 refuseAddFriendUp   i32 user id
//   50010 deleteFriendUp      i32 user id
//   50012 giveFiredPointUp    i32 user id
//   50014 recvFiredPointUp    i32 user id
//
// Replies (the reader stands after the command id):
//   50001 getFriendListDOwn   n x 80-byte UserFriendInfoEx -> the friend list, panel 40
//   50003 getApplyFriendDown  n x 69-byte FriendApplyInfo -> the requests, panel 41
//   50005 applyAddFriendDOwn  u8 result -> panel 42
//   50007 agreeAddFriendDown  u8 result -> panel 41 (kind 1)
//   50009 refuseAddFriendDown u8 result -> panel 41 (kind 2)
//   50011 deleteFriendDown    u8 result -> the friend detail popup (kind 3, count 10)
//   50013 giveFiredPointDown  u8 result -> the popup (kind 2, count 10)
//   50015 recvFiredPointDown  u8 not used, u8 result, u8 collected today -> the popup (kind 1)
// Names arrive GBK and are kept UTF-8, each within its 28-byte field.
#include <cstdint>

#include "control/PanelIds.h"

class ApplyFriendData;
class CommandUtilDown;
class UserFriendData;
struct CCTcpResponse;
struct ReplyFamily;

// --- what the replies call on the panels (the panels implement these) ------

class FriendLayerReplies {  // the friend list
 public:
  static constexpr int kPanelId = PanelId::FriendLayer;
  virtual ~FriendLayerReplies() = default;
  virtual void getNetAllFriendListData(UserFriendData* friends) = 0;
};

class FriendAddLayerReplies {  // the friend requests received
 public:
  static constexpr int kPanelId = PanelId::FriendAddLayer;
  virtual ~FriendAddLayerReplies() = default;
  virtual void getNetAllAddFriendListData(ApplyFriendData* requests) = 0;
  // kind 1: accepting, 2: refusing.
  virtual void setNetApplyResult(int result, int kind) = 0;
};

class FriendInviteLayerReplies {  // asking a player by id
 public:
  static constexpr int kPanelId = PanelId::FriendInviteLayer;
  virtual ~FriendInviteLayerReplies() = default;
  virtual void setNetResult(int result) = 0;
};

// The friend detail popup: the running scene's child kTag, not a panel.
class FriendDetailInfoLayerReplies {
 public:
  static constexpr int kTag = 10123;
  virtual ~FriendDetailInfoLayerReplies() = default;
  // kind 1 collecting stamina (count: collected today), 2 giving stamina,
  // 3 deleting the friend.
  virtual void setNetFriendDetailResult(int result, int kind, int count) = 0;
};

// --- requests -----------------------------------------------------------------

void getFriendListUp(uint8_t start, uint8_t count);
void getApplyFriendUp();
void applyAddFriendUp(int userId);
void agreeAddFriendUp(int userId);
void refuseAddFriendUp(int userId);
void deleteFriendUp(int userId);
void giveFiredPointUp(int userId);
void recvFiredPointUp(int userId);

// --- replies ------------------------------------------------------------------

void getFriendListDOwn(CommandUtilDown& reader, const CCTcpResponse& response);
void getApplyFriendDown(CommandUtilDown& reader, const CCTcpResponse& response);
void applyAddFriendDOwn(CommandUtilDown& reader, const CCTcpResponse& response);
void agreeAddFriendDown(CommandUtilDown& reader, const CCTcpResponse& response);
void refuseAddFriendDown(CommandUtilDown& reader, const CCTcpResponse& response);
void deleteFriendDown(CommandUtilDown& reader, const CCTcpResponse& response);
void giveFiredPointDown(CommandUtilDown& reader, const CCTcpResponse& response);
void recvFiredPointDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& friendReplies();
