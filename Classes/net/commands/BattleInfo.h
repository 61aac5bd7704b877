#pragma once
// The battle record: the server's whole account of one wave of a fight,
// which the client only plays back. Replies 40009, 80007, 160007, 160013
// and 160019 carry it, and the tutorial's opening fight is a built-in one.
//
// On the wire every list holds only its counted entries; in memory each is
// a fixed array at its maximum, so the held record is 51,211 bytes, packed,
// in wire order:
//
//   u8 current wave (from 1)   u8 waves   u8 cbReviveCount   u8 n (<= 12)
//   n x 30-byte card           6 x u8 own formation   6 x u8 enemy formation
//   6 x u8 own anger           6 x u8 enemy anger     u8 r (<= 30)
//   r x round                  6 x i32 drop markers   i32 gold   i32 silver
//
//   round:  u8 actions (<= 12), the actions
//   action: u8 actor (side x 10 + position), i8 anger change, u8 effect,
//           u8 skill effect, u8 status kind, i32 status value,
//           i32 nHPAfterAction, u8 t (<= 6), t x 13-byte target,
//           u8 cbStatusChangeCount (<= 24), s x 2-byte status
//
// Deserialize checks the whole record (counts against their maxima, every
// side at most 1 and position below 6, and that it fits the bytes given)
// before it stores a byte, so a refused record leaves the target as it was.
// Entries past a list's count keep what they held: read into a fresh
// (zeroed) record.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

// One card of the record (both sides in one list): the first 30 bytes of a
// UserCard_V5.
struct BattleCard {
  wire::Int32 nItemID;     // 0: the player's own cards are matched by it
  wire::Int32 nCardID;     // 4: base card id
  uint8_t reserved8;       // 8
  uint8_t cbAttackType;    // 9: 1 to 3, chooses the attack and missile animation
  uint8_t cbUpgrade;       // 10: upgrade grade shown on the portrait
  uint8_t reserved11;      // 11
  uint8_t cbBigPortrait;   // 12: non-zero shows the card at full scale
  uint8_t reserved13;      // 13
  wire::Int32 nMaxHP;      // 14
  uint8_t reserved18[12];  // 18
};

static_assert(sizeof(BattleCard) == 30, "a battle card is 30 bytes");
static_assert(offsetof(BattleCard, cbAttackType) == 9 && offsetof(BattleCard, cbBigPortrait) == 12 &&
                  offsetof(BattleCard, nMaxHP) == 14,
              "BattleCard field offsets");

// The weapon effect shown on a target: 1-based into the fight's effect
// table, 0 none. The playback skips an id its table does not have.
struct BattleWeaponEffect {
  uint8_t cbWeaponEffect;
};

// One target of an action, 13 bytes. The code byte is decimal arithmetic:
// side x 100 + position x 10 + crit x 2 + miss (112: side 1, position 1,
// critical hit).
struct BattleTarget {
  uint8_t cbTarget;                 // 0
  wire::Int32 nHP;                  // 1: HP change, negative is damage
  int8_t cbAnger;                   // 5: anger change
  BattleWeaponEffect weaponEffect;  // 6
  uint8_t reserved7;                // 7
  uint8_t cbShowSecond;             // 8: 1 shows nSecond with the HP change
  wire::Int32 nSecond;              // 9

  int GetSide() const { return cbTarget / 100; }
  int GetPos() const { return cbTarget / 10 % 10; }
  bool GetCrit() const { return (cbTarget % 10 & 2) != 0; }
  bool GetMiss() const { return (cbTarget % 10 & 1) != 0; }
};

static_assert(sizeof(BattleTarget) == 13, "a battle target is 13 bytes");
static_assert(offsetof(BattleTarget, cbAnger) == 5 && offsetof(BattleTarget, weaponEffect) == 6 &&
                  offsetof(BattleTarget, cbShowSecond) == 8 && offsetof(BattleTarget, nSecond) == 9,
              "BattleTarget field offsets");

// One status change of an action, 2 bytes. Byte 0 is bit fields: 7 side,
// 6-4 position, 3 physical resistance, 2 magical resistance, 1 bleeding,
// 0 bound (0xB1: side 1, position 3, bound).
struct BattleStatus {
  uint8_t cbStatus;   // 0
  uint8_t reserved1;  // 1: not read by the playback

  int GetSide() const { return cbStatus >> 7 & 1; }
  int GetPos() const { return cbStatus >> 4 & 7; }
  bool IsPhysicalResist() const { return (cbStatus & 0x08) != 0; }
  bool IsMagicalResist() const { return (cbStatus & 0x04) != 0; }
  bool IsBleeding() const { return (cbStatus & 0x02) != 0; }
  bool IsDurance() const { return (cbStatus & 0x01) != 0; }
};

static_assert(sizeof(BattleStatus) == 2, "a battle status change is 2 bytes");

struct BattleAction {
  static constexpr int kMaxTargets = 6;
  static constexpr int kMaxStatuses = 24;
  static constexpr int kFixedBytes = 14;  // bytes 0-13: up to and with the target count

  uint8_t cbActor;             // 0: side x 10 + position
  int8_t cbAnger;              // 1: the actor's anger change
  uint8_t cbEffect;            // 2: effect played on the actor, 0 none
  uint8_t cbSkillEffect;       // 3: 0 an ordinary attack
  uint8_t cbStatusKind;        // 4: status text shown on the actor
  wire::Int32 nStatusValue;    // 5
  wire::Int32 nHPAfterAction;  // 9: the actor's own HP change after acting
  uint8_t cbTargetCount;       // 13
  BattleTarget targets[kMaxTargets];
  uint8_t cbStatusChangeCount;
  BattleStatus statuses[kMaxStatuses];

  int GetSide() const { return cbActor / 10; }
  int GetPos() const { return cbActor % 10; }
  // Whether one of this action's status changes binds the card at (side,
  // position).
  bool IsDurance(int side, int position) const;

  // Reads one action from `available` bytes at `source`; returns its wire
  // length, 0 (nothing stored) when it is refused.
  int Deserialize(const char* source, int available);
};

static_assert(offsetof(BattleAction, cbTargetCount) == 13 && offsetof(BattleAction, targets) == 14,
              "BattleAction wire head");
static_assert(sizeof(BattleAction) == 141, "an action at its maximum is 141 bytes");

struct BattleRound {
  static constexpr int kMaxActions = 12;

  uint8_t cbActionCount;
  BattleAction actions[kMaxActions];

  // Reads one round; returns its wire length, 0 (nothing stored) when it is
  // refused.
  int Deserialize(const char* source, int available);
};

static_assert(sizeof(BattleRound) == 1693, "a round at its maximum is 1,693 bytes");

struct BattleInfo {
  static constexpr int kMaxCards = 12;
  static constexpr int kMaxRounds = 30;
  static constexpr int kPositions = 6;
  static constexpr int kClosingBytes = 32;  // drop markers, gold and silver
  static constexpr int kNoDropMarker = -1;

  uint8_t cbCurrentWave;  // 0: from 1
  uint8_t cbMaxWave;      // 1: the map scrolls between waves only when it is 3
  uint8_t cbReviveCount;  // 2: revives bought so far in this fight
  uint8_t cbCardCount;    // 3
  BattleCard cards[kMaxCards];
  // Index into cards per position; 255 or any value not below the card
  // count is an empty position.
  uint8_t myFormation[kPositions];
  uint8_t enemyFormation[kPositions];
  uint8_t myAnger[kPositions];
  uint8_t enemyAnger[kPositions];
  uint8_t cbRoundCount;
  BattleRound rounds[kMaxRounds];
  // Per enemy position: any value but -1 drops a treasure box when it dies.
  wire::Int32 nDropMarker[kPositions];
  wire::Int32 nGold;
  wire::Int32 nSilver;

  BattleInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

  int GetCurrentWave() const { return cbCurrentWave; }
  int GetMaxWave() const { return cbMaxWave; }
  // The card in that formation position, or null for a position outside 0
  // to 5 or an entry not below the card count.
  const BattleCard* GetMyCard(int position) const { return cardAt(myFormation, position); }
  const BattleCard* GetEnemyCard(int position) const { return cardAt(enemyFormation, position); }

  // Reads a record from `available` bytes at `source`; returns the bytes
  // used (header and rounds plus 32), 0 (nothing stored) when it is
  // refused.
  int Deserialize(const char* source, int available);

 private:
  const BattleCard* cardAt(const uint8_t (&formation)[kPositions], int position) const;
};

static_assert(sizeof(BattleInfo) == 51211, "the held record is 51,211 bytes");
