/*
 * Sends its two requests on entry; addAthleticsList later copies the stored rivals and lets the
 * inherited showList display them, with createCellForTable filling pages from that copy. ring and
 * buyAttack are the overrides that give the shared base class this panel's cross record and
 * purchase command.
 */
#include "social/CrossRival.h"

#include <cstdint>

#include "control/BtnAthletics.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/TransitionRecord.h"
#include "core/ArenaLists.h"
#include "core/GlobalUserData.h"
#include "social/ArenaRows.h"

namespace {

const PanelRegistration kRegistration({PanelId::CrossRival,
                                       "CrossRival",
                                       makePanel<CrossRival>,
                                       false,
                                       "returnBtnStr",
                                       "c_rivalStr",
                                       nullptr,
                                       {arena::kRowImage, CrossRival::kBoxImage, CrossRival::kButtonImage,
                                        BtnAthletics::kChallengeButton, PageTableView::kBadgeImage},
                                       {CrossRival::kRankCaption, CrossRival::kRecordsCaption}});

constexpr int kBackTag = 0;

}  // namespace

CrossRival::CrossRival() : RivalListPanel(PanelId::CrossRival) {
  init();
}

void CrossRival::onEnter() {
  MainUi::onEnter();
  getCrossRingInfoUp();
  getCrossRivalusersUp();
}

const userRingInfo& CrossRival::ring() const {
  // The function returns a reference, so it needs an object that outlives the call when no list is
  // stored. Otherwise the result points into the holder, so read it afresh and do not keep it.
  static const userRingInfo kNone;
  const CrossRivalUsersList* cross = GlobalUserData::getInstance()->crossRivalUserList;
  return cross ? cross->ringInfo : kNone;
}

void CrossRival::buyAttack() {
  payAttackCrossTimesUp(1);
}

void CrossRival::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::ListVisitLayer);
      break;
    case kRankTag:
      // The ranking's back button returns here.
      switchPanel(PanelId::CrossRank, newTransitionRecord(PanelId::CrossRival, 0));
      break;
    case kRecordsTag:
      // The records panel owns the row and keeps it across fights.
      switchPanel(PanelId::BattleInfoListLayer,
                  newTransitionRecord(PanelId::CrossRival, reinterpret_cast<intptr_t>(arena::newOwnRankRow())));
      break;
    default:
      break;
  }
}

void CrossRival::addAthleticsList() {
  // Without a background the method leaves m_rivals as it was, so the copy and the rows on screen
  // do not drift apart.
  if (!m_bg) return;
  const CrossRivalUsersList* cross = GlobalUserData::getInstance()->crossRivalUserList;
  // An empty list shows the header only, also after a list was shown.
  m_rivals = cross ? cross->rows : std::vector<CrossRankInfo>();
  // The count comes from the copy just made, so it has to follow the assignment; the same copy
  // feeds createCellForTable.
  showList(rivalCount());
}

void CrossRival::createCellForTable(trestle::RefArray* rows, int page) {
  // The reverse of CrossRank's call: a challenge test is handed over, and the empty last argument
  // stands where CrossRank passes its maker of record menus.
  arena::addCrossRows(rows, m_rivals, page, challengeable, {});
}

void CrossRival::showMessageBox(int code) {
  showMessage(code);
}
