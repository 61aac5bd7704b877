#pragma once
// A drawn frame: width x height pixels, 8-bit RGBA with straight alpha,
// rows from the top of the window down. Positions given to the queries
// are world points in GL orientation (origin at the lower left, y up),
// like every other position in trestle, and a point is a pixel.
#include <cstdint>
#include <string>
#include <vector>

#include "trestle/base/Geometry.h"

namespace trestle {

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, std::vector<uint8_t> rgba);

  bool empty() const { return width_ <= 0 || height_ <= 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& rgba() const { return rgba_; }

  // The pixel covering the world point; transparent black outside the picture.
  Color4 colorAt(float x, float y) const;
  Color4 colorAt(Point p) const { return colorAt(p.x, p.y); }

  // The smallest world rectangle holding every pixel inside `area` for which
  // `match` is true; a zero rectangle when none matches.
  template <class Match>
  Rect boxOf(const Rect& area, Match match) const {
    bool any = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const int left = clampX(area.minX()), right = clampX(area.maxX());
    const int top = clampRow(area.maxY()), bottom = clampRow(area.minY());
    for (int row = top; row < bottom; ++row) {
      for (int col = left; col < right; ++col) {
        if (!match(pixel(col, row))) continue;
        if (!any) {
          x0 = x1 = col;
          y0 = y1 = row;
          any = true;
        }
        x0 = col < x0 ? col : x0;
        x1 = col > x1 ? col : x1;
        y0 = row < y0 ? row : y0;
        y1 = row > y1 ? row : y1;
      }
    }
    if (!any) return Rect();
    return Rect(static_cast<float>(x0), static_cast<float>(height_ - 1 - y1), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1));
  }

  // Labels whose text had characters no installed font could show (drawn
  // as boxes): a picture of Chinese text needs a CJK font.
  int missingGlyphs() const { return missingGlyphs_; }
  void setMissingGlyphs(int count) { missingGlyphs_ = count; }

 private:
  Color4 pixel(int col, int row) const;
  int clampX(float x) const;
  // The pixel row just below the world height y (rows count down from the top).
  int clampRow(float y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;
  int missingGlyphs_ = 0;
};

}  // namespace trestle
