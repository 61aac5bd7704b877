// The chat road: the world chat from the hub's chat line, a message typed
// and sent, the chat closed; a gift code typed into the shop's gift popup
// and delivered.
#include <vector>

#include "control/CCButton.h"
#include "control/PanelIds.h"
#include "hub/MainMenuLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "social/ChatLayer.h"
#include "social/GiftLayer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextInput.h"
#include "trestle/services/HttpService.h"

namespace {

// Builds an ordered list of lambdas that each look up their layer again, check that it is ready
// and then tap or type, returning false while something is lacking. No pointer to a layer is kept
// between steps, so a popup that has closed is simply not found. The chat half reads its progress
// from the input field, filled after typing and empty again after sending. The gift half ends on
// the popup being gone with no request in flight.
constexpr int kShopButton = 2;
constexpr int kGiftIcon = 6;

// The chat's button `tag` (close 1, send 2).
CCButton* chatButton(ChatLayer* chat, int tag) {
  // Gathers the buttons found under the chat and returns the first with the tag; with no match it
  // returns null, which both callers test before tapping.
  std::vector<CCButton*> buttons;
  findAll<CCButton>(chat, buttons);
  for (CCButton* b : buttons)
    if (b->tag() == tag) return b;
  return nullptr;
}

}  // namespace

Road chatRoad() {
  Road road;
  road.steps = {
      {[](RoadPlay& p) {
         auto* hub = p.panel<MainMenuLayer>(PanelId::MainMenuLayer);
         if (!hub || !hub->chatLine() || !RoadPlay::answered()) return false;
         p.tap(hub->chatLine(), "opens the world chat");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* chat = p.find<ChatLayer>();
         if (!chat || !chat->field() || !RoadPlay::answered()) return false;
         p.screenShown("ChatLayer");
         // Inside the input strip, where it shows.
         if (!p.tapWhereShown(chat, chat->inputRect(), "types a message")) return false;
         // The second argument is the length of the text, 5 + 1 + 3 = 9 characters, and has to
         // change with it.
         chat->field()->insertText("hello all", 9);
         return true;
       }},
      {[](RoadPlay& p) {
         auto* chat = p.find<ChatLayer>();
         CCButton* send = chat ? chatButton(chat, ChatLayer::kSendTag) : nullptr;
         // A found button implies a found chat, since the lookup above gives null without one. An
         // empty field means there is no message to send yet.
         if (!send || chat->field()->string().empty()) return false;
         p.tap(send, "sends it");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* chat = p.find<ChatLayer>();
         // The typing step left text in the field, so finding it empty once the answers are in is
         // what marks the message as sent.
         if (!chat || !RoadPlay::answered() || !chat->field() || !chat->field()->string().empty()) return false;
         p.say("the message is sent");
         CCButton* close = chatButton(chat, ChatLayer::kCloseTag);
         if (close) p.tap(close, "closes the chat");
         return close != nullptr;
       }},
      roadsteps::hubButton(kShopButton, "opens the shop menu"),
      roadsteps::menuIcon(PanelId::ShopLayer, kGiftIcon, "opens the gift code"),
      {[](RoadPlay& p) {
         auto* gift = p.find<GiftLayer>();
         if (!gift || !gift->field()) return false;
         p.screenShown("GiftLayer");
         return p.typeInto(gift->field(), "DEMO2026", "types a gift code");
       }},
      {[](RoadPlay& p) {
         auto* gift = p.find<GiftLayer>();
         return gift && p.tapMenuItemIn(gift, GiftLayer::kConfirmTag, "confirms the code");
       }},
      {[](RoadPlay& p) {
         // The popup must be gone, not merely answered, and the HTTP service idle as well, before
         // the delivery is announced.
         if (p.find<GiftLayer>() || !RoadPlay::answered() ||
             trestle::HttpService::instance().inFlight() > 0)
           return false;
         p.say("the gift is delivered to the mail");
         return true;
       }},
  };
  return road;
}
