/*
 * Sets up the fight's stage from its own copy of a battle record and finds the cards on it again.
 * On entry the map, the frame lists, the grids, the buttons and, against a single counted enemy,
 * the damage tally are made before the wave change begins. The two formation grids get their
 * contents through the delegate methods, which read the record and make the heroes. The other
 * steps of the fight then reach a hero through cardAt, which goes from side and slot to the hero's
 * tag.
 */
#include "battle/FightLayer.h"

#include <cstdio>
#include <cstring>

#include "battle/FightNodes.h"
#include "battle/FightScene.h"
#include "battle/FightTables.h"
#include "battle/FightUILayer.h"
#include "control/ArmyFormation.h"
#include "control/CMenuUi.h"
#include "control/ToastLayer.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "net/commands/BattleInfo.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/AtlasLabel.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TiledMap.h"
#include "trestle/nodes/TiledMapLayer.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;

namespace {

constexpr int kGlyphW = 43, kGlyphH = 58;

// Column of a slot: w x (1, 3, 5) / 6 for slots 0-2 and again for 3-5.
float slotX(int index, float w) {
  return w * static_cast<float>(2 * (index % 3) + 1) / 6;
}

// Slots 0-2 are the front row, nearer the other team.
float slotY(int index, float h, bool own) {
  const bool front = index < 3;
  // Both flags equal gives the upper row. For h = 200, own slot 0 lies at 150 and enemy slot 0 at
  // 50, while enemy slot 4 (neither own nor front) lies at 150.
  return own == front ? 3 * h / 4 : h / 4;
}

}  // namespace

FightLayer::FightLayer() {
  init();
  // -1 marks an empty slot, so cardAt finds no enemy before the grid has filled these arrays.
  std::fill(std::begin(m_ownIds), std::end(m_ownIds), -1);
  std::fill(std::begin(m_enemySlots), std::end(m_enemySlots), -1);
  setTouchPriority(0);
  setSwallowsTouches(true);
}

FightLayer::~FightLayer() = default;

void FightLayer::setFightData(const BattleInfo& record) {
  m_waitingForWave = false;
  if (!m_record) m_record = std::make_unique<BattleInfo>();
  // The record is copied byte by byte, so the layer does not depend on the caller's object
  // afterwards. BattleInfo must therefore not gain members that own memory.
  std::memcpy(static_cast<void*>(m_record.get()), &record, sizeof record);
  m_revivesThisWave = 0;
}

void FightLayer::onEnter() {
  trestle::Layer::onEnter();
  m_enemyCount = 0;
  // buildMap and the grid callbacks read the record without a null check, so a blank one stands in
  // when none was given.
  if (!m_record) m_record = std::make_unique<BattleInfo>();
  buildMap();
  m_frames.load();
  buildGrids();
  createButtons();
  // The count is raised in ArmyFormationForNum for the enemy grid, so this test has to come after
  // buildGrids.
  if (m_enemyCount == 1) createTally();
  setTouchEnabled(true);
  beginWaveChange();  // the wave starts with a pause: its start a few frames on shows nothing different
}

void FightLayer::onExit() {
  // The timeline's calls hold the layer by plain pointer, so it is stopped before its sequence and
  // parts are let go.
  stopAllActions();
  m_timeline.reset();
  m_steps.clear();
  m_parts.clear();
  m_retired.clear();
  endWaveChange();
  m_marks.clear();
  m_toast.forget();
  m_speedToast.forget();
  trestle::Layer::onExit();
}

// --- map and grids ------------------------------------------------------

void FightLayer::buildMap() {
  const Size win = trestle::Director::instance().winSize();
  char file[48];
  std::snprintf(file, sizeof file, "map/tiledMap%d.tmx", m_mapId);
  m_map = trestle::TiledMap::create(file);
  if (m_map) {
    for (unsigned i = 0; i < m_map->layerCount(); ++i)
      if (trestle::Texture* t = m_map->layerAt(i)->texture()) t->setAntiAliasParameters();
    m_mapNode = m_map;
  } else {
    // A map that cannot load leaves an empty node: positions computed from
    // its size stay defined.
    trestle::log("FightLayer: no map %s", file);
    m_mapNode = trestle::Node::create();
  }
  addChild(m_mapNode);
  const float mapH = m_mapNode->contentSize().height;
  // In a three-wave fight the map starts moved down by a third of its surplus height per wave: a
  // map 1800 high in a window 900 high at current wave 1 gets y = -300.
  if (m_record->GetMaxWave() == kScrollingWaves)
    m_mapNode->setPosition(0, -(mapH - win.height) * static_cast<float>(m_record->GetCurrentWave()) / kScrollingWaves);
  else
    m_mapNode->setPosition(0, 0);
}

void FightLayer::buildGrids() {
  const Size win = trestle::Director::instance().winSize();
  m_ownGround = fight::picture(kGridBackground);
  m_ownGround->setPosition(win.width / 2, win.height / 4);
  m_ownGround->setOpacity(0);
  m_ownGrid = new ArmyFormation();
  m_ownGrid->setContentSize(m_ownGround->contentSize());
  m_ownGrid->setArmyFormationDelegate(this, true);
  m_ownGrid->setIsTouch(false);
  m_ownGround->addChild(m_ownGrid, 0, kGridTag);
  // The ground holds the grid as its child from here on, so the reference from `new` is given up.
  // The plain member pointer stays valid only while the grid remains that child.
  m_ownGrid->release();

  m_enemyGround = fight::picture(kGridBackground);
  m_enemyGround->setPosition(win.width / 2, 3 * win.height / 4);
  addChild(m_enemyGround, kEnemyGridZ);
  addChild(m_ownGround, kOwnGridZ);
  addEnemyArmyCard();
}

// Works for the first wave and for later ones: the old grid goes with the ground's children, and
// the count restarts because ArmyFormationForNum only adds to it.
void FightLayer::addEnemyArmyCard() {
  m_enemyGround->removeAllChildren(true);
  m_enemyGround->setOpacity(0);
  m_enemyCount = 0;
  m_enemyGrid = new ArmyFormation();
  m_enemyGrid->setContentSize(m_enemyGround->contentSize());
  m_enemyGrid->setArmyFormationDelegate(this, false);
  m_enemyGrid->setIsTouch(false);
  m_enemyGround->addChild(m_enemyGrid, 0, kGridTag);
  m_enemyGrid->release();
}

// The two sides use different ids: own entries are item ids, enemy entries are slot numbers.
// Enemies in slots 0 and 4 give 0, -1, -1, -1, 4, -1. The list receives a pointer to the layer's
// own array, not a copy, so later changes to the array show through it.
void FightLayer::ArmyFormationForNum(ArrCardIteamID* list, bool own) {
  int32_t* ids = own ? m_ownIds : m_enemySlots;
  for (int slot = 0; slot < BattleInfo::kPositions; ++slot) {
    const BattleCard* card = own ? m_record->GetMyCard(slot) : m_record->GetEnemyCard(slot);
    if (own) {
      ids[slot] = card ? static_cast<int32_t>(card->nItemID) : -1;
    } else {
      ids[slot] = card ? slot : -1;
      // Enemies are counted in fight mode 1 only. In other modes the count stays 0, which keeps
      // the tally and the enlarged enemy off even when a single enemy stands there.
      if (card && m_fightMode == 1) ++m_enemyCount;
    }
  }
  list->ids = ids;
  list->count = BattleInfo::kPositions;
}

void FightLayer::ArmyFormationForCard(ArmyCard* place, int index, Size gridSize, bool own) {
  // The place is reset before the record is looked at, so an empty slot leaves with no card and
  // tag -1.
  place->home = Point(slotX(index, gridSize.width), slotY(index, gridSize.height, own));
  place->card = nullptr;
  place->tag = -1;
  place->dragging = false;
  const BattleCard* card = own ? m_record->GetMyCard(index) : m_record->GetEnemyCard(index);
  if (!card) return;

  int baseId = card->nCardID;
  int upgrade = card->cbUpgrade;
  const int itemId = card->nItemID;
  // For an own card the player's card data overrides the record's base id and upgrade. If the item
  // is not found there, the record's values stand.
  if (own) {
    GlobalUserData* g = GlobalUserData::getInstance();
    if (const UserCard_V5* mine = g->ownCardData ? g->ownCardData->getUserCardById(itemId) : nullptr) {
      baseId = mine->nCardID;
      upgrade = mine->cbExtraUpgrade;
    }
  }
  auto* hero = new Hero(baseId, card->cbAttackType, card->cbBigPortrait != 0, own);
  hero->setStage(this);
  hero->setFightMode(m_fightMode);
  hero->setHeroAttribute(card->nMaxHP, own ? m_record->myAnger[index] : m_record->enemyAnger[index]);
  if (upgrade > 0) hero->addUpGrade(upgrade);
  // This tag is the key getCardByIteamsID searches by, so it must match the ids written by
  // ArmyFormationForNum.
  place->tag = own ? itemId : index;
  hero->setTag(place->tag);
  if (own && card->nMaxHP <= 0) hero->addDeadPicture();
  if (!own) {
    if (m_record->nDropMarker[index] != BattleInfo::kNoDropMarker) hero->setHeroGoods(true);
    // Relies on the finished enemy count, so the id list has to be filled before the cards are
    // made.
    if (m_enemyCount == 1) hero->setScale(kLargeEnemyScale);
  }
  place->card = hero;
}

Hero* FightLayer::getCardByIteamsID(int id, bool own) const {
  ArmyFormation* grid = own ? m_ownGrid : m_enemyGrid;
  if (!grid) return nullptr;
  // By the card's own tag (its item id, or its enemy slot), never by the
  // place's: a drag between waves moves the cards, not the places' tags.
  for (int i = 0; i < ArmyFormation::kPlaceCount; ++i) {
    CardUI* card = grid->place(i).card;
    // The cast holds because ArmyFormationForCard puts only Hero objects into the places.
    if (card && card->tag() == id) return static_cast<Hero*>(card);
  }
  return nullptr;
}

// Side 0 is the player and side 1 the enemy; other sides and slots outside the record give null.
// An own slot is turned into the item id the record has there, so the card is found even when it
// now stands in another place.
Hero* FightLayer::cardAt(int side, int slot) const {
  if (slot < 0 || slot >= BattleInfo::kPositions) return nullptr;
  if (side == 1) return m_enemySlots[slot] == -1 ? nullptr : getCardByIteamsID(slot, false);
  if (side != 0) return nullptr;
  const BattleCard* card = m_record->GetMyCard(slot);
  return card ? getCardByIteamsID(card->nItemID, true) : nullptr;
}

Hero* FightLayer::getCardByTarget(const BattleTarget& target) const {
  return cardAt(target.GetSide(), target.GetPos());
}

// --- the damage tally ---------------------------------------------------

void FightLayer::createTally() {
  const Size win = trestle::Director::instance().winSize();
  m_damage = trestle::AtlasLabel::create("0", fight::kBleedFont, kGlyphW, kGlyphH, '/');
  if (m_damage) {
    m_damage->setAnchorPoint(Point(0.5f, 0.5f));
    m_damage->setPosition(3 * win.width / 4, win.height / 2);
    addChild(m_damage);
  }
  trestle::Sprite* icon = fight::framePicture(kHarmIcon);
  icon->setPosition(win.width / 4, win.height / 2);
  addChild(icon);
  // The total lives in the player state and may already be above 0, so the "0" is replaced at
  // once.
  upDataTitle();
}

void FightLayer::upDataTitle() {
  // The label exists only with the tally, which makes this call harmless in the other fights.
  if (!m_damage) return;
  m_damage->setString(std::to_string(fight::shownDamage(GlobalUserData::getInstance()->totalDamage)));
}

void FightLayer::addTally(int value) {
  GlobalUserData::getInstance()->totalDamage += value;
  upDataTitle();
}

void FightLayer::dropCollected() {
  // The drops are counted on the title bar itself, so without a bar nothing is counted.
  if (!m_title) return;
  ++m_title->drops;
  m_title->upDataTitle();
}
