#pragma once
// A layer that draws its children only inside a rectangle of the given size
// starting at the layer's own origin (unlike ScrollView's, which is centred),
// by the scissor test. Clip layers nest: an inner one clips to the
// intersection with the rectangle in force, and the outer rectangle is in
// force again for whatever the outer layer draws after it; an inner
// rectangle that misses the outer one leaves the outer one in force.
// The content size is left as a layer's (the window size).
#include "trestle/nodes/Layer.h"

class ClipLayer : public trestle::Layer {
 public:
  // Null when the layer cannot be initialised.
  static ClipLayer* create(const trestle::Size& size);
  void clipLayerInit(const trestle::Size& size) { m_clipSize = size; }

  // The clip rectangle on the screen: the origin in world coordinates and
  // the size times the scales of the layer and all its ancestors (a
  // negative scale flips the rectangle to the other side of the origin).
  trestle::Rect getViewRect() const;
  trestle::Size clipSize() const { return m_clipSize; }
  // The rectangle that was in force when the layer last began drawing.
  trestle::Rect parentScissorRect() const { return m_parentScissorRect; }

  void visit() override;

 private:
  ClipLayer() = default;

  trestle::Size m_clipSize;
  trestle::Rect m_parentScissorRect;
};
