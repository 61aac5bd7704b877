/*
 * Keeps a copy of the last board reply and shows it as a paged table under the standard header.
 * boarData stores the rows, refills the table and sets the title; the callbacks for building a
 * page and for a tap then turn page and row into an index into that copy. The rows and their count
 * therefore have to change together.
 */
#include "social/RankHeroListTearLayer.h"

#include "control/CardUI.h"
#include "control/PageTableView.h"
#include "control/PagedList.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "core/GbkFieldText.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "net/commands/ArenaCommands.h"
#include "social/RankHeroRules.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/nodes/TableCell.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const trestle::Color3 kWhite(255, 255, 255);
constexpr float kNameSize = 30;
constexpr float kLineSize = 25;

}  // namespace

RankHeroListTearLayer* RankHeroListTearLayer::create() {
  auto* layer = new RankHeroListTearLayer;
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool RankHeroListTearLayer::init() {
  if (!MainUi::init()) return false;
  // Header taps are to reach this object's menuCallBack.
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

void RankHeroListTearLayer::onEnter() {
  // getMidStr hands out m_title, so it is reset before the base class enters.
  m_title = kFirstTitle;
  MainUi::onEnter();
  // Without the panel frame there is nothing to hang the table on, and m_table stays null.
  if (!m_bg) return;
  // The count is 0 until boarData has run, so a new list starts with an empty table.
  m_table = pagedlist::replace(m_bg, this, kTableHeightLess, kTableY, m_count, 1, kTableTag);
  m_table->setFresh(true);
}

void RankHeroListTearLayer::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  m_table = nullptr;
}

void RankHeroListTearLayer::menuCallBack(trestle::Node*, void* tag) {
  // Only the header item with tag 0 leaves the panel; other tags are ignored.
  if (menuTagOf(tag) == 0) switchPanel(PanelId::ListVisitLayer);
}

void RankHeroListTearLayer::boarData(const std::vector<BoardItem>& rows) {
  m_rows = rows;
  m_count = static_cast<int>(m_rows.size());
  // Comes after the rows and the count are stored, so a row built during the refill reads the new
  // data.
  pagedlist::refill(m_table, m_count);
  // front() needs at least one row.
  if (m_rows.empty()) return;
  // A kind without a title frame gives null and leaves the current title standing.
  if (const char* frame = board::titleFrame(m_rows.front().cbKind)) setMidleImgTitle(frame);
}

void RankHeroListTearLayer::setMidleImgTitle(const std::string& name) {
  // Stored before the header is tested, so getMidStr returns the new name even when there is no
  // middle image.
  m_title = name;
  if (!m_midImage) return;
  m_midImage->removeAllChildren(true);
  if (name.empty()) return;
  const std::string frame = name + ".png";
  // The old caption is already removed, so a missing frame leaves the middle empty.
  if (!trestle::SpriteFrameCache::instance().frame(frame)) {
    trestle::log("RankHeroListTearLayer: no title frame %s", frame.c_str());
    return;
  }
  Sprite* caption = Sprite::createWithFrameName(frame);
  const Size m = m_midImage->contentSize();
  caption->setPosition(m.width / 2, m.height / 2);
  m_midImage->addChild(caption);
}

void RankHeroListTearLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  // rowsOnPage limits the loop to rows that exist, which keeps the index below m_count on a short
  // last page.
  for (int row = 0; row < pagedlist::rowsOnPage(m_count, page); ++row)
    rows->add(newRow(m_rows[static_cast<size_t>(pagedlist::itemIndex(m_count, page, row))]));
}

trestle::Node* RankHeroListTearLayer::newRow(const BoardItem& item) const {
  Sprite* back = Sprite::create(kRowImage);
  if (!back) {
    trestle::log("RankHeroListTearLayer: no row image %s", kRowImage);
    back = Sprite::createEmpty();
  }
  const Size s = back->contentSize();

  auto* card = new CardUI;
  card->createCardUI(item.nCardID.get());
  card->addUpGrade(item.cbUpGrade);
  card->setLittle();
  card->setAnchorPoint(Point(0, 0));
  card->setPosition(0.02f * s.width, 0.04f * s.height);
  back->addChild(card);
  // The parent holds its own reference after addChild; this drops the one from new, so the card
  // goes with the row.
  card->release();

  // The name label sits on the plate, so without the plate picture the row shows no name.
  if (Sprite* plate = Sprite::create(kNameImage)) {
    plate->setAnchorPoint(Point(0, 0));
    plate->setPosition(0.25f * s.width, 0.65f * s.height);
    trestle::TextLabel* name = rowparts::label(utf8OfGbkField(item.szName), kNameSize);
    name->setColor(GlobalUserData::ColorTransformTo3B(item.nNameColor.get()));
    const Size p = plate->contentSize();
    name->setPosition(p.width / 2, p.height / 2);
    plate->addChild(name);
    back->addChild(plate);
  }

  // For the title board nValue is the key of a caption, looked up here; for other kinds the name
  // stays empty and rowLines gets the bare value.
  const std::string titleName =
      item.cbKind == board::kTitle ? LMMemData::GetInstance()->findCaptionInfoMap(item.nValue.get()).name : "";
  const board::RowLines lines = board::rowLines(item.cbKind, item.cbPlace, item.nValue.get(), titleName);
  trestle::TextLabel* place = rowparts::leftLabel(lines.place, kLineSize, kWhite);
  place->setAnchorPoint(Point(0, 0));
  // In a row 200 high the plate stands at y = 130, this line at 70 and the value at 20.
  place->setPosition(0.25f * s.width, 0.35f * s.height);
  back->addChild(place);
  trestle::TextLabel* value = rowparts::leftLabel(lines.value, kLineSize, kWhite);
  value->setAnchorPoint(Point(0, 0));
  value->setPosition(0.25f * s.width, 0.1f * s.height);
  back->addChild(value);
  return back;
}

void RankHeroListTearLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                                     int page) {
  // Only a row that exists: the index is checked against the rows kept.
  const int index = pagedlist::tappedIndex(cell, m_count, page);
  // The sign is tested before the cast, as -1 would turn into a huge index. A touch at x = 135
  // asks for the captain, one at 136 does not.
  if (index < 0 || point.x >= kPortraitWidth) return;
  getUserCaptainDetailUp(m_rows[static_cast<size_t>(index)].nUserID.get());
}
