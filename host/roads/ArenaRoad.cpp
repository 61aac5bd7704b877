// The arena road: the rivals, a challenge through the line-up to its
// fight and back to the rivals; the ranking, the title ladder, the
// player's battle records and a record's replay; then a second challenge,
// which after the replay still ends on its result screen.
#include <vector>

#include "control/BtnBattleInfo.h"
#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "social/AthleticsListView.h"
#include "social/BattleInfoListLayer.h"
#include "social/RankingListView.h"
#include "social/TitleUpGradeView.h"
#include "trestle/nodes/MenuItem.h"

namespace {

constexpr int kArenaButton = 9;
constexpr int kRival = 20049;  // the demo server's rival just above the player

// The rivals' list, every answer in.
AthleticsListView* rivals(RoadPlay& p) {
  // Null until the panel shows, the replies are in and at least one rival is listed. The steps
  // that use it then return false and are tried again on a later frame, so nothing is tapped on a
  // half-filled list.
  auto* list = p.panel<AthleticsListView>(PanelId::AthleticsListView);
  return list && RoadPlay::answered() && list->rivalCount() > 0 ? list : nullptr;
}

// A round trip: it starts from the rivals' panel and its last step waits for that same panel,
// which is what lets the road append it twice with other steps in between.
std::vector<RoadStep> challenge(const char* says) {
  return {
      roadsteps::challengeRow(PanelId::AthleticsListView, kRival, says),
      roadsteps::startFight(),
      roadsteps::resultShown(),
      roadsteps::leaveResultFor(PanelId::AthleticsListView, "back on the rivals"),
  };
}

}  // namespace

Road arenaRoad() {
  Road road;
  road.steps = {roadsteps::hubButton(kArenaButton, "opens the arena")};
  // Appends a group behind the steps already there. The order of the calls is the order of play,
  // and each group has to begin on the panel the one before it ended on.
  auto add = [&road](const std::vector<RoadStep>& steps) {
    road.steps.insert(road.steps.end(), steps.begin(), steps.end());
  };
  add(challenge("challenges the rival above"));
  add({
      {[](RoadPlay& p) {
         AthleticsListView* list = rivals(p);
         // The null check comes first because barMenu() is read from the list; the step passes
         // only once the tap has been accepted.
         return list && p.tapItem(list->barMenu(), RivalListPanel::kRankTag, "opens the ranking");
       }},
      {[](RoadPlay& p) {
         auto* ranking = p.panel<RankingListView>(PanelId::RankingListView);
         if (!ranking || !RoadPlay::answered()) return false;
         p.say("reads the ranking");
         return true;
       }},
      roadsteps::returnTo(PanelId::AthleticsListView),
      {[](RoadPlay& p) { return rivals(p) && p.tapHeader(2, "opens the title ladder"); }},
      {[](RoadPlay& p) {
         if (!p.panel<TitleUpGradeView>(PanelId::TitleUpGradeView) || !RoadPlay::answered()) return false;
         p.say("reads the titles");
         return true;
       }},
      roadsteps::returnTo(PanelId::AthleticsListView),
      {[](RoadPlay& p) {
         AthleticsListView* list = rivals(p);
         return list && p.tapItem(list->barMenu(), RivalListPanel::kRecordsTag, "opens the battle records");
       }},
      {[](RoadPlay& p) {
         auto* records = p.panel<BattleInfoListLayer>(PanelId::BattleInfoListLayer);
         // An empty record list counts as not ready, so the step waits here for the first
         // challenge's fight to be listed.
         if (!records || !RoadPlay::answered() || records->recordCount() == 0) return false;
         std::vector<BtnBattleInfo*> rows;
         // The walk is depth-first in child order, so rows[0] is the first record row in the tree.
         // A row that has no replay button yet keeps the step waiting instead of tapping null.
         findAll<BtnBattleInfo>(records, rows);
         if (rows.empty() || !rows[0]->replayButton()) return false;
         p.tap(rows[0]->replayButton(), "replays the first record");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* records = p.panel<BattleInfoListLayer>(PanelId::BattleInfoListLayer);
         if (!records || !RoadPlay::answered() || records->recordCount() == 0) return false;
         p.say("the replay is over; back on the records");
         return true;
       }},
      roadsteps::returnTo(PanelId::AthleticsListView),
  });
  add(challenge("challenges the rival above again"));
  return road;
}
