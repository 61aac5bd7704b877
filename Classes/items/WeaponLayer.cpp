/*
 * Shows the weapon bag as a paged table and leads on to the detail and selling panels. Entering
 * first settles the page, then takes a list of item ids and builds the table, which calls back for
 * the rows of each page. Rows, taps and refills all index m_listed, so the list and the table's
 * item count have to change together. Leaving drops the child nodes and the pointers to them,
 * while the remembered page stays for the next entry.
 */
#include "items/WeaponLayer.h"

#include <string>

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "control/PagedList.h"
#include "items/WeaponCell.h"
#include "control/WeaponRowContent.h"
#include "items/WeaponRules.h"
#include "trestle/base/RefArray.h"

using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration({PanelId::WeaponLayer,
                                       "WeaponLayer",
                                       makePanel<WeaponLayer>,
                                       false,
                                       "returnBtnStr",
                                       "useMagicWeapon",
                                       "sellBtnStr",
                                       {WeaponCell::kRowImage, FillBar::kBarImage, weaponrow::kStar,
                                        weaponrow::kStarSlot, WeaponSprite::kEmptyFrame,
                                        PageTableView::kBadgeImage},
                                       {}});

// Tags as menuTagOf hands them back; a value such as 1 matches neither and is ignored.
constexpr int kBackTag = 0;
constexpr int kSellTag = 2;

}  // namespace

WeaponLayer::WeaponLayer() : MainUi(PanelId::WeaponLayer) {
  init();
}

bool WeaponLayer::init() {
  // When the base fails, the header delegate stays unset and the failure is passed on.
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

// --- entering and leaving -------------------------------------------------------

void WeaponLayer::onEnterTransitionStart(void* record) {
  // Only the detail's return sends a record: it keeps the page.
  if (!record) m_rememberedPage = 1;
  MainUi::onEnterTransitionStart(record);
}

void WeaponLayer::onEnter() {
  MainUi::onEnter();
  // The ids are taken anew on each entry, since the bag may have changed while another panel was
  // up.
  m_listed = weaponrules::bagList(GlobalUserData::getInstance()->ownWeaponData);
  if (!m_bg) return;
  // An empty bag gets no table: m_table stays null, which is the state UpdateList tests for.
  if (!m_listed.empty())
    m_table = pagedlist::add(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_listed.size()),
                             m_rememberedPage, kTableTag);
  addBagBar();
}

void WeaponLayer::onExit() {
  MainUi::onExit();  // drops every child
  // m_table points to a child that the base has just dropped, and the bar keeps label pointers
  // too. Clearing them keeps a later UpdateList or label getter from touching nodes that are gone.
  m_table = nullptr;
  m_bagBar.forget();
}

void WeaponLayer::addBagBar() {
  m_bagBar.addCaption(m_bg, kBarCaption);
  // The limit is the user record's: no bar before it has arrived.
  const GlobalUserData* g = GlobalUserData::getInstance();
  if (!g->userData) return;
  m_bagBar.addBar();
  // A missing weapon holder shows as a count of 0 against the real limit.
  m_bagBar.show(g->ownWeaponData ? g->ownWeaponData->count() : 0, g->userData->nMaxWeapon);
}

// --- header and rows -----------------------------------------------------------------

void WeaponLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::MainPageLayer);
      break;
    case kSellTag:
      switchPanel(PanelId::SelWeaponLayer);  // no record: selling
      break;
    default:
      break;
  }
}

void WeaponLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  // The remembered page is what onEnter hands to the table after a return from the detail, so it
  // has to follow each page that is built.
  m_currentPage = m_rememberedPage = page;
  const OwnWeaponData* weapons = GlobalUserData::getInstance()->ownWeaponData;
  const int count = static_cast<int>(m_listed.size());
  for (int cell = 0; cell < weaponrules::rowsOnPage(count, page); ++cell) {
    const int index = weaponrules::itemIndex(count, page, cell);
    WeaponCell* row = WeaponCell::create();
    // A weapon a push took away keeps its place as an empty row.
    if (const tagNetUserWeapon* weapon = weapons ? weapons->getUserWeaponById(m_listed[index]) : nullptr)
      row->setData(*weapon);
    rows->add(row);
  }
}

void WeaponLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point, int page) {
  // A negative index means the tap matched no listed weapon, and it must not reach m_listed.
  const int index = pagedlist::tappedIndex(cell, static_cast<int>(m_listed.size()), page);
  if (index < 0) return;
  switchPanel(PanelId::WeaponDetailLayer, newTransitionRecord(PanelId::WeaponLayer, m_listed[index]));
}

void WeaponLayer::UpdateList() {
  if (!m_table) return;
  // The ids are replaced before the refill, because createCellForTable indexes m_listed for the
  // rows of the new count. The old order of ids is not kept.
  m_listed = weaponrules::bagList(GlobalUserData::getInstance()->ownWeaponData);
  pagedlist::refill(m_table, static_cast<int>(m_listed.size()));
}
