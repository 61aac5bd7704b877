#include "items/WeaponLayer.h"

#include <string>

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "items/PagedList.h"
#include "items/WeaponCell.h"
#include "items/WeaponRowContent.h"
#include "items/WeaponRules.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"

using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration({PanelId::WeaponLayer,
                                       "WeaponLayer",
                                       makePanel<WeaponLayer>,
                                       false,
                                       "returnBtnStr",
                                       "useMagicWeapon",
                                       "sellBtnStr",
                                       {WeaponCell::kRowImage, WeaponLayer::kBarImage, weaponrow::kStar,
                                        weaponrow::kStarSlot, WeaponSprite::kEmptyFrame,
                                        PageTableView::kBadgeImage},
                                       {}});

constexpr int kBackTag = 0;
constexpr int kSellTag = 2;
constexpr float kBarTextSize = 25;
const trestle::Color3 kRed(255, 0, 0);

}  // namespace

WeaponLayer::WeaponLayer() : MainUi(PanelId::WeaponLayer) {
  init();
}

bool WeaponLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

// --- entering and leaving -------------------------------------------------------

void WeaponLayer::onEnterTransitionStart(void* record) {
  // Only the detail's return sends a record: it keeps the page.
  if (!record) m_rememberedPage = 1;
  MainUi::onEnterTransitionStart(record);
}

void WeaponLayer::onEnter() {
  MainUi::onEnter();
  m_listed = weaponrules::bagList(GlobalUserData::getInstance()->ownWeaponData);
  if (!m_bg) return;
  if (!m_listed.empty())
    m_table = pagedlist::add(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_listed.size()),
                             m_rememberedPage, kTableTag);
  addBagBar();
}

void WeaponLayer::onExit() {
  MainUi::onExit();  // drops every child
  m_table = nullptr;
  m_captionLabel = m_countLabel = m_limitLabel = nullptr;
}

void WeaponLayer::addBagBar() {
  const Size bg = m_bg->contentSize();
  const float x0 = static_cast<float>(static_cast<int>(0.04f * bg.width));
  const float y0 = static_cast<float>(static_cast<int>(0.05f * bg.height));
  m_captionLabel = rowparts::label(kBarCaption, kBarTextSize);
  const float captionW = m_captionLabel->contentSize().width;
  m_captionLabel->setPosition(x0 + captionW / 2 + 15, y0 + 3);
  m_bg->addChild(m_captionLabel);
  const float x = x0 + captionW;

  // The limit is the user record's: no bar before it has arrived.
  const GlobalUserData* g = GlobalUserData::getInstance();
  if (!g->userData) return;
  const int count = g->ownWeaponData ? g->ownWeaponData->count() : 0;
  const int limit = g->userData->nMaxWeapon;
  trestle::Sprite* bar = trestle::Sprite::create(kBarImage);
  if (!bar) return;
  const Size b = bar->contentSize();
  bar->setPosition(x + b.width / 2 + 25, y0 - 2);
  m_bg->addChild(bar);

  m_countLabel = rowparts::label(std::to_string(count), kBarTextSize);
  m_limitLabel = rowparts::label("/" + std::to_string(limit), kBarTextSize);
  if (count >= limit) m_countLabel->setColor(kRed);
  float left = 0;
  for (trestle::TextLabel* label : {m_countLabel, m_limitLabel}) {
    const float w = label->contentSize().width;
    label->setPosition(left + w / 2, b.height / 2 + 7);
    bar->addChild(label);
    left += w;
  }
}

// --- header and rows -----------------------------------------------------------------

void WeaponLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::MainPageLayer);
      break;
    case kSellTag:
      switchPanel(PanelId::SelWeaponLayer);  // no record: selling
      break;
    default:
      break;
  }
}

void WeaponLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  m_currentPage = m_rememberedPage = page;
  const OwnWeaponData* weapons = GlobalUserData::getInstance()->ownWeaponData;
  const int count = static_cast<int>(m_listed.size());
  for (int cell = 0; cell < weaponrules::rowsOnPage(count, page); ++cell) {
    const int index = weaponrules::itemIndex(count, page, cell);
    WeaponCell* row = WeaponCell::create();
    // A weapon a push took away keeps its place as an empty row.
    if (const tagNetUserWeapon* weapon = weapons ? weapons->getUserWeaponById(m_listed[index]) : nullptr)
      row->setData(*weapon);
    rows->add(row);
  }
}

void WeaponLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point, int page) {
  const int index = pagedlist::tappedIndex(cell, static_cast<int>(m_listed.size()), page);
  if (index < 0) return;
  switchPanel(PanelId::WeaponDetailLayer, newTransitionRecord(PanelId::WeaponLayer, m_listed[index]));
}

void WeaponLayer::UpdateList() {
  if (!m_table) return;
  m_listed = weaponrules::bagList(GlobalUserData::getInstance()->ownWeaponData);
  pagedlist::refill(m_table, static_cast<int>(m_listed.size()));
}
