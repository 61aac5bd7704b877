/*
 * Builds one selling row from an owned goods entry and turns touches on its two button sprites
 * into count changes. create copies the id, owned count and unit price, so Btn needs no further
 * lookup; Btn reports the silver difference and leaves the total to its caller.
 */
#include "items/SellGoodCell.h"

#include <cstdio>
#include <string>

#include "control/RowParts.h"
#include "core/ItemRecords.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"
#include "core/UserGood.h"
#include "items/CardChipCell.h"
#include "items/ChipRules.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;

namespace {

constexpr float kTextSize = 30;

// A bounding box is in the parent's coordinates, so the point is converted to that space first. A
// missing or unattached button is never hit.
bool hit(const trestle::Sprite* button, Point gl) {
  return button && button->parent() &&
         button->boundingBox().containsPoint(button->parent()->convertToNodeSpace(gl));
}

}  // namespace

void SellGoodCell::create(const UserGood& goods) {
  m_goodsId = goods.nGoodsID.get();
  m_owned = goods.nCount.get();
  m_chosen = 0;
  const Goods* row = LMMemData::GetInstance()->findGoodById(m_goodsId);
  // Goods without a table row get price 0 and an empty name, but the row is still built.
  m_price = row ? row->sellPrice : 0;
  if (!initWithFile(kRowImage)) trestle::log("SellGoodCell: no row image %s", kRowImage);
  const Size s = contentSize();
  const float w = s.width, h = s.height;

  char file[64];
  std::snprintf(file, sizeof file, CardChipCell::kIconFormat, m_goodsId, "png");
  if (trestle::Sprite* icon = trestle::Sprite::create(file)) {
    icon->setScale(CardChipCell::kIconScale);
    icon->setPosition(CardChipCell::kIconScale * icon->contentSize().width / 2 + 10, h / 2);
    addChild(icon);
    if (trestle::Sprite* frame = trestle::Sprite::create(kFrameImage)) {
      // Child positions use the icon's unscaled size; the icon's scale then applies to the frame
      // as well.
      frame->setPosition(icon->contentSize().width / 2, icon->contentSize().height / 2);
      icon->addChild(frame);
    }
  }
  auto left = [&](const std::string& text, float y) {
    trestle::TextLabel* label = rowparts::label(text, kTextSize);
    setLabelAliment(label);
    label->setPosition(0.25f * w, y);
    addChild(label);
  };
  left(row ? row->dis : "", 0.8f * h);
  char line[96];
  std::snprintf(line, sizeof line, "%s:   %d%s", "单价", m_price, "银两");
  left(line, 0.5f * h);
  std::snprintf(line, sizeof line, "%s:  %d", "持有数", m_owned);
  left(line, 0.3f * h);

  // Goods the sale request does not carry (the ascension pill) are shown
  // without buttons.
  if (!chiprules::SaleChoice::sellable(m_goodsId)) return;
  m_minus = trestle::Sprite::create(kButtonImage);
  if (trestle::Sprite* plate = trestle::Sprite::create(kCountPlate)) {
    plate->setPosition(0.8f * w, h / 2);
    addChild(plate);
    m_countLabel = rowparts::label("0", kTextSize);
    m_countLabel->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(m_countLabel);
  }
  m_plus = trestle::Sprite::create(kButtonImage);
  if (!m_minus || !m_plus) {
    trestle::log("SellGoodCell: no button image %s", kButtonImage);
    // hasButtons looks at the minus button alone, so both pointers are cleared together when
    // either image fails.
    m_minus = m_plus = nullptr;
    return;
  }
  m_minus->setPosition(0.7f * w, h / 2);
  addChild(m_minus);
  // One arrow image serves both buttons; plus is its mirror image.
  m_plus->setFlipX(true);
  m_plus->setPosition(0.9f * w, h / 2);
  addChild(m_plus);
}

// With price 50, 2 owned and 1 chosen, plus gives 2 and returns 50, another plus returns 0, and
// minus then gives 1 and returns -50.
int SellGoodCell::Btn(Point viewPoint) {
  if (!hasButtons()) return 0;
  // The table hands over view coordinates, while hit expects GL ones.
  const Point gl = trestle::Director::instance().convertToGL(viewPoint);
  int change = 0;
  if (hit(m_minus, gl) && m_chosen > 0) {
    --m_chosen;
    change = -m_price;
    trestle::log("void SellGoodCell::Btn(CCPoint point)--");
  } else if (hit(m_plus, gl) && m_chosen < m_owned) {
    ++m_chosen;
    change = m_price;
    trestle::log("void SellGoodCell::Btn(CCPoint point)++");
  }
  setLabel();
  return change;
}

void SellGoodCell::setLabel() {
  // The label is null when the count plate did not load; the count itself still works.
  if (m_countLabel) m_countLabel->setString(std::to_string(m_chosen));
}
