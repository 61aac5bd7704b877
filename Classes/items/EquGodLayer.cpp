/*
 * Lets the player pick the card that is to carry one weapon. The weapon's item id arrives in the
 * transition record and stays in m_weaponItemId until a tap sends it with the card's item id.
 * m_ready is the lock between the two: a sent request closes it, and EquOK or a new entry opens it
 * again. The cards are listed once on entry, as ids.
 */
#include "items/EquGodLayer.h"

#include "control/CardUI.h"
#include "control/NetPopUpBox.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "items/EquCardSprite.h"
#include "control/PagedList.h"
#include "items/WeaponRules.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"

using trestle::Point;

namespace {

const PanelRegistration kRegistration({PanelId::EquGodLayer,
                                       "EquGodLayer",
                                       makePanel<EquGodLayer>,
                                       false,
                                       "returnBtnStr",
                                       "SelEquCardStr",
                                       nullptr,
                                       {CardSprite::kRowImage, CardSprite::kNamePlate,
                                        CardSprite::kInBattleMark, WeaponSprite::kEmptyFrame,
                                        CardUI::kAddIcon, PageTableView::kBadgeImage},
                                       {}});

constexpr int kBackTag = 0;

}  // namespace

EquGodLayer::EquGodLayer() : MainUi(PanelId::EquGodLayer) {
  init();
}

bool EquGodLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

void EquGodLayer::onEnterTransitionStart(void* data) {
  // Both fields are copied before the base call frees the record. Without a record they keep the
  // values of the last visit.
  if (const TransitionRecord* record = transitionRecordOf(data)) {
    m_fromId = record->id;
    m_weaponItemId = static_cast<int>(record->payload);
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void EquGodLayer::onEnter() {
  MainUi::onEnter();
  m_currentPage = 1;
  // Opened on every entry, so a request left unanswered on an earlier visit cannot block this one.
  m_ready = true;
  const GlobalUserData* g = GlobalUserData::getInstance();
  m_listed = weaponrules::carrierOrder(g->battleCardId, g->ownCardData);
  // With no background or no cards there is no table, and m_table stays null.
  if (!m_bg || m_listed.empty()) return;
  m_table = pagedlist::add(m_bg, this, kTableHeightLess, 0, static_cast<int>(m_listed.size()), 1, kTableTag);
}

void EquGodLayer::onExit() {
  m_listed.clear();
  MainUi::onExit();  // drops every child
  m_table = nullptr;
}

void EquGodLayer::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) != kBackTag) return;
  // The weapon's id goes back with this panel's own id, so the detail panel can tell where it is
  // entered from.
  switchPanel(PanelId::WeaponDetailLayer, newTransitionRecord(PanelId::EquGodLayer, m_weaponItemId));
}

void EquGodLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  m_currentPage = page;
  const OwnCardData* cards = GlobalUserData::getInstance()->ownCardData;
  const int count = static_cast<int>(m_listed.size());
  for (int cell = 0; cell < weaponrules::rowsOnPage(count, page); ++cell) {
    EquCardSprite* row = EquCardSprite::create();
    // A card that is gone is passed as null rather than skipped, which keeps each row's place
    // equal to its place in m_listed.
    row->createCard(cards ? cards->getUserCardById(m_listed[weaponrules::itemIndex(count, page, cell)])
                          : nullptr);
    row->createEquCard();
    row->setTag(kRowTag);
    // No release follows, since EquCardSprite::create returns an autoreleased row.
    rows->add(row);
  }
}

void EquGodLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point, int page) {
  if (!m_ready) return;
  const int index = pagedlist::tappedIndex(cell, static_cast<int>(m_listed.size()), page);
  // A negative index stands for a tap on no listed card.
  if (index < 0) return;
  const OwnCardData* cards = GlobalUserData::getInstance()->ownCardData;
  const UserCard_V5* card = cards ? cards->getUserCardById(m_listed[index]) : nullptr;
  // Locked only while a request is out: a card the tables lack sends none.
  if (!card || !LMMemData::GetInstance()->findBaseCardById(card->nCardID)) {
    trestle::log("EquGodLayer: card %d cannot carry the weapon, nothing sent", m_listed[index]);
    return;
  }
  // Closed before the request goes out, so a second tap cannot send another one, and a reply that
  // came during the call would not have its unlock overwritten.
  m_ready = false;
  equipWeaponUp(card->nItemID, m_weaponItemId);
  (new NetPopUpBox)->addToParent();
}

void EquGodLayer::EquOK() {
  // Unlocked before the switch; the reply carries no result here, so every outcome takes the same
  // way.
  m_ready = true;
  switchPanel(PanelId::WeaponLayer);
}
