/*
 * Runs the arena's rival list and leads from it to the panels behind its buttons. Entry sends two
 * requests; addAthleticsList then copies the holder's rows, rebuilds the table from the copy and
 * refreshes both red dots. Page building reads only that copy, so a later change to the holder
 * does not disturb the rows on show.
 */
#include "social/AthleticsListView.h"

#include <cstdint>

#include "control/BtnAthletics.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/TransitionRecord.h"
#include "core/ArenaLists.h"
#include "core/GlobalUserData.h"
#include "social/ArenaRows.h"
#include "social/ArenaRules.h"
#include "trestle/nodes/MenuItem.h"

namespace {

const PanelRegistration kRegistration(
    {PanelId::AthleticsListView,
     "AthleticsListView",
     makePanel<AthleticsListView>,
     false,
     "returnBtnStr",
     "coliseumStr",
     "designationBtnStr",
     {arena::kRowImage, AthleticsListView::kBoxImage, AthleticsListView::kButtonImage,
      BtnAthletics::kChallengeButton, MainUi::kNewInfoImage, PageTableView::kBadgeImage},
     {AthleticsListView::kRankCaption, AthleticsListView::kRecordsCaption}});

constexpr int kBackTag = 0;
constexpr int kTitlesTag = 2;  // the header's right button

}  // namespace

// Calling init in this constructor's body lets its virtual calls reach the overrides of this
// class, with m_rivals already constructed.
AthleticsListView::AthleticsListView() : RivalListPanel(PanelId::AthleticsListView) {
  init();
}

void AthleticsListView::onEnter() {
  MainUi::onEnter();
  getUserRingInfoUp();
  getRIVALUsersListUp();
}

const userRingInfo& AthleticsListView::ring() const {
  return arena::ringInfo();
}

void AthleticsListView::buyAttack() {
  payAttackTimesUp(1);
}

void AthleticsListView::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::MainPageLayer);
      break;
    case kTitlesTag:
      switchPanel(PanelId::TitleUpGradeView);
      break;
    case kRankTag:
      switchPanel(PanelId::RankingListView);
      break;
    // The new row travels as an integer payload. The panel id beside it makes the records panel
    // accept the row and choose the arena requests.
    case kRecordsTag:
      // The records panel owns the row and keeps it across fights.
      switchPanel(PanelId::BattleInfoListLayer,
                  newTransitionRecord(PanelId::AthleticsListView,
                                      reinterpret_cast<intptr_t>(arena::newOwnRankRow())));
      break;
    default:
      break;
  }
}

void AthleticsListView::addAthleticsList() {
  GlobalUserData* g = GlobalUserData::getInstance();
  // With no rivals record yet, nothing counts as waiting and the dot is removed.
  const bool payWaiting = g->rivalUsersList && g->rivalUsersList->ringInfo.cbGiftEveryDay == 0;
  // This precedes the background check, so the header's dot is updated even when there is no
  // background to hold a table.
  if (m_headMenu) arena::setNewInfoDot(m_headMenu->getItemByTag(kTitlesTag), payWaiting);
  if (!m_bg) return;
  // An empty list shows the header only, also after a list was shown.
  m_rivals = g->rivalUsersList ? g->rivalUsersList->rows : std::vector<RankInfo_V5>();
  // The copy must be replaced before this call, because the count and the new rows are both taken
  // from m_rivals.
  showList(rivalCount());
  if (m_barMenu) arena::setNewInfoDot(m_barMenu->getItemByTag(kRankTag), ring().cbGiftRank == 0);
}

void AthleticsListView::createCellForTable(trestle::RefArray* rows, int page) {
  // The empty last argument means these rows get no menu of their own.
  arena::addRankRows(rows, m_rivals, page, challengeable, {});
}

void AthleticsListView::showMessageBox(int code) {
  showMessage(code);
  // Unlike the cross-server list, a paid attack asks the ring record again.
  if (code == arena::kPaid) getUserRingInfoUp();
}
