#pragma once
// The showing panel as the calls a reply makes on it. A command family
// declares what its replies call on a panel as a small interface
// (`XxxReplies`, with the panel's id as kPanelId) that the panel
// implements; the handler asks for it here and calls nothing when another
// panel shows, a fight runs or no in-game scene is running:
//
//   if (auto* panel = panelAs<TaskMoneyLayerReplies>()) panel->NetReqAllTaskDataDown();
//
// So the server link never names a screen class.
#include "net/protocol/AnalyPackange.h"
#include "trestle/nodes/Node.h"  // the cast needs the complete type

// Panel `id` of the in-game multiplexer (AnalyPackange::getcurrLayer) as
// `Replies`, or null.
template <typename Replies>
Replies* panelAs(int id) {
  return dynamic_cast<Replies*>(AnalyPackange::getcurrLayer(id));
}

template <typename Replies>
Replies* panelAs() {
  return panelAs<Replies>(Replies::kPanelId);
}
