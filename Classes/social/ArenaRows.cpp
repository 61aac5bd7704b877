/*
 * Shared helpers for the arena panels: they turn rank records into list rows, find a row again
 * from a tapped cell, and handle the buttons and their new-info dots. The row builders fill an
 * array for one page and give each row kRowTag; rankRowOf uses that tag to get from a cell back to
 * its row, and buttonTapped builds on it to tell a card tap from a button tap. Most data comes
 * from the global user state, so the functions allow for lists that are not there yet.
 */
#include "social/ArenaRows.h"

#include <string>

#include "control/BtnAthletics.h"
#include "control/MainUi.h"
#include "control/PagedList.h"
#include "core/ArenaLists.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/DetailInfo.h"
#include "net/seams/CardDetailScreens.h"
#include "social/ArenaRules.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/Sprite.h"

using trestle::Point;
using trestle::Size;

namespace arena {

const userRingInfo& ringInfo() {
  // A static empty record, so callers get a valid reference even before the rivals list exists.
  static const userRingInfo kNone;
  const RivalUsersList* rivals = GlobalUserData::getInstance()->rivalUsersList;
  return rivals ? rivals->ringInfo : kNone;
}

void takeEveryTouch(trestle::Layer* panel) {
  panel->setTouchPriority(0);
  panel->setSwallowsTouches(true);
  panel->setTouchEnabled(true);
}

void addRankRows(trestle::RefArray* rows, std::vector<RankInfo_V5>& records, int page,
                 bool (*challenge)(const RankInfo& record), const std::function<trestle::Menu*()>& makeMenu) {
  if (!rows) return;
  const int count = static_cast<int>(records.size());
  // Pages are cut by pagedlist, and itemIndex turns a row's place on the page into its index in
  // the whole list. The same helpers must serve both, or the index could run past the records.
  const int onPage = pagedlist::rowsOnPage(count, page);
  for (int i = 0; i < onPage; ++i) {
    RankInfo& record = records[static_cast<size_t>(pagedlist::itemIndex(count, page, i))];
    auto* row = new BtnAthletics(nullptr, kRowImage, nullptr, false, nullptr);
    // Both callbacks are optional: without challenge the flag is false, without makeMenu the row
    // gets no menu. makeMenu runs once per row, so each call should return a fresh menu, since a
    // node can have just one parent.
    row->setUserCard(&record, challenge && challenge(record), makeMenu ? makeMenu() : nullptr, false);
    row->setTag(kRowTag);
    rows->add(row);
    // The array holds the row now; this gives up the reference from new.
    row->release();
  }
}

void addCrossRows(trestle::RefArray* rows, std::vector<CrossRankInfo>& records, int page,
                  bool (*challenge)(const RankInfo& record), const std::function<trestle::Menu*()>& makeMenu) {
  if (!rows) return;
  const int count = static_cast<int>(records.size());
  for (int i = 0; i < pagedlist::rowsOnPage(count, page); ++i) {
    CrossRankInfo& record = records[static_cast<size_t>(pagedlist::itemIndex(count, page, i))];
    // Made into a std::string first because the row's constructor is passed a C string.
    const std::string district(wire::textOf(record.szServerName));
    auto* row = new BtnAthletics(nullptr, kRowImage, nullptr, false, district.c_str());
    row->setUserCard(&record, challenge && challenge(record), makeMenu ? makeMenu() : nullptr, true);
    row->setTag(kRowTag);
    rows->add(row);
    row->release();
  }
}

trestle::Menu* newRecordsMenu(trestle::Ref* target, trestle::ItemFn fn) {
  trestle::ImageItem* item = trestle::ImageItem::createFromFiles(kRecordsImage, nullptr, target, fn);
  // Without the button image there is no menu at all, so callers must expect null; a missing
  // caption merely leaves the button blank.
  if (!item) return nullptr;
  if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(kRecordsCaption)) {
    caption->setPosition(item->contentSize().width / 2, item->contentSize().height / 2);
    item->addChild(caption);
  }
  trestle::Menu* menu = trestle::Menu::create();
  // The item carries the row class's own button tag, so it can be looked up in the menu by that
  // tag.
  menu->addChild(item, 0, BtnAthletics::kMenuButtonTag);
  return menu;
}

PageTableView* replaceTable(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                            int count) {
  return background ? pagedlist::replace(background, delegate, heightLess, y, count, 1, kRowTag) : nullptr;
}

BtnAthletics* rankRowOf(trestle::Node* cell) {
  // Null for an empty cell, and also when the tagged child is of another type.
  return cell ? dynamic_cast<BtnAthletics*>(cell->getChildByTag(kRowTag)) : nullptr;
}

const RankInfo* buttonTapped(trestle::Node* cell, Point point) {
  BtnAthletics* row = rankRowOf(cell);
  if (!row || !row->record()) return nullptr;
  // The card is tested before the button, so a point inside both counts as a card tap. That tap is
  // dealt with here by requesting the captain's details, and null tells the caller there is
  // nothing to challenge.
  if (row->isTouchCard(point)) {
    getUserCaptainDetailUp(row->record()->nUserID.get());
    return nullptr;
  }
  return row->isTouchAttackBtn(point) ? row->record() : nullptr;
}

void setNewInfoDot(trestle::Node* button, bool shown) {
  if (!button) return;
  trestle::Node* dot = button->getChildByTag(kDotTag);
  if (!shown) {
    if (dot) dot->removeFromParent(true);
    return;
  }
  // Calling this again with shown = true keeps the existing dot, so dots do not pile up and the
  // running action is not restarted.
  if (dot) return;
  trestle::Sprite* badge = trestle::Sprite::create(MainUi::kNewInfoImage);
  if (!badge) return;
  const Size b = button->contentSize();
  const Size d = badge->contentSize();
  // Puts the dot half its size in from the top right corner: on a 100 x 50 button a 20 x 20 dot
  // goes to (90, 40).
  badge->setPosition(b.width - d.width / 2, b.height - d.height / 2);
  button->addChild(badge, 1, kDotTag);
  runNewInfoAction(badge);
}

void greyOut(trestle::Node* button) {
  if (!button) return;
  button->setColor(kGrey);
  // A greyed button also loses its dot, so it no longer announces anything new.
  setNewInfoDot(button, false);
}

RankInfo* newOwnRankRow() {
  GlobalUserData* g = GlobalUserData::getInstance();
  // The caller owns the returned record and must delete it. Without user data it keeps its default
  // id and name.
  auto* row = new RankInfo;
  if (const tagUserInfo* user = g->userData) {
    row->nUserID = user->nUserID.get();
    wire::copyUtf8(row->szName, wire::textOf(user->szName));
  }
  // No captain card (the card list not in yet): the row shows no captain.
  if (const UserCard_V5* captain = g->ownCardData ? g->ownCardData->getCaptainCard() : nullptr) {
    row->nCardID = captain->nCardID.get();
    row->cbUpGrade = captain->cbExtraUpgrade;
  }
  return row;
}

void openCaptainDetail() {
  // Reads captainDetail as it stands at this moment, so it has to be filled before the call.
  CardDetailScreens::current().openCardDetail(
      DetailInfo::fromCard(GlobalUserData::getInstance()->captainDetail));
}

}  // namespace arena
