/*
 * Sets up a fight's global state on construction, builds its layers on entry and restores the time
 * scale on exit. The record is held only from construction to entry, where the fight layer
 * receives it. Global state must survive two scenes overlapping, so the destructor checks what a
 * newer scene has already taken over.
 */
#include "battle/FightScene.h"

#include <cstdio>
#include <cstring>

#include "battle/FightLayer.h"
#include "battle/FightUILayer.h"
#include "control/BroadcastHeadLayer.h"
#include "core/CampaignRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "net/commands/BattleCommands.h"
#include "net/commands/BattleInfo.h"
#include "net/seams/FightFlag.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/services/AudioPlayer.h"

float nAccelerate = FightScene::kStartScale;

namespace {
FightScene* g_current = nullptr;
// Fight scenes alive: a fight started while another runs makes its scene
// before the old one goes (at the end of the fade), and isFight must stay
// set through the old one's destruction.
int g_alive = 0;
}  // namespace

FightScene::FightScene(const BattleInfo& record) : m_record(std::make_unique<BattleInfo>()) {
  init();
  ++g_alive;
  isFight = true;
  nAccelerate = kStartScale;
  std::memcpy(static_cast<void*>(m_record.get()), &record, sizeof record);
  GlobalUserData::getInstance()->totalDamage = 0;
  // A chapter no table knows leaves the first chapter's map.
  if (const GameFB* first = LMMemData::GetInstance()->findGameFBById(kFirstChapter)) m_mapId = first->mapId;
  g_current = this;
}

FightScene::~FightScene() {
  // With two scenes alive, destroying the old one leaves a count of 1 and the flag stays true.
  isFight = --g_alive > 0;
  // A newer scene may already be registered here; only the scene that is still current clears the
  // pointer.
  if (g_current == this) g_current = nullptr;
}

FightScene* FightScene::current() {
  return g_current;
}

void FightScene::onEnter() {
  trestle::Scene::onEnter();
  GlobalUserData* g = GlobalUserData::getInstance();
  if (BroadcastHeadLayer* banner = BroadcastHeadLayer::create()) addChild(banner, kBannerZ);
  m_fightMode = g->fightMode;

  auto* title = new FightUILayer();
  addChild(title, kTitleZ, kTitleTag);
  // The scene holds the child from addChild on, so the reference from `new` is given up.
  title->release();

  auto* layer = new FightLayer();
  // Null when the scene is entered a second time, because the first entry frees the copy below.
  if (m_record) layer->setFightData(*m_record);
  layer->setFightMode(m_fightMode);
  layer->setMapImgID(m_mapId);
  layer->setTitleBar(title);
  addChild(layer, kLayerZ, kLayerTag);
  layer->release();
  m_record.reset();

  if (g->musicOn) {
    char music[40];
    // Mode 0 plays backMusic3.OGG.
    std::snprintf(music, sizeof music, "music/backMusic%d.OGG", m_fightMode + kMusicBase);
    trestle::AudioPlayer& audio = trestle::AudioPlayer::instance();
    audio.stopMusic();
    audio.playMusic(music, true);
  }
}

void FightScene::onExit() {
  trestle::Scene::onExit();
  // The scheduler belongs to the director and outlives this scene, so a sped-up fight would
  // otherwise speed up the next scene too.
  trestle::Director::instance().scheduler().setTimeScale(1.0f);
}

FightUILayer* FightScene::getFightUIlayer() const {
  return dynamic_cast<FightUILayer*>(getChildByTag(kTitleTag));
}

FightLayer* FightScene::getFightLayer() const {
  return dynamic_cast<FightLayer*>(getChildByTag(kLayerTag));
}
