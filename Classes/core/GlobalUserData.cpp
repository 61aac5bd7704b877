/*
 * Holds the single record of player state that the game's code shares, creating it on first use
 * and freeing its parts in a set order. It also loads and saves the two sound settings, unpacks
 * server colours and tracks the selected chapter, which it may own or merely borrow.
 */
#include "core/GlobalUserData.h"

#include <cstring>

#include "core/ApplyFriendData.h"
#include "core/ArenaLists.h"
#include "core/AssistCardData.h"
#include "core/AttackResult.h"
#include "core/BattleCardID.h"
#include "core/CampaignRecords.h"
#include "core/CapacityInfo.h"
#include "core/GameActivityInfo.h"
#include "core/GameCopyData.h"
#include "core/LMMemData.h"
#include "core/LMTeam.h"
#include "core/LocalCard.h"
#include "core/LocalUserInfo.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserCardStatus.h"
#include "core/UserFragData.h"
#include "core/UserFriendData.h"
#include "core/UserGoodsData.h"
#include "core/UserInfoRecords.h"
#include "core/UserMailInfoData.h"
#include "core/UserTaskData.h"
#include "trestle/base/Log.h"
#include "trestle/services/KeyValueStore.h"

namespace {

// Both keys name settings already saved on devices; with a changed key, getSound finds nothing and
// falls back to on.
constexpr const char* kMusicKey = "bgMusic";
constexpr const char* kEffectKey = "soundEffect";

// Takes the pointer by reference so that the member itself becomes null, which makes a second call
// harmless. The delete needs the complete type, hence the includes above.
template <class T>
void freeAndClear(T*& p) {
  delete p;
  p = nullptr;
}

}  // namespace

GlobalUserData* GlobalUserData::s_instance = nullptr;

GlobalUserData* GlobalUserData::getInstance() {
  if (!s_instance) s_instance = new GlobalUserData();
  return s_instance;
}

// Every pointer obtained from getInstance dangles after this; the next getInstance call builds a
// new record with the sound settings read again from the store.
void GlobalUserData::distroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

GlobalUserData::GlobalUserData() {
  trestle::log("GlobalUserData::GlobalUserData()");
  memset(host, 0, sizeof host);
  team = new LMTeam();
  startBattle = new tagStartBattle();
  localUserInfo = new LocalUserInfo();
  localCard = new LocalCard();
  getSound();
  trestle::log("GlobalUserData::GlobalUserData()_end");
}

// s_instance is reset only after this destructor returns, so a getInstance call made during the
// teardown gets this half-freed record, not a new one.
GlobalUserData::~GlobalUserData() {
  // The fixed order of the player state's teardown.
  freeAndClear(userData);
  freeAndClear(gameCopyData);
  freeAndClear(gameActivityCopy);
  freeAndClear(assistCardData);
  freeAndClear(ownCardData);
  freeAndClear(ownWeaponData);
  freeAndClear(battleCardId);
  freeAndClear(userFriendData);
  freeAndClear(userMailInfoData);
  freeAndClear(userTaskData);
  freeAndClear(userGoodsData);
  freeAndClear(userFragData);
  freeAndClear(rankList);
  freeAndClear(rivalUsersList);
  freeAndClear(applyFriendData);
  freeAndClear(attackResult);
  freeAndClear(userExtraInfo);
  freeAndClear(userCardStatus);
  freeAndClear(capacityInfo);
  freeAndClear(startBattle);
  systemMessages.clear();
  freeAndClear(team);
  freeAndClear(localCard);
  freeAndClear(localUserInfo);
  LMMemData::destroyInstance();
  chatList.clear();
  wareHouse.clearUserCard();
  wareHouse.clearNetUserWeapon();
  broadcastMessages.clear();
  systemMessages.clear();
  signInList.clear();
  serverList.clear();
  // Not in the order above because the program ends right after; freed
  // anyway so that nothing this record owns outlives it.
  freeAndClear(crossRankList);
  freeAndClear(crossRivalUserList);
  freeAndClear(ringBattleList);
  freeAndClear(commonRingBattleList);
  freeAndClear(crossDistRankList);
  freeAndClear(battleListPage);
  // An array, so it needs delete[] and cannot go through freeAndClear.
  delete[] channelCode;
  channelCode = nullptr;
  // Deletes the selected chapter only if this record owns it; a borrowed one is just forgotten,
  // without being read.
  setSelCopy(nullptr, false);
}

void GlobalUserData::getSound() {
  auto& store = trestle::KeyValueStore::instance();
  musicOn = store.getBool(kMusicKey, true);
  effectOn = store.getBool(kEffectKey, true);
}

void GlobalUserData::setSound(bool music, bool effect) {
  musicOn = music;
  effectOn = effect;
  auto& store = trestle::KeyValueStore::instance();
  store.setBool(kMusicKey, music);
  store.setBool(kEffectKey, effect);
  store.flush();
}

// Red is in the lowest byte and the top byte is ignored: 0x00FF8000 gives r = 0, g = 128, b = 255.
trestle::Color3 GlobalUserData::ColorTransformTo3B(int color) {
  const auto bits = static_cast<uint32_t>(color);
  trestle::Color3 c(static_cast<uint8_t>(bits & 0xFF), static_cast<uint8_t>((bits >> 8) & 0xFF),
                    static_cast<uint8_t>((bits >> 16) & 0xFF));
  trestle::log("nameColor.r=%d,nameColor.g=%d,nameColor.b=%d,color=%d", c.r, c.g, c.b, color);
  return c;
}

void GlobalUserData::setSelCopy(GameFB* chapter, bool owned) {
  // Selecting the same chapter again must not delete it, since the pointer is stored again just
  // below; only the ownership flag may change then.
  if (m_bSelCopyOwned && selCopy != chapter) delete selCopy;
  selCopy = chapter;
  m_bSelCopyOwned = owned && chapter;
}
