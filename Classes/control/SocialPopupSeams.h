#pragma once
// The social popups as the screens that open them see them: the hub's chat
// line opens the world chat, the shop menu's gift icon the gift-code popup,
// the log-in screen the notice board once it has read the zone list. The
// popups belong to the social screens, which define these
// (social/SocialPopupSeams.cpp); they are declared here, below every screen
// folder, so that the hub and the log-in screen open them without including
// the social screens.
namespace trestle {
class Node;
}

// A new world chat popup, autoreleased; the hub adds it as its child
// ChatLayerReplies::kTag.
trestle::Node* newChatLayer();
// A new gift-code popup, autoreleased.
trestle::Node* newGiftLayer();
// A new notice-board popup, autoreleased.
trestle::Node* newGameNoticeLayer();
