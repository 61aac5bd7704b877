#pragma once
// The tutorial overlay as the widgets and the screens outside the tutorial
// see it: the layer that first shows the guide's pages of text for its key
// and then highlights one rectangle of the screen with a pulsing frame and
// an arrow, letting only a tap inside it through. The overlay itself
// belongs to the tutorial; the others only create it through the installed
// maker, place it, add its node to a scene or a panel under a tag of their
// own, and remove it by that tag.
#include <functional>
#include <vector>

#include "core/StoryRecords.h"

namespace trestle {
class Node;
}

class IGuideOverlay {
 public:
  // Tag and z-order of the overlay among the running scene's children.
  static constexpr int kSceneTag = 0xFFFFFF;
  static constexpr int kSceneZ = 1;
  // Where the arrow points from (setArrowDirect).
  static constexpr int kArrowDown = 2;  // above the frame, pointing down (default)
  static constexpr int kArrowUp = 1;    // flipped, under the frame

  // The tutorial texts of "data/newInfo.xml", which every overlay reads its
  // pages from; the hub fills it while the tutorial is not done. A key
  // selects the first record with both values.
  static std::vector<NewInfo> veNewInfo;

  // The overlay's node, to be tagged and added to the running scene.
  virtual trestle::Node* overlayNode() = 0;
  // Highlights `target`: its place on the screen is worked out when the
  // overlay enters, from its box and the box origins of `parent` and each
  // of parent's ancestors. Both are retained.
  virtual void setParameter(trestle::Node* parent, trestle::Node* target) = 0;
  // The tap and highlight rectangle, in points.
  virtual void setXYWH(int x, int y, int width, int height) = 0;
  // The key of the overlay's texts: screen (panel) id and text step.
  virtual void setCurrentLayerId(int screenId, int textStep) = 0;
  // kArrowDown or kArrowUp.
  virtual void setArrowDirect(int direction) = 0;
  // 0 lets the arrow bob; otherwise it slides down this many points.
  virtual void setArrowMove(int distance) = 0;
  // False hides the frame and the arrow; the overlay still blocks.
  virtual void setArrowVisible(bool visible) = 0;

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
// A new overlay on the rectangle (in points) with the texts of the key,
// shown as above; nothing while no maker is installed.
void showGuideOverlay(int x, int y, int width, int height, int screenId, int textStep);
