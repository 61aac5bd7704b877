#include "core/ItemTables.h"

#include "core/TiXmlExtras.h"
#include "trestle/base/Log.h"

// --- rows -----------------------------------------------------------------------

void WeaponRows::fill(TableRow& row, LMWeapon& w) {
  // The integer() and text() calls name no column, so values arrive in file order. These
  // statements must keep the order of the columns: swapping two would put values into the wrong
  // fields without an error.
  w.setWeaponId(row.first());
  w.setClassId(row.integer());
  w.setName(row.text());
  w.setStarLv(row.integer());
  w.setLv(row.integer());
  w.setPower(row.integer());
  w.setEffectId(row.integer());
  w.setGradeLimit(row.integer());
  w.setAddExp(row.integer());
  w.setNeedExp(row.integer());
  w.setSellPrice(row.integer());
  w.setUpFree(row.integer());
  w.angerCost = row.integer();
}

// The unnamed second parameter is the table's size, which only the weapon decomposition table
// prints.
void WeaponRows::onMiss(int id, size_t) {
  trestle::log("LMMemData::findLMWeaponById error id=%d", id);
}

void WeaponEffectRows::fill(TableRow& row, WeaponEffect& e) {
  e.id = row.first();
  e.setEffectName(row.text());
  e.level = row.integer();
  e.value3 = row.integer();
  e.value4 = row.integer();
  e.setDis(row.text());
}

void WeaponEffectRows::onMiss(int id, size_t) {
  trestle::log("error in LMMemData::findWeaponEffectById(%d)", id);
}

void WeaponContactRows::fill(TableRow& row, WeaponContact& c) {
  c.cardClass = row.first();
  c.weaponClass = row.integer();
  c.WeaponName = row.text();
  c.effect = row.text();
}

// The combination finder returns a record by value and so cannot answer null; a cardClass of -1
// marks the class as not found.
WeaponContact WeaponContactRows::missing() {
  WeaponContact c;
  c.cardClass = -1;
  return c;
}

// The star level is the map key and is not stored, so the record is just the number after it.
void WeaponResolveRows::fill(TableRow& row, int& fragments) {
  fragments = row.integer();
}

void WeaponResolveRows::onMiss(int starLevel, size_t size) {
  trestle::log("error in LMMemData::findWeaponResolveInfoById(%d), WeaponResolveInfoMap.size=%d", starLevel,
               static_cast<int>(size));
}

void FragRows::fill(TableRow& row, Frag& f) {
  f.id = row.first();
  // The name goes into a fixed array inside Frag, so the array's size is passed to bound the copy.
  row.text(f.name, sizeof f.name);
  f.ExchangeNum = row.integer();
  f.silver = row.integer();
  f.targetId = row.integer();
}

void GoodsRows::fill(TableRow& row, Goods& g) {
  g.id = row.first();
  g.setDis(row.text());
  g.sellPrice = row.integer();
}

void GoodsRows::onMiss(int id, size_t) {
  trestle::log("error in Goods *LMMemData::findGoodById(int %d)", id);
}

// Each child of a goods row is a chapter (1st attribute: chapter id); each
// child of a chapter is a stage (1st attribute: scene id, text: the rate).
// A chapter id repeated within one goods row keeps the first chapter.
void GoodsFromRows::fill(TableRow& row, ScenceGoodMap& chapters) {
  // For example, a chapter 3 with one stage 301 whose text is 250 ends as chapters[3] holding
  // {301, 250}, a drop rate of 2.5 percent.
  forEachRow(row.element(), [&chapters](TableRow& chapter) {
    std::vector<ScenceGood> stages;
    forEachRow(chapter.element(), [&stages](TableRow& stage) {
      ScenceGood good;
      good.sceneId = stage.first();
      good.rate = IntValue(TableRow::textOf(stage.element()));
      stages.push_back(good);
    });
    // emplace leaves an existing key untouched, which is what makes the first chapter win;
    // assigning through chapters[id] would keep the last one instead.
    chapters.emplace(chapter.first(), std::move(stages));
  });
}

void GoodsFromRows::onMiss(int id, size_t) {
  trestle::log("error in findScenceBygoodID(%d)", id);
}

namespace {
// Shared by the set functions and the feeds, so a whole load and a load in parts read the same
// file.
constexpr const char* kCardFragFile = "data/CardFrag.xml";
constexpr const char* kWeaponFragFile = "data/WeaponFrag.xml";
}  // namespace

// --- loaders and clearers -----------------------------------------------------------

ItemTables::ItemTables() = default;
ItemTables::~ItemTables() {
  clearItemTables();
}

void ItemTables::setLMWeaponMap() {
  readWhole(weaponFeed());
}
void ItemTables::setWeaponEffectMap() {
  readWhole(weaponEffectFeed());
}
void ItemTables::setWeaponContact() {
  readWhole(weaponContactFeed());
}
void ItemTables::setWeaponResolveInfoMap() {
  readWhole(weaponResolveFeed());
}
// load() empties the table first, so a second load holds one copy of each row.
void ItemTables::setFragMap(FragTable& table, const char* fileName) {
  readWhole(feedOf(table, fileName));
}
void ItemTables::setCardFragMap() {
  setFragMap(cardFrags_, kCardFragFile);
}
void ItemTables::setWeaponFragMap() {
  setFragMap(weaponFrags_, kWeaponFragFile);
}
void ItemTables::setGoodMap() {
  readWhole(goodFeed());
}
void ItemTables::setGoodsResource() {
  readWhole(goodsResourceFeed());
}

TableFeed ItemTables::weaponFeed() {
  return feedOf(weapons_, "data/Weapon.xml");
}
TableFeed ItemTables::weaponEffectFeed() {
  return feedOf(weaponEffects_, "data/WeaponEffect.xml");
}
TableFeed ItemTables::weaponContactFeed() {
  return feedOf(weaponContacts_, "data/WeaponContact.xml");
}
TableFeed ItemTables::weaponResolveFeed() {
  return feedOf(weaponResolve_, "data/WeaponResolveInfo.xml");
}
TableFeed ItemTables::cardFragFeed() {
  return feedOf(cardFrags_, kCardFragFile);
}
TableFeed ItemTables::weaponFragFeed() {
  return feedOf(weaponFrags_, kWeaponFragFile);
}
TableFeed ItemTables::goodFeed() {
  return feedOf(goods_, "data/Goods.xml");
}
TableFeed ItemTables::goodsResourceFeed() {
  return feedOf(goodsFrom_, "data/GoodsFromInfo.xml");
}

void ItemTables::clearLMWeaponMap() {
  weapons_.clear();
}
void ItemTables::clearWeaponEffectMap() {
  weaponEffects_.clear();
}
void ItemTables::clearWeaponContact() {
  weaponContacts_.clear();
}
void ItemTables::clearWeaponResolveInfoMap() {
  weaponResolve_.clear();
}
void ItemTables::clearFragMap(FragTable& table) {
  table.clear();
}
void ItemTables::clearGoodsMap() {
  goods_.clear();
}
void ItemTables::clearGoodsResource() {
  goodsFrom_.clear();
}

// The pointer finders and the map getters give access to the tables' own rows, so drop such
// pointers before clearing.
void ItemTables::clearItemTables() {
  clearLMWeaponMap();
  clearWeaponEffectMap();
  clearWeaponContact();
  clearWeaponResolveInfoMap();
  clearFragMap(cardFrags_);
  clearFragMap(weaponFrags_);
  clearGoodsMap();
  clearGoodsResource();
}

// --- finders -----------------------------------------------------------------------

LMWeapon* ItemTables::findLMWeaponById(int id) const {
  // Gives the table's own row rather than a copy; the result is null for an unknown id, so test it
  // before use.
  return weapons_.find(id);
}
WeaponEffect* ItemTables::findWeaponEffectById(int id) const {
  return weaponEffects_.find(id);
}
WeaponContact ItemTables::findWeaponContact(int cardClass) const {
  return weaponContacts_.find(cardClass);
}
int ItemTables::findWeaponResolveInfoById(int starLevel) const {
  return weaponResolve_.find(starLevel);
}

Frag* ItemTables::findGCardFragById(int id) const {
  // Both fragment tables share FragRows, which could not tell which of them lacked the id, so the
  // miss is logged here under the finder's own name.
  Frag* f = cardFrags_.find(id);
  if (!f) trestle::log("not findGCardFragById(id=%d)", id);
  return f;
}

Frag* ItemTables::findGWeaponFragById(int id) const {
  Frag* f = weaponFrags_.find(id);
  if (!f) trestle::log("not findGWeaponFragById(id=%d)", id);
  return f;
}

Goods* ItemTables::findGoodById(int id) const {
  return goods_.find(id);
}
// Each call copies the whole map with its stage lists; keep the result instead of calling again
// for each chapter.
ScenceGoodMap ItemTables::findScenceBygoodID(int goodsId) const {
  return goodsFrom_.find(goodsId);
}
