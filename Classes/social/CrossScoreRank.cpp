/*
 * Shows the districts with their total scores: entry requests the list, addAthleticsList puts in a
 * paged table and createCellForTable draws the pages. Unlike the ranking and rival panels it keeps
 * no copy of the rows. districts reads the shared holder at each call, so the count given to the
 * table and the rows drawn later come from separate reads.
 */
#include "social/CrossScoreRank.h"

#include <cstdio>
#include <string>

#include "control/PageTableView.h"
#include "control/PagedList.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "core/ArenaLists.h"
#include "core/GlobalUserData.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const PanelRegistration kRegistration({PanelId::CrossScoreRank,
                                       "CrossScoreRank",
                                       makePanel<CrossScoreRank>,
                                       false,
                                       "returnBtnStr",
                                       "crossScoreDistRankStr",
                                       "explainStrBtn",
                                       {CrossScoreRank::kRowImage, PageTableView::kBadgeImage},
                                       {}});

const std::vector<CrossDistRankInfo>& districts() {
  // Gives the reference something lasting to point to when no list is stored. With a list, the
  // reference is into the holder and must not be kept beyond the current call.
  static const std::vector<CrossDistRankInfo> kNone;
  const CrossDistRankList* list = GlobalUserData::getInstance()->crossDistRankList;
  return list ? list->rows : kNone;
}

// The pattern must contain exactly one int conversion, as value is the sole argument. The result
// is cut at 63 bytes, since the buffer also holds the closing 0.
std::string format(const char* pattern, int value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

CrossScoreRank::CrossScoreRank() : MainUi(PanelId::CrossScoreRank) {
  init();
}

bool CrossScoreRank::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

void CrossScoreRank::onEnter() {
  MainUi::onEnter();
  getCrossDistRankUp();
}

void CrossScoreRank::onExit() {
  MainUi::onExit();
  m_table = nullptr;
}

void CrossScoreRank::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case 0:
      // No CrossRival record goes along, so CrossRank's m_fromRivals stays as it was and its own
      // back button keeps its target.
      switchPanel(PanelId::CrossRank);
      break;
    case 2:
      switchPanel(PanelId::ExplainLayer, newTransitionRecord(PanelId::CrossScoreRank, kHelpTopic));
      break;
    default:
      break;
  }
}

void CrossScoreRank::addAthleticsList() {
  if (!m_bg) return;
  // With no districts a table is still made, for 0 rows, where CrossRank would show its waiting
  // text.
  m_table = pagedlist::replace(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(districts().size()), 1, kTableTag);
}

void CrossScoreRank::createCellForTable(trestle::RefArray* rows, int page) {
  const std::vector<CrossDistRankInfo>& list = districts();
  if (!rows) return;
  const int count = static_cast<int>(list.size());
  // The bound keeps row within the page, and the index below depends on it: a negative index cast
  // to size_t would become a huge one.
  for (int row = 0; row < pagedlist::rowsOnPage(count, page); ++row) {
    const CrossDistRankInfo& d = list[static_cast<size_t>(pagedlist::itemIndex(count, page, row))];
    Sprite* back = Sprite::create(kRowImage);
    if (!back) {
      trestle::log("CrossScoreRank: no row image %s", kRowImage);
      // The row is not skipped when its picture is missing; a substitute node keeps the number of
      // nodes equal to the rows of the page.
      back = Sprite::createEmpty();
    }
    // Labels are placed by shares of the picture: at 600 by 160 the rank is at (30, 120), the name
    // at (30, 40) and the total at (360, 40).
    const Size s = back->contentSize();
    const std::string name = std::string(wire::textOf(d.szServerName));
    auto place = [&](trestle::Node* label, float x, float y) {
      label->setPosition(x, y);
      back->addChild(label);
    };
    place(rowparts::leftLabel(format("排名:%d", d.nRank.get()), kLabelSize), s.width / 20, 3 * s.height / 4);
    place(rowparts::leftLabel("大区名称:" + name, kLabelSize), s.width / 20, s.height / 4);
    place(rowparts::leftLabel(format("总积分:%d", d.nScore.get()), kLabelSize), 0.6f * s.width, s.height / 4);
    rows->add(back);
  }
}
