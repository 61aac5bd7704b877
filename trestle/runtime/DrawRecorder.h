#pragma once
// What the headless frame would have drawn. Off by default; when enabled,
// every node that draws during a visit (visible, reached by the visit of
// the running scene) leaves one record with its content rectangle on the
// screen and the scissor state in force at that moment, so clipping tests
// can ask "was this child clipped, and to what?". Main thread only.
#include <cstdint>
#include <vector>

#include "trestle/base/Geometry.h"

namespace trestle {

class Node;

struct DrawRecord {
  const Node* node;   // not retained: compare, do not dereference later
  uint64_t objectId;  // survives the node
  Rect world;         // the node's content rectangle in world points
  bool scissorOn;
  Rect scissor;  // meaningful when scissorOn
  // The part of `world` that would reach the screen (all of it without a
  // scissor; empty when clipped away).
  Rect visiblePart() const;
};

class DrawRecorder {
 public:
  static void enable();
  static void disable();
  static bool isEnabled();

  // Called by the node visit right after draw().
  static void record(const Node* node);

  static const std::vector<DrawRecord>& draws();
  // The latest record of that node in the records kept; null when none.
  static const DrawRecord* lastDrawOf(const Node* node);
  static void clear();
  // Off, no records.
  static void resetForTests();
};

// Records on its own for its lifetime: the recorder's switch and records
// are set aside, recording is on and starts empty, and both are put back
// when the capture ends. A renderer visits the scene inside one, so a
// test's own recording neither sees its draws nor loses records.
class DrawCapture {
 public:
  DrawCapture();
  ~DrawCapture();
  DrawCapture(const DrawCapture&) = delete;
  DrawCapture& operator=(const DrawCapture&) = delete;

  // What was drawn since the capture began.
  const std::vector<DrawRecord>& draws() const { return DrawRecorder::draws(); }

 private:
  bool wasOn_;
  std::vector<DrawRecord> kept_;
};

}  // namespace trestle
