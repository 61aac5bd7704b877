// The system road: the shop menu, and from its bottom bar the system menu
// (the hub hides the bar); a message to the game masters sent (its request
// has no reply: the road goes on once it is written) and the minutes until
// the next one may go; the game's description page; the settings' music
// switched off and on; a new name.
#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "hub/renameLayer.h"
#include "hub/sysSetting.h"
#include "social/GMLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "trestle/nodes/TextLabel.h"

namespace {

constexpr int kGameMasterIcon = 5;
constexpr int kDescriptionIcon = 6;
constexpr int kRenameIcon = 7;
constexpr int kSettingsIcon = 8;

RoadStep systemIcon(int tag, const char* says) {
  return roadsteps::menuIcon(PanelId::SystemLayer, tag, says);
}

}  // namespace

Road systemRoad() {
  Road road;
  road.steps = roadsteps::systemMenu();
  road.steps.insert(road.steps.end(), {
      systemIcon(kGameMasterIcon, "opens the message to the game masters"),
      {[](RoadPlay& p) {
         auto* gm = p.panel<GMLayer>(PanelId::GMLayer);
         return gm && p.typeInto(gm->textField(), "背包满了", "types a message");
       }},
      {[](RoadPlay& p) {
         auto* gm = p.panel<GMLayer>(PanelId::GMLayer);
         return gm && p.tapItem(gm->sendMenu(), GMLayer::kSendTag, "sends it");
       }},
      // The minutes label shows 0 until its first refresh after the send.
      {[](RoadPlay& p) {
         auto* gm = p.panel<GMLayer>(PanelId::GMLayer);
         if (!gm || !gm->minutesLabel() || gm->minutesLabel()->string() == "0" || !RoadPlay::answered()) return false;
         p.say("the next message may go in " + gm->minutesLabel()->string() + " minutes");
         return true;
       }},
      roadsteps::returnTo(PanelId::SystemLayer),
      systemIcon(kDescriptionIcon, "opens the game's description"),
      {[](RoadPlay& p) {
         if (p.showing() != PanelId::GameNotice) return false;
         p.say("the description page shows in the web view");
         return true;
       }},
      roadsteps::returnTo(PanelId::SystemLayer),
      systemIcon(kSettingsIcon, "opens the settings"),
      {[](RoadPlay& p) {
         auto* settings = p.panel<sysSetting>(PanelId::sysSetting);
         return settings && settings->musicFlag() &&
                p.tapItem(settings->menu(), sysSetting::kMusicTag, "switches the music off");
       }},
      {[](RoadPlay& p) {
         auto* settings = p.panel<sysSetting>(PanelId::sysSetting);
         return settings && !settings->musicFlag() &&
                p.tapItem(settings->menu(), sysSetting::kMusicTag, "switches it on again");
       }},
      roadsteps::returnTo(PanelId::SystemLayer),
      systemIcon(kRenameIcon, "opens the renaming"),
      {[](RoadPlay& p) {
         auto* rename = p.panel<renameLayer>(PanelId::renameLayer);
         return rename && RoadPlay::answered() && p.typeInto(rename->textField(), "Demo2", "types a new name");
       }},
      {[](RoadPlay& p) {
         auto* rename = p.panel<renameLayer>(PanelId::renameLayer);
         return rename && p.tapItem(rename->confirmMenu(), renameLayer::kConfirmTag, "confirms the name");
       }},
      {[](RoadPlay& p) {
         if (!p.panel<renameLayer>(PanelId::renameLayer) || !RoadPlay::answered()) return false;
         p.say("the name is taken");
         return true;
       }},
  });
  return road;
}
