/*
 * Builds a banner and a one-page table of icon rows on entry, and routes every press through
 * menuCallBack. Adding the table to the frame makes it ask createCellForTable for its rows, which
 * come from the derived menu's iconRows. Icons report to action, which passes their tag on to
 * menuCallBack, the same method the header's button uses. The table and banner pointers are valid
 * only while the panel shows.
 */
#include "hub/IconMenuPanel.h"

#include "control/CCButton.h"
#include "control/MenuListSprite.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "core/LabelHelpers.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"

using trestle::Point;
using trestle::Size;

bool IconMenuPanel::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

void IconMenuPanel::onEnter() {
  MainUi::onEnter();
  if (!m_bg) return;
  const Size frame = m_bg->contentSize();
  if (const char* image = bannerImage()) {
    m_banner = trestle::Sprite::create(image);
    if (m_banner) {
      m_banner->setPosition(0.5f * frame.width, bannerY() * frame.height);
      m_bg->addChild(m_banner);
    } else {
      // A missing picture costs only the banner; the icons are still built.
      trestle::log("IconMenuPanel: no banner %s", image);
    }
  }
  auto* table =
      new PageTableView(trestle::ScrollDirection::Both, Size(frame.width, frame.height - kTableHeightLess));
  table->setPosition(0, kTableY);
  table->setTableViewDelegate(this);
  // Every row on one page: the page count never exceeds one.
  table->setTableViewScrollPage(rowsPerPage(), rowsPerPage(), 0);
  // Must be set before addChild: createCellForTable returns at once while m_table is null, and the
  // page would stay empty.
  m_table = table;
  m_bg->addChild(table);  // entering asks for the rows
  // The frame holds the table now, so the reference from new is given up.
  table->release();
}

void IconMenuPanel::onExit() {
  MainUi::onExit();  // drops every child
  m_table = nullptr;
  m_banner = nullptr;
}

void IconMenuPanel::createCellForTable(trestle::RefArray* rows, int) {
  if (!rows || !m_table) return;
  const float width = m_bg ? m_bg->contentSize().width : 0;
  for (const IconRow& r : iconRows()) {
    auto* row = new MenuListSprite();
    row->setSize(Size(width, kRowHeight));
    char* names[2] = {const_cast<char*>(r.images[0]), const_cast<char*>(r.images[1])};
    row->createMenuSprite(names, r.firstTag, r.count, this);
    // Tags run on within a row: firstTag 3 with a count of 2 gives icons 3 and 4, and each is
    // asked for its badge separately.
    for (int i = 0; i < r.count; ++i) {
      trestle::Node* button = row->getSpriteByTag(r.firstTag + i);
      if (button && hasBadge(r.firstTag + i)) addBadge(button);
    }
    rows->add(row);
    row->release();
  }
  rowsBuilt();
}

void IconMenuPanel::addBadge(trestle::Node* icon) {
  trestle::Sprite* badge = trestle::Sprite::create(kNewInfoImage);
  if (!badge) return;
  const Size i = icon->contentSize();
  const Size b = badge->contentSize();
  badge->setAnchorPoint(Point(0, 0));
  // Puts the badge's upper right corner on the icon's: an icon of 200 by 180 with a badge of 40 by
  // 30 places it at (160, 150).
  badge->setPosition(i.width - b.width, i.height - b.height);
  icon->addChild(badge, kBadgeZ);
  runNewInfoAction(badge);
}

void IconMenuPanel::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell*, Point, int) {
  // Presses go through the icons; the rows hold nothing else to touch.
}

void IconMenuPanel::action(trestle::Node* sender) {
  if (sender) menuCallBack(sender, menuTagArg(sender->tag()));
}

void IconMenuPanel::menuCallBack(trestle::Node*, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  if (tag == 0) {
    // A menu without a left button cannot be sent back.
    if (getLeftStr()) switchPanel(PanelId::MainPageLayer);
    return;
  }
  if (tag < 3) return;
  onIcon(tag);
}

// Searches row by row. A child with the tag that is not a CCButton fails the cast, and the search
// goes on in the next row.
CCButton* IconMenuPanel::icon(int tag) const {
  trestle::RefArray* rows = m_table ? m_table->rows() : nullptr;
  if (!rows) return nullptr;
  for (trestle::Ref* r : *rows)
    if (auto* button = dynamic_cast<CCButton*>(static_cast<trestle::Node*>(r)->getChildByTag(tag)))
      return button;
  return nullptr;
}

std::vector<int> IconMenuPanel::iconTags() const {
  std::vector<int> tags;
  trestle::RefArray* rows = m_table ? m_table->rows() : nullptr;
  if (!rows) return tags;
  for (trestle::Ref* r : *rows)
    for (trestle::Ref* child : static_cast<trestle::Node*>(r)->children())
      if (auto* button = dynamic_cast<CCButton*>(child)) tags.push_back(button->tag());
  return tags;
}
