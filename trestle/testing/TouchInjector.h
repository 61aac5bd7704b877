#pragma once
// Simulated finger. Coordinates are design points with the GL origin
// (lower left); the injector turns them into view coordinates for the
// Touch, as the device would deliver them.
#include "trestle/base/Geometry.h"
#include "trestle/base/RefPtr.h"
#include "trestle/runtime/Touch.h"

namespace trestle {

class FrameDriver;
class Node;

class TouchInjector {
 public:
  class Press {
   public:
    Press(const Press&) = delete;
    Press(Press&&) = default;
    ~Press();
    Press& moveTo(Point gl);
    void release();
    void cancel();
    Touch* touch() const { return touch_.get(); }
    bool isDown() const { return down_; }

   private:
    friend class TouchInjector;
    explicit Press(Touch* touch) : touch_(touch) {}
    RefPtr<Touch> touch_;
    bool down_ = true;
  };

  // `frames` runs the frames of drag(); may be null when no drag is used.
  explicit TouchInjector(FrameDriver* frames = nullptr) : frames_(frames) {}

  // Began; the press stays down until release() or cancel() (a press that
  // is destroyed still down is released).
  Press press(Point gl);
  void tap(Point gl);
  // Taps the world position of the node's content centre.
  void tapNode(const Node* node);
  static Point worldCentre(const Node* node);
  // Press at `from`, `moves` evenly spaced moves ending at `to` spread over
  // `seconds` of frames (the first move after the first frame), release.
  void drag(Point from, Point to, int moves, double seconds);

  static Point viewToGL(Point view);
  static Point glToView(Point gl);

 private:
  FrameDriver* frames_;
  int nextId_ = 1;
};

}  // namespace trestle
