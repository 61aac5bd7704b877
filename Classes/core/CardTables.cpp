/*
 * Turns the card data files into nine tables and answers lookups on them. Each fill function
 * copies one row into a record; a loader runs the matching feed through readWhole, and three feeds
 * also carry a callback that rebuilds a hash index. Property, split and decomposition finders
 * answer from those indexes, the others ask their table directly. An index holds pointers,
 * positions or values taken from its table, so it must be rebuilt after a load and emptied
 * together with the table.
 */
#include "core/CardTables.h"

#include "trestle/base/Log.h"

// --- rows -----------------------------------------------------------------------

void CardRows::fill(TableRow& row, LMCard& card) {
  card.id = row.first();
  card.setName(row.text());
  card.ImageId = row.integer();
  card.classId = row.integer();
  card.star = row.integer();
  card.attackType = row.integer();
  card.castRange = row.integer();
  card.skillID = row.integer();
  card.value8 = row.integer();
  card.cardIndex = row.integer();
  card.setMemo(row.text());  // optional: "" when the tenth element is missing or empty
}

void CardRows::onMiss(int id, size_t) {
  trestle::log("LMMemData::findBaseCardById error id=%d", id);
}

// The record keeps neither level nor star code. They exist only in the table key, so a CardGrade
// pointer alone cannot tell which row it came from.
void CardGradeRows::fill(TableRow& row, CardGrade& grade) {
  grade.needExp = row.integer();
  grade.sellPrice = row.integer();
  grade.feedExp = row.integer();
  grade.upCost = row.integer();
}

void CardGradeRows::onMiss(const std::pair<int, int>& key, size_t) {
  trestle::log("Error in findCardGrade:lv=%d, star=%d", key.first, key.second);
}

void CardPropertyRows::fill(TableRow& row, CardProperty& p) {
  p.star = row.first();
  p.level = row.second();
  // Upgrade and attack type are taken from the end of the row's attributes, star and level from
  // the start.
  p.upgrade = row.secondToLast();
  p.attackType = row.last();
  p.evolveValue = row.integer();
  p.hp = row.integer();
  p.attack = row.integer();
  p.power = row.integer();
  // Values 5 to 8 must be read to get past them: without these four calls speed would receive
  // value 5.
  p.value5 = row.integer();
  p.value6 = row.integer();
  p.value7 = row.integer();
  p.value8 = row.integer();
  p.speed = row.integer();
  p.maxLevel = row.integer();
}

void CardContactRows::fill(TableRow& row, CardContact& c) {
  c.id = row.first();
  c.setName(row.text());
  // All four slots are read even when some are 0, because the description follows the fourth.
  for (int& m : c.member) m = row.integer();
  c.description = row.text();
}

void CardResolveRows::fill(TableRow& row, CardResolveInfo& info) {
  info.star = row.first();
  info.upgrade = row.second();
  info.fragments = row.integer();
}

void CardSplitRows::fill(TableRow& row, CardSplit& split) {
  split.star = row.first();
  split.upgrade = row.second();
  split.cardCount = row.integer();
  split.cardLevel = row.integer();
  split.value3 = row.integer();
  split.gold = row.integer();
}

void CardIntroduceRows::fill(TableRow& row, CardIntroduce& intro) {
  intro.id = row.first();
  intro.text = row.text();
}

CardIntroduce CardIntroduceRows::missing() {
  CardIntroduce intro;
  intro.id = -1;
  return intro;
}

void CardExtRows::fill(TableRow& row, CardExt& ext) {
  ext.id = row.first();
  ext.colour = row.integer();
  ext.bonus = row.integer();
}

CardExt CardExtRows::missing() {
  CardExt ext;
  // The -1 makes CardExt::shownValue return the plain base value for an unknown id.
  ext.id = -1;
  return ext;
}

void OrderSkillRows::fill(TableRow& row, OrderSkill& skill) {
  skill.id = row.first();
  skill.name = row.text();
  skill.type = row.integer();
  skill.value = row.integer();
  skill.effect = row.text();
}

void OrderSkillRows::onMiss(int id, size_t) {
  trestle::log("LMMemData::findOrderSkillByID(%d)", id);
}

OrderSkill OrderSkillRows::missing() {
  OrderSkill skill;
  skill.id = -1;
  return skill;
}

// --- hashing ---------------------------------------------------------------------

size_t CardTables::KeyHash::operator()(const PropertyKey& k) const {
  size_t h = 0;
  // Multiplication binds tighter than ^, so each step scales the hash so far and then mixes in one
  // key, which makes the order count: 1 then 2 gives 1000001, 2 then 1 gives 2000007. The unsigned
  // cast keeps a negative key from being sign-extended.
  for (int v : k) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
  return h;
}

size_t CardTables::PairHash::operator()(const std::pair<int, int>& k) const {
  // The same step for two values: (20, 3) gives 20000060 ^ 3 = 20000063. Pairs with equal hashes
  // are still told apart by comparing the keys.
  return static_cast<size_t>(static_cast<unsigned>(k.first)) * 1000003u ^ static_cast<unsigned>(k.second);
}

// --- loaders and clearers -----------------------------------------------------------

CardTables::CardTables() = default;
CardTables::~CardTables() {
  clearCardTables();
}

void CardTables::setBaseCardMap() {
  readWhole(baseCardFeed());
}
void CardTables::setCardGradeMap() {
  readWhole(cardGradeFeed());
}
void CardTables::setCardPropertymVtl() {
  readWhole(cardPropertyFeed());
}
void CardTables::setCardContactVtl() {
  readWhole(cardContactFeed());
}
void CardTables::setCardResolveMap() {
  readWhole(cardResolveFeed());
}
void CardTables::setCardSplit() {
  readWhole(cardSplitFeed());
}
void CardTables::setCardIntroduce() {
  readWhole(cardIntroduceFeed());
}
void CardTables::setCardExtMap() {
  readWhole(cardExtFeed());
}
void CardTables::setOrderSkillMap() {
  readWhole(orderSkillFeed());
}

TableFeed CardTables::baseCardFeed() {
  return feedOf(baseCards_, "data/Card.xml");
}
TableFeed CardTables::cardGradeFeed() {
  return feedOf(cardGrades_, "data/CardGrade.xml");
}
TableFeed CardTables::cardPropertyFeed() {
  // The callback captures this, so the feed must not be run after the CardTables object is gone.
  return feedOf(cardProperties_, "data/CardProperty.xml", [this] { indexProperties(); });
}
TableFeed CardTables::cardContactFeed() {
  return feedOf(cardContacts_, "data/CardContact.xml");
}
TableFeed CardTables::cardResolveFeed() {
  return feedOf(cardResolve_, "data/CardResolveInfo.xml", [this] { indexResolve(); });
}
TableFeed CardTables::cardSplitFeed() {
  return feedOf(cardSplits_, "data/CardSplit.xml", [this] { indexSplits(); });
}
TableFeed CardTables::cardIntroduceFeed() {
  return feedOf(cardIntroduces_, "data/CardIntroduce.xml");
}
TableFeed CardTables::cardExtFeed() {
  return feedOf(cardExts_, "data/CardExt.xml");
}
TableFeed CardTables::orderSkillFeed() {
  return feedOf(orderSkills_, "data/OrderSkill.xml");
}

void CardTables::clearBaseCardMap() {
  baseCards_.clear();
}
void CardTables::clearCardGradeMap() {
  cardGrades_.clear();
}

void CardTables::clearCardPropertyVtl() {
  // The index stores raw pointers to the table's records, so it goes first and never refers to
  // freed ones.
  propertyIndex_.clear();
  cardProperties_.clear();
}

void CardTables::clearCardContactVtl() {
  cardContacts_.clear();
}

void CardTables::clearCardResolveMap() {
  // This index holds copied fragment counts; left in place, it would go on answering for a table
  // that is already empty.
  resolveIndex_.clear();
  cardResolve_.clear();
}

void CardTables::clearCardSplit() {
  // The stored positions mean nothing once the rows are gone, and a lookup would read past the end
  // of the list.
  splitIndex_.clear();
  cardSplits_.clear();
}

void CardTables::clearCardIntroduce() {
  cardIntroduces_.clear();
}
void CardTables::clearCardExtMap() {
  cardExts_.clear();
}
void CardTables::clearOrderSkillMap() {
  orderSkills_.clear();
}

void CardTables::clearCardTables() {
  clearBaseCardMap();
  clearCardGradeMap();
  clearCardPropertyVtl();
  clearCardContactVtl();
  clearCardResolveMap();
  clearCardSplit();
  clearCardIntroduce();
  clearCardExtMap();
  clearOrderSkillMap();
}

// emplace keeps what is already there, so walking the rows in file order
// leaves each key with its first row: the row a file-order scan would find.
void CardTables::indexProperties() {
  // Needed on a reload: emplace would otherwise keep entries of the previous load, with pointers
  // to its records.
  propertyIndex_.clear();
  propertyIndex_.reserve(cardProperties_.size());
  for (const auto& entry : cardProperties_.rows()) propertyIndex_.emplace(entry.first, entry.second);
}

void CardTables::indexSplits() {
  splitIndex_.clear();
  const auto& rows = cardSplits_.rows();
  // With rows (20,1), (20,2), (20,1) at positions 0, 1 and 2, the third emplace is refused and key
  // (20,1) stays at 0.
  for (size_t i = 0; i < rows.size(); ++i) splitIndex_.emplace(rows[i].first, i);
}

void CardTables::indexResolve() {
  resolveIndex_.clear();
  for (const auto& entry : cardResolve_.rows()) {  // row numbers ascend: file order
    const CardResolveInfo& info = entry.second;
    resolveIndex_.emplace(std::make_pair(info.star, info.upgrade), info.fragments);
  }
}

// --- finders -----------------------------------------------------------------------

LMCard* CardTables::findBaseCardById(int id) const {
  return baseCards_.find(id);
}

CardGrade* CardTables::findCardGrade(int level, int star) const {
  // Level comes first in this key, while the split and decomposition keys start with the star
  // code.
  return cardGrades_.find({level, star});
}

CardProperty* CardTables::findCardProperty(int star, int level, int upgrade, int attackType) const {
  // All four values must match exactly, in the order star, level, upgrade, attack type; there is
  // no fallback to a nearby level.
  auto it = propertyIndex_.find(PropertyKey{star, level, upgrade, attackType});
  if (it != propertyIndex_.end()) return it->second;
  trestle::log("LMMemData::findCardProperty error star=%d, cardGrade=%d, EntrainGrade=%d, attackType=%d",
               star, level, upgrade, attackType);
  return nullptr;
}

std::vector<CardContact*> CardTables::getCardContactByClassID(int classId) const {
  // A class may sit in any slot of several combinations, so this tests the rows on each call
  // instead of using a key.
  return cardContacts_.findAll([classId](const CardContact& c) { return c.lists(classId); });
}

int CardTables::findCardResolveById(int star, int upgrade) const {
  // len counts table rows, which can exceed the number of index keys when a (star, upgrade) pair
  // repeats.
  trestle::log("find star=%d, EntrainGrade=%d, len=%d", star, upgrade, static_cast<int>(cardResolve_.size()));
  auto it = resolveIndex_.find({star, upgrade});
  // A result of 0 can mean a missing row or a row that yields no fragments; the caller cannot tell
  // them apart.
  return it == resolveIndex_.end() ? 0 : it->second;
}

CardSplit CardTables::findCardSplitBystarGrade(int star, int upgrade) const {
  auto it = splitIndex_.find({star, upgrade});
  if (it == splitIndex_.end()) return CardSplitRows::missing();
  // The position is valid because the index is rebuilt after each load and cleared along with the
  // rows. The return value is a copy, so it outlives a later clear.
  return cardSplits_.rows()[it->second].second;
}

CardIntroduce CardTables::findCardIntroduce(int id) const {
  return cardIntroduces_.find(id);
}
CardExt CardTables::findCardExtByID(int id) const {
  return cardExts_.find(id);
}
OrderSkill CardTables::findOrderSkillByID(int id) const {
  return orderSkills_.find(id);
}
