#pragma once
// The common frame of the headless in-game worlds the screen tests drive:
// a running scene holding at tag 0 the multiplexer filled from the game's
// panel map (placeholders keep the record they were handed), the player
// state in game (not fighting, tutorial over), replies dispatched through
// the game's command index and requests taken from the unstarted TCP
// client. A world declares its pictures and tables in SetUp, calls
// enterGame(), fills what it needs, then runPanels(); TearDown puts the
// whole game back to its start state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/GlobalUserData.h"
#include "game/PanelPlaceholder.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

namespace testsupport {

class PanelWorld : public trestle::HeadlessTest {
 protected:
  void TearDown() override;

  // Not fighting, the tutorial over; sets `g`.
  void enterGame();
  // Builds the scene and the multiplexer, runs the scene, lets a frame pass.
  void runPanels();
  // The same with the scene the game builds: the in-game scene, whose
  // status bar and bottom bar stand over the panels (panel 0 passes on to
  // the hub).
  void runInGameScene();

  // Switches to panel `id` (handing it {fromId, payload} from the panel
  // showing) and lets a frame pass.
  void open(int id);
  void open(int id, int fromId, intptr_t payload);
  int showing() const { return static_cast<int>(panels->getCurrentLayerId()); }
  template <class T>
  T* panel(int id) const {
    return dynamic_cast<T*>(panels->getNodeById(static_cast<unsigned>(id)));
  }
  PanelPlaceholder* placeholder(int id) const { return panel<PanelPlaceholder>(id); }
  // Appends a placeholder after the map's panels (once the panels run) and
  // returns its id: a panel that only keeps what it was handed.
  int addPlaceholder();

  bool deliver(const Bytes& payload);
  std::vector<Bytes> sent();

  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
  trestle::TouchInjector touch{&frames};
};

}  // namespace testsupport
