#pragma once
// A BtnSelf with a check box: each release on the pressed button calls
// back first and then flips the check mark. The rows of the card, assist,
// rank and battle-record lists and the weapon rows derive from it.
#include "control/BtnSelf.h"

class BtnWithSel : public BtnSelf {
 public:
  static constexpr const char* kCheckBox = "ui/Comm/bgCheck.png";
  static constexpr int kTickTag = 100;

  // markImage: the check mark (null: no check box). The box sits at
  // (anchor.x x button width - box width / 8 - 3, anchor.y x button height -
  // box height / 8 - 4) with that anchor. A selected button needs a mark.
  BtnWithSel(const char* markImage, const char* buttonImage, BtnSelfFn callback, bool selected,
             trestle::Point anchor);

  void select(trestle::Point point);
  void unSelect();
  bool onCheck(trestle::Point point) override;

  bool isSelected() const { return m_selected; }
  trestle::Sprite* checkBox() const { return m_checkBox; }
  // The check mark showing, or null.
  trestle::Sprite* tick() const { return m_tick; }

 private:
  void makeTick();

  bool m_selected = false;
  trestle::Sprite* m_tick = nullptr;  // child of the check box while shown
  const char* m_markImage = nullptr;
  trestle::Sprite* m_checkBox = nullptr;
};
