/*
 * Runs a panel in which the player ticks several cards or weapons and sends them off together.
 * Kind supplies the captions, prompts and target panels, while buildList, newRow, count, limit and
 * send supply what differs between the panels. m_listed holds the item ids shown and m_selection
 * the ticked ones; rows are drawn from both, so the ticks live in the ids and not in the widgets.
 * A tap changes m_selection and the fill bar, and a refresh empties the selection before it
 * redraws.
 */
#include "items/HouseLayer.h"

#include <algorithm>

#include "control/BtnWithSel.h"
#include "control/CMenuUi.h"
#include "control/GodsCard.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/WeaponSprite.h"
#include "core/UserCard_V5.h"
#include "core/tagNetUserWeapon.h"
#include "items/HouseRules.h"
#include "control/PagedList.h"
#include "control/WeaponRowContent.h"
#include "items/WeaponRules.h"
#include "control/WeaponUI.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"

using trestle::Point;
using trestle::Size;

PanelDesc HouseLayer::describe(int id, const char* className, PanelDesc::Factory make, const char* mid,
                               const char* right, const Kind& kind) {
  std::vector<std::string> rows;
  // The images depend on the row type that newRow is to build; the bar, button and badge images
  // below are common to both kinds.
  if (kind.cards)
    rows = {LMSelCard::kRowImage,      LMSelCard::kTickImage,  LMSelCard::kNamePlate,
            LMSelCard::kInBattleBadge, GodsCard::kLeaderBadge, BtnWithSel::kCheckBox};
  else
    rows = {WeaponUI::kRowImage, WeaponUI::kTickImage, BtnWithSel::kCheckBox,
            weaponrow::kStar,    weaponrow::kStarSlot, WeaponSprite::kEmptyFrame};
  rows.insert(rows.end(), {FillBar::kBarImage, kButtonImage, PageTableView::kBadgeImage});
  return {id,    className,      make,
          false, "returnBtnStr", mid,
          right, rows,           {kind.confirmCaption, kind.switchCaption}};
}

HouseLayer::HouseLayer(int panelId, const Kind& kind) : MainUi(panelId), m_kind(kind) {}

bool HouseLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

// --- entering and leaving -------------------------------------------------------

void HouseLayer::onEnter() {
  MainUi::onEnter();
  m_selection.clear();
  m_listed.clear();
  // A list that comes later may still be empty below, in which case no table is built now and
  // refreshOrBuild makes it when the items are there.
  if (m_kind.listComesLater) {
    askList();
  } else {
    m_listed = buildList();
  }
  if (!m_bg) return;
  if (!m_listed.empty()) buildTable();
  buildMenu();
  m_fillBar.addCaption(m_bg, m_kind.barCaption);
  m_fillBar.addBar();
  m_fillBar.show(count(), limit());  // the count alone on entry
}

void HouseLayer::onExit() {
  m_listed.clear();
  m_selection.clear();
  // The base call removes the nodes, so the table pointer, the bar's widgets and the toast have to
  // be forgotten after it.
  MainUi::onExit();  // drops every child
  m_table = nullptr;
  m_fillBar.forget();
  m_toast.forget();
}

void HouseLayer::buildTable() {
  m_table =
      pagedlist::add(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_listed.size()), 1, kTableTag);
}

void HouseLayer::buildMenu() {
  const Size bg = m_bg->contentSize();
  const char* images[2] = {kButtonImage, kButtonImage};
  const char* captions[2] = {m_kind.confirmCaption, m_kind.switchCaption};
  const float xs[2] = {0.55f * bg.width, 0.785f * bg.width};
  CMenuUi* menu = CMenuUi::create();
  menu->createByName(images, 2);
  // Tags run on from kConfirmTag in the order of the images, so button i is found, placed and
  // captioned through kConfirmTag + i.
  menu->setItemTag(kConfirmTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  for (int i = 0; i < 2; ++i) {
    trestle::MenuItem* item = menu->getItemByTag(kConfirmTag + i);
    if (!item) continue;
    item->setPosition(xs[i], 0.65f * item->contentSize().height);
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(captions[i]))
      menu->AddSprite(kConfirmTag + i, caption);
  }
}

// --- buttons --------------------------------------------------------------------------

void HouseLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::ArticleLayer);
      return;
    case kRightTag:
      switchPanel(m_kind.rightTo);
      return;
    case kConfirmTag:
      // An empty choice is answered with a prompt and never reaches send.
      if (m_selection.empty()) {
        m_toast.showPrompt(m_kind.nothingChosen);
        return;
      }
      // The ids are copied, and the selection stays as it is; refreshList or refreshOrBuild clears
      // it.
      send(std::vector<int32_t>(m_selection.begin(), m_selection.end()));
      return;
    case kSwitchTag:
      switchPanel(m_kind.switchTo);
      return;
    default:
      return;
  }
}

// --- rows -------------------------------------------------------------------------------

void HouseLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  const int n = static_cast<int>(m_listed.size());
  for (int cell = 0; cell < weaponrules::rowsOnPage(n, page); ++cell) {
    const int item = m_listed[static_cast<size_t>(weaponrules::itemIndex(n, page, cell))];
    // Looked up by item id, so a tick survives turning to another page and back.
    const bool chosen = std::find(m_selection.begin(), m_selection.end(), item) != m_selection.end();
    // An item a push took away keeps its place as an empty row.
    BtnWithSel* row = newRow(item, chosen);
    if (!row) row = new BtnWithSel(nullptr, LMSelCard::kRowImage, nullptr, false, Point(1, 1));
    rows->add(row);
    // The array now holds the row, so the reference from new is given up.
    row->release();
  }
}

void HouseLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                          int page) {
  const int index = pagedlist::tappedIndex(cell, static_cast<int>(m_listed.size()), page);
  if (index < 0) return;
  const int item = m_listed[static_cast<size_t>(index)];
  // In a card list the portrait opens the detail and leaves the selection alone; in a weapon list
  // the whole row ticks.
  if (m_kind.cards && point.x < kPortraitWidth) {
    CardDetailScreens::current().getShowID(item);
    return;
  }
  // This is the row's place on the shown page, while index above is its place in the whole list.
  const unsigned cellIndex = static_cast<unsigned>(cell->index());
  BtnWithSel* row = nullptr;
  // If the row is not found or is of another type, the selection still changes and just the tick
  // is not redrawn.
  if (m_table && m_table->rows() && cellIndex < m_table->rows()->count())
    row = dynamic_cast<BtnWithSel*>(m_table->rows()->at(cellIndex));

  const auto chosen = std::find(m_selection.begin(), m_selection.end(), item);
  // Tested before the limit, so that an item can be unticked even when the place is full.
  if (chosen != m_selection.end()) {
    m_selection.erase(chosen);
    if (row) row->unSelect();
  } else if (houserules::canSelect(count(), static_cast<int>(m_selection.size()), limit())) {
    m_selection.push_back(item);
    if (row) row->select(point);
  } else {
    m_toast.showPrompt(m_kind.refusal);
  }
  // Also runs after a refusal, when it shows the same numbers again.
  UpdateSize();
}

// A null card gives no row, and createCellForTable then puts an empty one in its place.
BtnWithSel* HouseLayer::cardRow(UserCard_V5* card, bool selected) {
  if (!card) return nullptr;
  auto* row = new GodsCard(LMSelCard::kTickImage, LMSelCard::kRowImage, nullptr, selected);
  row->setUserCard(card);  // read while the row is built
  // The item id itself is carried in the pointer value, widened through intptr_t; it is no address
  // and must not be dereferenced.
  row->setTagData(reinterpret_cast<void*>(static_cast<intptr_t>(card->nItemID.get())), this);
  row->createGodStru();
  return row;
}

BtnWithSel* HouseLayer::weaponRow(const tagNetUserWeapon* weapon, bool selected) {
  if (!weapon) return nullptr;
  auto* row = new WeaponUI(WeaponUI::kTickImage, WeaponUI::kRowImage, nullptr, selected);
  row->setUserCard(*weapon);
  return row;
}

// Shows the count as it would be with the ticked items added: 18 held and 2 ticked against a limit
// of 20 reads 20/20, in red.
void HouseLayer::UpdateSize() {
  m_fillBar.show(count() + static_cast<int>(m_selection.size()), limit());
}

// --- refreshing ---------------------------------------------------------------------------

void HouseLayer::refreshList() {
  m_listed = buildList();
  // Ticked ids may no longer be listed. Both vectors have to be settled before the refill, as rows
  // are drawn from them.
  m_selection.clear();
  if (!m_table) return;
  pagedlist::refill(m_table, static_cast<int>(m_listed.size()));
  UpdateSize();
}

void HouseLayer::refreshOrBuild() {
  m_selection.clear();
  m_listed = buildList();
  // Unlike refreshList, this also serves a panel entered with an empty list: the first refresh
  // that brings items builds the table, and later ones refill it.
  if (m_table) {
    pagedlist::refill(m_table, static_cast<int>(m_listed.size()));
    UpdateSize();
  } else if (m_bg && !m_listed.empty()) {
    buildTable();
  }
}
