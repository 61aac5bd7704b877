/*
 * Builds a selling panel whose running silver total and per-goods choice have to stay in step. A
 * touch passes from the table to its row, which moves its own count and returns a signed price;
 * the panel then books the step in the choice and after that adds the price to the total. The sell
 * button sends the choice, and the reply clears it on success. A goods push also resets choice and
 * total before the table is refreshed.
 */
#include "items/SellCardEvolveChip.h"

#include "control/CMenuUi.h"
#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "core/GlobalUserData.h"
#include "core/UserGoodsData.h"
#include "items/SellGoodCell.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration({PanelId::SellCardEvolveChip,
                                       "SellCardEvolveChip",
                                       makePanel<SellCardEvolveChip>,
                                       false,
                                       "returnBtnStr",
                                       "sellChipStr",
                                       nullptr,
                                       {SellGoodCell::kRowImage, SellGoodCell::kFrameImage,
                                        SellGoodCell::kButtonImage, SellGoodCell::kCountPlate,
                                        SellCardEvolveChip::kButtonImage, SellCardEvolveChip::kPlate},
                                       {SellCardEvolveChip::kSellCaption}});

constexpr float kTableHeightLess = 160;
constexpr float kTableY = 80;
constexpr float kTextSize = 22;

// Codes outside the three listed fall back to the general server error text.
const char* sellText(uint8_t result) {
  switch (result) {
    case 1:
      return "操作成功";
    case 11:
      return "该物品不存在 ";
    case 12:
      return "物品数量不够 ";
    default:
      return "服务器运行出错";
  }
}

}  // namespace

SellCardEvolveChip::SellCardEvolveChip() : MainUi(PanelId::SellCardEvolveChip) {
  init();
}

bool SellCardEvolveChip::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

// A missing goods holder counts as 0, so callers treat "no data" and "nothing owned" alike.
int SellCardEvolveChip::goodsCount() {
  const UserGoodsData* goods = GlobalUserData::getInstance()->userGoodsData;
  return goods ? goods->count() : 0;
}

void SellCardEvolveChip::onEnter() {
  MainUi::onEnter();
  // Total and choice are reset ahead of the background check, so a new visit never starts with the
  // previous one's figures.
  m_total = 0;
  m_choice = chiprules::SaleChoice(chiprules::highestGoodsId());
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();
  if (goodsCount() > 0) addTable();

  trestle::TextLabel* caption = rowparts::label("获得银两", kTextSize);
  const float y = 1.35f * caption->contentSize().height;
  caption->setPosition(0.2f * bg.width, y);
  m_bg->addChild(caption);
  if (trestle::Sprite* plate = trestle::Sprite::create(kPlate)) {
    plate->setPosition(0.4f * bg.width, y);
    m_bg->addChild(plate);
    // The label exists only if the plate image loads; showTotal therefore tests it for null.
    m_totalLabel = rowparts::label("0", kTextSize);
    m_totalLabel->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(m_totalLabel);
  }

  const char* images[1] = {kButtonImage};
  CMenuUi* menu = CMenuUi::create();
  menu->createByName(images, 1);
  // With a single button, the first tag is its tag, and menuCallBack switches on this same value.
  menu->setItemTag(kSellTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  if (trestle::MenuItem* item = menu->getItemByTag(kSellTag)) {
    item->setPosition(0.65f * bg.width, 0.7f * item->contentSize().height);
    if (trestle::Sprite* sell = trestle::Sprite::createWithFrameName(kSellCaption))
      menu->AddSprite(kSellTag, sell);
  }
}

void SellCardEvolveChip::onExit() {
  MainUi::onExit();  // drops every child
  // The background held these nodes. With the pointers null, a reply that comes after leaving
  // skips the table and the label.
  m_table = nullptr;
  m_totalLabel = nullptr;
}

void SellCardEvolveChip::addTable() {
  const Size bg = m_bg->contentSize();
  const int count = goodsCount();
  auto* table =
      new PageTableView(trestle::ScrollDirection::Both, Size(bg.width, bg.height - kTableHeightLess));
  table->setTableViewDelegate(this);
  table->setTableViewScrollPage(count, count, 0);  // every entry on one page
  table->setPosition(0, kTableY);
  m_bg->addChild(table, 0, kTableTag);
  // addChild took its own reference, so the one from new is given up; m_table is valid only while
  // the background keeps the table.
  table->release();
  m_table = table;
}

void SellCardEvolveChip::showTotal() {
  if (m_totalLabel) m_totalLabel->setString(std::to_string(m_total));
}

void SellCardEvolveChip::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case 0:
      switchPanel(PanelId::CardEvolveChipLayer);
      return;
    case kSellTag:
      // Both tests count: goods without a table row are priced 0, so choosing just those fills the
      // choice while the total stays 0, and nothing is sent.
      if (m_total <= 0 || m_choice.empty()) return;
      // The choice is kept while the request is under way and cleared in SellDown on result 1, so
      // a refused sale leaves the player's counts standing.
      sellGoodUp(m_choice.request().data());
      return;
    default:
      return;
  }
}

void SellCardEvolveChip::createCellForTable(trestle::RefArray* rows, int) {
  const UserGoodsData* goods = GlobalUserData::getInstance()->userGoodsData;
  if (!rows || !goods) return;
  for (const auto& entry : goods->goods()) {
    auto* row = new SellGoodCell();
    row->create(*entry);
    rows->add(row);
    row->release();
  }
}

void SellCardEvolveChip::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                                  int) {
  // The touched cell may carry an index beyond the current rows, so it is checked before the
  // lookup.
  if (!cell || !m_table || !m_table->rows() || cell->index() >= m_table->rows()->count()) return;
  auto* row = dynamic_cast<SellGoodCell*>(m_table->rows()->at(cell->index()));
  if (!row) return;
  const int before = row->chosen();
  const int change = row->Btn(point);
  // The count is compared rather than the price, because goods priced 0 return a change of 0 even
  // when the count moved. At price 50, going from 2 to 3 gives step 1 and change 50.
  const int step = row->chosen() - before;
  if (step == 0) return;
  // The row bounds the count by what it showed as owned; the choice checks
  // the goods id against its counts.
  if (!m_choice.step(row->goodsId(), step, row->chosen())) return;
  // Reached only for a step the choice accepted, so the total follows the choice.
  m_total += change;
  showTotal();
}

void SellCardEvolveChip::SellDown(uint8_t result) {
  const char* text = sellText(result);
  trestle::log("SellDown=%s", text);
  (new MessageBoxLayer)->showMessage(this, text, LMMESSAGEMENU_NONE, "affirmBtnStr.png", "cancelBtnStr.png");
  if (result != 1) return;
  m_total = 0;
  m_choice.clear();
  showTotal();
  if (m_table) m_table->setFresh(true);
}

void SellCardEvolveChip::UpDateList() {
  trestle::log("void SellCardEvolveChip::UpDateList()");
  if (goodsCount() == 0) {
    if (m_bg && m_table) m_bg->removeChild(m_table, true);
    m_table = nullptr;
    return;
  }
  if (!m_table) return;
  // The rows come back with nothing chosen, and so does the choice.
  m_total = 0;
  m_choice.clear();
  showTotal();
  const int count = goodsCount();
  // The number of entries may differ from the one addTable used, so the page size is set again
  // before the refresh.
  m_table->setTableViewScrollPage(count, count, 0);
  m_table->setFresh(true);
}
