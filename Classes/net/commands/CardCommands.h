#pragma once
// The card commands: captain, level-up, line-up, selling, single-card
// pushes, evolution, renaming, the collection record, splitting, random
// replacement and the replacement-activity time.
//
// Requests (after the 32-bit command id, little-endian; K = kept for resending):
//   20004 setCaptainUp            i32 card item id (nothing is sent for -1)      K
//   20006 cardGradeUp             24-byte tagUpgradeCard
//   20010 setChangeFormUp         6 x i32 battle slots                           K
//   20012 sellCardUp              n x i32 card item ids, no count
//   20020 getOneCardUp            nothing (the server pushes 20021 unasked)
//   20032 cardEvolveUp            i32 card item id, 5 x i32 materials
//   20040 getRenameCountUp        nothing
//   20042 sendNameUp              the name in GBK and one 0 byte, no length
//   20046 getUserCardUp           nothing                                        K
//   20050 cardDivisonUp           i32 card item id                               K
//   20052 cardExchargeUp          i32 a, i32 b                                   K
//   20054 cardExchargeConfirmUp   i32 a, i32 b (the char argument is not sent)   K
//   20060 changeTimeUp            nothing                                        K
//
// Replies (the reader stands after the command id):
//   20005 setCaptainDown          u8 result, logged only
//   20007 cardGradeDown           u8 result -> panel 20
//   20011 setChangeFormDown       6 x i32 -> the battle slots
//   20013 sellCardDown            u8 result -> panel 14
//   20021 getOneCardDown (push)   n x 81-byte UserCard_V5, merged by item id
//   20033 cardEvolveDown          u8 result [i32 new item id when 1] -> panel 21
//   20041 getRenameCountDown      i32 renames left
//   20043 sendNameDown            u8 result -> panel 10
//   20047 getUserCardDown         up to 160 bytes of _UserCardStatus -> panels 44, 21
//   20051 cardDivisonDown         i8 result, told in a toast whatever shows
//   20053 cardExchargeDown        i8 result [i32 new id when 1] -> panel 59
//   20055 cardExchargeConfirmDown nothing read -> panel 59
//   20061 changeTimeDown          i32 seconds -> the cross-arena record
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;
struct tagUpgradeCard;

// --- what the replies call on the panels (the panels implement these) ------
// The card list push (20003, PlayerPushes.h) refreshes the card panels
// too: the calls without a reply id below are its.

class TeamLayerReplies {  // the team
 public:
  static constexpr int kPanelId = PanelId::TeamLayer;
  virtual ~TeamLayerReplies() = default;
  // The user record changed (push 20001).
  virtual void UpdateBattlePower() = 0;
  virtual void UpDateData() = 0;
};

class SellGodsLayerReplies {  // the card selling panel
 public:
  static constexpr int kPanelId = PanelId::SellGodsLayer;
  virtual ~SellGodsLayerReplies() = default;
  virtual void getResultDown(uint8_t result) = 0;
  virtual void freshData() = 0;
};

class UpLVLayerReplies {  // the card level-up panel
 public:
  static constexpr int kPanelId = PanelId::UpLVLayer;
  virtual ~UpLVLayerReplies() = default;
  virtual void getResult(uint8_t result) = 0;
  // The card list push, in this order.
  virtual void setUserCard() = 0;
  virtual void setLeftLabel() = 0;
  virtual void setUpLabel() = 0;
  virtual void setTouch(bool enabled) = 0;
};

class SelUpCardLayerReplies {  // the card picker
 public:
  static constexpr int kPanelId = PanelId::SelUpCardLayer;
  virtual ~SelUpCardLayerReplies() = default;
  virtual void UpdateList() = 0;
};

class CardDivisionReplies {  // splitting a card
 public:
  static constexpr int kPanelId = PanelId::CardDivision;
  virtual ~CardDivisionReplies() = default;
  virtual void synCardList() = 0;
};

class EvolveLayerReplies {  // the card evolution panel
 public:
  static constexpr int kPanelId = PanelId::EvolveLayer;
  virtual ~EvolveLayerReplies() = default;
  // The new card's item id, 0 when the result is not 1.
  virtual void getResult(uint8_t result, int newItemId) = 0;
  // The collection record has arrived.
  virtual void onEnterUI() = 0;
};

class renameLayerReplies {  // the rename panel
 public:
  static constexpr int kPanelId = PanelId::renameLayer;
  virtual ~renameLayerReplies() = default;
  virtual void ResultDown(uint8_t result) = 0;
};

class CardShowLayerReplies {  // the card handbook
 public:
  static constexpr int kPanelId = PanelId::CardShowLayer;
  virtual ~CardShowLayerReplies() = default;
  virtual void buildList() = 0;
};

class ReplayceLayerReplies {  // the random replacement panel (cards and weapons)
 public:
  static constexpr int kPanelId = PanelId::ReplayceLayer;
  virtual ~ReplayceLayerReplies() = default;
  // The new id, -1 when the result is not 1.
  virtual void resultDown(int8_t result, int newId) = 0;
  virtual void destroySelCard() = 0;
};

// --- requests ---------------------------------------------------------------

void setCaptainUp(int cardItemId);
void cardGradeUp(const tagUpgradeCard* body);
void setChangeFormUp(const int32_t* slots);  // six battle slots
void sellCardUp(int count, const int32_t* cardItemIds);
void getOneCardUp();
void cardEvolveUp(int cardItemId, const int32_t* materials);  // five entries
void getRenameCountUp();
bool sendNameUp(const char* utf8Name);  // whether it went to the connection
void getUserCardUp();
void cardDivisonUp(int cardItemId);
void cardExchargeUp(int first, int second);
void cardExchargeConfirmUp(char unused, int first, int second);
void changeTimeUp();

// --- replies ----------------------------------------------------------------

void setCaptainDown(CommandUtilDown& reader, const CCTcpResponse& response);
void cardGradeDown(CommandUtilDown& reader, const CCTcpResponse& response);
void setChangeFormDown(CommandUtilDown& reader, const CCTcpResponse& response);
void sellCardDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getOneCardDown(CommandUtilDown& reader, const CCTcpResponse& response);
void cardEvolveDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getRenameCountDown(CommandUtilDown& reader, const CCTcpResponse& response);
void sendNameDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getUserCardDown(CommandUtilDown& reader, const CCTcpResponse& response);
void cardDivisonDown(CommandUtilDown& reader, const CCTcpResponse& response);
void cardExchargeDown(CommandUtilDown& reader, const CCTcpResponse& response);
void cardExchargeConfirmDown(CommandUtilDown& reader, const CCTcpResponse& response);
void changeTimeDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The id-and-result reading shared by the card and weapon exchange replies
// (20053, 20057): i8 result, then the new id only when it is 1.
void exchargeResultDown(CommandUtilDown& reader);

// The replies above, for the command index.
const ReplyFamily& cardReplies();
