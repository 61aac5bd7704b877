#pragma once
// What in a drawn frame would take a touch now, from the frame's draw
// records (visible nodes only, each with the part of it the scissor lets
// through):
//   - an enabled item of an enabled menu that the touch dispatcher asks,
//     or a node other than a layer that is registered itself;
//   - and no modal lies over it: a layer other than a menu that is
//     registered as swallowing, is asked before the item's handler, is not
//     the item's ancestor and covers the item's place (a layer claims a
//     touch anywhere on it, so nothing behind it hears the touch).
// Layers themselves are left out: they cover the window, so as touch
// areas they say nothing. Main thread.
#include <vector>

#include "trestle/base/Geometry.h"
#include "trestle/runtime/DrawRecorder.h"

namespace trestle {

class Node;
class TouchTarget;

struct TouchArea {
  const Node* node;  // not retained
  Rect area;         // world points, clipped by the scissor in force
};

class TouchReach {
 public:
  explicit TouchReach(const std::vector<DrawRecord>& draws);

  // The record's node takes a touch now.
  bool takesTouch(const DrawRecord& record) const;
  // Every node that takes a touch now, in draw order, with its area.
  std::vector<TouchArea> areas() const;

  // The dispatcher's handler that would pass the node a touch: the menu of
  // an enabled item of an enabled menu, the node itself when it is a
  // registered target other than a layer; null otherwise.
  static const TouchTarget* handlerOf(const Node* node);

 private:
  struct Modal {
    const Node* layer;
    int rank;
    Rect area;
  };
  const std::vector<DrawRecord>& draws_;
  std::vector<Modal> modals_;
};

// The touch areas of `root`'s frame (normally the running scene), visited
// as a frame visits it.
std::vector<TouchArea> touchAreasOf(Node* root);

}  // namespace trestle
