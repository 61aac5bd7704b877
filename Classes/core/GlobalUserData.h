#pragma once
// The player-state singleton: what the client knows of the logged-in player
// and the session. Reply handlers write it, every screen reads it; main
// thread only, no locks (the network threads never touch it).
//
// Holder pointers are null or point to objects only this record frees; a
// handler that refills a holder deletes the old object first. Text fields
// hold GBK as received unless noted.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BattleEntryRecords.h"
#include "core/ChatRecords.h"
#include "core/SaveCopyVaule.h"
#include "core/Server.h"
#include "core/SignInRecords.h"
#include "core/UserCard_V5.h"
#include "core/WareHouse.h"
#include "trestle/base/Geometry.h"

class ApplyFriendData;
class AssistCardData;
class BattleCardID;
class GameActivityCopy;
class GameCopyData;
class LMTeam;
class LocalCard;
class LocalUserInfo;
class OwnCardData;
class OwnWeaponData;
class UserFragData;
class UserFriendData;
class UserGoodsData;
class UserMailInfoData;
class UserTaskData;
struct AttackResult;
struct CapacityInfo;
struct CrossDistRankList;
struct CrossRankList;
struct CrossRivalUsersList;
struct GameFB;
struct RankInfo;
struct RankList;
struct RingBattleInfoList;
struct RivalUsersList;
struct _UserCardStatus;
struct tagUserExtraInfo;
struct tagUserInfo;

class GlobalUserData {
 public:
  static constexpr int kHostSize = 20;  // at most 19 characters and the closing 0

  // The singleton, created on the first call.
  static GlobalUserData* getInstance();
  // Destroys the singleton if there is one (freeing its holders in a fixed
  // order, then the static tables) and forgets it; a later getInstance()
  // builds a fresh one.
  static void distroyInstance();

  // musicOn := stored "bgMusic", effectOn := stored "soundEffect" (both
  // default true).
  void getSound();
  // Sets both switches, stores both and flushes the store once.
  void setSound(bool music, bool effect);
  // A server colour 0x00BBGGRR (red in the low byte) as a colour.
  static trestle::Color3 ColorTransformTo3B(int color);

  // The chapter whose stages are shown: a static chapter of the tables
  // (owned = false) or an activity chapter made for it (owned = true, freed
  // when replaced and at destruction).
  void setSelCopy(GameFB* chapter, bool owned);
  // Whether the chapter whose stages are shown is an activity chapter (one
  // made for the stage list, not a row of the tables).
  bool selCopyIsActivity() const { return m_bSelCopyOwned; }

  GlobalUserData(const GlobalUserData&) = delete;
  GlobalUserData& operator=(const GlobalUserData&) = delete;

  // --- fields, in the declared order of the player record -----------------
  char host[kHostSize];                  // game (or log-in) server address, closed with 0
  int32_t port = 0;
  int32_t screenWidth = 0;               // frame size in pixels
  int32_t screenHeight = 0;
  LocalCard* localCard = nullptr;        // card-flag file holder (made by the constructor)
  LocalUserInfo* localUserInfo = nullptr;  // remembered account (made by the constructor)
  tagUserInfo* userData = nullptr;       // the 85-byte user record; made by the first push
  GameCopyData* gameCopyData = nullptr;
  GameActivityCopy* gameActivityCopy = nullptr;
  AssistCardData* assistCardData = nullptr;
  OwnCardData* ownCardData = nullptr;
  OwnWeaponData* ownWeaponData = nullptr;
  BattleCardID* battleCardId = nullptr;
  UserFriendData* userFriendData = nullptr;
  ApplyFriendData* applyFriendData = nullptr;
  UserMailInfoData* userMailInfoData = nullptr;
  UserTaskData* userTaskData = nullptr;
  UserGoodsData* userGoodsData = nullptr;
  LMTeam* team = nullptr;                // made by the constructor
  UserFragData* userFragData = nullptr;
  RankList* rankList = nullptr;
  RivalUsersList* rivalUsersList = nullptr;
  AttackResult* attackResult = nullptr;
  CrossRankList* crossRankList = nullptr;
  CrossRivalUsersList* crossRivalUserList = nullptr;
  RingBattleInfoList* ringBattleList = nullptr;        // cross-server records (reply 160017)
  RingBattleInfoList* commonRingBattleList = nullptr;  // arena records (reply 160011)
  CrossDistRankList* crossDistRankList = nullptr;
  tagUserExtraInfo* userExtraInfo = nullptr;
  _UserCardStatus* userCardStatus = nullptr;
  CapacityInfo* capacityInfo = nullptr;
  std::vector<Server> serverList;
  GameFB* selCopy = nullptr;             // see setSelCopy
  tagStartBattle* startBattle = nullptr;  // made by the constructor, zeroed
  BuySenceInfo buySenceInfo;
  uint8_t cardFragBadge = 1;             // a card fragment set may be composable
  uint8_t weaponFragBadge = 1;
  UserCard_V5 captainDetail;             // another player's leader card (reply 80017)
  int32_t selServerIndex = 0;
  int32_t reNameCount = 0;
  int32_t selUserId = 0;                 // chosen helper friend or rival; -1 none
  int32_t fightMode = 0;                 // 0 to 5
  bool musicOn = true;                   // from "bgMusic"
  bool effectOn = true;                  // from "soundEffect"
  UserSignInInfo signInInfo;
  std::vector<SignInInfo> signInList;
  bool bGuideOver = false;               // tutorial finished (step 255)
  bool bStoryIntro = false;
  uint8_t bSkipGuideAsk = 0;
  int32_t newStep = 0;                   // tutorial step; 255 finished
  bool levelUpGuideShown = false;        // the level-up screen's first pointer has shown
  std::vector<std::string> systemMessages;     // ticker messages (push 100003)
  std::vector<std::string> broadcastMessages;  // waiting for the banner (push 100005)
  bool broadcastOn = false;
  int32_t fightSpeed = 1;                // chosen battle speed step, 1 to 3
  int32_t maxFightSpeed = 1;
  int32_t copyType = 1;                  // chapter kind last opened or fought
  uint8_t bBoughtSpeed = 0;
  uint8_t bAutoFight = 0;
  uint8_t bTrusteeship = 0;
  char* channelCode = nullptr;           // channel log-in code, owned (new[])
  uint8_t bAnimation = 1;                // skill animations on
  int32_t refreshTime = 22;              // daily refresh hour (push 13001)
  uint8_t bConnectStarted = 0;
  uint8_t bFightWin = 0;
  int32_t m_nFightID = -1;
  int32_t arenaScore = -1;
  bool bBackToLogin = false;
  uint8_t bBuyTries = 0;
  SaveCopyVaule saveCopyVaule;
  uint8_t bFormationTip = 0;
  WareHouse wareHouse;
  RankInfo* battleListPage = nullptr;    // whose battle records the record list shows (owned here,
  int32_t battleListPageFrom = 0;        //   replaced by the list) and the panel it came from
  bool bLoginUI = true;
  int64_t totalDamage = 0;  // summed wide: the hits of a long fight pass 32 bits
  int32_t freeChatCount = 0;
  std::vector<ChatInfo_V1> chatList;
  bool bNewChat = false;
  // The main hub's panorama, kept across its visits and rebuilt scenes:
  bool hubMove = false;     // scrolled by the player; the hub reopens at hubTotalMoveX
  float hubTotalMoveX = 0;  // its last x
  // The unequip waiting for its reply (20019): the card that carried the
  // weapon and the weapon; -1 when none is out. The card's weapon is
  // cleared only when that reply brings success.
  int32_t unequipCardItemId = -1;
  int32_t unequipWeaponItemId = -1;
  // The weapons of the sale waiting for its reply (20015), as sent; empty
  // when none is out. The reply removes exactly these on success; a
  // re-established link or a new session forgets them (the sale is not
  // resent, so no reply comes).
  std::vector<int32_t> weaponSaleItemIds;

 private:
  GlobalUserData();
  ~GlobalUserData();

  bool m_bSelCopyOwned = false;
  static GlobalUserData* s_instance;
};
