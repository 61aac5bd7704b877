/*
 * Builds steps that the roads string together. Each builder returns a lambda holding its
 * arguments, which looks for its panel or popup, answers false while that is missing, and
 * otherwise acts through RoadPlay and answers true. Most also wait until the requests are
 * answered, so that a tap does not land on a panel still awaiting its data. The texts are kept as
 * bare pointers, so they must outlive the road, as string literals do.
 */
#include "roads/RoadSteps.h"

#include "battle/ConfirmArmy.h"
#include "cards/CardDetailLayer.h"
#include "control/BtnAthletics.h"
#include "control/CCButton.h"
#include "control/CMenuUi.h"
#include "control/MessageBoxLayer.h"
#include "control/ToastLayer.h"
#include "trestle/nodes/MenuItem.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "core/ArenaRecords.h"
#include "hub/IconMenuPanel.h"
#include "roads/RoadPlay.h"
#include "social/ListVisitLayer.h"
#include "social/RivalListPanel.h"
#include "trestle/base/RefArray.h"

namespace roadsteps {

RoadStep hubButton(int tag, const char* says) {
  // The replies are checked first, so the hub is not scrolled while one is due. A scroll answers
  // false, and the tap follows on a later look.
  return {[tag, says](RoadPlay& p) { return RoadPlay::answered() && p.tapHubButton(tag, says); }};
}

RoadStep menuIcon(int id, int tag, const char* says) {
  return {[id, tag, says](RoadPlay& p) {
    auto* menu = p.panel<IconMenuPanel>(id);
    CCButton* icon = menu && RoadPlay::answered() ? menu->icon(tag) : nullptr;
    if (!icon) return false;
    p.tap(icon, says);
    return true;
  }};
}

RoadStep challengeRow(int id, int userId, const char* says) {
  return {[id, userId, says](RoadPlay& p) {
    auto* list = p.panel<RivalListPanel>(id);
    if (!list || !RoadPlay::answered() || !list->table()) return false;
    std::vector<BtnAthletics*> rows;
    findAll<BtnAthletics>(list, rows);
    for (BtnAthletics* row : rows) {
      // A row without a record is passed over before its user id is read. A matching row without a
      // challenge button is passed over too, and the step goes on waiting.
      if (!row->record() || row->record()->nUserID.get() != userId || !row->challengeButton()) continue;
      p.tap(row->challengeButton(), says);
      return true;
    }
    return false;
  }};
}

RoadStep startFight() {
  return {[](RoadPlay& p) {
    auto* lineUp = p.panel<ConfirmArmy>(PanelId::ConfirmArmy);
    return lineUp && p.tapItem(lineUp->startMenu(), ConfirmArmy::kStartTag, "starts the fight");
  }};
}

RoadStep resultShown() {
  return {[](RoadPlay& p) {
    if (p.showing() != PanelId::BalanceUILayer) return false;
    p.say("the fight is won; the result screen shows the points");
    // This pause of 60 frames holds back the next step, not this one, which is already done.
    p.pause(2 * RoadPlay::kFramesBetweenTaps);  // the numbers count up meanwhile
    return true;
  }};
}

// The tap does not end the step; only the arrival of panel `id` does. The pause after each tap
// spaces the repeats until the result screen has gone.
RoadStep leaveResultFor(int id, const char* says) {
  return {[id, says](RoadPlay& p) {
    if (p.showing() == id && RoadPlay::answered()) {
      p.say(says);
      return true;
    }
    if (p.showing() == PanelId::BalanceUILayer) p.tapAt(trestle::Point(360, 640), "taps the result screen to leave it");
    return false;
  }};
}

RoadStep arrived(int id, const char* says) {
  return {[id, says](RoadPlay& p) {
    if (p.showing() != id || !RoadPlay::answered()) return false;
    p.say(says);
    return true;
  }};
}

RoadStep visitRow(int tag, const char* says) {
  return {[tag, says](RoadPlay& p) {
    auto* hub = p.panel<ListVisitLayer>(PanelId::ListVisitLayer);
    PageTableView* list = hub && RoadPlay::answered() ? hub->table() : nullptr;
    if (!list || !list->rows()) return false;
    for (unsigned i = 0; i < list->rows()->count(); ++i) {
      auto* row = static_cast<trestle::Node*>(list->rows()->at(i));
      // Rows are matched by tag, so the step does not depend on their order in the list.
      if (row->tag() != tag) continue;
      p.tap(row, says);
      return true;
    }
    return false;
  }};
}

RoadStep closeCardDetail() {
  return {[](RoadPlay& p) {
    auto* detail = p.find<CardDetailLayer>();
    if (!detail || !detail->menu()) return false;
    p.screenShown("CardDetailLayer");
    return p.tapItem(detail->menu(), CardDetailPage::kReturnTag, "closes the detail");
  }};
}

RoadStep confirmBox(const char* says) {
  return {[says](RoadPlay& p) {
    auto* box = p.find<MessageBoxLayer>();
    // The confirm item is looked for before the screen is told, so waiting frames do not report
    // the box again and again.
    if (!box || box->menuClass() != LMMESSAGEMENU_TWO || !RoadPlay::menuWith(box, 0)) return false;
    p.screenShown("MessageBoxLayer");
    return p.tapMenuItemIn(box, 0, says);
  }};
}

RoadStep confirmPrompt(const char* says) {
  return {[says](RoadPlay& p) {
    std::vector<ToastLayer*> toasts;
    findAll<ToastLayer>(p.root(), toasts);
    for (ToastLayer* toast : toasts) {
      // Both buttons are required, which leaves out plain messages and those with a single button.
      if (!toast->button(1) || !toast->button(2)) continue;
      p.tap(toast->button(1), says);
      return true;
    }
    return false;
  }};
}

std::vector<RoadStep> systemMenu() {
  constexpr int kShopButton = 2;
  constexpr int kSystemButton = 5;
  return {hubButton(kShopButton, "opens the shop menu"),
          {[](RoadPlay& p) {
             // The wait for the shop panel is needed because tapBottomBar answers false while the
             // bar is hidden on the hub.
             return p.showing() == PanelId::ShopLayer && RoadPlay::answered() &&
                    p.tapBottomBar(kSystemButton, "opens the system menu");
           }}};
}

CCButton* button(trestle::Node* root, int tag) {
  std::vector<CCButton*> buttons;
  findAll<CCButton>(root, buttons);
  for (CCButton* b : buttons)
    if (b->tag() == tag) return b;
  return nullptr;
}

// Can go back through several panels, one header tap per look, and needs no tap if the panel
// already shows. The result of the tap is ignored: only the panel showing ends the step.
RoadStep returnTo(int id) {
  return {[id](RoadPlay& p) {
    if (!RoadPlay::answered()) return false;
    if (p.showing() == id) return true;
    p.tapHeader(0, "taps the return button");
    return false;
  }};
}

void tapRowText(RoadPlay& p, trestle::Node* row, const char* says) {
  // The point is in the row's own space: a row of 400 by 100 is tapped at (300, 50).
  p.tapIn(row, trestle::Point(row->contentSize().width * 0.75f, row->contentSize().height / 2), says);
}

trestle::Node* row(PageTableView* list, unsigned index) {
  // Index 2 needs at least three rows; a shorter list gives null, like one not yet built.
  if (!list || !list->rows() || list->rows()->count() <= index) return nullptr;
  return static_cast<trestle::Node*>(list->rows()->at(index));
}

// The position in `items` serves as the row index: with items 101, 102, 103, id 102 gives row 1.
// If an id occurs twice, the first one counts.
trestle::Node* rowOf(PageTableView* list, const std::vector<int32_t>& items, int id) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == id) return row(list, static_cast<unsigned>(i));
  return nullptr;
}

}  // namespace roadsteps
