/*
 * Creates the chat, gift and notice popups as plain nodes, so callers need none of their class
 * headers.
 */
#include "control/SocialPopupSeams.h"

#include "social/ChatLayer.h"
#include "social/GameNoticeLayer.h"
#include "social/GiftLayer.h"

trestle::Node* newChatLayer() {
  return ChatLayer::create();
}

trestle::Node* newGiftLayer() {
  auto* popup = new GiftLayer();
  // The caller must attach or retain the popup before the pool drains.
  popup->autorelease();
  return popup;
}

trestle::Node* newGameNoticeLayer() {
  return GameNoticeLayer::create();
}
