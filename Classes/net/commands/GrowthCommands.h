#pragma once
// Card growth outside the campaign: re-rolling and keeping an order skill,
// refining and keeping the extra attributes, and ascension.
//
// Requests (after the 32-bit command id, little-endian; all kept for resending):
//   200000 orderSkillResetUp    i32 card item id
//   200002 orderSkillComfirmUp  i32 card item id
//   210000 cardExtResetUp       i32 card item id, 4 x u8 lock (1 keeps that attribute)
//   210002 cardExtComfirmUp     i32 card item id
//   210004 cardFlyUp            i32 card to ascend, i32 card consumed
//
// Replies (the reader stands after the command id):
//   200001 orderSkillResetDown  i8 result; for 1 the new i32 order skill id -> panel 61
//   200003 orderSkillComfirmDown i8 result -> panel 61
//   210001 cardExtResetDown     i8 result; for 1 four new i32 attribute ids -> panel 63
//   210003 cardExtComfirmDown   i8 result -> panel 63
//   210005 cardFlayDown         i8 result -> panel 64
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

constexpr int kExtAttrCount = 4;
constexpr int kNoOrderSkill = -1;

class SkillReplaceLayerReplies {  // the order-skill panel
 public:
  static constexpr int kPanelId = PanelId::SkillReplaceLayer;
  virtual ~SkillReplaceLayerReplies() = default;
  // The buy-limit prices have arrived (reply 11003): the cost shown.
  virtual void upDateMoney() = 0;
  // The new order skill id, kNoOrderSkill unless the result is 1.
  virtual void resetSkill(int result, int newOrderSkillId) = 0;
  virtual void comfirmSkill(int result) = 0;
  // The card list push (20003, PlayerPushes.h).
  virtual void synSkillLayer() = 0;
};

class SuccinctLayerReplies {  // the refining panel
 public:
  static constexpr int kPanelId = PanelId::SuccinctLayer;
  virtual ~SuccinctLayerReplies() = default;
  // The four new ids (zeros unless the result is 1); `further` is always
  // four zeros.
  virtual void resultDown(int result, const int32_t (&ids)[kExtAttrCount],
                          const int32_t (&further)[kExtAttrCount]) = 0;
  virtual void synSuccinctNet(int result) = 0;
  // The card list push (20003, PlayerPushes.h).
  virtual void updataInfo() = 0;
};

class CardFlyLayerReplies {  // the card ascension panel
 public:
  static constexpr int kPanelId = PanelId::CardFlyLayer;
  virtual ~CardFlyLayerReplies() = default;
  virtual void netDown(int result) = 0;
  // The goods list push (20035, GoodsCommands.h): the pill count.
  virtual void updateNum() = 0;
  // The card list push (20003, PlayerPushes.h).
  virtual void animationCard() = 0;
};

void orderSkillResetUp(int cardItemId);
void orderSkillComfirmUp(int cardItemId);
void cardExtResetUp(int cardItemId, const bool (&locks)[kExtAttrCount]);
void cardExtComfirmUp(int cardItemId);
void cardFlyUp(int mainCardItemId, int secondCardItemId);

void orderSkillResetDown(CommandUtilDown& reader, const CCTcpResponse& response);
void orderSkillComfirmDown(CommandUtilDown& reader, const CCTcpResponse& response);
void cardExtResetDown(CommandUtilDown& reader, const CCTcpResponse& response);
void cardExtComfirmDown(CommandUtilDown& reader, const CCTcpResponse& response);
void cardFlayDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& growthReplies();
