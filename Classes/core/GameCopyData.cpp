/*
 * Keeps the player's chapters and their stages, and finds them by id or by position among chapters
 * of one type. Lookups hand out pointers into the owning lists, so a clear invalidates them.
 */
#include "core/GameCopyData.h"

#include <memory>

#include "trestle/base/Log.h"

GameCopy::~GameCopy() {
  clear();
}

GameLevel* GameCopy::getGameLevelByID(int sceneId) const {
  return stages_.findFirst([&](const GameLevel& s) { return s.record.nSceneID == sceneId; });
}

void GameCopy::clear() {
  trestle::log("GameCopy::GameLevel clear()=====");
  stages_.clear();
}

GameCopy* GameCopyData::addGameCopy(const UserCopyInfo& record) {
  return chapters_.add(std::make_unique<GameCopy>(record));
}

GameCopy* GameCopyData::getGameCopyById(int chapterId) const {
  return chapters_.findFirst([&](const GameCopy& c) { return c.record.nCopyID == chapterId; });
}

int GameCopyData::getGameCopyNumForType(unsigned char copyType) const {
  int n = 0;
  for (const auto& c : chapters_.items())
    if (c->record.cbCopyType == copyType) ++n;
  return n;
}

GameCopy* GameCopyData::getGameCopyByIndex(int k, unsigned char copyType) const {
  int seen = 0;
  for (const auto& c : chapters_.items()) {
    if (c->record.cbCopyType != copyType) continue;
    // Counting before comparing makes k start at 1: for types 1, 3, 1, k = 2 with type 1 gives the
    // third chapter; k = 0 never matches.
    if (++seen == k) return c.get();
  }
  return nullptr;
}
