/*
 * Supplies the shop menu's icon rows and acts on the icon that was pressed. Three icons switch
 * panels and the fourth puts a popup on the running scene. During one tutorial step, rowsBuilt()
 * places a pointer on the scene and onIcon() removes it; both rely on atGuideStep() and the same
 * tag.
 */
#include "hub/ShopLayer.h"

#include "control/IGuideOverlay.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/GlobalUserData.h"
#include "control/SocialPopupSeams.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace {

// The leading number is the tag of a row's first icon and the next icon counts on from it, so the
// rows yield tags 3, 4 and 5, 6. Reordering pictures here means changing the cases in onIcon()
// too.
const IconMenuPanel::IconRow kRows[] = {
    {3, {"menuIcon/ShopGood.png", "menuIcon/ShopLimit.png"}, 2},
    {5, {"menuIcon/Charge.png", "menuIcon/giftMenu.png"}, 2},
};

// The lottery icon's place on the screen, for the tutorial pointer, and the
// pointer's texts (the lottery panel's first text step).
constexpr int kGuideX = 87, kGuideY = 630, kGuideW = 257, kGuideH = 210;
constexpr int kGuideTextPanel = PanelId::LotteryLayer, kGuideTextStep = 0;

const PanelRegistration kRegistration({PanelId::ShopLayer,
                                       "ShopLayer",
                                       makePanel<ShopLayer>,
                                       false,
                                       "returnBtnStr",
                                       "shopStr",
                                       nullptr,
                                       {ShopLayer::kBanner, "menuIcon/ShopGood.png", "menuIcon/ShopLimit.png",
                                        "menuIcon/Charge.png", "menuIcon/giftMenu.png",
                                        PageTableView::kBadgeImage},
                                       {}});

trestle::Scene* runningScene() {
  return trestle::Director::instance().runningScene();
}

}  // namespace

ShopLayer::ShopLayer() : IconMenuPanel(PanelId::ShopLayer) {
  init();
}

std::vector<IconMenuPanel::IconRow> ShopLayer::iconRows() const {
  return std::vector<IconRow>(std::begin(kRows), std::end(kRows));
}

bool ShopLayer::atGuideStep() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return !g->bGuideOver && g->newStep == kGuideStep;
}

void ShopLayer::rowsBuilt() {
  if (!atGuideStep()) return;
  trestle::Scene* scene = runningScene();
  // The scene is checked before the overlay is made, so no overlay is created that would have
  // nowhere to go.
  if (!scene) return;
  IGuideOverlay* guide = makeGuideOverlay();
  if (!guide) return;
  guide->setXYWH(kGuideX, kGuideY, kGuideW, kGuideH);
  guide->setCurrentLayerId(kGuideTextPanel, kGuideTextStep);
  // One pointer, however often the shop is entered during the step.
  scene->removeChildByTag(kGuideTag, true);
  // The old pointer must be gone before this add, because both carry the same tag and a removal by
  // tag could not tell them apart.
  scene->addChild(guide->overlayNode(), 0, kGuideTag);
}

void ShopLayer::onIcon(int tag) {
  switch (tag) {
    case 3:
      // The tutorial step is tested again so that a child with this tag is left alone outside the
      // step.
      if (trestle::Scene* scene = runningScene(); scene && atGuideStep())
        scene->removeChildByTag(kGuideTag, true);
      switchPanel(PanelId::LotteryLayer);
      break;
    case 4:
      switchPanel(PanelId::BuyMaxLayer);
      break;
    case 5:
      switchPanel(PanelId::ChargeType);
      break;
    case 6:
      if (trestle::Node* gift = newGiftLayer())
        if (trestle::Scene* scene = runningScene()) scene->addChild(gift, kGiftZ);
      break;
    default:
      break;
  }
}
