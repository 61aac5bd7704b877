// The team and card-list road: the team's selected card in its detail
// popup, the captain changed by a drag and changed back, the card list and
// a card's detail from its picture, the selling panel selling one card.
#include "cards/CardDetailLayer.h"
#include "control/CardUI.h"
#include "cards/GodsLayer.h"
#include "cards/SellGodsLayer.h"
#include "cards/TeamLayer.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "trestle/base/RefArray.h"

namespace {

constexpr int kTeamButton = 3;
constexpr int kCardListButton = 4;
// The demo server's spare copy of a disciple, first on the selling list
// (the rows below the fifth are out of sight).
constexpr int kSoldCard = 7;

// A drag of the second slot's card onto the captain's place.
RoadStep dragToCaptain(const char* says) {
  return {[says](RoadPlay& p) {
    auto* team = p.panel<TeamLayer>(PanelId::TeamLayer);
    if (!team || !RoadPlay::answered() || !team->portrait(0) || !team->portrait(1)) return false;
    p.drag(team->portrait(1), team->portrait(0), says);
    return true;
  }};
}

}  // namespace

Road teamRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kTeamButton, "opens the team"),
      {[](RoadPlay& p) {
         auto* team = p.panel<TeamLayer>(PanelId::TeamLayer);
         return team && p.tapItem(team->menu(), TeamLayer::kDetailTag, "opens the selected card's detail");
       }},
      roadsteps::closeCardDetail(),
      dragToCaptain("drags the second card onto the captain's place"),
      dragToCaptain("drags the first captain back"),
      roadsteps::returnTo(PanelId::MainMenuLayer),
      roadsteps::hubButton(kCardListButton, "opens the card list"),
      {[](RoadPlay& p) {
         auto* list = p.panel<GodsLayer>(PanelId::GodsLayer);
         trestle::Node* row = roadsteps::row(list ? list->table() : nullptr, 0);
         if (!row) return false;
         p.tapIn(row, trestle::Point(GodsLayer::kPictureWidth / 2, row->contentSize().height / 2),
                 "taps the first card's picture");
         return true;
       }},
      roadsteps::closeCardDetail(),
      {[](RoadPlay& p) {
         return p.panel<GodsLayer>(PanelId::GodsLayer) && !p.find<CardDetailLayer>() &&
                p.tapHeader(2, "opens the selling");
       }},
      {[](RoadPlay& p) {
         auto* sell = p.panel<SellGodsLayer>(PanelId::SellGodsLayer);
         trestle::Node* row = sell ? roadsteps::rowOf(sell->table(), sell->candidates(), kSoldCard) : nullptr;
         if (!row) return false;
         p.tap(row, "ticks the spare disciple for sale");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* sell = p.panel<SellGodsLayer>(PanelId::SellGodsLayer);
         return sell && !sell->selection().empty() &&
                p.tapMenuItemIn(sell, SellGodsLayer::kSellTag, "sells it");
       }},
      {[](RoadPlay& p) {
         auto* sell = p.panel<SellGodsLayer>(PanelId::SellGodsLayer);
         if (!sell || !RoadPlay::answered() || !sell->selection().empty()) return false;
         p.say("the card is sold");
         return true;
       }},
  };
  return road;
}
