#pragma once
// The goods commands: the goods list push (evolution materials and the
// ascension pill) and selling goods.
//
// Requests (after the 32-bit command id, little-endian; K = kept for resending):
//   20034 getUserGoodsUp           nothing (the server pushes 20035 unasked)    K
//   20044 sellGoodUp               for each goods id i from 1 to 30 with a count
//                                  above 0: i32 i, i32 count; no count field
//
// Replies (the reader stands after the command id):
//   20035 getUserGoodsDown (push)  n x 12-byte UserGood, replacing the list -> panels 32, 64
//   20045 sellGoodDown             u8 result -> panel 32
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

// --- what the replies call on the panels (the panels implement these) ------

class SellCardEvolveChipReplies {  // the goods selling panel
 public:
  static constexpr int kPanelId = PanelId::SellCardEvolveChip;
  virtual ~SellCardEvolveChipReplies() = default;
  virtual void UpDateList() = 0;
  virtual void SellDown(uint8_t result) = 0;
};

// The ascension panel's pill count is CardFlyLayerReplies::updateNum
// (GrowthCommands.h).

// --- requests ---------------------------------------------------------------

constexpr int kSellableGoods = 30;  // goods ids 1 to 30 are the evolution materials

void getUserGoodsUp();
// `counts` is indexed by goods id, 31 entries; entry 0 is not read.
void sellGoodUp(const int32_t* counts);

// --- replies ----------------------------------------------------------------

void getUserGoodsDown(CommandUtilDown& reader, const CCTcpResponse& response);
void sellGoodDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& goodsReplies();
