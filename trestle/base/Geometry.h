#pragma once
// Points, sizes, rectangles and colours in design points (GL orientation:
// origin at the lower left, y up).
#include <cstdint>

namespace trestle {

struct Point {
  float x = 0, y = 0;
  Point() = default;
  Point(float px, float py) : x(px), y(py) {}
  Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  Point operator*(float s) const { return {x * s, y * s}; }
  bool operator==(Point o) const { return x == o.x && y == o.y; }
  bool operator!=(Point o) const { return !(*this == o); }
  float length() const;
  float distance(Point o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0, height = 0;
  Size() = default;
  Size(float w, float h) : width(w), height(h) {}
  bool operator==(Size o) const { return width == o.width && height == o.height; }
  bool operator!=(Size o) const { return !(*this == o); }
};

struct Rect {
  Point origin;
  Size size;
  Rect() = default;
  Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  Rect(Point o, Size s) : origin(o), size(s) {}
  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  float midX() const { return origin.x + size.width / 2; }
  float midY() const { return origin.y + size.height / 2; }
  // Edges count as inside.
  bool containsPoint(Point p) const;
  // Rectangles that only touch along an edge intersect.
  bool intersectsRect(const Rect& o) const;
  Rect unionWith(const Rect& o) const;
  // Empty (zero size at the origin of the overlap) when they do not overlap.
  Rect intersection(const Rect& o) const;
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
  bool operator!=(const Rect& o) const { return !(*this == o); }
};

struct Color3 {
  uint8_t r = 255, g = 255, b = 255;
  Color3() = default;
  Color3(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
  bool operator==(Color3 o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(Color3 o) const { return !(*this == o); }
};

struct Color4 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  Color4() = default;
  Color4(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
  bool operator==(Color4 o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static AffineTransform identity() { return {}; }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Axis-aligned box of the transformed rectangle.
  Rect apply(const Rect& r) const;
  // this after other: (this * other)(p) == this(other(p)).
  AffineTransform concat(const AffineTransform& other) const;
  AffineTransform inverse() const;
  AffineTransform translated(float x, float y) const;
  AffineTransform rotated(float radians) const;
  AffineTransform scaled(float sx, float sy) const;
};

}  // namespace trestle
