// The capacity road: from the shop menu the capacity purchases; five more
// places in the card bag bought for gold, the prices asked again after it.
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "hub/BuyMaxLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"

namespace {

constexpr int kShopButton = 2;
constexpr int kCapacityIcon = 4;
constexpr unsigned kBagRow = 0;

}  // namespace

Road capacityRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kShopButton, "opens the shop menu"),
      roadsteps::menuIcon(PanelId::ShopLayer, kCapacityIcon, "opens the capacity purchases"),
      {[](RoadPlay& p) {
         auto* shop = p.panel<BuyMaxLayer>(PanelId::BuyMaxLayer);
         trestle::Node* row = shop && RoadPlay::answered() ? roadsteps::row(shop->table(), kBagRow) : nullptr;
         if (!row) return false;
         p.tap(row, "buys more places in the card bag");
         return true;
       }},
      roadsteps::confirmPrompt("confirms the purchase"),
      {[](RoadPlay& p) {
         auto* shop = p.panel<BuyMaxLayer>(PanelId::BuyMaxLayer);
         if (!shop || !RoadPlay::answered() || !shop->toast() || shop->prices().nValue[0].get() == 0) return false;
         p.say("the places are bought");
         return true;
       }},
  };
  return road;
}
