/*
 * Lists the cards that may be sold, keeps a running price of the ticked ones and sends the sale.
 * onEnter resets the state and builds the table, the buttons and the price display; taps and the
 * filter button then change m_selection and m_price together. The sell button goes through a
 * question if a four-star card is ticked, and otherwise straight to sell. The ticks remain until
 * the server's reply, because getResultDown removes exactly those ids from the card holder before
 * freshData rebuilds the list.
 */
#include "cards/SellGodsLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cards/CardRules.h"
#include "cards/CardTable.h"
#include "control/CMenuUi.h"
#include "control/GodsCard.h"
#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"

using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration({PanelId::SellGodsLayer,
                                       "SellGodsLayer",
                                       makePanel<SellGodsLayer>,
                                       false,
                                       "returnBtnStr",
                                       "sellCardStr",
                                       "filtrateStr",
                                       {LMSelCard::kRowImage, LMSelCard::kTickImage, BtnWithSel::kCheckBox,
                                        LMSelCard::kNamePlate, LMSelCard::kInBattleBadge,
                                        GodsCard::kLeaderBadge, SellGodsLayer::kButtonImage,
                                        SellGodsLayer::kPricePlate, SellGodsLayer::kPagePlate},
                                       {SellGodsLayer::kResetCaption, SellGodsLayer::kConfirmCaption}});

constexpr int kBackTag = 0;
constexpr float kTextSize = 22;

OwnCardData* cards() {
  return GlobalUserData::getInstance()->ownCardData;
}

}  // namespace

SellGodsLayer::SellGodsLayer() : MainUi(PanelId::SellGodsLayer) {
  init();
}

bool SellGodsLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst(0);
  return true;
}

// --- entering and leaving -------------------------------------------------------

void SellGodsLayer::onEnter() {
  MainUi::onEnter();
  m_price = 0;
  m_currentPage = 1;
  m_pageCount = 1;
  // Emptied before the table is added, since the rows draw their ticks from this list; m_price
  // goes back to 0 with it.
  m_selection.clear();
  initSellCard();
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();

  // The page plate stays hidden: the table's own badge shows the page.
  if (trestle::Sprite* plate = trestle::Sprite::create(kPagePlate)) {
    plate->setPosition(0.9f * bg.width, 3 * plate->contentSize().height);
    m_bg->addChild(plate, kPageZ);
    m_pageLabel = rowparts::label("1/1", kTextSize);
    m_pageLabel->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(m_pageLabel);
    plate->setVisible(false);
  }

  if (!m_candidates.empty()) {
    m_table = cardtable::add(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_candidates.size()), 0,
                             kTableTag);
    // Read inside this branch because there is no table without candidates; the count then keeps
    // the 1 set above and the label reads 1/1.
    m_pageCount = m_table->pageCount();
  }

  const char* images[2] = {kButtonImage, kButtonImage};
  const char* captions[2] = {kResetCaption, kConfirmCaption};
  CMenuUi* menu = CMenuUi::create();
  menu->createByName(images, 2);
  menu->setItemTag(kResetTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  // Holds the height of the last button found, so that the caption and the price plate below line
  // up with the buttons at 0.7 of it.
  float itemH = 0;
  for (int i = 0; i < 2; ++i) {
    trestle::MenuItem* item = menu->getItemByTag(kResetTag + i);
    if (!item) continue;
    itemH = item->contentSize().height;
    // On a background 840 wide the buttons are centred at 840 / 6 = 140 and 840 * 6 / 7 = 720.
    item->setPosition(i == 0 ? bg.width / 6 : bg.width * 6 / 7, 0.7f * itemH);
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(captions[i]))
      menu->AddSprite(kResetTag + i, caption);
  }
  trestle::TextLabel* caption = rowparts::label("获得银两", kTextSize);
  caption->setPosition(0.4f * bg.width, 0.7f * itemH);
  m_bg->addChild(caption);
  if (trestle::Sprite* plate = trestle::Sprite::create(kPricePlate)) {
    plate->setPosition(0.6f * bg.width, 0.7f * itemH);
    m_bg->addChild(plate);
    m_priceLabel = rowparts::label("0", kTextSize);
    m_priceLabel->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(m_priceLabel);
  }
  UpDataPage();
}

void SellGodsLayer::onExit() {
  MainUi::onExit();  // drops every child
  // The base call has removed the nodes these pointers refer to. showPrice and UpDataPage test
  // their labels for null, so a reply that arrives after leaving does not touch a removed label.
  m_table = nullptr;
  m_priceLabel = m_pageLabel = nullptr;
  m_toast.forget();
}

void SellGodsLayer::initSellCard() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  m_candidates = cardrules::sellCandidates(g->ownCardData, g->battleCardId);
}

void SellGodsLayer::showPrice() {
  if (m_priceLabel) m_priceLabel->setString(std::to_string(m_price));
}

void SellGodsLayer::UpDataPage() {
  if (!m_pageLabel) return;
  char text[32];
  // A page count of 0 is shown as 1, so an empty list never reads 1/0.
  std::snprintf(text, sizeof text, "%d/%d", m_currentPage, m_pageCount > 0 ? m_pageCount : 1);
  m_pageLabel->setString(text);
}

// --- rows -------------------------------------------------------------------------

void SellGodsLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  m_currentPage = page;
  // Taps look the record up again.
  cardtable::addCandidateRows(rows, m_candidates, page, m_selection, cards(),
                              btnCall(&SellGodsLayer::RecallBackBTN), true, kRowTag);
  UpDataPage();
}

void SellGodsLayer::RecallBackBTN(void*) {}

void SellGodsLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                             int page) {
  cardtable::TouchedCandidate touched;
  if (!cardtable::touchedCandidate(m_table, cell, page, m_candidates, cards(), &touched)) return;
  const int32_t id = touched.id;
  const UserCard_V5* card = touched.card;
  GodsCard* row = touched.row;

  // A tap on the picture opens the detail popup and returns, leaving ticks and price alone.
  if (point.x < kPictureWidth) {
    CardDetailScreens::current().getShowID(id);
    return;
  }
  const auto ticked = std::find(m_selection.begin(), m_selection.end(), id);
  if (ticked != m_selection.end()) {
    m_selection.erase(ticked);
    // The price follows the ticks by adding or subtracting one card's value: cards worth 100 and
    // 250 make 350, and unticking the first leaves 250. It has to use the same value as the tick
    // did, or the sum drifts from the list.
    m_price -= cardrules::saleValue(*card);
    row->unSelect();
  } else {
    m_selection.push_back(id);
    m_price += cardrules::saleValue(*card);
    row->select(point);
  }
  showPrice();
}

// --- buttons ------------------------------------------------------------------------

void SellGodsLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::GodsLayer);
      return;
    case kFilterTag:
      // The filter replaces the ticks made by hand instead of adding to them, so the price is
      // computed afresh from the new list and not adjusted.
      m_selection = cardrules::lowCardPick(m_candidates, cards());
      m_price = cardrules::saleTotal(m_selection, cards());
      // The rows on show still carry the old ticks; the refresh has them rebuilt from m_selection.
      // Without candidates there is nothing to redraw.
      if (m_table && !m_candidates.empty()) m_table->setFresh(true);
      showPrice();
      return;
    case kResetTag:
      m_price = 0;
      showPrice();
      m_selection.clear();
      if (m_table && !m_candidates.empty()) m_table->setFresh(true);
      return;
    case kSellTag:
      // The question comes before any request: nothing is sent here, and the sale goes on from
      // MessageCallBak if the player agrees.
      if (cardrules::hasFourStar(m_selection, cards())) {
        (new MessageBoxLayer)
            ->showMessage(this, kFourStarQuestion, LMMESSAGEMENU_TWO, "affirmBtnStr.png", "cancelBtnStr.png");
        return;
      }
      if (m_selection.empty()) {
        m_toast.showToast(kNothingText);
        return;
      }
      sell();
      return;
    default:
      return;
  }
}

void SellGodsLayer::MessageCallBak(int tag) {
  // Tag 0 is the answer that goes ahead; any other leaves the ticks as they are. The list is
  // tested again because this path does not pass the empty check in menuCallBack.
  if (tag == 0 && !m_selection.empty()) sell();
}

void SellGodsLayer::sell() {
  // Sends the number of ids and a pointer to the first; the list itself is not changed, since the
  // reply handler still needs it.
  sellCardUp(static_cast<int>(m_selection.size()), m_selection.data());
}

// --- replies --------------------------------------------------------------------------

void SellGodsLayer::getResultDown(uint8_t result) {
  // Any result but 1 keeps the cards, the ticks and the price, so the player can try again at
  // once.
  if (result != 1) {
    m_toast.showToast(kNotSoldText);
    return;
  }
  // The sold cards must leave the holder before freshData runs, because initSellCard reads the
  // candidates from it and would list them again.
  if (OwnCardData* holder = cards())
    for (int32_t id : m_selection) holder->clearByID(id);
  freshData();
  m_toast.showToast(kSoldText);
}

void SellGodsLayer::freshData() {
  m_price = 0;
  showPrice();
  m_currentPage = 1;
  initSellCard();
  // Cleared before refill, so that the rebuilt rows show no ticks, and after getResultDown has
  // finished going through the ids.
  m_selection.clear();
  // refill returns the new page count, which may be smaller after a sale; UpDataPage follows so
  // that the label shows it.
  m_pageCount = cardtable::refill(m_table, static_cast<int>(m_candidates.size()));
  UpDataPage();
}
