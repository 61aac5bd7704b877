#pragma once
// One finger on the surface. Locations are kept in view coordinates (origin
// top-left, y down, design points) and converted to GL coordinates (origin
// bottom-left) through the director's window height.
#include "trestle/base/Geometry.h"
#include "trestle/base/Ref.h"

namespace trestle {

class Touch : public Ref {
 public:
  static Touch* create(int id, Point view);
  Touch(int id, Point view) : id_(id), view_(view), previous_(view), start_(view) {}

  int id() const { return id_; }
  // The finger moved: the current location becomes the previous one.
  void moveTo(Point view) {
    previous_ = view_;
    view_ = view;
  }

  Point location() const;
  Point previousLocation() const;
  Point startLocation() const;
  Point delta() const { return location() - previousLocation(); }
  Point locationInView() const { return view_; }
  Point previousLocationInView() const { return previous_; }
  Point startLocationInView() const { return start_; }

 private:
  int id_;
  Point view_, previous_, start_;
};

}  // namespace trestle
