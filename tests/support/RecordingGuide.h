#pragma once
// A tutorial overlay for screen tests: a plain layer that keeps the
// rectangle and the text key a screen gave it, and the makers that hand
// such overlays to the screens.
#include <vector>

#include "control/IGuideOverlay.h"
#include "trestle/nodes/Layer.h"

namespace testsupport {

class RecordingGuide : public trestle::Layer, public IGuideOverlay {
 public:
  trestle::Node* overlayNode() override { return this; }
  void setParameter(trestle::Node*, trestle::Node* pointed) override { target = pointed; }
  void setXYWH(int x, int y, int w, int h) override { rect = {x, y, w, h}; }
  void setCurrentLayerId(int screen, int step) override { key = {screen, step}; }
  void setArrowDirect(int) override {}
  void setArrowMove(int) override {}
  void setArrowVisible(bool visible) override { arrowVisible = visible; }
  std::vector<int> rect;
  std::vector<int> key;
  bool arrowVisible = true;
  trestle::Node* target = nullptr;  // not retained: compared only

  // A new, autoreleased overlay.
  static RecordingGuide* make() {
    auto* guide = new RecordingGuide;
    guide->init();
    guide->autorelease();
    return guide;
  }
};

// Installs an overlay maker making RecordingGuides: each one made is kept
// in `made`, oldest first, or the last one in `last`.
inline void recordGuides(std::vector<RecordingGuide*>* made) {
  setGuideOverlayMaker([made]() -> IGuideOverlay* {
    made->push_back(RecordingGuide::make());
    return made->back();
  });
}
inline void recordGuides(RecordingGuide** last) {
  setGuideOverlayMaker([last]() -> IGuideOverlay* { return *last = RecordingGuide::make(); });
}

}  // namespace testsupport
