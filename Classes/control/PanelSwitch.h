#pragma once
// Finding the in-game panel multiplexer and switching panels.
//
// The multiplexer is the running scene's child with tag 0; its layer
// index is the panel id (0 to 66). Switching moves the record stored on
// the panel showing to the incoming panel.
#include "control/TransitionRecord.h"

namespace trestle {
class LayerMultiplexer;
class Node;
}  // namespace trestle

constexpr int kPanelMultiplexerTag = 0;

// Null when there is no running scene or it has no multiplexer at tag 0.
trestle::LayerMultiplexer* panelMultiplexer();
// The panel showing, or null.
trestle::Node* currentPanel();
// Id of the panel showing, or -1 without a multiplexer.
int currentPanelId();

// Switches the multiplexer to panel `id`. A record given here replaces
// (and frees) any record stored on the panel showing; without one, what
// that panel stored itself is handed on, as a bare switch does. The record
// is always taken over: when there is no multiplexer or `id` names no
// panel, the switch is refused and logged, the record freed, and false
// returned (a stale record must not reach whatever panel opens next).
bool switchPanel(int id, TransitionRecord* record = nullptr);
