/*
 * Runs the helper choice as a small asynchronous flow. Entering empties the old friend and
 * stranger lists and requests new ones; a per-frame check waits for both, has assistchoice build
 * the candidate rows, and creates the table. The table asks for its rows page by page, and a tap
 * is mapped back to a candidate with the same page arithmetic, so m_candidates must stay unchanged
 * while rows are on screen. The choice, or skipping it, ends in goOn, which hands the scene and
 * helper to the next panel.
 */
#include "battle/AssistFriendListView.h"

#include "battle/AssistChoice.h"
#include "control/BtnAssistCard.h"
#include "control/IGuideOverlay.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/AssistCardData.h"
#include "core/BattleCardID.h"
#include "core/BattleEntryRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LocalCard.h"
#include "core/UserFriendData.h"
#include "net/commands/CampaignCommands.h"
#include "net/commands/DetailInfo.h"
#include "net/commands/FriendCommands.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/base/Log.h"
#include "trestle/base/Random.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TableCell.h"

using trestle::Point;

namespace {

const PanelRegistration kRegistration({PanelId::AssistFriendListView,
                                       "AssistFriendListView",
                                       makePanel<AssistFriendListView>,
                                       false,
                                       "returnBtnStr",
                                       "chooseAssistStr",
                                       "skipBtnStr",
                                       {AssistFriendListView::kRowImage, PageTableView::kBadgeImage},
                                       {}});

constexpr int kBackTag = 0;
constexpr int kSkipTag = 2;
// Stands for no helper both in the start record and in the shared selUserId.
constexpr int kNoHelper = -1;
constexpr int kBackRecord = 0;  // {24, 0}: the stage list reloads its stages
// The friend list as the panel asks for it: from the first, all of them.
constexpr uint8_t kFriendsFrom = 0;
constexpr uint8_t kFriendsCount = 255;
// The tutorial's first step points at the first row.
constexpr int kGuideStep = 1;
constexpr int kGuideX = 160, kGuideBelowTop = 152, kGuideW = 530, kGuideH = 180;
constexpr int kGuideTextStep = 1;

GlobalUserData* user() {
  return GlobalUserData::getInstance();
}

}  // namespace

AssistFriendListView::AssistFriendListView() : MainUi(PanelId::AssistFriendListView) {
  init();
}

// The constructor calls this; virtual dispatch there reaches this class's version, not one of a
// further derived class.
bool AssistFriendListView::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

// --- entering and leaving -------------------------------------------------------

void AssistFriendListView::onEnterTransitionStart(void* data) {
  // The fields are read here because the base call at the end frees the record. Without a record,
  // the scene and return panel of the previous visit are kept.
  if (TransitionRecord* record = transitionRecordOf(data)) {
    if (record->id == PanelId::GameLevelLayer || record->id == PanelId::ChipResource) {
      m_returnId = record->id;
      m_sceneId = static_cast<int>(record->payload);
    } else {
      // Only the return panel is reset; m_sceneId keeps its earlier value.
      m_returnId = 0;
    }
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void AssistFriendListView::onEnter() {
  MainUi::onEnter();
  GlobalUserData* g = user();
  m_candidates.clear();
  m_table = nullptr;
  // The two old lists are emptied in different ways, and waitCheck tests them accordingly: the
  // stranger holder stays but counts 0, while the friend holder is deleted and its pointer nulled.
  // Left as they were, the first check would build the rows from old data.
  if (g->assistCardData) g->assistCardData->clear();
  getAssistFriendCardUp();
  delete g->userFriendData;
  g->userFriendData = nullptr;
  getFriendListUp(kFriendsFrom, kFriendsCount);
  // An interval of 0 runs the check every frame until it unschedules itself or the panel exits.
  schedule(trestle::timer(&AssistFriendListView::waitCheck), 0);

  if (g->bGuideOver || g->newStep != kGuideStep || !m_bg) return;
  showGuideOverlay(kGuideX, static_cast<int>(m_bg->contentSize().height) - kGuideBelowTop, kGuideW, kGuideH,
                   PanelId::AssistFriendListView, kGuideTextStep);
}

void AssistFriendListView::onExit() {
  unschedule(trestle::timer(&AssistFriendListView::waitCheck));
  MainUi::onExit();  // drops the touch registration and every child
  // Cleared after the base call has dropped the children, because the table rows were given
  // pointers to elements of this vector.
  m_candidates.clear();
  m_table = nullptr;
  GlobalUserData* g = user();
  if (!g->bGuideOver) removeGuideOverlay();
  if (g->localCard) g->localCard->saveData();
}

// --- the list -------------------------------------------------------------------

void AssistFriendListView::waitCheck(float) {
  const GlobalUserData* g = user();
  // A friend holder with no entries counts as arrived, so a player without friends still gets the
  // strangers. A stranger count of 0 cannot be told from a reply still on its way, and the wait
  // goes on.
  if (!g->assistCardData || g->assistCardData->count() == 0 || !g->userFriendData) return;
  // Stops the check first, so that candidates are drawn and the table built once per entry.
  unschedule(trestle::timer(&AssistFriendListView::waitCheck));
  m_candidates = assistchoice::candidates(g->userFriendData, g->assistCardData, trestle::Random::current());
  buildList();
}

void AssistFriendListView::buildList() {
  if (!m_bg) return;
  // Takes away a table left by an earlier build, so two never share the tag.
  m_bg->removeChildByTag(kTableTag, true);
  m_table = PageTableView::addToBackground(m_bg, this, trestle::ScrollDirection::Both, kHeightLess, kTableTag);
  m_table->setTableViewScrollPage(kRowsPerPage, static_cast<int>(m_candidates.size()), 0);
}

void AssistFriendListView::createCellForTable(trestle::RefArray* rows, int page) {
  const int count = static_cast<int>(m_candidates.size());
  if (!rows || page < 1 || count == 0) return;
  // Pages count from 1. With 23 candidates, page 2 gets 10 rows since 23 >= 20, and page 3 gets 23
  // % 10 = 3.
  const int onPage = count >= page * kRowsPerPage ? kRowsPerPage : count % kRowsPerPage;
  for (int i = 0; i < onPage; ++i) {
    const int index = (page - 1) * kRowsPerPage + i;
    // Stops a page beyond the end: with 23 candidates, page 4 would start at index 30.
    if (index >= count) break;
    auto* row = new BtnAssistCard(nullptr, kRowImage, nullptr, false);
    // The row receives a pointer into the vector, so adding, removing or sorting candidates while
    // rows exist would leave it dangling or showing another player.
    row->setUserCard(&m_candidates[static_cast<size_t>(index)]);
    row->setTag(kRowTag);
    rows->add(row);
    // Gives up the reference from new; the row then lives by the array's.
    row->release();
  }
}

// --- taps -------------------------------------------------------------------------

void AssistFriendListView::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                                    int page) {
  if (!cell || page < 1 || cell->index() == trestle::TableCell::kNoIndex) return;
  // The reverse of createCellForTable: cell 3 on page 2 is candidate 13.
  const int index = (page - 1) * kRowsPerPage + static_cast<int>(cell->index());
  trestle::log("selAssist=%d", index);
  auto* row = dynamic_cast<BtnAssistCard*>(cell->getChildByTag(kRowTag));
  if (!row || index >= static_cast<int>(m_candidates.size())) return;
  const AssistFriendData& chosen = m_candidates[static_cast<size_t>(index)];
  if (row->isTouchCard(point)) {
    trestle::log("selAssist->assistData->nCardID=%d", chosen.nCardID.get());
    getUserCaptainDetailUp(chosen.nUserID.get());
    return;
  }
  // The helper's card goes into the shared slots before the panel changes. Without a slots holder
  // the flow still goes on with the helper's id.
  if (BattleCardID* slots = user()->battleCardId) slots->addAssistCardToArr(chosen.nCardItemID.get());
  goOn(chosen.nUserID.get());
}

void AssistFriendListView::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(m_returnId,
                  user()->bBuyTries ? newTransitionRecord(PanelId::AssistFriendListView, kBackRecord) : nullptr);
      return;
    case kSkipTag:
      // Empties the helper's slot, passing over empty slots.
      if (BattleCardID* slots = user()->battleCardId) slots->deleteAssistCard();
      goOn(kNoHelper);
      return;
    default:
      return;
  }
}

void AssistFriendListView::goOn(int helperUserId) {
  // The record travels as an integer payload inside the transition record and is not deleted here;
  // the receiving side has to cast it back to tagStartBattle.
  auto* record = new tagStartBattle;
  record->nSceneID = m_sceneId;
  record->nAssistUserID = helperUserId;
  user()->selUserId = helperUserId;
  switchPanel(PanelId::ConfirmArmy,
              newTransitionRecord(PanelId::AssistFriendListView, reinterpret_cast<intptr_t>(record)));
}

// --- the captain card -------------------------------------------------------------

void AssistFriendListView::userCardDetailCallBack() {
  // The data comes from the shared captain record, not from the tapped row, so it must be filled
  // before this callback runs.
  const DetailInfo info = DetailInfo::fromCard(user()->captainDetail);
  trestle::log("info.nCapSkill=%d,info.nWeaponID=%d", info.nOrderSkillID, info.nWeaponID);
  // A popup over a card the tables lack would show nothing to close it by.
  if (!LMMemData::GetInstance()->findBaseCardById(info.nCardID)) {
    trestle::log("AssistFriendListView: card %d is not in the card table, no popup", info.nCardID);
    return;
  }
  CardDetailScreens::current().openCardDetail(info);
}
