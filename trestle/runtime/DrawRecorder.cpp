/*
 * Keeps one process-wide switch and one list of draw records behind static functions. A
 * DrawCapture borrows that same state for its lifetime, so nested captures have to end in the
 * reverse order of their start.
 */
#include "trestle/runtime/DrawRecorder.h"

#include <utility>

#include "trestle/nodes/Node.h"
#include "trestle/runtime/Graphics.h"

namespace trestle {
namespace {
struct State {
  bool on = false;
  std::vector<DrawRecord> draws;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

Rect DrawRecord::visiblePart() const {
  if (!scissorOn) return world;
  return world.intersection(scissor);
}

void DrawRecorder::enable() {
  state().on = true;
}
void DrawRecorder::disable() {
  state().on = false;
}
bool DrawRecorder::isEnabled() {
  return state().on;
}

void DrawRecorder::record(const Node* node) {
  State& s = state();
  if (!s.on || !node) return;
  Size size = node->contentSize();
  Rect world = node->nodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
  // The scissor is copied now because it changes as the visit goes on.
  s.draws.push_back({node, node->objectId(), world, Graphics::isScissorEnabled(), Graphics::scissorRect()});
}

const std::vector<DrawRecord>& DrawRecorder::draws() {
  return state().draws;
}

const DrawRecord* DrawRecorder::lastDrawOf(const Node* node) {
  const auto& d = state().draws;
  // Walks backwards so the newest record wins; the pointer returned lasts only until the list
  // changes.
  for (auto it = d.rbegin(); it != d.rend(); ++it) {
    if (it->node == node) return &*it;
  }
  return nullptr;
}

void DrawRecorder::clear() {
  state().draws.clear();
}

void DrawRecorder::resetForTests() {
  state() = State();
}

DrawCapture::DrawCapture() : wasOn_(state().on), kept_(std::move(state().draws)) {
  // A moved-from vector has unspecified contents, hence the explicit clear.
  state().draws.clear();
  state().on = true;
}

DrawCapture::~DrawCapture() {
  state().draws = std::move(kept_);
  state().on = wasOn_;
}

}  // namespace trestle
