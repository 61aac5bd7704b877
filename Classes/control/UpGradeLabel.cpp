#include "control/UpGradeLabel.h"

#include <cstdio>

trestle::AtlasLabel* makeUpGradeLabel(int grade) {
  if (grade < 1 || grade > 9) return nullptr;
  char text[8];
  std::snprintf(text, sizeof text, "/%d", grade);
  // Glyphs 43 x 58, the first glyph being '/', then '0' to '9'.
  return trestle::AtlasLabel::create(text, kUpGradeAtlas, 43, 58, '/');
}
