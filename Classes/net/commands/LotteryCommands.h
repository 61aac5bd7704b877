#pragma once
// The lottery: a draw and the draw prices.
//
// Requests (after the 32-bit command id, little-endian):
//   90000 commitBuyGiftUp     u8 draw kind, i32 draw count (1 or 10)
//   90002 getLotteryPriceUp   nothing                                   kept
//
// Replies (the reader stands after the command id):
//   90001 commitBuyGiftDown   i8 kind (echoed), i8 result, u8 count, count x 13-byte
//                             DropItem (no more than the payload holds) -> panel 31
//   90003 getLotteryPriceDown 8 x i32 prices -> panel 31
#include <cstdint>
#include <vector>

#include "control/PanelIds.h"
#include "core/AttackResult.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

// The lottery prices, in the reply's order: gold for one and ten card
// draws, friendship points for one and ten card draws, the same four for
// weapon draws.
constexpr int kLotteryPrices = 8;

class LotteryLayerReplies {  // the lottery
 public:
  static constexpr int kPanelId = PanelId::LotteryLayer;
  virtual ~LotteryLayerReplies() = default;
  virtual void setValueBuyResult(int kind, int result, const std::vector<DropItem>& drops) = 0;
  virtual void setValue(const int32_t (&prices)[kLotteryPrices]) = 0;
  // The result of a purchase made from the lottery (reply 11005).
  virtual void netLotteryDown(int result) = 0;
  // The user record changed (push 20001): the friendship points shown.
  virtual void setFriendPointChange() = 0;
};

void commitBuyGiftUp(uint8_t kind, int count);
void getLotteryPriceUp();

void commitBuyGiftDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getLotteryPriceDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& lotteryReplies();
