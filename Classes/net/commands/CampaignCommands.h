#pragma once
// The campaign progress commands: the player's chapters, a chapter's
// stages, the strangers' helper cards and the push of bought stage tries.
//
// Requests (after the 32-bit command id, little-endian; all kept for resending):
//   40000 getUserCopyInfoUp       u8 selector (every caller passes 255)
//   40002 getDuserSceneUp         i32 chapter id
//   40004 getAssistFriendCardUp   nothing
//
// Replies (the reader stands after the command id):
//   40001 getUserCopyInfoDown     n x 16-byte chapter record, rebuilding the chapters
//   40003 getDuserSceneDown       i32 chapter id, (length - 8) / 10 stage records
//                                 replacing that chapter's stages (ignored for a
//                                 chapter the player does not have)
//   40005 getAssistFriendCardDown until the payload ends: 81-byte UserCard_V5,
//                                 i32 owner user id, u8 name length L, L bytes GBK name
//   40015 getBuySenceTimesDown    (push) i32 scene id, u8 buys left, i32 price; an
//                                 empty one changes nothing
#include <cstdint>

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

void getUserCopyInfoUp(uint8_t selector);
void getDuserSceneUp(int chapterId);
void getAssistFriendCardUp();

void getUserCopyInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getDuserSceneDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getAssistFriendCardDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getBuySenceTimesDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& campaignReplies();
