/*
 * Builds one set's row of material icons and maps a touch back to the goods id under it. addIcons
 * lays the icons out in position order and hitIcon searches the same array, turning a position
 * back into an id, so both must be given the same set. create keeps the set and the icons together
 * for btn, which relies on that pair. The counts are read while the row is built, so a later
 * change in the player's goods needs new icons to show.
 */
#include "items/CardChipCell.h"

#include <cstdio>
#include <string>

#include "control/RowParts.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "items/ChipRules.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;

namespace {

constexpr float kCountSize = 40;
constexpr float kTitleSize = 22;
constexpr float kTextSize = 30;
const trestle::Color3 kGreen(0, 255, 0);
const trestle::Color3 kSand(255, 204, 153);
const trestle::Color3 kHintGrey(174, 174, 174);

trestle::TextLabel* coloured(const std::string& text, float size, trestle::Color3 colour) {
  trestle::TextLabel* label = rowparts::label(text, size);
  label->setColor(colour);
  return label;
}

}  // namespace

std::array<trestle::Sprite*, 5> CardChipCell::addIcons(trestle::Node* parent, int set, float width, float y) {
  std::array<trestle::Sprite*, 5> icons{};
  const UserGoodsData* goods = GlobalUserData::getInstance()->userGoodsData;
  for (int position = 0; position < chiprules::kSetSize; ++position) {
    const int id = chiprules::goodsIdOf(set, position);
    char file[64];
    std::snprintf(file, sizeof file, kIconFormat, id, "png");
    trestle::Sprite* icon = trestle::Sprite::create(file);
    // An empty sprite stands in for a failed image, so the code below has an object to place and
    // the later positions keep their index.
    if (!icon) {
      trestle::log("CardChipCell: no icon %s", file);
      icon = trestle::Sprite::createEmpty();
    }
    icon->setScale(kIconScale);
    const float s = kIconScale * icon->contentSize().width;
    // The width left beside five scaled icons is split into six gaps, cut to whole units. With
    // width 640 and s = 90, (640 - 450) / 6 gives 31, so icon 0 is centred at 31 + 45 = 76 and
    // icon 1 at 62 + 135 = 197.
    const float gap = static_cast<float>(static_cast<int>((width - 5 * s) / 6));
    icon->setPosition((position + 1) * gap + (position + 0.5f) * s, y);
    parent->addChild(icon);
    trestle::TextLabel* count =
        coloured(std::to_string(chiprules::ownedCount(goods, id)), kCountSize, kGreen);
    count->setPosition(0.8f * icon->contentSize().width, 0.65f * count->contentSize().height);
    icon->addChild(count);
    icons[static_cast<size_t>(position)] = icon;
  }
  return icons;
}

int CardChipCell::hitIcon(const std::array<trestle::Sprite*, 5>& icons, int set, Point gl) {
  for (int position = 0; position < chiprules::kSetSize; ++position) {
    const trestle::Sprite* icon = icons[static_cast<size_t>(position)];
    // Entries are null until addIcons has filled the array, and an icon without a parent has no
    // space to convert the point into.
    if (!icon || !icon->parent()) continue;
    if (icon->boundingBox().containsPoint(icon->parent()->convertToNodeSpace(gl)))
      return chiprules::goodsIdOf(set, position);
  }
  return -1;
}

// Adds its children without removing earlier ones, so it is meant to run once per row object.
void CardChipCell::create(int set) {
  m_set = set;
  if (!initWithFile(kRowImage)) trestle::log("CardChipCell: no row image %s", kRowImage);
  const Size s = contentSize();
  const float w = s.width, h = s.height;
  m_icons = addIcons(this, set, w, static_cast<float>(static_cast<int>(0.62f * h)));

  trestle::TextLabel* title = coloured(chiprules::setTitle(set), kTitleSize, kSand);
  title->setPosition(w / 8 - 10, h - 2 * title->contentSize().height / 3);
  addChild(title);
  trestle::TextLabel* collected = rowparts::label("已收集           套", kTextSize);
  collected->setPosition(0.85f * w - 10, h - 2 * collected->contentSize().height / 3);
  addChild(collected);
  const int sets = chiprules::completeSets(GlobalUserData::getInstance()->userGoodsData, set);
  trestle::TextLabel* number = coloured(std::to_string(sets), kTextSize, kGreen);
  // The number sits over the run of spaces inside the caption, at the caption's height.
  number->setPosition(0.9f * w - 10, collected->position().y);
  addChild(number);

  trestle::TextLabel* use = coloured("用途", kTextSize, kSand);
  use->setPosition(use->contentSize().width, 0.25f * h);
  addChild(use);
  trestle::TextLabel* hint = coloured("点击物品进入掉落副本", kTextSize, kHintGrey);
  setLabelAliment(hint);
  hint->setPosition(1.6f * use->contentSize().width, 0.38f * h);
  addChild(hint);
  // The use text is a child of the strip, so without the strip image neither is drawn.
  if (trestle::Sprite* strip = trestle::Sprite::create(kStripImage)) {
    const Size st = strip->contentSize();
    strip->setPosition(w / 2, st.height);
    addChild(strip);
    trestle::TextLabel* text = rowparts::label(chiprules::setUse(set), kTextSize);
    text->setPosition(text->contentSize().width, st.height / 2);
    strip->addChild(text);
  }
}

int CardChipCell::btn(Point viewPoint) const {
  return hitIcon(m_icons, m_set, trestle::Director::instance().convertToGL(viewPoint));
}
