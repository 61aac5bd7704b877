#pragma once
// Steps that several roads take.
#include <cstdint>
#include <vector>

#include "roads/Road.h"

class CCButton;
class PageTableView;
namespace trestle {
class Node;
}

namespace roadsteps {

// The hub's button `tag` (the panorama moved to it first).
RoadStep hubButton(int tag, const char* says);
// Waits for the card detail popup, tells it as a screen, closes it.
RoadStep closeCardDetail();
// Waits for a panel's confirm / cancel box, tells it as a screen, and
// takes its confirm button.
RoadStep confirmBox(const char* says);
// Waits for a two-button prompt (a toast asking) and takes its first
// button (the confirm).
RoadStep confirmPrompt(const char* says);
// The system menu: the shop menu from the hub, then the system button of
// its bottom bar (the hub hides the bar while it shows).
std::vector<RoadStep> systemMenu();
// The first button tagged `tag` under `root`, null when none.
CCButton* button(trestle::Node* root, int tag);
// The return buttons until panel `id` shows, every request answered.
RoadStep returnTo(int id);
// Waits until panel `id` shows with every request answered, and tells it.
RoadStep arrived(int id, const char* says);
// The icon `tag` of icon menu panel `id` (bag, shop, system menus).
RoadStep menuIcon(int id, int tag, const char* says);
// On rival list panel `id` (the arena's or the cross-server one): the
// challenge button of the row of player `userId`; then the line-up's
// start.
RoadStep challengeRow(int id, int userId, const char* says);
RoadStep startFight();
// Waits for the fight's result screen and lets it count up.
RoadStep resultShown();
// Taps the result screen until panel `id` shows again.
RoadStep leaveResultFor(int id, const char* says);
// The activities hub's row with tag `tag`, once its list is built.
RoadStep visitRow(int tag, const char* says);
// A tap on a row's right part (where a list's row has its left part, a
// portrait, open a detail).
void tapRowText(RoadPlay& p, trestle::Node* row, const char* says);
// Row `index` of a paged list once its rows are made; else null.
trestle::Node* row(PageTableView* list, unsigned index);
// The row of a list made from `items` (item ids, one a row) that shows
// item `id`, on the list's first page; else null.
trestle::Node* rowOf(PageTableView* list, const std::vector<int32_t>& items, int id);

}  // namespace roadsteps
