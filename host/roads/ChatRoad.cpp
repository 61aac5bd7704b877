// The chat road: the world chat from the hub's chat line, a message typed
// and sent, the chat closed; a gift code typed into the shop's gift popup
// and delivered.
#include <vector>

#include "control/CCButton.h"
#include "control/PanelIds.h"
#include "hub/MainMenuLayer.h"
#include "hub/ShopLayer.h"
#include "roads/RoadPlay.h"
#include "roads/RoadSteps.h"
#include "roads/Roads.h"
#include "social/ChatLayer.h"
#include "social/GiftLayer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextInput.h"
#include "trestle/services/HttpService.h"

namespace {

constexpr int kShopButton = 2;
constexpr int kGiftIcon = 6;

// The chat's button `tag` (close 1, send 2).
CCButton* chatButton(ChatLayer* chat, int tag) {
  std::vector<CCButton*> buttons;
  findAll<CCButton>(chat, buttons);
  for (CCButton* b : buttons)
    if (b->tag() == tag) return b;
  return nullptr;
}

// Types `text` into a field as the keyboard would, after a tap at `at`
// (world space) that opens it.
void type(RoadPlay& p, trestle::Point at, trestle::TextInput* field, const std::string& text, const std::string& says) {
  p.tapAt(at, says);
  field->insertText(text.c_str(), text.size());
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
         // Inside the input strip, clear of the buttons that may lie over it.
         const trestle::Rect strip = chat->inputRect();
         std::vector<CCButton*> buttons;
         findAll<CCButton>(chat, buttons);
         for (int step = 1; step < 16; ++step) {
           const trestle::Point at = chat->convertToWorldSpace(trestle::Point(
               strip.origin.x + strip.size.width * static_cast<float>(step) / 16, strip.origin.y + strip.size.height / 2));
           bool onButton = false;
           for (CCButton* b : buttons)
             onButton = onButton || b->boundingBox().containsPoint(b->parent()->convertToNodeSpace(at));
           if (onButton) continue;
           type(p, at, chat->field(), "hello all", "types a message");
           return true;
         }
         return false;
       }},
      {[](RoadPlay& p) {
         auto* chat = p.find<ChatLayer>();
         CCButton* send = chat ? chatButton(chat, ChatLayer::kSendTag) : nullptr;
         if (!send || chat->field()->string().empty()) return false;
         p.tap(send, "sends it");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* chat = p.find<ChatLayer>();
         if (!chat || !RoadPlay::answered() || !chat->field() || !chat->field()->string().empty()) return false;
         p.say("the message is sent");
         CCButton* close = chatButton(chat, ChatLayer::kCloseTag);
         if (close) p.tap(close, "closes the chat");
         return close != nullptr;
       }},
      roadsteps::hubButton(kShopButton, "opens the shop menu"),
      {[](RoadPlay& p) {
         auto* shop = p.panel<ShopLayer>(PanelId::ShopLayer);
         CCButton* icon = shop ? shop->icon(kGiftIcon) : nullptr;
         if (!icon) return false;
         p.tap(icon, "opens the gift code");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* gift = p.find<GiftLayer>();
         if (!gift || !gift->field()) return false;
         p.screenShown("GiftLayer");
         type(p, centreOf(gift->field()), gift->field(), "DEMO2026", "types a gift code");
         return true;
       }},
      {[](RoadPlay& p) {
         auto* gift = p.find<GiftLayer>();
         return gift && p.tapMenuItemIn(gift, GiftLayer::kConfirmTag, "confirms the code");
       }},
      {[](RoadPlay& p) {
         if (p.find<GiftLayer>() || !RoadPlay::answered() ||
             trestle::HttpService::instance().inFlight() > 0)
           return false;
         p.say("the gift is delivered to the mail");
         return true;
       }},
  };
  return road;
}
