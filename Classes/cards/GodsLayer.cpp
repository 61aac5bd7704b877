/*
 * Shows the player's cards as a paged table and keeps one of them selected for the two growth
 * buttons. onEnter builds the buttons, the table and the bag count; the table asks
 * createCellForTable for a page's rows and reports taps to tableCellTouchedCallBack. Taps set the
 * selection as a row index plus an item id, and openGrowth turns the id back into a record when a
 * button is pressed. onExit clears the pointers to the screen's nodes, while the remembered page
 * lives on for the next entry.
 */
#include "cards/GodsLayer.h"

#include <string>

#include "cards/CardRules.h"
#include "cards/CardTable.h"
#include "cards/GrowthLink.h"
#include "control/CMenuUi.h"
#include "control/GodsCard.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"

using trestle::Point;
using trestle::Size;

namespace {

// The last list names the same two caption frames that onEnter puts on the buttons, so a renamed
// frame must change in both places.
const PanelRegistration kRegistration({PanelId::GodsLayer,
                                       "GodsLayer",
                                       makePanel<GodsLayer>,
                                       false,
                                       "returnBtnStr",
                                       "tidyCardStr",
                                       "sellBtnStr",
                                       {LMSelCard::kRowImage, LMSelCard::kTickImage, BtnWithSel::kCheckBox,
                                        LMSelCard::kNamePlate, LMSelCard::kInBattleBadge,
                                        GodsCard::kLeaderBadge, GodsLayer::kButtonImage,
                                        GodsLayer::kCountPlate, PageTableView::kBadgeImage},
                                       {"upGradeBtnStr.png", "evolveBtnStr.png"}});

constexpr int kBackTag = 0;
constexpr int kSellTag = 2;
constexpr float kCountSize = 25;
const trestle::Color3 kRed(255, 0, 0);

// Read anew at each use and possibly null, so callers test it first.
OwnCardData* cards() {
  return GlobalUserData::getInstance()->ownCardData;
}

int cardCount() {
  return cards() ? cards()->count() : 0;
}

}  // namespace

// Inside a constructor the virtual call resolves to this class's own init, so an override in a
// subclass would not run here.
GodsLayer::GodsLayer() : MainUi(PanelId::GodsLayer) {
  init();
}

bool GodsLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst(0);
  return true;
}

// Null when nothing is selected or the holder is missing. The record is meant for immediate use;
// keep the item id, not the pointer.
const UserCard_V5* GodsLayer::selected() const {
  return m_selectedCard != -1 && cards() ? cards()->getUserCardById(m_selectedCard) : nullptr;
}

// --- entering and leaving -------------------------------------------------------

void GodsLayer::onEnter() {
  // The selection starts afresh on each entry, but m_rememberedPage is left alone because
  // startPage needs it below.
  MainUi::onEnter();
  m_selectedRow = -1;
  m_selectedCard = -1;
  m_currentPage = 1;
  // The card capacity comes with the user record: no list before it.
  if (!m_bg || !GlobalUserData::getInstance()->userData) return;
  const Size bg = m_bg->contentSize();

  const char* images[2] = {kButtonImage, kButtonImage};
  const char* captions[2] = {"upGradeBtnStr.png", "evolveBtnStr.png"};
  const float xs[2] = {0.55f, 0.785f};
  CMenuUi* menu = CMenuUi::create();
  menu->createByName(images, 2);
  // Numbering starts at kUpgradeTag, and the loop below finds the buttons as 3 and 4. kEvolveTag
  // must therefore stay one above kUpgradeTag.
  menu->setItemTag(kUpgradeTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  for (int i = 0; i < 2; ++i) {
    trestle::MenuItem* item = menu->getItemByTag(kUpgradeTag + i);
    if (!item) continue;
    item->setPosition(xs[i] * bg.width, 0.65f * item->contentSize().height);
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(captions[i]))
      menu->AddSprite(kUpgradeTag + i, caption);
  }

  const int count = cardCount();
  // An empty bag gets no table, so m_table stays null while the count plate is still built.
  if (count > 0)
    m_table = cardtable::add(m_bg, this, kTableHeightLess, kTableY, count,
                             cardrules::startPage(m_rememberedPage, count), kTableTag);

  trestle::Sprite* plate = trestle::Sprite::create(kCountPlate);
  // An empty sprite stands in when the picture cannot be loaded, so the labels still have a
  // parent.
  if (!plate) plate = trestle::Sprite::createEmpty();
  plate->setAnchorPoint(Point(0, 0.5f));
  plate->setPosition(0.04f * bg.width, 0.05f * bg.height);
  m_bg->addChild(plate);
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  const int capacity = user ? user->nMaxCard.get() : 0;
  trestle::TextLabel* caption = rowparts::leftLabel("卡牌背包上限", kCountSize);
  caption->setPosition(0, plate->contentSize().height / 2);
  plate->addChild(caption);
  m_countLabel = rowparts::leftLabel(std::to_string(count), kCountSize);
  // Each label starts where the one before it ends: a caption 150 wide and a count 30 wide put the
  // capacity at 180. The count is a label of its own so that it alone can turn red.
  m_countLabel->setPosition(caption->contentSize().width, caption->position().y);
  // A full bag counts as well: 200 of 200 is red.
  if (count >= capacity) m_countLabel->setColor(kRed);
  plate->addChild(m_countLabel);
  m_capacityLabel = rowparts::leftLabel("/" + std::to_string(capacity), kCountSize);
  m_capacityLabel->setPosition(m_countLabel->position().x + m_countLabel->contentSize().width,
                               caption->position().y);
  plate->addChild(m_capacityLabel);
}

void GodsLayer::onExit() {
  // The children are gone after this call, so the raw pointers to them must be cleared before
  // anything reads them.
  MainUi::onExit();  // drops every child
  m_selectedCard = -1;
  m_table = nullptr;
  m_countLabel = m_capacityLabel = nullptr;
  m_toast.forget();
}

// --- rows -------------------------------------------------------------------------

void GodsLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows || !cards()) return;
  m_currentPage = page;
  const int count = cardCount();
  for (int cell = 0; cell < cardrules::rowsOnPage(count, page); ++cell) {
    UserCard_V5* card = cards()->at(cardrules::itemIndex(count, page, cell));
    if (!card) break;
    // The last argument ticks the selected card's row again when its page is rebuilt after paging
    // away.
    auto* row = new GodsCard(LMSelCard::kTickImage, LMSelCard::kRowImage, btnCall(&GodsLayer::RecallBackBTN),
                             card->nItemID == m_selectedCard);
    // The row reads the record only while it is built; taps look it up again.
    row->setUserCard(card);
    row->createGodStru();
    row->setTag(kRowTag);
    rows->add(row);
    // The array holds the row from here on; this drops the reference that came with new.
    row->release();
  }
}

void GodsLayer::RecallBackBTN(void*) {}

void GodsLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                         int page) {
  const int cellIndex = cardtable::cellIndexOf(cell);
  if (cellIndex < 0 || !cards()) return;
  const int index = cardrules::itemIndex(cardCount(), page, cellIndex);
  // Stored before the picture test, so returning from the detail popup also finds this page.
  m_rememberedPage = page;
  const UserCard_V5* card = index < 0 ? nullptr : cards()->at(index);
  // A card without a base record cannot be selected or opened.
  if (!card || !LMMemData::GetInstance()->findBaseCardById(card->nCardID)) return;
  GodsCard* row = cardtable::rowAt(m_table, cellIndex);
  if (!row) return;
  const int id = card->nItemID;

  if (m_selectedRow != -1 && m_selectedRow != index) {
    // Only a row of this page can be unticked; one on another page stays
    // the selection until a new row is ticked.
    const int onPage = m_selectedRow - (page - 1) * cardrules::kRowsPerPage;
    // With ten rows a page, row 13 seen from page 2 is cell 13 - 10 = 3 and gets unticked; seen
    // from page 1 it is 13, out of range, and stays selected.
    if (GodsCard* old =
            onPage >= 0 && onPage < cardrules::kRowsPerPage ? cardtable::rowAt(m_table, onPage) : nullptr) {
      old->unSelect();
      m_selectedCard = -1;
    }
  }
  // This comes after the unticking, so a tap on another row's picture drops a tick on this page
  // without setting a new one.
  if (point.x < kPictureWidth) {
    CardDetailScreens::current().getShowID(id);
    return;
  }
  // Both values must match. After a picture tap has unticked a row, m_selectedRow still holds its
  // index but m_selectedCard is -1, so tapping that row ticks it again.
  if (m_selectedRow == index && m_selectedCard == id) {
    row->unSelect();
    m_selectedRow = -1;
    m_selectedCard = -1;
    return;
  }
  row->select(point);
  m_selectedRow = index;
  m_selectedCard = id;
}

// --- buttons ------------------------------------------------------------------------

void GodsLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      // Leaving by return or sell forgets the page; the growth buttons keep it for the way back.
      m_rememberedPage = -1;
      switchPanel(PanelId::MainPageLayer);
      return;
    case kSellTag:
      m_rememberedPage = -1;
      switchPanel(PanelId::SellGodsLayer);
      return;
    case kUpgradeTag:
      openGrowth(PanelId::UpLVLayer, cardrules::upgradeRefusal);
      return;
    case kEvolveTag:
      openGrowth(PanelId::EvolveLayer, cardrules::evolveRefusal);
      return;
    default:
      return;
  }
}

// The record is looked up at the press, so a selected card that has since left the list is treated
// as no selection.
void GodsLayer::openGrowth(int panelId, const char* (*refusal)(const UserCard_V5&)) {
  const UserCard_V5* card = selected();
  if (!card) {
    m_toast.showToast(kNoSelectionText);
    return;
  }
  cardgrowth::open(panelId, PanelId::GodsLayer, *card, refusal, m_toast);
}
