/*
 * Adds a check box to the button and flips its mark after each completed tap. The flag holds the
 * choice, and the mark sprite exists only while it is shown.
 */
#include "control/BtnWithSel.h"

#include "trestle/base/RefPtr.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

// Keeps the pointer to the mark's file name, not a copy, and reads it at each later select, so the
// string must outlive the button.
BtnWithSel::BtnWithSel(const char* markImage, const char* buttonImage, BtnSelfFn callback, bool selected,
                       Point anchor)
    : BtnSelf(buttonImage, callback), m_selected(selected), m_markImage(markImage) {
  if (!markImage) return;
  m_checkBox = Sprite::create(kCheckBox);
  if (!m_checkBox) return;
  Size button = contentSize();
  Size box = m_checkBox->contentSize();
  m_checkBox->setAnchorPoint(anchor);
  m_checkBox->setPosition(anchor.x * button.width - box.width / 8 - 3,
                          anchor.y * button.height - box.height / 8 - 4);
  addChild(m_checkBox);
  if (selected) makeTick();
}

void BtnWithSel::makeTick() {
  // Repeated selects keep the one mark. Without a box only the flag changes.
  if (m_tick || !m_markImage || !m_checkBox) return;
  m_tick = Sprite::create(m_markImage);
  if (!m_tick) return;
  Size box = m_checkBox->contentSize();
  m_tick->setPosition(box.width / 2, box.height / 2);
  m_checkBox->addChild(m_tick, 0, kTickTag);
}

void BtnWithSel::select(Point) {
  m_selected = true;
  makeTick();
}

void BtnWithSel::unSelect() {
  m_selected = false;
  if (m_checkBox) m_checkBox->removeChildByTag(kTickTag, true);
  // The removed mark is gone; a later select makes a new one.
  m_tick = nullptr;
}

bool BtnWithSel::onCheck(Point point) {
  // The flag is read after the callback, which may have dropped the button. During the callback
  // isSelected() still gives the state before this tap.
  trestle::RefPtr<BtnWithSel> keep(this);
  if (!BtnSelf::onCheck(point)) return false;
  if (m_selected)
    unSelect();
  else
    select(point);
  return true;
}
