/*
 * Looks the multiplexer up from the running scene on each call, so no pointer is kept across a
 * scene change. switchPanel stores the record on the outgoing panel before it switches, because
 * the switch is what carries it over.
 */
#include "control/PanelSwitch.h"

#include "trestle/base/Log.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

trestle::LayerMultiplexer* panelMultiplexer() {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return nullptr;
  // A child of another type under this tag also gives null, so callers need just the one test.
  return dynamic_cast<trestle::LayerMultiplexer*>(scene->getChildByTag(kPanelMultiplexerTag));
}

trestle::Node* currentPanel() {
  trestle::LayerMultiplexer* mux = panelMultiplexer();
  return mux ? mux->getNodeById(mux->getCurrentLayerId()) : nullptr;
}

int currentPanelId() {
  trestle::LayerMultiplexer* mux = panelMultiplexer();
  return mux ? static_cast<int>(mux->getCurrentLayerId()) : -1;
}

bool switchPanel(int id, TransitionRecord* record) {
  trestle::LayerMultiplexer* mux = panelMultiplexer();
  if (!mux || id < 0 || static_cast<unsigned>(id) >= mux->layerCount()) {
    trestle::log("switchPanel: no panel %d (%u panels)", id, mux ? mux->layerCount() : 0u);
    delete record;
    return false;
  }
  if (record) {
    trestle::Node* showing = mux->getNodeById(mux->getCurrentLayerId());
    clearTransitionRecord(showing);
    showing->setOnEnterTransitionData(record);
  }
  mux->switchTo(static_cast<unsigned>(id));
  return true;
}
