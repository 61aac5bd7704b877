// The material road: from the bag menu the evolution materials; where one
// drops (its chapters, and a chapter's stages with their rates); the
// materials' selling, one sold.
#include "control/CMenuUi.h"
#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "items/CardChipCell.h"
#include "items/CardEvolveChipLayer.h"
#include "items/ChipResource.h"
#include "items/SellCardEvolveChip.h"
#include "items/SellGoodCell.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

constexpr int kBagButton = 1;
constexpr int kMaterialIcon = 3;
constexpr int kDroppingMaterial = 4;  // the first set's fifth: it drops in the first chapter
constexpr int kFirstChapter = 101;    // whose stages the demo player reaches

}  // namespace

// The name is left empty here, since findRoad fills it in. The steps keep nothing between looks:
// each one fetches its panel again every frame until it answers true, so a panel that has not
// opened yet or was rebuilt is simply met on a later look.
Road materialRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kBagButton, "opens the bag menu"),
      roadsteps::menuIcon(PanelId::ArticleLayer, kMaterialIcon, "opens the evolution materials"),
      {[](RoadPlay& p) {
         auto* materials = p.panel<CardEvolveChipLayer>(PanelId::CardEvolveChipLayer);
         // The row comes back as a plain node, or null before the list is built, so the cast also
         // serves as the check that it is a chip row.
         auto* row = materials && RoadPlay::answered()
                         ? dynamic_cast<CardChipCell*>(roadsteps::row(materials->table(), 0))
                         : nullptr;
         // A slot of the row may hold no icon, and then the step waits instead of tapping null.
         if (!row || !row->icons()[kDroppingMaterial]) return false;
         p.tap(row->icons()[kDroppingMaterial], "asks where the first set's fifth material drops");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* source = p.panel<ChipResource>(PanelId::ChipResource);
         // The list shows one row per entry of chapters(), so the row is found through the
         // position of 101 in that vector, not through a tag.
         trestle::Node* row = source && RoadPlay::answered()
                                  ? roadsteps::rowOf(source->table(), source->chapters(), kFirstChapter)
                                  : nullptr;
         if (!row) return false;
         p.tap(row, "opens the first chapter, which drops it");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* source = p.panel<ChipResource>(PanelId::ChipResource);
         // Chapters and stages share one panel and one panel id, so the id alone cannot tell that
         // the tap worked. stageMode() and a filled stage list do.
         if (!source || !RoadPlay::answered() || !source->stageMode() || source->stages().empty()) return false;
         p.say("reads the chapter's " + std::to_string(source->stages().size()) + " stages that drop it");
         return true;
       }},
      roadsteps::returnTo(PanelId::CardEvolveChipLayer),
      {[](RoadPlay& p) {
         // No check for replies is needed here, because returnTo has just waited for them.
         return p.panel<CardEvolveChipLayer>(PanelId::CardEvolveChipLayer) &&
                p.tapHeader(CardEvolveChipLayer::kSellTag, "opens the materials' selling");
       }},
      {[](RoadPlay& p) {
         auto* sale = p.panel<SellCardEvolveChip>(PanelId::SellCardEvolveChip);
         auto* row = sale && RoadPlay::answered() ? dynamic_cast<SellGoodCell*>(roadsteps::row(sale->table(), 0))
                                                  : nullptr;
         if (!row || !row->plusButton()) return false;
         p.tap(row->plusButton(), "chooses one of the first material");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* sale = p.panel<SellCardEvolveChip>(PanelId::SellCardEvolveChip);
         // A total above 0 shows that the plus button's tap was counted, so the sell button is not
         // tapped with nothing chosen.
         return sale && sale->total() > 0 && p.tapMenuItemIn(sale, SellCardEvolveChip::kSellTag, "sells it");
       }},
      {[](RoadPlay& p) {
         auto* sale = p.panel<SellCardEvolveChip>(PanelId::SellCardEvolveChip);
         auto* box = p.find<MessageBoxLayer>();
         // The box alone does not end the wait: the total must also be back at 0 and the reply
         // taken.
         if (!sale || !RoadPlay::answered() || sale->total() != 0 || !box) return false;
         p.screenShown("MessageBoxLayer");
         p.say("the material is sold");
         p.tap(box, "closes the message box");
         return true;
       }},
      {[](RoadPlay& p) { return !p.find<MessageBoxLayer>(); }},
  };
  return road;
}
