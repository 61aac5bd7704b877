// The activities road: the activities hub; the cross-server arena (the
// rivals, a challenge fought to its result and back, the cross ranking
// and the district ranking); the hero leaderboards, left by the home
// button (the boards have no header).

#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "social/CrossRank.h"
#include "social/CrossRival.h"
#include "social/CrossScoreRank.h"
#include "social/ListVisitRules.h"
#include "social/RankHeroLayer.h"

namespace {

constexpr int kActivitiesButton = 0;
constexpr int kRival = 20049;  // the demo server's player just above

CrossRival* rivals(RoadPlay& p) {
  auto* list = p.panel<CrossRival>(PanelId::CrossRival);
  return list && RoadPlay::answered() && list->table() ? list : nullptr;
}

}  // namespace

Road crossRoad() {
  Road road;
  road.steps = {
      roadsteps::hubButton(kActivitiesButton, "opens the activities"),
      roadsteps::visitRow(visit::kArenaRow, "opens the cross-server arena"),
      roadsteps::challengeRow(PanelId::CrossRival, kRival, "challenges the rival above"),
      roadsteps::startFight(),
      roadsteps::resultShown(),
      roadsteps::leaveResultFor(PanelId::CrossRival, "back on the cross-server rivals"),
      {[](RoadPlay& p) {
         CrossRival* list = rivals(p);
         return list && p.tapItem(list->barMenu(), RivalListPanel::kRankTag, "opens the cross ranking");
       }},
      roadsteps::arrived(PanelId::CrossRank, "reads the cross ranking"),
      {[](RoadPlay& p) { return p.panel<CrossRank>(PanelId::CrossRank) && p.tapHeader(2, "opens the district ranking"); }},
      roadsteps::arrived(PanelId::CrossScoreRank, "reads the district ranking"),
      roadsteps::returnTo(PanelId::ListVisitLayer),
      roadsteps::visitRow(visit::kBoardsRow, "opens the hero leaderboards"),
      {[](RoadPlay& p) {
         auto* boards = p.panel<RankHeroLayer>(PanelId::RankHeroLayer);
         if (!boards || !RoadPlay::answered() || boards->rows().empty()) return false;
         p.say("reads the silver board");
         return true;
       }},
  };
  return road;
}
