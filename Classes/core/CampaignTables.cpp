/*
 * Fills, loads, clears and searches the four tables. A loader passes a feed, which ties one table
 * to its data path, to readWhole, and the row structs turn each row into a record. Stage and
 * chapter finders return pointers into their tables, while title and level finders return copies,
 * so only the pointers depend on the table staying loaded.
 */
#include "core/CampaignTables.h"

#include "trestle/base/Log.h"

void SceneRows::fill(TableRow& row, GameScene& scene) {
  // The calls for values carry no position, so the order of these statements decides which value
  // lands in which field.
  scene.id = row.first();
  scene.setName(row.text());
  scene.tiredPoint = row.integer();
  scene.dailyCount = row.integer();
}

// Values: name, map number, level needed, description (optional). The name
// goes into its fixed field, cut at a character boundary.
void CopyRows::fill(TableRow& row, GameFB& chapter) {
  chapter.id = row.first();
  row.text(chapter.name, sizeof chapter.name);
  chapter.mapId = row.integer();
  chapter.needLevel = row.integer();
  // setDis ignores null and empty text, so a row without a description leaves dis empty and
  // hasDis() false.
  chapter.setDis(row.textOrNull());
}

void CaptionInfoRows::fill(TableRow& row, CaptionInfo& t) {
  t.id = row.first();
  t.name = row.text();
  t.hpAdd = row.integer();
  t.attackAdd = row.integer();
  t.powerAdd = row.integer();
  // Value 5, like value 9 below, has to be read although nothing uses it: leaving the call out
  // would shift the later fields by one.
  t.value5 = row.integer();
  t.dailyGold = row.integer();
  t.upgradeSilver = row.integer();
  t.upgradePoints = row.integer();
  t.value9 = row.real();
  t.speedAdd = row.integer();
}

void CaptionInfoRows::onMiss(int id, size_t) {
  trestle::log("error in LMMemData::findCaptionInfoMap(%d)", id);
}

CaptionInfo CaptionInfoRows::missing() {
  CaptionInfo t;
  // A default record has id 0, so -1 must be set here for a caller to recognise the miss. The
  // bonuses stay 0 and add nothing if they are used anyway.
  t.id = -1;
  return t;
}

void GradeInfoRows::fill(TableRow& row, GradeInfo& g) {
  g.level = row.first();
  g.needExp = row.integer();
  g.value2 = row.integer();
  g.value3 = row.integer();
  g.value4 = row.integer();
  g.value5 = row.integer();
  g.stamina = row.integer();
  g.attackAdd = row.integer();
  g.hpAdd = row.integer();
  g.powerAdd = row.integer();
  g.speedAdd = row.integer();
}

void GradeInfoRows::onMiss(int level, size_t) {
  trestle::log("error in LMMemData::findGradeInfoMapbyLV(%d)", level);
}

GradeInfo GradeInfoRows::missing() {
  GradeInfo g;
  g.level = -1;
  return g;
}

CampaignTables::CampaignTables() = default;
CampaignTables::~CampaignTables() {
  clearCampaignTables();
}

void CampaignTables::setSceneMap() {
  readWhole(sceneFeed());
}
void CampaignTables::setFBMap() {
  readWhole(chapterFeed());
}
void CampaignTables::setCaptionInfoMap() {
  readWhole(captionFeed());
}
void CampaignTables::setGradeInfoMap() {
  readWhole(gradeInfoFeed());
}

TableFeed CampaignTables::sceneFeed() {
  return feedOf(scenes_, "data/Scene.xml");
}
TableFeed CampaignTables::chapterFeed() {
  return feedOf(chapters_, "data/Copy.xml");
}
TableFeed CampaignTables::captionFeed() {
  return feedOf(titles_, "data/CaptionInfo.xml");
}
TableFeed CampaignTables::gradeInfoFeed() {
  return feedOf(levels_, "data/GradeInfo.xml");
}

void CampaignTables::clearSceneMap() {
  scenes_.clear();
}
void CampaignTables::clearFBMap() {
  chapters_.clear();
}
void CampaignTables::clearCaptionInfoMap() {
  titles_.clear();
}
void CampaignTables::clearGradeInfoMap() {
  levels_.clear();
}

void CampaignTables::clearCampaignTables() {
  clearSceneMap();
  clearFBMap();
  clearCaptionInfoMap();
  clearGradeInfoMap();
}

// The method is const, yet the caller gets the table's own writable record, shared with everyone
// who looks up the same id.
GameScene* CampaignTables::findSceneById(int id) const {
  return scenes_.find(id);
}
GameFB* CampaignTables::findGameFBById(int id) const {
  return chapters_.find(id);
}
CaptionInfo CampaignTables::findCaptionInfoMap(int id) const {
  return titles_.find(id);
}
GradeInfo CampaignTables::findGradeInfoMapbyLV(int level) const {
  return levels_.find(level);
}
