/*
 * Computes rectangle overlaps from min and max edges and composes 2-D affine transforms.
 * translated(), rotated() and scaled() build a one-step matrix and hand it to concat(), so the new
 * step acts on a point before the existing transform does.
 */
#include "trestle/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace trestle {

float Point::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(Point p) const {
  return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& o) const {
  return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
}

Rect Rect::unionWith(const Rect& o) const {
  // An empty rectangle still counts by its origin: {0,0,0,0} with {5,5,1,1} gives {0,0,6,6}.
  float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
  float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::intersection(const Rect& o) const {
  float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
  float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
  // Touching edges pass this test: {0,0,2,2} and {2,0,2,2} give {2,0,0,2}, zero wide but 2 high.
  if (x1 < x0 || y1 < y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect AffineTransform::apply(const Rect& r) const {
  // Rotation can make any corner the outermost, so all four are mapped. A 2 by 1 rectangle at the
  // origin turned by 90 degrees becomes {-1,0,1,2}.
  Point p[4] = {apply(Point(r.minX(), r.minY())), apply(Point(r.maxX(), r.minY())),
                apply(Point(r.minX(), r.maxY())), apply(Point(r.maxX(), r.maxY()))};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Point& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
  AffineTransform r;
  // Order matters: identity().translated(10, 0).scaled(2, 2) takes (1,1) to (2,2) and then to
  // (12,2).
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

AffineTransform AffineTransform::inverse() const {
  float det = a * d - b * c;
  // A flattened transform has no inverse; the caller gets the identity and no sign of failure.
  if (det == 0) return identity();
  float inv = 1.0f / det;
  AffineTransform r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // The offset is undone through the inverted matrix: scale 2 with tx 10 has det 4 and gives a =
  // 0.5, tx = -5, so 12 goes back to 1.
  r.tx = (c * ty - d * tx) * inv;
  r.ty = (b * tx - a * ty) * inv;
  return r;
}

AffineTransform AffineTransform::translated(float x, float y) const {
  AffineTransform t;
  t.tx = x;
  t.ty = y;
  return concat(t);
}

AffineTransform AffineTransform::rotated(float radians) const {
  AffineTransform t;
  float s = std::sin(radians), co = std::cos(radians);
  t.a = co;
  t.b = s;
  t.c = -s;
  t.d = co;
  return concat(t);
}

AffineTransform AffineTransform::scaled(float sx, float sy) const {
  AffineTransform t;
  t.a = sx;
  t.d = sy;
  return concat(t);
}

}  // namespace trestle
