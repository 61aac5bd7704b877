#pragma once
// What the arena panels build alike: the rival and ranking rows, the red
// "new" dot of a button, the grey of a collected reward, the player's own
// ranking row and the captain card of another player (reply 80017).
//
// Rows borrow their record. The panels keep their own copy of the holder's
// rows and give the rows that copy, replaced only together with the table:
// a reply that refills the holder never leaves a shown row pointing at a
// freed record.
#include <functional>
#include <vector>

#include "core/ArenaRecords.h"
#include "trestle/base/Geometry.h"
#include "trestle/base/Ref.h"

class BtnAthletics;
class PageTableView;
struct userRingInfo;
class TableViewDeleGate;
namespace trestle {
class Layer;
class Menu;
class Node;
class RefArray;
}  // namespace trestle

namespace arena {

constexpr const char* kRowImage = "ui/listBG.png";
constexpr const char* kRecordsImage = "ui/button.png";
constexpr const char* kRecordsCaption = "c_checkBattleInfoStr.png";
constexpr int kRowTag = 100;
constexpr int kDotTag = 10;  // the red dot's tag on its button
const trestle::Color3 kGrey(166, 166, 166);

// The player's ring record (reply 80003), or zeros while none has come.
const userRingInfo& ringInfo();

// The arena panels take every touch that reaches them, at priority 0,
// swallowing: their tables, headers, menus and toasts are asked first.
void takeEveryTouch(trestle::Layer* panel);

// Appends the rows of page `page` of `records` to `rows`: each a ranking
// row with the challenge button when `challenge` says so for that record,
// and the menu `makeMenu` gives it (null for none).
void addRankRows(trestle::RefArray* rows, std::vector<RankInfo_V5>& records, int page,
                 bool (*challenge)(const RankInfo& record), const std::function<trestle::Menu*()>& makeMenu);
// The cross-server rows of page `page` of `records`: each with its
// district as caption and the cross points shown, the challenge button
// when `challenge` says so, and the menu `makeMenu` gives it (null for none).
void addCrossRows(trestle::RefArray* rows, std::vector<CrossRankInfo>& records, int page,
                  bool (*challenge)(const RankInfo& record), const std::function<trestle::Menu*()>& makeMenu);
// A row's record button ("ui/button.png" with the records caption, tagged
// for the row to find) whose press calls `fn` on `target`; null when the
// image cannot be made.
trestle::Menu* newRecordsMenu(trestle::Ref* target, trestle::ItemFn fn);
// Replaces the background's kRowTag table by a new paged table of `count`
// rows, 10 a page from page 1, as wide as the background and `heightLess`
// shorter, at (0, y); the background holds the only reference.
PageTableView* replaceTable(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                            int count);
// The row of the table cell (its child tagged kRowTag), or null.
BtnAthletics* rankRowOf(trestle::Node* cell);

// A tap at `point` on a ranking row's cell: on the card it asks that
// player's captain (80016) and gives null; on the row's button (challenge
// or records) it gives the row's record; elsewhere null.
const RankInfo* buttonTapped(trestle::Node* cell, trestle::Point point);

// Puts the red dot ("ui/newInfo.png", tag kDotTag, bobbing) into the top
// right corner of `button` when `shown`, else removes it.
void setNewInfoDot(trestle::Node* button, bool shown);
// The collected look: grey, without the dot.
void greyOut(trestle::Node* button);

// A new zero-filled ranking row of the player: user id, name (cut to its
// field on a character boundary) and the captain's base card and upgrade;
// the captain fields stay 0 while the player has no captain card.
RankInfo* newOwnRankRow();

// The other player's captain (reply 80017, in the player state) in the
// read-only card popup.
void openCaptainDetail();

}  // namespace arena
