/*
 * Lists one player's battle records and asks for the replay of the one whose button is tapped. The
 * owner and the panel it came from live in the player state, so onEnterTransitionStart must store
 * them before onEnter asks for that owner's records. The source chooses between the arena and the
 * cross-server requests, both at entry and at a replay. A reply is copied into m_records, and the
 * table's rows point into that copy.
 */
#include "social/BattleInfoListLayer.h"

#include <cstdint>

#include "control/BtnBattleInfo.h"
#include "control/PageTableView.h"
#include "control/PagedList.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/ArenaLists.h"
#include "core/GlobalUserData.h"
#include "social/ArenaRows.h"
#include "social/ArenaRules.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TableCell.h"

using trestle::Point;

namespace {

const PanelRegistration kRegistration({PanelId::BattleInfoListLayer,
                                       "BattleInfoListLayer",
                                       makePanel<BattleInfoListLayer>,
                                       false,
                                       "returnBtnStr",
                                       "c_checkBattleInfoStr2",
                                       nullptr,
                                       {arena::kRowImage, BtnBattleInfo::kWonButton,
                                        BtnBattleInfo::kLostButton, PageTableView::kBadgeImage},
                                       {}});

constexpr int kBackTag = 0;

const RankInfo* owner() {
  return GlobalUserData::getInstance()->battleListPage;
}

}  // namespace

BattleInfoListLayer::BattleInfoListLayer() : MainUi(PanelId::BattleInfoListLayer) {
  init();
}

bool BattleInfoListLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  arena::takeEveryTouch(this);
  return true;
}

void BattleInfoListLayer::onEnterTransitionStart(void* data) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // Only a record from one of the four source panels carries an owner. With another record, or
  // none, the owner kept earlier stays in force.
  if (TransitionRecord* record = transitionRecordOf(data); record && arena::isRecordsSource(record->id)) {
    // The player state owns the RankInfo, so the previous one is freed before its pointer is
    // overwritten; deleting null does nothing on the first opening.
    delete g->battleListPage;
    g->battleListPage = reinterpret_cast<RankInfo*>(record->payload);
    g->battleListPageFrom = record->id;
    record->payload = 0;  // kept; the record alone is freed below
  }
  // Read from the player state and not from the record, so that a return from a replay, which
  // brings no record, still finds the source.
  m_source = g->battleListPageFrom;
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void BattleInfoListLayer::onEnter() {
  MainUi::onEnter();
  const RankInfo* who = owner();
  if (!who) return;  // never opened for anyone: the header only
  if (arena::isArenaSource(m_source))
    getCommonRingBattleListUp(who->nUserID.get());
  else
    getRingBattleListUp(who->nUserID.get());
}

void BattleInfoListLayer::onExit() {
  MainUi::onExit();
  m_table = nullptr;
  m_list = nullptr;
  // The records are cleared after the base class has run its exit, because the rows made by
  // createCellForTable hold pointers into this vector.
  m_records.clear();
}

void BattleInfoListLayer::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) == kBackTag) switchPanel(arena::recordsBackPanel(m_source));
}

void BattleInfoListLayer::setBattleInfoData(RingBattleInfoList* records, bool arenaRecords) {
  // Rows of the other kind would be replayed with the wrong command.
  if (arenaRecords != arena::isArenaSource(m_source)) {
    trestle::log("BattleInfoListLayer: %s records while %s ones were asked: ignored",
                 arenaRecords ? "arena" : "cross", arenaRecords ? "cross" : "arena");
    return;
  }
  m_list = records;
  // A null list counts as an empty one. Rows of the table still on show point into the former
  // contents, so that table has to be replaced or removed below before its rows are used again.
  m_records = records ? records->rows : std::vector<RingBattleInfo>();
  if (!m_bg) return;
  if (m_records.empty()) {
    // With no records the old table is taken away and not replaced by an empty one. The background
    // held its only reference, so m_table must be cleared with it.
    if (trestle::Node* old = m_bg->getChildByTag(arena::kRowTag)) old->removeFromParent(true);
    m_table = nullptr;
    return;
  }
  m_table = arena::replaceTable(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_records.size()));
}

void BattleInfoListLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  const int count = static_cast<int>(m_records.size());
  RankInfo* who = GlobalUserData::getInstance()->battleListPage;
  // With 23 records, pages 1 and 2 build 10 rows each and page 3 builds 3.
  for (int i = 0; i < pagedlist::rowsOnPage(count, page); ++i) {
    auto* row = new BtnBattleInfo(nullptr, arena::kRowImage, nullptr, false);
    // The row receives the address of an element, so m_records must not grow or be reassigned
    // while the row is in use.
    row->setUserCard(&m_records[static_cast<size_t>(pagedlist::itemIndex(count, page, i))], true, who);
    row->setTag(arena::kRowTag);
    rows->add(row);
    // Gives up the reference that came from new; the array's own reference keeps the row alive.
    row->release();
  }
}

void BattleInfoListLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                                   int) {
  // A missing cell, a cell without a row and a child of another type all end as null here and are
  // ignored below.
  auto* row = cell ? dynamic_cast<BtnBattleInfo*>(cell->getChildByTag(arena::kRowTag)) : nullptr;
  if (!row || !row->record() || !row->isTouchAttackBtn(point)) return;
  const RingBattleInfo& record = *row->record();
  // This is the same test as in onEnter, and setBattleInfoData has turned away lists of the other
  // kind, so the ids go to the command family they were listed with.
  if (arena::isArenaSource(m_source))
    getCommonRingBattleDetailUp(record.nUserID.get(), record.nID.get());
  else
    getRingBattleDetailUp(record.nUserID.get(), record.nID.get());
}
