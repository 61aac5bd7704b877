/*
 * Lists the material sets in one table and leads from a tapped material to the panel that shows
 * where it drops. onEnter creates the table with this layer as its delegate; createCellForTable
 * supplies the rows and tableCellTouchedCallBack receives the taps. The tapped row names the goods
 * id, getCopyList decides whether a chapter drops it, and a transition record carries the id
 * onward.
 */
#include "items/CardEvolveChipLayer.h"

#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/GlobalUserData.h"
#include "items/CardChipCell.h"
#include "items/ChipRules.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TableCell.h"

using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration({PanelId::CardEvolveChipLayer,
                                       "CardEvolveChipLayer",
                                       makePanel<CardEvolveChipLayer>,
                                       false,
                                       "returnBtnStr",
                                       "cardEvolveChipStr",
                                       "sellBtnStr",
                                       {CardChipCell::kRowImage, CardChipCell::kStripImage},
                                       {}});

constexpr float kTableHeightLess = 100;
constexpr float kTableY = 20;

}  // namespace

// A virtual call from a constructor runs this class's own init, so a subclass override would not
// be reached here.
CardEvolveChipLayer::CardEvolveChipLayer() : MainUi(PanelId::CardEvolveChipLayer) {
  init();
}

bool CardEvolveChipLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

void CardEvolveChipLayer::onEnter() {
  MainUi::onEnter();
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();
  auto* table =
      new PageTableView(trestle::ScrollDirection::Both, Size(bg.width, bg.height - kTableHeightLess));
  table->setTableViewDelegate(this);
  // All sets share one page, which is why createCellForTable ignores its page number and adds
  // every row at once.
  table->setTableViewScrollPage(chiprules::kSets, chiprules::kSets, 0);
  table->setPosition(0, kTableY);
  m_bg->addChild(table, 0, kTableTag);
  // Gives up the reference from new. The background now keeps the table alive, so m_table is a
  // plain pointer that owns nothing.
  table->release();
  m_table = table;
}

void CardEvolveChipLayer::onExit() {
  MainUi::onExit();  // drops every child
  // Cleared after the base call has dropped the table, so that a late tap finds null and not a
  // dangling pointer.
  m_table = nullptr;
}

void CardEvolveChipLayer::menuCallBack(trestle::Node*, void* tag) {
  trestle::log("tag=%d, LMCARDCHIPCELLSELL=%d", menuTagOf(tag), kSellTag);
  if (menuTagOf(tag) == 0) switchPanel(PanelId::ArticleLayer);
  if (menuTagOf(tag) == kSellTag) switchPanel(PanelId::SellCardEvolveChip);
}

void CardEvolveChipLayer::createCellForTable(trestle::RefArray* rows, int) {
  if (!rows) return;
  for (int set = 0; set < chiprules::kSets; ++set) {
    auto* row = new CardChipCell();
    row->create(set);
    row->setTag(kRowTag);
    rows->add(row);
    row->release();
  }
}

void CardEvolveChipLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                                   int) {
  // The index is checked against the current rows before at() uses it.
  if (!cell || !m_table || !m_table->rows() || cell->index() >= m_table->rows()->count()) return;
  const auto* row = dynamic_cast<const CardChipCell*>(m_table->rows()->at(cell->index()));
  const int goodsId = row ? row->btn(point) : -1;
  // A tap between the icons gives -1 and does nothing.
  if (goodsId < 0) return;
  if (getCopyList(goodsId) == 0) {
    (new MessageBoxLayer)->showMessage(this, kNotUnlockedText, LMMESSAGEMENU_NONE, nullptr, nullptr);
    return;
  }
  // ChipResource reads the payload according to the sender's panel id, so this id must go with a
  // plain goods id.
  switchPanel(PanelId::ChipResource, newTransitionRecord(PanelId::CardEvolveChipLayer, goodsId));
}

int CardEvolveChipLayer::getCopyList(int goodsId) {
  const int count = chiprules::dropChapterCount(goodsId, GlobalUserData::getInstance()->gameCopyData);
  trestle::log(" CardEvolveChipLayer::getCopyList(int selGoodID) %d", count);
  return count;
}
