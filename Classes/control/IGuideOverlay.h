#pragma once
// The tutorial overlay as the widgets see it: the layer that highlights one
// rectangle of the screen with a pulsing frame and an arrow and lets only a
// tap inside it through. The overlay itself belongs to the tutorial; the
// widgets only create it through the installed maker, place it and remove
// it from the running scene by its tag.
#include <functional>

namespace trestle {
class Node;
}

class IGuideOverlay {
 public:
  // Tag and z-order of the overlay among the running scene's children.
  static constexpr int kSceneTag = 0xFFFFFF;
  static constexpr int kSceneZ = 1;

  // The overlay's node, to be tagged and added to the running scene.
  virtual trestle::Node* overlayNode() = 0;
  // The tap and highlight rectangle, in points.
  virtual void setXYWH(int x, int y, int width, int height) = 0;
  // The key of the overlay's texts: screen (panel) id and text step.
  virtual void setCurrentLayerId(int screenId, int textStep) = 0;
  // 0 lets the arrow bob; otherwise it slides down this many points.
  virtual void setArrowMove(int distance) = 0;

 protected:
  ~IGuideOverlay() = default;
};

// Makes a new, autoreleased overlay.
using GuideOverlayMaker = std::function<IGuideOverlay*()>;

// Installed by the tutorial at start-up; an empty maker uninstalls.
void setGuideOverlayMaker(GuideOverlayMaker maker);
// A new overlay, or null while no maker is installed (no overlay is shown).
IGuideOverlay* makeGuideOverlay();

// Removes the running scene's child with the overlay tag, if any.
void removeGuideOverlay();
// Replaces the running scene's overlay by `overlay` (tag kSceneTag, z kSceneZ);
// with a null overlay only the old one is removed.
void showGuideOverlay(IGuideOverlay* overlay);
