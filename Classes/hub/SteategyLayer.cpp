/*
 * Supplies a one-row menu with two icons and switches to the panel that belongs to the one
 * pressed. Layout and touch handling are left to the IconMenuPanel base, which gets the rows from
 * iconRows() and reports presses to onIcon().
 */
#include "hub/SteategyLayer.h"

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"

namespace {

// The row starts at tag 3, so its icons are 3 and 4, the two values onIcon() tests. An icon added
// here does nothing until it is handled there.
const IconMenuPanel::IconRow kRows[] = {
    {3, {"menuIcon/GameExplain.png", "menuIcon/CardShow.png"}, 2},
};

const PanelRegistration kRegistration({PanelId::SteategyLayer,
                                       "SteategyLayer",
                                       makePanel<SteategyLayer>,
                                       false,
                                       "returnBtnStr",
                                       "strategyStr",
                                       nullptr,
                                       {SteategyLayer::kBanner, "menuIcon/GameExplain.png",
                                        "menuIcon/CardShow.png", PageTableView::kBadgeImage},
                                       {}});

}  // namespace

SteategyLayer::SteategyLayer() : IconMenuPanel(PanelId::SteategyLayer) {
  init();
}

std::vector<IconMenuPanel::IconRow> SteategyLayer::iconRows() const {
  return std::vector<IconRow>(std::begin(kRows), std::end(kRows));
}

void SteategyLayer::onIcon(int tag) {
  if (tag == 3) switchPanel(PanelId::gameExplainLayer);
  if (tag == 4) switchPanel(PanelId::CardShowLayer);
}
