/*
 * Passes touches on to a page's buttons by walking a retained copy of its array. The press state
 * lives in the buttons, so a release finds its button by offering the touch to all of them.
 */
#include "control/BtnTouch.h"

#include <vector>

#include "control/BtnSelf.h"
#include "trestle/base/RefArray.h"
#include "trestle/base/RefPtr.h"
#include "trestle/runtime/Touch.h"

namespace {

// A retained copy: callbacks may rebuild the page and its array.
std::vector<trestle::RefPtr<BtnSelf>> snapshot(const trestle::RefArray* buttons) {
  std::vector<trestle::RefPtr<BtnSelf>> out;
  if (!buttons) return out;
  // Keeps the array's order, which decides who wins where buttons overlap.
  for (trestle::Ref* r : *buttons)
    if (auto* b = dynamic_cast<BtnSelf*>(r)) out.emplace_back(b);
  return out;
}

}  // namespace

bool BtnTouch::btnTouchBegan(trestle::Touch* touch, trestle::RefArray* buttons) {
  if (!touch) return false;
  // Stops at the first taker, so one touch presses at most one button.
  for (auto& b : snapshot(buttons))
    if (b->onSelect(touch->location())) return true;
  return false;
}

void BtnTouch::btnTouchMove(trestle::Touch*, trestle::RefArray* buttons) {
  for (auto& b : snapshot(buttons)) b->cancelPress();
}

void BtnTouch::btnTouchEnd(trestle::Touch* touch, trestle::RefArray* buttons) {
  if (!touch) return;
  // Buttons that are not pressed ignore this.
  for (auto& b : snapshot(buttons)) b->onCheck(touch->location());
}

void BtnTouch::btnSelTouchEnd(trestle::Touch* touch, trestle::RefArray* buttons) {
  btnTouchEnd(touch, buttons);
}
