#pragma once
// A tutorial overlay for screen tests: a plain layer that keeps the
// rectangle and the text key a screen gave it.
#include <vector>

#include "control/IGuideOverlay.h"
#include "trestle/nodes/Layer.h"

namespace testsupport {

class RecordingGuide : public trestle::Layer, public IGuideOverlay {
 public:
  trestle::Node* overlayNode() override { return this; }
  void setParameter(trestle::Node*, trestle::Node*) override {}
  void setXYWH(int x, int y, int w, int h) override { rect = {x, y, w, h}; }
  void setCurrentLayerId(int screen, int step) override { key = {screen, step}; }
  void setArrowDirect(int) override {}
  void setArrowMove(int) override {}
  void setArrowVisible(bool visible) override { arrowVisible = visible; }
  std::vector<int> rect;
  std::vector<int> key;
  bool arrowVisible = true;
};

}  // namespace testsupport
