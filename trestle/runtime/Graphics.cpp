/*
 * Holds the scissor switch, its rectangle and three call counters in one file-level state that the
 * static functions read and write.
 */
#include "trestle/runtime/Graphics.h"

namespace trestle {
namespace {
struct State {
  bool scissorOn = false;
  Rect scissor;
  int reinitPrimitives = 0;
  int invalidateCache = 0;
  int reloadShaders = 0;
};
State gState;
}  // namespace

void Graphics::enableScissor() {
  gState.scissorOn = true;
}
void Graphics::disableScissor() {
  // The rectangle stays stored, so scissorRect() still returns the last one set while the test is
  // off.
  gState.scissorOn = false;
}
bool Graphics::isScissorEnabled() {
  return gState.scissorOn;
}
void Graphics::setScissorInPoints(float x, float y, float w, float h) {
  gState.scissor = Rect(x, y, w, h);
}
Rect Graphics::scissorRect() {
  return gState.scissor;
}

void Graphics::reinitPrimitives() {
  ++gState.reinitPrimitives;
}
void Graphics::invalidateStateCache() {
  ++gState.invalidateCache;
}
void Graphics::reloadDefaultShaders() {
  ++gState.reloadShaders;
}
int Graphics::reinitPrimitivesCalls() {
  return gState.reinitPrimitives;
}
int Graphics::invalidateStateCacheCalls() {
  return gState.invalidateCache;
}
int Graphics::reloadDefaultShadersCalls() {
  return gState.reloadShaders;
}

void Graphics::resetForTests() {
  // Zeroes the counters as well as the scissor.
  gState = State();
}

}  // namespace trestle
