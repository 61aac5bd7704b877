/*
 * Checks the pixel buffer once at construction, so lookups need only test bounds; points outside
 * give transparent black, and the clamps turn area edges into loop limits.
 */
#include "trestle/picture/Picture.h"

#include <cmath>
#include <utility>

namespace trestle {

Picture::Picture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
  if (width_ <= 0 || height_ <= 0 ||
      rgba_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
    width_ = height_ = 0;
    rgba_.clear();
  }
}

Color4 Picture::pixel(int col, int row) const {
  if (col < 0 || row < 0 || col >= width_ || row >= height_) return Color4(0, 0, 0, 0);
  const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(col)) * 4;
  return Color4(rgba_[at], rgba_[at + 1], rgba_[at + 2], rgba_[at + 3]);
}

Color4 Picture::colorAt(float x, float y) const {
  const float col = std::floor(x);
  const float row = std::floor(static_cast<float>(height_) - y);
  // Written as a negation so that a NaN coordinate fails too, before the conversion to int.
  if (!(col >= 0 && row >= 0 && col < width_ && row < height_)) return Color4(0, 0, 0, 0);
  return pixel(static_cast<int>(col), static_cast<int>(row));
}

// First column whose left edge is at or right of x: an area from 1.5 to 4 scans columns 2 and 3.
int Picture::clampX(float x) const {
  if (!(x > 0)) return 0;
  if (x >= width_) return width_;
  return static_cast<int>(std::ceil(x));
}

int Picture::clampRow(float y) const {
  const float row = static_cast<float>(height_) - y;
  if (!(row > 0)) return 0;
  if (row >= height_) return height_;
  return static_cast<int>(std::ceil(row));
}

}  // namespace trestle
