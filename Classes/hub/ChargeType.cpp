/*
 * Shows three pictures as table rows and turns a tap on one into a switch to the mall panel.
 * Entering builds the table, which calls back for its rows; a tap finds its picture by row index,
 * plays the bounce, and only the bounce's last step reaches menuCallBack with the picture's tag.
 * The header's buttons are delegated to the same method, so every way out of the panel is decided
 * there by tag.
 */
#include "hub/ChargeType.h"

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"

using trestle::Size;
using trestle::Sprite;

namespace {

const PanelRegistration kRegistration({PanelId::ChargeType,
                                       "ChargeType",
                                       makePanel<ChargeType>,
                                       false,
                                       "returnBtnStr",
                                       "ChargeStr",
                                       nullptr,
                                       {PageTableView::kBadgeImage, ChargeType::kVipImage,
                                        ChargeType::kGiftImage, ChargeType::kGoldImage},
                                       {}});

// The sender id of the record that carries the category to the mall; the
// mall reads only the payload.
constexpr int kCategoryRecordFrom = 0;

}  // namespace

ChargeType::ChargeType() : MainUi(PanelId::ChargeType) {
  init();
}

bool ChargeType::init() {
  if (!MainUi::init()) return false;
  // The header reports here from the first visit on.
  m_headDelegate = this;
  setTouchEnabled(true);
  return true;
}

void ChargeType::onEnter() {
  MainUi::onEnter();
  // With no background the table pointer stays null, which the tap handler checks for.
  if (!m_bg) return;
  Size bg = m_bg->contentSize();
  auto* table = new PageTableView(trestle::ScrollDirection::Vertical, Size(bg.width, bg.height - 130));
  table->setTableViewDelegate(this);
  // Three rows to a page and three in all, so one page.
  table->setTableViewScrollPage(3, 3, 0);
  table->setPosition(0, 40);
  m_bg->addChild(table);
  // The background holds the table as its child from here on; this gives up the reference from
  // new, and m_table is a plain pointer.
  table->release();
  m_table = table;
}

void ChargeType::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  // The table went with the children, so the pointer must not outlive them.
  m_table = nullptr;
}

void ChargeType::createCellForTable(trestle::RefArray* rows, int) {
  if (!rows) return;
  const struct {
    const char* image;
    int tag;
  } kPictures[] = {{kVipImage, kVipTag}, {kGiftImage, kGiftTag}, {kGoldImage, kGoldTag}};
  for (const auto& p : kPictures) {
    Sprite* picture = Sprite::create(p.image);
    if (!picture) {
      // Keeps the row's place, so the rows below still map to their tags.
      trestle::log("ChargeType: no picture %s", p.image);
      picture = Sprite::createEmpty();
    }
    picture->setTag(p.tag);
    rows->add(picture);
  }
}

void ChargeType::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, trestle::Point,
                                          int) {
  // The cell's index is looked up in the rows held now; a cell beyond them is ignored. The cast
  // below relies on createCellForTable adding nothing but sprites.
  if (!cell || !m_table || !m_table->rows() || cell->index() >= m_table->rows()->count()) return;
  auto* picture = static_cast<trestle::Node*>(m_table->rows()->at(cell->index()));
  if (!picture) return;
  auto* grow = trestle::ScaleBy::create(0.1f, 1.2f);
  // ScaleBy multiplies the scale it finds, so the scale is first set to 1: the peak is then 1.2,
  // where a start at 1.1 would give 1.32.
  picture->runAction(
      trestle::Sequence::create(trestle::ScaleTo::create(0, 1.0f), grow, grow->reverse(),
                                trestle::Call::create(this, trestle::nodeCall(&ChargeType::openCategory))));
}

void ChargeType::openCategory(trestle::Node* picture) {
  if (picture) menuCallBack(picture, menuTagArg(picture->tag()));
}

void ChargeType::menuCallBack(trestle::Node*, void* tag) {
  const int t = menuTagOf(tag);
  if (t == 0) {
    // Going back carries no category, so the record is cleared before the switch.
    clearTransitionRecord(this);
    switchPanel(PanelId::ShopLayer);
  } else if (t == kVipTag || t == kGiftTag || t == kGoldTag) {
    switchPanel(PanelId::MaketLayer, newTransitionRecord(kCategoryRecordFrom, t));
  }
}

void ChargeType::action(trestle::Node* sender) {
  if (sender) menuCallBack(sender, menuTagArg(sender->tag()));
}
