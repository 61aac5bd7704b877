/*
 * Shows the board tabs as a horizontal table with one button per cell. Touch handling is split:
 * cellTouched moves the highlight among the shown cells, while the button's action stores the
 * current tab and requests its board. A cell built later takes its highlight from the stored tab,
 * so both paths have to agree on it.
 */
#include "social/RankHeroListHeadLayer.h"

#include "control/CCButton.h"
#include "control/TouchPriorities.h"
#include "net/commands/ArenaCommands.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;

namespace {

// The cell's only child; its tag is the tab.
CCButton* buttonOf(trestle::Node* cell) {
  // Null for a cell left without a button because its picture was missing.
  return cell && cell->childCount() > 0 ? dynamic_cast<CCButton*>(cell->children().at(0)) : nullptr;
}

}  // namespace

RankHeroListHeadLayer* RankHeroListHeadLayer::create() {
  // The new object starts with one reference: release gives it up on failure, autorelease hands it
  // to the pool on success.
  auto* layer = new RankHeroListHeadLayer;
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void RankHeroListHeadLayer::onEnter() {
  trestle::Layer::onEnter();
  const Size win = trestle::Director::instance().winSize();
  // Three cells need 450 units, so they all fit once the window is about 738 wide.
  m_table = trestle::TablePane::create(this, Size(kWidthShare * win.width, kCellHeight));
  if (!m_table) return;
  m_table->setDirection(trestle::ScrollDirection::Horizontal);
  m_table->setDelegate(this);
  m_table->setTouchPriority(kModalTouchPriority);
  m_table->setPosition(kX, win.height - kDropFromTop);
  addChild(m_table);
  m_table->reloadData();
}

void RankHeroListHeadLayer::onExit() {
  trestle::Layer::onExit();
  // The table goes, but m_current stays, so entering again lights the same tab.
  removeAllChildren(true);
  m_table = nullptr;
}

Size RankHeroListHeadLayer::cellSize(trestle::TablePane*, unsigned) {
  return Size(kCellWidth, kCellHeight);
}

trestle::TableCell* RankHeroListHeadLayer::cellAt(trestle::TablePane* table, unsigned index) {
  if (index >= kTabs) return nullptr;
  trestle::TableCell* cell = table ? table->dequeueCell() : nullptr;
  if (!cell) cell = trestle::TableCell::create();
  // A reused cell may still hold another tab's button, and buttonOf reads only the first child.
  cell->removeAllChildren(true);
  CCButton* button = CCButton::CCButtonInit(kButtonImages[index]);
  if (!button) {
    trestle::log("RankHeroListHeadLayer: no tab image %s", kButtonImages[index]);
    return cell;
  }
  // action reads the tab back from this tag.
  button->setTag(static_cast<int>(index));
  button->setActionListener(this);
  // The cell node has no size of its own: the button's lower-left corner
  // stands at its origin.
  button->setAnchorPoint(Point(0, 0));
  button->setPosition(0, 0);
  if (trestle::Sprite* light = trestle::Sprite::create(kHighlightImages[index])) {
    const Size b = button->contentSize();
    light->setPosition(b.width / 2, b.height / 2);
    // The highlight is added hidden on the other tabs, so that cellTouched can show it without
    // rebuilding the cell.
    light->setVisible(static_cast<int>(index) == m_current);
    button->addChild(light, 0, kHighlightTag);
  }
  cell->addChild(button);
  return cell;
}

void RankHeroListHeadLayer::cellTouched(trestle::TablePane* table, trestle::TableCell* cell, Point) {
  if (!table || !cell) return;
  // Only shown cells are visited; one that is built afterwards is set by cellAt from m_current.
  for (unsigned i : table->shownIndices()) {
    CCButton* button = buttonOf(table->cellAtIndex(i));
    trestle::Node* light = button ? button->getChildByTag(kHighlightTag) : nullptr;
    if (light) light->setVisible(table->cellAtIndex(i) == cell);
  }
}

void RankHeroListHeadLayer::action(trestle::Node* sender) {
  // Rejects tags outside 0 to 2 before they become a tab or a request.
  if (!sender || sender->tag() < 0 || sender->tag() >= kTabs) return;
  m_current = sender->tag();
  getBoarUp(static_cast<uint8_t>(m_current + 1));
}
