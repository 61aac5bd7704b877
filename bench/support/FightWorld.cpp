/*
 * Puts the process-wide singletons into the state a fight needs and runs fights through them.
 * setUp comes first and fills the frame cache and the global user data; startFight then replaces
 * the director's scene, and playToEnd ticks it while watching the layer's count of ended waves.
 * Both tearDown and another startFight drop the scene, so a layer pointer from an earlier
 * startFight must not be used after them.
 */
#include "support/FightWorld.h"

#include <string>

#include "battle/FightLayer.h"
#include "battle/FightScene.h"
#include "battle/FightTables.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "trestle/assets/SpriteFrame.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Log.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"

namespace fightworld {

namespace {

// Frame numbers start at 1, and the path is also the cache key: name "x" with count 2 adds
// animation/x1.png and animation/x2.png. A null name adds nothing.
void addFrames(const char* name, int count) {
  if (!name) return;
  for (int n = 1; n <= count; ++n) {
    const std::string frame = std::string("animation/") + name + std::to_string(n) + ".png";
    trestle::Texture* texture = trestle::Texture::createForFile(frame, trestle::Size(64, 64));
    trestle::SpriteFrameCache::instance().addFrame(
        trestle::SpriteFrame::create(texture, trestle::Rect(0, 0, 64, 64)), frame);
  }
}

}  // namespace

void setUp() {
  static bool done = false;
  // Without this guard a second call would put a new user record and new battle slots over the
  // first ones.
  if (done) return;
  done = true;
  trestle::setLogToStderr(false);
  trestle::DisplaySurface& surface = trestle::DisplaySurface::shared();
  surface.setFrameSize(720, 1280);
  surface.setDesignResolutionSize(720, 1280, trestle::ResolutionPolicy::ExactFit);
  trestle::Director::instance().setSurface(&surface);
  for (int type = 1; type <= fight::kAttackTypes; ++type) {
    addFrames(fight::attackFrames(type).name, fight::attackFrames(type).frames);
    addFrames(fight::defendFrames(type).name, fight::defendFrames(type).frames);
  }
  for (int id = 1; id <= fight::kEffectCount; ++id) addFrames(fight::effectInfo(id)->name, fight::effectInfo(id)->frames);

  GlobalUserData* g = GlobalUserData::getInstance();
  auto* user = new tagUserInfo();
  user->nUserID = 7001;
  user->cbLevel = 50;
  g->userData = user;
  g->battleCardId = new BattleCardID();
  g->musicOn = false;
  g->effectOn = false;
}

BattleInfo maximalRecord() {
  BattleInfo r;
  r.cbCurrentWave = 1;
  r.cbMaxWave = 3;
  r.cbCardCount = BattleInfo::kMaxCards;
  for (int i = 0; i < BattleInfo::kMaxCards; ++i) {
    // Cards 0 to 5 get item ids 1000 to 1005, the rest get their own index. The formations below
    // place the first six on the player's side and the others on the enemy's.
    r.cards[i].nItemID = i < 6 ? 1000 + i : i;
    r.cards[i].nCardID = 10101;
    r.cards[i].cbAttackType = static_cast<uint8_t>(1 + i % 3);
    r.cards[i].nMaxHP = 100000000;
  }
  for (int s = 0; s < BattleInfo::kPositions; ++s) {
    r.myFormation[s] = static_cast<uint8_t>(s);
    r.enemyFormation[s] = static_cast<uint8_t>(6 + s);
    r.myAnger[s] = 10;
    r.enemyAnger[s] = 20;
    r.nDropMarker[s] = -1;
  }
  r.cbRoundCount = BattleInfo::kMaxRounds;
  for (int k = 0; k < BattleInfo::kMaxRounds; ++k) {
    BattleRound& round = r.rounds[k];
    round.cbActionCount = BattleRound::kMaxActions;
    for (int a = 0; a < BattleRound::kMaxActions; ++a) {
      BattleAction& act = round.actions[a];
      const int side = a % 2;
      // Tens digit is the side, units digit the position: a = 7 gives side 1, position 3, so 13.
      // Over 12 actions each of the 12 cards acts once.
      act.cbActor = static_cast<uint8_t>(side * 10 + (a / 2) % 6);
      act.cbAnger = 7;
      act.cbEffect = a % 4 == 0 ? 11 : 0;
      act.cbSkillEffect = a % 3 == 0 ? static_cast<uint8_t>(1 + a % 20) : 0;
      act.cbStatusKind = static_cast<uint8_t>(a % 6);
      act.nStatusValue = 25;
      act.nHPAfterAction = a % 5 == 0 ? -15 : 0;
      act.cbTargetCount = BattleAction::kMaxTargets;
      for (int t = 0; t < BattleAction::kMaxTargets; ++t) {
        BattleTarget& target = act.targets[t];
        // The hundreds digit names the side opposite the actor, the tens digit is t: a = 3, t = 4
        // gives 0 + 40 + 1 = 41. With six targets the largest value is 152, which fits the byte.
        target.cbTarget = static_cast<uint8_t>((1 - side) * 100 + t * 10 + (t + a) % 3);
        target.nHP = -(100 + t);
        target.cbAnger = 3;
        target.weaponEffect.cbWeaponEffect = static_cast<uint8_t>((a + t) % 36);
        target.cbShowSecond = static_cast<uint8_t>(t % 4);
        target.nSecond = -20;
      }
      act.cbStatusChangeCount = BattleAction::kMaxStatuses;
      // Packs three fields into a byte: bit 7, bits 4 to 6 and the low four bits. For k = 2, a =
      // 5, s = 3 that is 128 + 48 + 10 = 186.
      for (int s = 0; s < BattleAction::kMaxStatuses; ++s)
        act.statuses[s].cbStatus = static_cast<uint8_t>((s % 2) << 7 | (s % 6) << 4 | ((k + a + s) & 0x0F));
    }
  }
  return r;
}

FightLayer* startFight(const BattleInfo& record, int mode) {
  trestle::Director::instance().purge();
  trestle::AutoreleasePool::current().drain();
  // Set before the scene is constructed, so anything that reads the mode while building sees the
  // new one.
  GlobalUserData::getInstance()->fightMode = mode;
  auto* scene = new FightScene(record);
  trestle::Director::instance().runWithScene(scene);
  // Gives up the reference from new; the next line still uses the scene, so it relies on the
  // director holding it.
  scene->release();
  return scene->getFightLayer();
}

bool playToEnd(FightLayer* layer, double dt, int maxFrames) {
  // Compares with the count at entry, not with zero, so a wave that ended before this call does
  // not count as the end.
  const int ends = layer->waveEnds();
  for (int i = 0; i < maxFrames; ++i) {
    trestle::Director::instance().tick(dt);
    if (layer->waveEnds() != ends) return true;
  }
  return false;
}

void tearDown() {
  trestle::Director::instance().purge();
  trestle::AutoreleasePool::current().drain();
}

}  // namespace fightworld
