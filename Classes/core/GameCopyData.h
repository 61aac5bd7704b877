#pragma once
// The player's campaign progress: one chapter object per chapter the server reports (reply
// 40001 rebuilds them all, each with no stages), each with the stages the server reported
// for it (reply 40003 replaces one chapter's stages). Records are stored as received.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/OwnedList.h"
#include "core/WireField.h"

// A chapter record of reply 40001, 16 bytes.
struct UserCopyInfo {
  wire::Int32 nCopyID;   // 0: row of the chapter table
  uint8_t cbCopyType;    // 4: 1 ordinary, 2 activity, 3 elite, 5 hell
  uint8_t reserved5[9];  // 5
  uint8_t cbNeedLevel;   // 14: player level the chapter needs
  uint8_t cbState;       // 15: 0 newly opened, 1 cleared, 2 coming soon

  UserCopyInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(UserCopyInfo) == 16, "UserCopyInfo is the 16-byte wire record");
static_assert(offsetof(UserCopyInfo, cbCopyType) == 4 && offsetof(UserCopyInfo, cbNeedLevel) == 14 &&
                  offsetof(UserCopyInfo, cbState) == 15,
              "UserCopyInfo field offsets");

// A stage record of reply 40003, 10 bytes.
struct UserSceneInfo {
  wire::Int32 nSceneID;    // 0: row of the scene table
  uint8_t cbState;         // 4: 0 newly open, 1 cleared, other coming soon
  wire::Int32 nLeftTimes;  // 5: entries left today
  uint8_t cbOrangeCard;    // 9: 1 = clearing this elite stage surely gives an orange card

  UserSceneInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(UserSceneInfo) == 10, "UserSceneInfo is the 10-byte wire record");
static_assert(offsetof(UserSceneInfo, nLeftTimes) == 5 && offsetof(UserSceneInfo, cbOrangeCard) == 9,
              "UserSceneInfo field offsets");

// One stage of a chapter.
struct GameLevel {
  UserSceneInfo record;

  GameLevel() = default;
  explicit GameLevel(const UserSceneInfo& r) : record(r) {}
};

// One chapter of the player, with its stages in reply order.
class GameCopy {
 public:
  UserCopyInfo record;

  GameCopy() = default;
  explicit GameCopy(const UserCopyInfo& r) : record(r) {}
  ~GameCopy();
  GameCopy(const GameCopy&) = delete;
  GameCopy& operator=(const GameCopy&) = delete;

  GameLevel* addGameLevel(const UserSceneInfo& stage) { return stages_.add(GameLevel(stage)); }
  // The first stage with that scene id, or null.
  GameLevel* getGameLevelByID(int sceneId) const;
  // The stage at a 0-based position, or null past the end.
  GameLevel* getGameLevelByIndex(int index) const { return stages_.at(index); }
  void clear();

  const OwnedList<GameLevel>::Items& stages() const { return stages_.items(); }
  int count() const { return stages_.count(); }

 private:
  OwnedList<GameLevel> stages_;
};

class GameCopyData {
 public:
  // Appends a new chapter holding the record and no stages; returns it.
  GameCopy* addGameCopy(const UserCopyInfo& record);
  // The first chapter with that chapter id, or null.
  GameCopy* getGameCopyById(int chapterId) const;
  // How many chapters have that copy type.
  int getGameCopyNumForType(unsigned char copyType) const;
  // The k-th chapter of that copy type in list order, counting from 1; null when fewer.
  GameCopy* getGameCopyByIndex(int k, unsigned char copyType) const;
  void clear() { chapters_.clear(); }

  const OwnedList<GameCopy>::Items& chapters() const { return chapters_.items(); }
  GameCopy* at(int index) const { return chapters_.at(index); }
  int count() const { return chapters_.count(); }

 private:
  OwnedList<GameCopy> chapters_;
};
