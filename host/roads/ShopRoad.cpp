// The shop road: from the shop menu the recharge page, the mall on its
// gold offers, a purchase tried (the desktop edition has no order
// service, so it fails and says so).
#include <vector>

#include "control/CCButton.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "hub/ChargeType.h"
#include "hub/MaketLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "trestle/base/RefArray.h"

namespace {

constexpr int kShopButton = 2;
constexpr int kRechargeIcon = 5;
constexpr int kGoldOffer = 2;  // the demo server's 60-gold pack

}  // namespace

Road shopRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kShopButton, "opens the shop menu"),
      roadsteps::menuIcon(PanelId::ShopLayer, kRechargeIcon, "opens the recharge page"),
      {[](RoadPlay& p) {
         auto* page = p.panel<ChargeType>(PanelId::ChargeType);
         PageTableView* list = page ? page->table() : nullptr;
         if (!list || !list->rows()) return false;
         for (unsigned i = 0; i < list->rows()->count(); ++i) {
           auto* row = static_cast<trestle::Node*>(list->rows()->at(i));
           if (row->tag() != ChargeType::kGoldTag) continue;
           p.tap(row, "opens the gold offers");
           return true;
         }
         return false;
       }},
      {[](RoadPlay& p) {
         auto* mall = p.panel<MaketLayer>(PanelId::MaketLayer);
         if (!mall || !RoadPlay::answered()) return false;
         std::vector<CCButton*> offers;
         findAll<CCButton>(mall, offers);
         for (CCButton* offer : offers) {
           if (offer->tag() != kGoldOffer) continue;
           p.tap(offer, "tries to buy the 60-gold pack");
           return true;
         }
         return false;
       }},
      {[](RoadPlay& p) {
         auto* mall = p.panel<MaketLayer>(PanelId::MaketLayer);
         if (!mall || !mall->toast() || !RoadPlay::answered()) return false;
         p.say("the purchase is refused");
         return true;
       }},
  };
  return road;
}
