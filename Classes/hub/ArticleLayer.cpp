/*
 * Supplies the icon menu it derives from with its icons, their badges and the panel behind each.
 * The icon tags tie these together, so a changed tag in kRows has to be followed in hasBadge and
 * onIcon.
 */
#include "hub/ArticleLayer.h"

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/TransitionRecord.h"
#include "core/GlobalUserData.h"
#include "core/UserFragData.h"

namespace {

// The leading number is the tag of a row's first icon and the next icon takes the following one:
// the row starting at 5 holds tags 5 and 6.
const IconMenuPanel::IconRow kRows[] = {
    {3, {"menuIcon/CardEvolve.png", "menuIcon/wareHouse.png"}, 2},
    {5, {"menuIcon/CardFrag.png", "menuIcon/WeaponFrag.png"}, 2},
};

const PanelRegistration kRegistration(
    {PanelId::ArticleLayer,
     "ArticleLayer",
     makePanel<ArticleLayer>,
     false,
     "returnBtnStr",
     "bagStr",
     nullptr,
     {ArticleLayer::kBanner, "menuIcon/CardEvolve.png", "menuIcon/wareHouse.png", "menuIcon/CardFrag.png",
      "menuIcon/WeaponFrag.png", PageTableView::kBadgeImage, MainUi::kNewInfoImage},
     {}});

}  // namespace

ArticleLayer::ArticleLayer() : IconMenuPanel(PanelId::ArticleLayer) {
  init();
}

std::vector<IconMenuPanel::IconRow> ArticleLayer::iconRows() const {
  return std::vector<IconRow>(std::begin(kRows), std::end(kRows));
}

// Without fragment data no icon is marked; tags 3 and 4 have no badge in either case.
bool ArticleLayer::hasBadge(int tag) const {
  const UserFragData* frags = GlobalUserData::getInstance()->userFragData;
  if (!frags) return false;
  if (tag == 5) return frags->bHaveComposeCardFrag();
  if (tag == 6) return frags->bHaveComposeWeaponFrag();
  return false;
}

void ArticleLayer::onIcon(int tag) {
  switch (tag) {
    case 3:
      switchPanel(PanelId::CardEvolveChipLayer);
      break;
    case 4:
      switchPanel(PanelId::CardOutHouse);
      break;
    case 5:
    case 6:
      // Panel 27 shows card fragments for a payload other than 0.
      m_cardFrag = tag == 5;
      switchPanel(PanelId::ComposeChip, newTransitionRecord(PanelId::ArticleLayer, m_cardFrag ? 1 : 0));
      break;
    default:
      break;
  }
}
