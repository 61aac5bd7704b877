// The friend road: from the system menu the friend list, a friend's
// detail popup and stamina given to the friend; the friend requests, one
// accepted and listed; a player asked by id to become a friend.
#include "control/CCButton.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "core/GlobalUserData.h"
#include "core/UserFriendData.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "social/FriendAddLayer.h"
#include "social/FriendDetailInfoLayer.h"
#include "social/FriendInviteLayer.h"
#include "social/FriendLayer.h"

namespace {

// Begins with the shared steps to the system menu and appends its own, which move between the
// friend list, the detail popup, the requests and the search by id. Layers with a panel id are
// fetched by it, while the detail popup is searched for by type. What one step changes the next
// ones check: a toast after giving and inviting, a visible label once the requests are used up,
// and the friend count at the very end.
constexpr int kFriendIcon = 3;
constexpr int kRequestsButton = 2;
constexpr int kInvited = 20045;  // a player the demo server knows nothing else of

}  // namespace

Road friendRoad() {
  Road road;
  // This assignment replaces the whole list, so it has to come before the insertion, which adds
  // the friend steps behind the menu steps.
  road.steps = roadsteps::systemMenu();
  road.steps.insert(road.steps.end(), {
      roadsteps::menuIcon(PanelId::SystemLayer, kFriendIcon, "opens the friends"),
      {[](RoadPlay& p) {
         // A row's right part opens the detail (its card the card popup).
         auto* list = p.panel<FriendLayer>(PanelId::FriendLayer);
         // The row is asked for only with the list present and the answers in; otherwise it stays
         // null and the step returns false.
         trestle::Node* row = list && RoadPlay::answered() ? roadsteps::row(list->table(), 0) : nullptr;
         if (!row) return false;
         roadsteps::tapRowText(p, row, "opens the first friend's detail");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* detail = p.find<FriendDetailInfoLayer>();
         // The popup can be found before its menu exists, so both are needed before the screen is
         // reported.
         if (!detail || !detail->menu()) return false;
         p.screenShown("FriendDetailInfoLayer");
         return p.tapItem(detail->menu(), FriendDetailInfoLayer::kGiveTag, "gives the friend stamina");
       }},
      {[](RoadPlay& p) {
         auto* detail = p.find<FriendDetailInfoLayer>();
         // The toast belongs to the popup, so it must be seen before the close button is tapped.
         if (!detail || !RoadPlay::answered() || !detail->toast()) return false;
         return p.tapItem(detail->menu(), FriendDetailInfoLayer::kCloseTag, "closes the detail");
       }},
      {[](RoadPlay& p) {
         // The list's header is used only after the popup is gone; finding the list alone would
         // not show that.
         return p.panel<FriendLayer>(PanelId::FriendLayer) && !p.find<FriendDetailInfoLayer>() &&
                p.tapHeader(kRequestsButton, "opens the friend requests");
       }},
      {[](RoadPlay& p) {
         auto* requests = p.panel<FriendAddLayer>(PanelId::FriendAddLayer);
         trestle::Node* row = requests && RoadPlay::answered() ? roadsteps::row(requests->table(), 0) : nullptr;
         // The button is searched for inside the first row, because the accept tag says which
         // button it is but not which request it belongs to.
         CCButton* accept = row ? roadsteps::button(row, FriendAddLayer::kAcceptTag) : nullptr;
         if (!accept) return false;
         p.tap(accept, "accepts the first request");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* requests = p.panel<FriendAddLayer>(PanelId::FriendAddLayer);
         // The label may exist while hidden, so its visibility is what tells that the list has run
         // empty.
         if (!requests || !RoadPlay::answered() || !requests->noRequestLabel() ||
             !requests->noRequestLabel()->isVisible())
           return false;
         p.say("no request is left");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* requests = p.panel<FriendAddLayer>(PanelId::FriendAddLayer);
         CCButton* find = requests ? roadsteps::button(requests, FriendAddLayer::kFindTag) : nullptr;
         if (!find) return false;
         p.tap(find, "opens the search by id");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* invite = p.panel<FriendInviteLayer>(PanelId::FriendInviteLayer);
         // The field takes text, so the number is turned into the string "20045" first.
         return invite && p.typeInto(invite->textField(), std::to_string(kInvited), "types a player's id");
       }},
      {[](RoadPlay& p) {
         auto* invite = p.panel<FriendInviteLayer>(PanelId::FriendInviteLayer);
         CCButton* send = invite ? roadsteps::button(invite, FriendInviteLayer::kInviteTag) : nullptr;
         if (!send) return false;
         p.tap(send, "invites the player");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* invite = p.panel<FriendInviteLayer>(PanelId::FriendInviteLayer);
         if (!invite || !RoadPlay::answered() || !invite->toast()) return false;
         p.say("the invitation is sent");
         return true;
       }},
      roadsteps::returnTo(PanelId::FriendLayer),
      {[](RoadPlay& p) {
         const UserFriendData* friends = GlobalUserData::getInstance()->userFriendData;
         // Exactly two friends are expected, the one from the start and the one just accepted. A
         // count of 1 means the new friend has not arrived, and 3 would not pass either, so the
         // demo data and this number must change together.
         if (!p.panel<FriendLayer>(PanelId::FriendLayer) || !RoadPlay::answered() || !friends ||
             friends->count() != 2)
           return false;
         p.say("the accepted player is listed beside the friend");
         return true;
       }},
  });
  return road;
}
