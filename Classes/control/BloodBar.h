#pragma once
// A horizontal value bar for the card and weapon upgrade screens: a fill
// that grows from the left end of its background, a light tip riding on the
// fill's right end, and a blinking preview of the value a choice would add,
// lying under the fill.
#include <vector>

#include "control/BarStep.h"
#include "trestle/nodes/Node.h"
#include "trestle/nodes/Sprite.h"

namespace trestle {
class RefArray;
}

class BloodBar : public trestle::Node {
 public:
  static constexpr const char* kTip = "ui/Bloodlight.png";
  static constexpr const char* kPreview = "ui/backExp.png";

  // Nothing is drawn before createBloodBar.
  BloodBar();

  void createBloodBar(const char* backgroundFile, const char* fillFile);
  // The fill's horizontal scale: 0 empty, 1 full; not clamped.
  void setBloodBarValue(float v);
  // Plays engine actions on the fill as one sequence. Of four or more only
  // the first and the last two run (the jump from the start level, the
  // final wrap and the final level); fewer all run. Stops what the fill was
  // running before.
  void BarAction(trestle::RefArray* actions);
  // BarAction of one scale action per step.
  void playSteps(const std::vector<BarStep>& steps);
  // Actions still running on the fill; non-zero while the bar animates.
  int isRun() const;
  // The blinking gain preview of width v (at most 1); invisible at 0. One
  // preview at a time.
  void showAddExp(float v);
  void hideAddExp();

  trestle::Sprite* background() const { return m_background; }
  trestle::Sprite* fill() const { return m_fill; }
  trestle::Sprite* preview() const { return m_preview; }

 private:
  trestle::Sprite* m_background = nullptr;  // child of the bar
  trestle::Sprite* m_fill = nullptr;        // child of the background, anchor (0, 0.5)
  trestle::Sprite* m_preview = nullptr;     // child of the background while shown
};
