#pragma once
// What is left of the graphics state on a headless surface: the scissor
// test (clipping layers set and query it while they visit) and the
// re-initialisation calls of the foreground path, which do nothing here but
// are counted so start-up tests can see them.
#include "trestle/base/Geometry.h"

namespace trestle {

class Graphics {
 public:
  static void enableScissor();
  static void disableScissor();
  static bool isScissorEnabled();
  // Design points, GL orientation.
  static void setScissorInPoints(float x, float y, float w, float h);
  static Rect scissorRect();

  static void reinitPrimitives();
  static void invalidateStateCache();
  static void reloadDefaultShaders();
  static int reinitPrimitivesCalls();
  static int invalidateStateCacheCalls();
  static int reloadDefaultShadersCalls();

  static void resetForTests();
};

}  // namespace trestle
