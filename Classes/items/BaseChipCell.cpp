/*
 * Fills one list row for a card fragment: its name, owned and needed pieces, silver cost, usable
 * universal pieces and a badge telling whether it can be composed. setFragInfo must come before
 * create(), which reads only the copies made there. The counting rules are left to chiprules; this
 * code lays out their results.
 */
#include "items/BaseChipCell.h"

#include <string>

#include "control/RowParts.h"
#include "core/LabelHelpers.h"
#include "core/WireField.h"
#include "items/ChipRules.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;

namespace {

constexpr float kTextSize = 22;
const trestle::Color3 kGrey(166, 166, 166);

// For values that follow a centred caption: in a row 600 wide the silver caption is centred at 400
// and its amount placed at 450.
void addLeft(trestle::Node* row, const std::string& text, Point at) {
  trestle::TextLabel* label = rowparts::label(text, kTextSize);
  setLabelAliment(label);
  label->setPosition(at);
  row->addChild(label);
}

void addCentred(trestle::Node* row, const std::string& text, Point at) {
  trestle::TextLabel* label = rowparts::label(text, kTextSize);
  label->setPosition(at);
  row->addChild(label);
}

}  // namespace

void BaseChipCell::setFragInfo(const tagFragInfo& entry, const Frag* frag, bool universalFirst,
                               int universalCount) {
  m_entry = entry;
  m_hasFrag = frag != nullptr;
  // The record is copied, so the caller's pointer need not outlive the call; null leaves an empty
  // record and m_hasFrag false.
  m_frag = frag ? *frag : Frag{};
  m_universalFirst = universalFirst;
  m_universal = universalCount;
}

void BaseChipCell::create() {
  if (!initWithFile(kRowImage)) trestle::log("BaseChipCell: no row image %s", kRowImage);
  // Reset before the early return, so a row without a fragment record reports nothing composable
  // or usable and shows just its image.
  m_composable = false;
  m_usable = 0;
  if (!m_hasFrag) {
    trestle::log("BaseChipCell: fragment %d is not in the fragment table", m_entry.nCardFragID.get());
    return;
  }
  const trestle::Size s = contentSize();
  const float w = s.width, h = s.height;
  const int owned = m_entry.nCount.get();

  if (trestle::Sprite* plate = trestle::Sprite::create(kNamePlate)) {
    plate->setPosition(w / 3, h * 4 / 5);
    addChild(plate);
    trestle::TextLabel* name = rowparts::label(std::string(wire::textOf(m_frag.name)), kTextSize);
    name->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(name);
  }
  addCentred(this, "碎片数", Point(w * 6.5f / 24, h * 14 / 24));
  addCentred(this, "消耗银两", Point(w * 16 / 24, h * 14 / 24));
  addCentred(this, "可使用万能碎片", Point(w * 10 / 24, h * 9 / 24));

  m_usable = chiprules::usableUniversal(m_universal, m_frag.ExchangeNum);
  trestle::log("this->count=%d, FragData->ExchangeNum/2=%d", m_universal, m_frag.ExchangeNum / 2);
  // Reads as owned/needed, for example "3/10".
  addLeft(this, std::to_string(owned) + "/" + std::to_string(m_frag.ExchangeNum),
          Point(w * 8 / 24, h * 14 / 24));
  addLeft(this, std::to_string(m_frag.silver), Point(w * 18 / 24, h * 14 / 24));
  addLeft(this, std::to_string(m_usable), Point(w * 15 / 24, h * 9 / 24));

  m_composable = chiprules::composable(&m_frag, owned, m_universal);
  if (trestle::Sprite* badge = trestle::Sprite::create(m_composable ? kCanImage : kCannotImage)) {
    const trestle::Size b = badge->contentSize();
    // Measured from the right edge by the badge's own size: with w 600 and a badge 100 by 50 it
    // sits at (480, 40).
    badge->setPosition(w - 1.2f * b.width, 0.8f * b.height);
    addChild(badge);
  }
  if (m_composable) return;
  // Done last so that the badge and all texts added above are tinted too. The loop covers direct
  // children; the name label sits one level deeper, under the plate.
  setColor(kGrey);
  for (trestle::Ref* child : children())
    if (auto* node = dynamic_cast<trestle::Node*>(child)) node->setColor(kGrey);
}
