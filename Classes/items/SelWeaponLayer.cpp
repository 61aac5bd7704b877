/*
 * Runs the weapon picker from its entry record to a sale, an upgrade or an equip request.
 * onEnterTransitionStart fixes the mode and must come before onEnter, which builds the id list and
 * the controls. Rows are drawn from m_listed and m_selection, so taps and buttons change the
 * selection first and the rows or the silver total follow from it. A sale's answer comes back
 * through sellDown, which rebuilds the list; the other two modes end by switching panels.
 */
#include "items/SelWeaponLayer.h"

#include <algorithm>
#include <string>

#include "control/CMenuUi.h"
#include "control/IGuideOverlay.h"
#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/OwnWeaponData.h"
#include "control/PagedList.h"
#include "control/WeaponRowContent.h"
#include "control/WeaponUI.h"
#include "net/commands/LoginCommands.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"

using trestle::Point;
using trestle::Size;
using weaponrules::PickerMode;

namespace {

// The header strings given here are those of selling. getMidStr puts in the titles of the two
// other modes, which is why depleteStr.png and equipWeaponStr.png are in the picture list too.
const PanelRegistration kRegistration({PanelId::SelWeaponLayer,
                                       "SelWeaponLayer",
                                       makePanel<SelWeaponLayer>,
                                       false,
                                       "returnBtnStr",
                                       "sellWeaponStr",
                                       "filtrateStr",
                                       {WeaponUI::kRowImage, WeaponUI::kTickImage, BtnWithSel::kCheckBox,
                                        SelWeaponLayer::kButtonImage, SelWeaponLayer::kSilverPlate,
                                        weaponrow::kStar, weaponrow::kStarSlot, WeaponSprite::kEmptyFrame,
                                        PageTableView::kBadgeImage},
                                       {SelWeaponLayer::kResetCaption, SelWeaponLayer::kConfirmCaption,
                                        "depleteStr.png", "equipWeaponStr.png"}});

constexpr int kBackTag = 0;
constexpr float kTextSize = 22;

// The tutorial's two pointers: at the list on entry, then at the team.
constexpr int kListGuideX = 35, kListGuideBelowTop = 160, kListGuideW = 670, kListGuideH = 180;
constexpr int kTeamGuideX = 246, kTeamGuideY = 0, kTeamGuideW = 105, kTeamGuideH = 100;
constexpr int kTeamGuideTextStep = 2;
constexpr int kGuideNextStep = 7;

bool tutorialRunning() {
  return !GlobalUserData::getInstance()->bGuideOver;
}

// Position and text are set before the overlay is shown; when no overlay can be made the step
// simply has no pointer.
void showGuide(int x, int y, int w, int h, int textPanel, int textStep) {
  IGuideOverlay* guide = makeGuideOverlay();
  if (!guide) return;
  guide->setXYWH(x, y, w, h);
  guide->setCurrentLayerId(textPanel, textStep);
  showGuideOverlay(guide);
}

}  // namespace

SelWeaponLayer::SelWeaponLayer() : MainUi(PanelId::SelWeaponLayer) {
  // The member's own initialiser leaves zeros, but an unfilled place is marked by -1.
  m_chosenIds.fill(-1);
  init();
}

bool SelWeaponLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

// Rests on m_mode, so the title is right only once onEnterTransitionStart has run.
const char* SelWeaponLayer::getMidStr() {
  switch (m_mode) {
    case PickerMode::Material:
      return "depleteStr";
    case PickerMode::Equipping:
      return "equipWeaponStr";
    case PickerMode::Selling:
      break;
  }
  return MainUi::getMidStr();
}

const char* SelWeaponLayer::getRight() {
  // Null outside selling; menuCallBack also ignores kPickAllTag there.
  return selling() ? MainUi::getRight() : nullptr;
}

// --- entering and leaving -------------------------------------------------------

void SelWeaponLayer::onEnterTransitionStart(void* data) {
  // The record is read in full before the base call at the end, which frees it. The payload means
  // a weapon or a card depending on the mode, and the id that does not apply is set to -1.
  const TransitionRecord* record = transitionRecordOf(data);
  m_modeId = record ? record->id : PanelId::WeaponLayer;
  // The payload reads below have no null test of their own: they rely on pickerModeOf giving
  // Selling when there is no record.
  m_mode = weaponrules::pickerModeOf(record != nullptr, m_modeId);
  // Selling has a single way back, so the sender's id is replaced here.
  if (m_mode == PickerMode::Selling) m_modeId = PanelId::WeaponLayer;
  m_targetItemId = m_mode == PickerMode::Material ? static_cast<int>(record->payload) : -1;
  m_cardItemId = m_mode == PickerMode::Equipping ? static_cast<int>(record->payload) : -1;
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void SelWeaponLayer::onEnter() {
  MainUi::onEnter();
  m_selection.clear();
  m_total = 0;
  m_currentPage = 1;
  m_chosenIds.fill(-1);
  buildList();
  // Without a background the list is still built, but there are no buttons, total or table; the
  // methods that use m_table and m_silverLabel allow for null.
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();

  const char* images[2] = {kButtonImage, kButtonImage};
  CMenuUi* menu = CMenuUi::create();
  menu->createByName(images, 2);
  // Tags run on from kResetTag: the first button gets 3, the second 4. The loop below and
  // menuCallBack depend on kConfirmTag being kResetTag + 1.
  menu->setItemTag(kResetTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  float itemH = 0;
  const char* captions[2] = {kResetCaption, kConfirmCaption};
  for (int i = 0; i < 2; ++i) {
    trestle::MenuItem* item = menu->getItemByTag(kResetTag + i);
    if (!item) continue;
    itemH = item->contentSize().height;
    // On a background 700 wide, reset is placed at x = 100 and confirm at x = 600.
    item->setPosition(i == 0 ? bg.width / 7 : 6 * bg.width / 7, 0.7f * itemH);
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(captions[i]))
      menu->AddSprite(kResetTag + i, caption);
  }

  trestle::TextLabel* caption = rowparts::label(kSilverCaption, kTextSize);
  caption->setPosition(2 * bg.width / 5, itemH / 2);
  // The caption and plate are made in all three modes and only hidden outside selling, so
  // showTotal needs no test of the mode.
  caption->setVisible(selling());
  m_bg->addChild(caption);
  if (trestle::Sprite* plate = trestle::Sprite::create(kSilverPlate)) {
    plate->setPosition(3 * bg.width / 5, itemH / 2);
    plate->setVisible(selling());
    m_bg->addChild(plate);
    m_silverLabel = rowparts::label("0", kTextSize);
    m_silverLabel->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(m_silverLabel);
  }

  // An empty list gets no table. The table asks this panel for its rows, so m_listed and
  // m_selection have to be settled before this point.
  if (!m_listed.empty())
    m_table = pagedlist::add(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_listed.size()), 1,
                             kTableTag);

  const GlobalUserData* g = GlobalUserData::getInstance();
  if (tutorialRunning() && g->newStep == kGuideStep)
    showGuide(kListGuideX, static_cast<int>(bg.height) - kListGuideBelowTop, kListGuideW, kListGuideH,
              PanelId::SelWeaponLayer, 0);
}

// m_chosenIds is deliberately not cleared: the record given to the upgrade points into it and may
// be read after this panel has left.
void SelWeaponLayer::onExit() {
  m_listed.clear();
  m_selection.clear();
  if (tutorialRunning()) removeGuideOverlay();
  MainUi::onExit();  // drops every child
  // The base call has dropped the children, so these pointers would dangle if kept.
  m_table = nullptr;
  m_silverLabel = nullptr;
  m_toast.forget();
}

void SelWeaponLayer::buildList() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // m_targetItemId is -1 except in material picking, the one mode that leaves a weapon out.
  m_listed = weaponrules::pickerList(g->ownWeaponData, g->ownCardData, m_targetItemId);
}

// --- rows -------------------------------------------------------------------------

void SelWeaponLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  m_currentPage = page;
  const OwnWeaponData* weapons = GlobalUserData::getInstance()->ownWeaponData;
  const int count = static_cast<int>(m_listed.size());
  for (int cell = 0; cell < weaponrules::rowsOnPage(count, page); ++cell) {
    const int item = m_listed[weaponrules::itemIndex(count, page, cell)];
    // The tick comes from m_selection, not from the old row, so a choice survives turning the page
    // or a reload.
    const bool chosen = std::find(m_selection.begin(), m_selection.end(), item) != m_selection.end();
    auto* row = new WeaponUI(chosen);
    // A weapon no longer held gives a row without content. It is still added, because a tap finds
    // its row by cell index and a skipped one would shift those after it.
    if (const tagNetUserWeapon* weapon = weapons ? weapons->getUserWeaponById(item) : nullptr)
      row->setUserCard(*weapon);
    row->setTag(kRowTag);
    rows->add(row);
    // The array holds the row from here on.
    row->release();
  }
}

void SelWeaponLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                              int page) {
  if (saleOut()) return;
  const int index = pagedlist::tappedIndex(cell, static_cast<int>(m_listed.size()), page);
  if (index < 0) return;
  const int cellIndex = static_cast<int>(cell->index());
  const int item = m_listed[index];
  // The row is needed only to show the tick; when it can't be found the selection changes all the
  // same.
  WeaponUI* row = nullptr;
  if (m_table && m_table->rows() && static_cast<unsigned>(cellIndex) < m_table->rows()->count())
    row = dynamic_cast<WeaponUI*>(m_table->rows()->at(static_cast<unsigned>(cellIndex)));

  const auto chosen = std::find(m_selection.begin(), m_selection.end(), item);
  if (chosen != m_selection.end()) {
    m_selection.erase(chosen);
    if (row) row->unSelect();
  } else {
    m_selection.push_back(item);
    if (row) row->select(point);
  }
  // Summed anew from the whole selection, so the total can't drift through repeated toggling.
  m_total = weaponrules::sellTotal(m_selection, GlobalUserData::getInstance()->ownWeaponData);
  showTotal();

  if (tutorialRunning()) {
    // An accepted tap takes the pointer away at whatever step; only kGuideStep puts up the team
    // pointer and commits the next step.
    removeGuideOverlay();
    if (GlobalUserData::getInstance()->newStep == kGuideStep) {
      showGuide(kTeamGuideX, kTeamGuideY, kTeamGuideW, kTeamGuideH, PanelId::TeamLayer, kTeamGuideTextStep);
      commitNewGuideSetp(kGuideNextStep);
    }
  }

  // In material picking four picks leave the panel open; the fifth brings the size to
  // kUpgradeMaterials and hands over without confirm. Taking a pick back lowers the size again.
  if (!selling() && m_selection.size() >= static_cast<size_t>(weaponrules::kUpgradeMaterials)) {
    handToUpgrade();
  } else if (m_mode == PickerMode::Equipping) {
    // The new carrier shows once the card-list push has replaced the cards.
    equipWeaponUp(m_cardItemId, item);
    switchPanel(m_modeId);
  }
}

// --- buttons ------------------------------------------------------------------------

void SelWeaponLayer::menuCallBack(trestle::Node*, void* tag) {
  const int pressed = menuTagOf(tag);
  // While a sale is out the selection stays as it was sent; back still leads away.
  if (saleOut() && pressed != kBackTag) return;
  switch (pressed) {
    case kBackTag:
      // The payload here is the target's item id itself, under WeaponDetailLayer's id;
      // handToUpgrade sends an array pointer under this panel's id. The two must not be mixed up.
      if (m_mode == PickerMode::Material)
        switchPanel(PanelId::UpWeapon, newTransitionRecord(PanelId::WeaponDetailLayer, m_targetItemId));
      else
        switchPanel(m_modeId);
      return;
    case kPickAllTag: {
      if (!selling()) return;
      const OwnWeaponData* weapons = GlobalUserData::getInstance()->ownWeaponData;
      // Replaces the selection instead of adding to it, so a higher-star weapon tapped earlier is
      // no longer chosen.
      m_selection = weaponrules::lowStarWeapons(m_listed, weapons);
      m_total = weaponrules::sellTotal(m_selection, weapons);
      showTotal();
      rebuildTable();
      return;
    }
    case kResetTag:
      if (m_listed.empty()) return;
      // Cleared before the rebuild, since createCellForTable reads the ticks from the selection.
      m_selection.clear();
      rebuildTable();
      m_total = 0;
      showTotal();
      return;
    case kConfirmTag:
      if (m_selection.empty()) return;
      if (!selling()) {
        handToUpgrade();
        return;
      }
      // Nothing is sent while the question is open; the answer arrives in MessageCallBak.
      if (weaponrules::hasFourStar(m_selection, GlobalUserData::getInstance()->ownWeaponData)) {
        (new MessageBoxLayer)
            ->showMessage(this, kFourStarQuestion, LMMESSAGEMENU_TWO, "affirmBtnStr.png", "cancelBtnStr.png");
        return;
      }
      sell();
      return;
    default:
      return;
  }
}

void SelWeaponLayer::MessageCallBak(int tag) {
  // The conditions are tested again because time passes between question and answer: a reFreshList
  // in between empties the selection.
  if (tag == 0 && selling() && !m_selection.empty() && !saleOut()) sell();
}

void SelWeaponLayer::sell() {
  // The selection is not cleared on sending. It goes when the list is refreshed, so after a
  // refused sale the same weapons are still chosen.
  const std::vector<int32_t> ids(m_selection.begin(), m_selection.end());
  sellWeaponUp(static_cast<int>(ids.size()), ids.data());
}

void SelWeaponLayer::handToUpgrade() {
  // Kept in a member because the record carries only the address; a local array would be gone by
  // the time it is read. Two picks leave three places at -1.
  m_chosenIds = weaponrules::upgradeIds(m_selection);
  switchPanel(PanelId::UpWeapon,
              newTransitionRecord(PanelId::SelWeaponLayer, reinterpret_cast<intptr_t>(m_chosenIds.data())));
}

bool SelWeaponLayer::saleOut() const {
  // The lock is read from the shared user data, not from a flag of this panel, so leaving and
  // coming back does not lift it.
  return !GlobalUserData::getInstance()->weaponSaleItemIds.empty();
}

void SelWeaponLayer::showTotal() {
  if (m_silverLabel) m_silverLabel->setString(std::to_string(m_total));
}

void SelWeaponLayer::rebuildTable() {
  // Keeps the table's count and page, unlike reFreshList, which goes back to page 1 over a new
  // count.
  if (m_table) m_table->setFresh(true);
}

// --- replies --------------------------------------------------------------------------

void SelWeaponLayer::reFreshList() {
  // Chosen ids may no longer be in the bag, so they are dropped along with their total. buildList
  // has to run before the refill, which takes the new size.
  m_selection.clear();
  m_total = 0;
  showTotal();
  buildList();
  pagedlist::refill(m_table, static_cast<int>(m_listed.size()));
}

void SelWeaponLayer::sellDown(uint8_t result) {
  if (result == 0) {
    m_toast.showPrompt(kNotSoldText);
    return;
  }
  // Values other than 0 and 1 show no toast and leave list and selection alone.
  if (result != 1) return;
  // The reply has taken the weapons that were sent out of the bag.
  m_toast.showPrompt(kSoldText);
  m_total = 0;
  showTotal();
  reFreshList();
}
