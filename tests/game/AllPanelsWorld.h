#pragma once
// The panel map's 67 panels in a running in-game scene, not fighting, the
// tutorial over, with pictures at their default size so that each panel
// builds all it can.
#include "support/PanelWorld.h"
#include "trestle/assets/AssetCatalog.h"

namespace gametest {

class AllPanelsWorld : public testsupport::PanelWorld {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    trestle::AssetCatalog::instance().setLenient();
    enterGame();
    runPanels();
  }
};

}  // namespace gametest
