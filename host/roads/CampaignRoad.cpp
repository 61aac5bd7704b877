// The campaign roads: from the hub through the first chapter's first stage
// to its result and back, without a helper (the won fight leads back to
// the stage list) or with a stranger's helper card (the won fight offers
// to befriend its owner first).
#include "battle/AssistFriendListView.h"
#include "social/AddFriendLayer.h"
#include "battle/BalanceUILayer.h"
#include "battle/ConfirmArmy.h"
#include "battle/FightLayer.h"
#include "battle/FightScene.h"
#include "battle/FightTables.h"
#include "battle/GameCopyLayer.h"
#include "battle/GameLevelLayer.h"
#include "control/AssistFriendData.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/GlobalUserData.h"
#include "core/SettingsKeys.h"
#include "core/UserInfoRecords.h"
#include "entry/TalkingLayer.h"
#include "hub/MainMenuLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/services/KeyValueStore.h"

namespace {

FightLayer* fightLayer() {
  // Null whenever no fight scene is current, as before the fight and after it, so callers test the
  // result each time and don't keep it between frames.
  return FightScene::current() ? FightScene::current()->getFightLayer() : nullptr;
}

// The fight's speed is a per-player setting the fight reads when it
// starts: the top one, so the demo's waves pass quickly.
void playAtTopSpeed() {
  GlobalUserData* user = GlobalUserData::getInstance();
  // Without a user record there is no ID to build the key from; the setting is left alone and the
  // fight starts at whatever speed is stored.
  if (!user->userData) return;
  trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
  store.setInt(settings::perPlayer("acceleratorNum%d", user->userData->nUserID), 3);
  store.flush();
}

// Shared by the steps with and without a revive. False, with nothing tapped, until the fight, its
// move-on menu and the icon in it all exist, so a step can return the result directly and wait on
// it.
bool tapMoveOn(RoadPlay& p, const char* says) {
  FightLayer* fight = fightLayer();
  trestle::MenuItem* icon = fight && fight->moveOnMenu() ? fight->moveOnMenu()->getItemByTag(fight::kMoveOnTag) : nullptr;
  if (!icon) return false;
  p.tap(icon, says);
  return true;
}

// The stage fought without a helper, or with the first stranger's card.
Road stageRoad(bool withHelper) {
  // Both roads share this one list of steps. They differ in the helper choice, in which panel
  // follows the result, and in the two steps appended at the end for a helper.
  Road road;
  road.steps = {
      {[](RoadPlay& p) {
         // The && holds the tap back until the campaign data is there; tapping is the side effect
         // of the right-hand side.
         return GlobalUserData::getInstance()->gameCopyData &&
                p.tapHubButton(MainMenuLayer::kCampaignButton, "taps the campaign");
       }},
      {[](RoadPlay& p) {
         auto* chapters = p.panel<GameCopyLayer>(PanelId::GameCopyLayer);
         PageTableView* list = chapters ? chapters->table() : nullptr;
         if (!list || !list->rows() || list->rows()->count() == 0) return false;
         p.tap(static_cast<trestle::Node*>(list->rows()->at(0)), "taps the first chapter");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* stages = p.panel<GameLevelLayer>(PanelId::GameLevelLayer);
         trestle::TableCell* first = stages && stages->table() ? stages->table()->cellAtIndex(0) : nullptr;
         if (!first) return false;
         p.tap(first, "taps the first stage");
         return true;
       }},
      {[](RoadPlay& p) {
         if (p.showing() == PanelId::AssistFriendListView) {
           p.say("the stage passed its checks, on to the helper choice");
           return true;
         }
         // Returns false even after a tap, so the step repeats and pages on through a dialogue of
         // any length. Only the helper choice showing ends it, and a stage without dialogue passes
         // the same way.
         if (p.find<TalkingLayer>()) p.tapAt(trestle::Point(360, 640), "pages the stage's dialogue");
         return false;
       }},
      {[withHelper](RoadPlay& p) {
         auto* choice = p.panel<AssistFriendListView>(PanelId::AssistFriendListView);
         PageTableView* list = choice ? choice->table() : nullptr;
         if (!list || !list->rows() || list->rows()->count() == 0) return false;
         if (!withHelper) return p.tapItem(choice->headMenu(), 2, "fights without a helper");
         // The friends come first; a stranger's owner is the one to befriend.
         const std::vector<AssistFriendData>& candidates = choice->candidateList();
         // The index into the candidates is used as the table row, so both must keep the same
         // order. With cbFriend values 1, 1, 0 the loop skips two friends and taps row 2. If that
         // row isn't there yet the step waits and doesn't move to a later stranger; with friends
         // only it never passes, and the run lasts until the frame limit.
         for (size_t i = 0; i < candidates.size(); ++i) {
           if (candidates[i].cbFriend != 0) continue;
           trestle::Node* row = roadsteps::row(list, static_cast<unsigned>(i));
           if (!row) return false;
           p.tap(row, "takes the first stranger's card as helper");
           return true;
         }
         return false;
       }},
      {[](RoadPlay& p) {
         auto* lineUp = p.panel<ConfirmArmy>(PanelId::ConfirmArmy);
         if (!lineUp || !lineUp->startMenu() || !lineUp->startMenu()->getItemByTag(ConfirmArmy::kStartTag))
           return false;
         // Written before the tap, since the fight reads the speed as it starts, and only after
         // the start button is known to exist, so waiting frames don't write the store.
         playAtTopSpeed();
         return p.tapItem(lineUp->startMenu(), ConfirmArmy::kStartTag, "starts the fight");
       }},
      // The first wave's end, played by hand: the move-on icon blinks and
      // the felled card waits to be revived.
      {[](RoadPlay& p) {
         FightLayer* fight = fightLayer();
         if (!fight || !fight->moveOnMenu()) return false;
         // Without reviving, this step already moves on to the second wave, and the two steps
         // after it pass at once.
         if (!p.revive) return tapMoveOn(p, "the first wave is over; moves on to the second wave without reviving");
         // Taps the first dead card in slot order: with slots 0 and 1 alive and slot 2 dead, it is
         // slot 2's. If no card has fallen the step keeps waiting, so this road depends on losing
         // one in the first wave.
         for (int slot = 0; slot < 6; ++slot) {
           Hero* card = fight->getCardByIteamsID(fight->ownItemIds()[slot], true);
           if (!card || !card->isDead()) continue;
           p.tap(card, "the first wave is over; taps the felled card to revive it");
           return true;
         }
         return false;
       }},
      {[](RoadPlay& p) {
         if (!p.revive) return true;
         FightLayer* fight = fightLayer();
         ToastLayer* question = fight ? fight->openPrompt() : nullptr;
         // The revive is paid for only through this button of the prompt the tap on the card
         // opened; until the prompt is up the step waits.
         trestle::MenuItem* affirm = question ? question->button(1) : nullptr;
         if (!affirm) return false;
         p.tap(affirm, "pays the silver for the revive");
         return true;
       }},
      {[](RoadPlay& p) {
         if (!p.revive) return true;
         // Both counts are needed. None pending and none done means the revive hasn't registered
         // yet, one pending means it is under way; only none pending with at least one done lets
         // the fight move on. Leaving earlier would start the second wave without the card.
         FightLayer* fight = fightLayer();
         if (!fight || !fight->moveOnMenu() || fight->pendingRevives() > 0 || fight->revivesThisWave() == 0)
           return false;
         return tapMoveOn(p, "the card is back; moves on to the second wave");
       }},
      {[](RoadPlay& p) {
         auto* result = p.panel<BalanceUILayer>(PanelId::BalanceUILayer);
         // The panel can show before its result is in, so the step waits for both.
         if (!result || !result->resultArrived()) return false;
         p.say("the fight is won; the result screen shows its rewards");
         p.pause(2 * RoadPlay::kFramesBetweenTaps);  // the numbers count up meanwhile
         return true;
       }},
      {[](RoadPlay& p) {
         if (p.showing() == PanelId::GameLevelLayer || p.showing() == PanelId::AddFriendLayer) {
           p.say(p.showing() == PanelId::GameLevelLayer ? "back on the stage list" : "asked to befriend the helper");
           return true;
         }
         // The step stays on false after the tap and repeats it while the result screen remains,
         // so one tap that only hurries the screen along does no harm.
         if (p.showing() == PanelId::BalanceUILayer) p.tapAt(trestle::Point(360, 640), "taps the result screen to leave it");
         return false;
       }},
  };
  // The plain road ends on the stage list; the steps below answer the befriend prompt and then
  // wait for that same list, so both roads finish in one place.
  if (!withHelper) return road;
  road.steps.push_back({[](RoadPlay& p) {
    auto* befriend = p.panel<AddFriendLayer>(PanelId::AddFriendLayer);
    return befriend && p.tapItem(befriend->menu(), AddFriendLayer::kConfirmTag, "invites the helper's owner");
  }});
  road.steps.push_back(roadsteps::arrived(PanelId::GameLevelLayer, "back on the stage list"));
  return road;
}

}  // namespace

Road campaignRoad() {
  return stageRoad(false);
}

Road helperRoad() {
  return stageRoad(true);
}
