#include "roads/RoadSteps.h"

#include "cards/CardDetailLayer.h"
#include "control/CMenuUi.h"
#include "control/MessageBoxLayer.h"
#include "control/ToastLayer.h"
#include "trestle/nodes/MenuItem.h"
#include "control/PageTableView.h"
#include "roads/RoadPlay.h"
#include "trestle/base/RefArray.h"

namespace roadsteps {

RoadStep hubButton(int tag, const char* says) {
  return {[tag, says](RoadPlay& p) { return RoadPlay::answered() && p.tapHubButton(tag, says); }};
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
      if (!toast->button(1) || !toast->button(2)) continue;
      p.tap(toast->button(1), says);
      return true;
    }
    return false;
  }};
}

RoadStep returnTo(int id) {
  return {[id](RoadPlay& p) {
    if (!RoadPlay::answered()) return false;
    if (p.showing() == id) return true;
    p.tapHeader(0, "taps the return button");
    return false;
  }};
}

trestle::Node* row(PageTableView* list, unsigned index) {
  if (!list || !list->rows() || list->rows()->count() <= index) return nullptr;
  return static_cast<trestle::Node*>(list->rows()->at(index));
}

trestle::Node* rowOf(PageTableView* list, const std::vector<int32_t>& items, int id) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == id) return row(list, static_cast<unsigned>(i));
  return nullptr;
}

}  // namespace roadsteps
