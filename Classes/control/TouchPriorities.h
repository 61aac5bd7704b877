#pragma once
// The touch priorities the screens share. A lower priority is asked first;
// at equal priority the handler registered last is asked first.
//
// Header only, constants only.
#include "trestle/nodes/Menu.h"

// Toasts, prompts, boxes, popups and the panels that hold every touch, and
// the sprites that act as buttons. It is the menus' own priority: a modal
// layer registers before its children enter, so its own menus and buttons
// are asked before it, and it is asked before everything registered
// earlier at this priority and everything at higher ones.
constexpr int kModalTouchPriority = -128;
static_assert(kModalTouchPriority == trestle::Menu::kMenuPriority,
              "a modal layer's own menus are asked first only at the menus' priority");

// The network-wait overlay: one below the modal layers, so a prompt that
// opens while the client waits for a reply cannot be answered.
constexpr int kNetWaitTouchPriority = kModalTouchPriority - 1;
