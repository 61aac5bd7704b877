#pragma once
// The shop commands: the mall list, the daily buy limits and gold prices,
// gold purchases, payment reports and store receipts, and the daily refresh
// time. (The payment and receipt reports 11006 and 11010 are sent by
// ChargeUp and PelgarChargeUp.)
//
// Requests (after the 32-bit command id, little-endian; K = kept for resending):
//   11000 getMarketListUp    u8 0, u8 1                                           K
//   11002 getBuyMaxUp        nothing                                              K
//   11004 getCapBuyUp        u8 purchase kind, i32 scene id (0 when none)
//   11008 verifyReceiptUp    u8, then the receipt bytes (never sent by the game)  K
//
// Replies (the reader stands after the command id):
//   11001 getMarketListDown  n x 204-byte MallItemInfo -> panel 35
//   11003 getBuyMaxDown      68-byte CapacityInfo -> capacityInfo, panels 34 and 61
//   11005 getCapBuyDown      i8 result -> the first showing of panels 34, 31, 23, 33;
//                            with none of them a toast for 1 and 11
//   11007 ChargeDown         nothing read
//   11009 verifyReceiptDown  (push) i8 result, the server's text (GBK) to the end
//   11011 PelgarChargeDown   i8 result, the server's text (GBK) to the end
//   13001 drefreshTimeDown   (push) i32 -> refreshTime
// The receipt texts are shown in a prompt that stays until its "确定" is pressed.
#include <cstdint>
#include <vector>

#include "control/PanelIds.h"
#include "net/commands/MallItemInfo.h"

class CommandUtilDown;
struct CapacityInfo;
struct CCTcpResponse;
struct ReplyFamily;

// The longest receipt text shown, in UTF-8 bytes.
constexpr int kReceiptTextBytes = 511;

// --- what the replies call on the panels (the panels implement these) ------

class MaketLayerReplies {  // the mall
 public:
  static constexpr int kPanelId = PanelId::MaketLayer;
  virtual ~MaketLayerReplies() = default;
  virtual void NetReqAllMaketDataDown(std::vector<MallItemInfo> items) = 0;
};

class BuyMaxLayerReplies {  // the capacity purchases
 public:
  static constexpr int kPanelId = PanelId::BuyMaxLayer;
  virtual ~BuyMaxLayerReplies() = default;
  virtual void NetReqAllBuyDataDown(const CapacityInfo& prices) = 0;
  virtual void netDown(int result) = 0;
};

// The purchase result (11005) also goes to the lottery
// (LotteryLayerReplies::netLotteryDown) and to these; the new prices to the
// order-skill panel (SkillReplaceLayerReplies::upDateMoney).
class GameLevelLayerReplies {  // the stage list
 public:
  static constexpr int kPanelId = PanelId::GameLevelLayer;
  virtual ~GameLevelLayerReplies() = default;
  virtual void showMessageBox(int result) = 0;
};

class ChipResourceReplies {  // where a material drops
 public:
  static constexpr int kPanelId = PanelId::ChipResource;
  virtual ~ChipResourceReplies() = default;
  virtual void showMessageBox(int result) = 0;
};

// --- requests -----------------------------------------------------------------

void getMarketListUp();
void getBuyMaxUp();
void getCapBuyUp(uint8_t kind, int sceneId);
void verifyReceiptUp(uint8_t flag, const char* bytes, int length);

// --- replies ------------------------------------------------------------------

void getMarketListDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getBuyMaxDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getCapBuyDown(CommandUtilDown& reader, const CCTcpResponse& response);
void ChargeDown(CommandUtilDown& reader, const CCTcpResponse& response);
void verifyReceiptDown(CommandUtilDown& reader, const CCTcpResponse& response);
void PelgarChargeDown(CommandUtilDown& reader, const CCTcpResponse& response);
void drefreshTimeDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& shopReplies();
