/*
 * Shows one weapon either as a panel, entered with a record, or as a popup that adds itself to the
 * running scene. Both ways first set the weapon id, item id, ownership and popup flag, from which
 * onEnter() builds the sheets and buttons; onExit() forgets the child pointers. Taps come through
 * menuCallBack(), which hands the item to another panel, sends the unequip request or goes back.
 * Replies arrive in LeftWeapon() and syncCard(), the first leaving the screen, the second
 * refreshing the carrier and the buttons.
 */
#include "items/WeaponDetailLayer.h"

#include <string>

#include "control/CMenuUi.h"
#include "control/MessageBoxLayer.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/WeaponPopupSeams.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "control/WeaponRowContent.h"
#include "items/ItemLayout.h"
#include "items/WeaponRules.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;

using itemlayout::addLeft;
using itemlayout::floorOf;

namespace {

const PanelRegistration kRegistration({PanelId::WeaponDetailLayer,
                                       "WeaponDetailLayer",
                                       makePanel<WeaponDetailLayer>,
                                       false,
                                       "returnBtnStr",
                                       "WeaponDetailStr",
                                       nullptr,
                                       {WeaponDetailLayer::kSheetImage, WeaponDetailLayer::kButtonImage,
                                        weaponrow::kStar, weaponrow::kStarSlot, WeaponSprite::kEmptyFrame},
                                       {WeaponDetailLayer::kUpgradeCaption, WeaponDetailLayer::kEquipCaption,
                                        WeaponDetailLayer::kUnequipCaption,
                                        WeaponDetailLayer::kReturnCaption}});

// Handled in menuCallBack() together with the return button.
constexpr int kHeaderBackTag = 0;
constexpr float kNameSize = 30;
constexpr float kTextSize = 22;
constexpr float kEffectLineSize = 30;
constexpr float kAngerSize = 26;
const trestle::Color3 kGreen(0, 255, 0);

}  // namespace

WeaponDetailLayer::WeaponDetailLayer() : MainUi(PanelId::WeaponDetailLayer) {
  init();
}

bool WeaponDetailLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

// --- the popup forms --------------------------------------------------------------

void WeaponDetailLayer::showWeaponID(int weaponId) {
  // With no item behind it the weapon counts as not owned, so buildButtons() leaves the return
  // button alone.
  showOn(false, -1, weaponId);
}

void WeaponDetailLayer::showWeaponItemID(int weaponItemId) {
  const OwnWeaponData* weapons = GlobalUserData::getInstance()->ownWeaponData;
  const tagNetUserWeapon* weapon = weapons ? weapons->getUserWeaponById(weaponItemId) : nullptr;
  // An item the holder lacks gets weapon id -1, for which onEnter() finds no table row and builds
  // nothing.
  showOn(weapon != nullptr, weaponItemId, weapon ? weapon->nWeaponID.get() : -1);
}

// The fields must be set before addChild(), because onEnter() reads them to decide what to build.
void WeaponDetailLayer::showOn(bool owned, int weaponItemId, int weaponId) {
  m_owned = owned;
  m_weaponItemId = weaponItemId;
  m_weaponId = weaponId;
  m_popup = true;
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene) return;
  scene->removeChildByTag(kWeaponPopupTag, true);  // one weapon popup at a time
  scene->addChild(this, 0, kWeaponPopupTag);
}

// --- entering and leaving -----------------------------------------------------------

void WeaponDetailLayer::onEnterTransitionStart(void* data) {
  // Everything needed is read from the record before the base call at the end, after which the
  // pointer is no longer valid. The holder's weapon is used only to copy its id.
  if (const TransitionRecord* record = transitionRecordOf(data)) {
    m_popup = false;
    m_returnPanel = wayBackFrom(weaponrules::detailReturnPanel(m_returnPanel, record->id), m_returnPanel);
    m_weaponItemId = static_cast<int>(record->payload);
    const OwnWeaponData* weapons = GlobalUserData::getInstance()->ownWeaponData;
    const tagNetUserWeapon* weapon = weapons ? weapons->getUserWeaponById(m_weaponItemId) : nullptr;
    m_owned = weapon != nullptr;
    m_weaponId = weapon ? weapon->nWeaponID.get() : -1;
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void WeaponDetailLayer::onEnter() {
  MainUi::onEnter();
  if (!m_bg) return;
  // buildSheets() uses the table row without a check of its own, so it must not run when this
  // lookup fails.
  if (!LMMemData::GetInstance()->findLMWeaponById(m_weaponId)) {
    trestle::log("WeaponDetailLayer: no weapon %d (item %d), the header alone", m_weaponId, m_weaponItemId);
    return;
  }
  // Sets m_unbound before buildButtons() chooses between equip and unequip. The call inside
  // buildSheets() is not enough for that, since buildSheets() returns early when the sheet image
  // is missing.
  readCarrier();
  buildSheets();
  buildButtons();
}

void WeaponDetailLayer::onExit() {
  MainUi::onExit();  // drops every child
  // Both pointed at children that are now gone; readCarrier() and syncCard() rely on null to skip
  // them.
  m_boundLabel = nullptr;
  m_buttons = nullptr;
}

void WeaponDetailLayer::readCarrier() {
  const std::string carrier = m_owned ? weaponrow::carrierName(m_weaponItemId) : std::string();
  // A weapon that is not owned has no carrier name and therefore counts as unbound.
  m_unbound = carrier.empty();
  // The label is still null on the first call from onEnter(), when only the flag matters.
  if (m_boundLabel) m_boundLabel->setString(carrier.empty() ? "" : weaponrow::kBoundCaption + carrier);
}

void WeaponDetailLayer::buildSheets() {
  LMMemData* tables = LMMemData::GetInstance();
  const LMWeapon* info = tables->findLMWeaponById(m_weaponId);
  // May be null: the name and description are then empty and the level shows as 0.
  const WeaponEffect* effect = tables->findWeaponEffectById(info->getEffectId());
  const Size bg = m_bg->contentSize();
  const float W = bg.width, H = bg.height;

  trestle::Sprite* upper = trestle::Sprite::create(kSheetImage);
  if (!upper) return;
  upper->setPosition(W / 2, 2 * H / 3);
  m_bg->addChild(upper);
  const Size u = upper->contentSize();
  const float y0 = floorOf(3 * u.height / 4);
  auto* icon = new WeaponSprite();
  icon->createWeapon(m_weaponId);
  icon->setPosition(0.7f * icon->contentSize().width, u.height / 2);
  upper->addChild(icon);
  icon->release();
  addLeft(upper, info->getName(), kNameSize, Point(u.width / 3, y0));
  weaponrow::addStars(upper, info->getStarLv(), floorOf(7 * u.width / 12), y0);
  addLeft(upper, weaponrow::levelText(info->getLv()), kTextSize, Point(u.width / 4, 5.5f * u.height / 12));
  addLeft(upper, weaponrow::powerText(info->getPower()), kTextSize, Point(u.width / 4, u.height / 4));
  m_boundLabel = addLeft(upper, "", kTextSize, Point(2 * u.width / 3, 5.5f * u.height / 12));
  // Called again because the label has just been created and is still empty.
  readCarrier();
  const std::string effectName = effect ? effect->name : std::string();
  addLeft(upper, effectName, kTextSize, Point(2 * u.width / 3, u.height / 4));

  trestle::Sprite* lower = trestle::Sprite::create(kSheetImage);
  if (!lower) return;
  // Both sheets use the same image, so moving the centre down by one sheet height plus 20 leaves a
  // gap of 20 between them.
  lower->setPosition(W / 2, 2 * H / 3 - u.height - 20);
  m_bg->addChild(lower);
  const Size l = lower->contentSize();
  const std::string effectLine =
      effectName + "  (" + weaponrow::kLevelCaption + std::to_string(effect ? effect->level : 0) + ")";
  trestle::TextLabel* line =
      addLeft(lower, effectLine, kEffectLineSize, Point(l.width / 40, 0.7f * l.height));
  trestle::TextLabel* anger = addLeft(lower, kAngerCaption + std::to_string(info->angerCost), kAngerSize,
                                      Point(0.7f * l.width, 0.85f * l.height - 25));
  anger->setColor(kGreen);
  // The height follows the effect line's measured height, twice that plus 4, and the width is nine
  // tenths of the sheet.
  const Size box(0.9f * l.width, 2 * line->contentSize().height + 4);
  trestle::TextLabel* description = trestle::TextLabel::create(effect ? effect->dis : std::string(), "Arial",
                                                               kTextSize, box, trestle::TextAlignH::Left);
  description->setAnchorPoint(Point(0, 0.5f));
  description->setPosition(l.width / 40, l.height / 3);
  lower->addChild(description);
}

void WeaponDetailLayer::buildButtons() {
  const Size bg = m_bg->contentSize();
  const char* images[3] = {kButtonImage, kButtonImage, kButtonImage};
  m_buttons = CMenuUi::create();
  m_buttons->createByName(images, 3);
  // The loop below finds the buttons as kUpgradeTag + k, so the upgrade, equip and return tags
  // must stay consecutive and in the order of the captions.
  m_buttons->setItemTag(kUpgradeTag);
  m_buttons->setDeleGate(this);
  m_bg->addChild(m_buttons);
  const char* captions[3] = {kUpgradeCaption, m_unbound ? kEquipCaption : kUnequipCaption, kReturnCaption};
  const float y = floorOf(bg.height / 4);
  for (int k = 0; k < 3; ++k) {
    trestle::MenuItem* item = m_buttons->getItemByTag(kUpgradeTag + k);
    if (!item) continue;
    const float iw = item->contentSize().width;
    // Equal gaps at both edges and between the buttons: a width of 640 with buttons of 160 gives a
    // gap of 40 and centres at 120, 320 and 520.
    const float gap = floorOf((bg.width - 3 * iw) / 4);
    item->setPosition(k * (gap + iw) + gap + iw / 2, y);
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(captions[k]))
      m_buttons->AddSprite(kUpgradeTag + k, caption);
  }
  // A weapon that is not owned can only be looked at: upgrade and equip are hidden and the return
  // button moves to the middle.
  if (m_owned) return;
  for (int tag : {kUpgradeTag, kEquipTag})
    if (trestle::MenuItem* item = m_buttons->getItemByTag(tag)) item->setVisible(false);
  if (trestle::MenuItem* back = m_buttons->getItemByTag(kReturnTag)) back->setPosition(bg.width / 2, y);
}

// --- buttons ------------------------------------------------------------------------

void WeaponDetailLayer::menuCallBack(trestle::Node*, void* tag) {
  trestle::RefPtr<WeaponDetailLayer> keep(this);  // a popup may leave its scene
  switch (menuTagOf(tag)) {
    case kUpgradeTag: {
      if (!m_owned) return;
      const LMWeapon* info = LMMemData::GetInstance()->findLMWeaponById(m_weaponId);
      if (info && info->getLv() == info->getGradeLimit()) {
        (new MessageBoxLayer)
            ->showMessage(this, kTopLevelText, LMMESSAGEMENU_NONE, "affirmBtnStr.png", "cancelBtnStr.png");
        return;
      }
      handOver(PanelId::UpWeapon);
      return;
    }
    case kEquipTag: {
      if (!m_owned) return;
      // One button has two meanings, following the flag that also chose its caption: an unbound
      // weapon goes to the carrier choice, a bound one is taken off its card.
      if (m_unbound) {
        handOver(PanelId::EquGodLayer);
        return;
      }
      const OwnCardData* cards = GlobalUserData::getInstance()->ownCardData;
      // The carrier is looked up at the tap, as the request needs the card's item id and only the
      // carrier's name was read before. If no card has the weapon any more, nothing is sent.
      const UserCard_V5* carrier = cards ? cards->getUserCardByWeaponID(m_weaponItemId) : nullptr;
      if (!carrier) return;
      unequipWeaponUp(carrier->nItemID, m_weaponItemId);
      if (m_popup) leavePopup();
      return;
    }
    case kHeaderBackTag:
    case kReturnTag:
      goBack();
      return;
    default:
      return;
  }
}

// leavePopup() may drop the last reference to this object, so the caller must hold one, as
// menuCallBack() does.
void WeaponDetailLayer::handOver(int panel) {
  // The switch stores the record on the panel showing (this panel, or the
  // one beneath the popup) and moves it on to `panel`.
  TransitionRecord* record = newTransitionRecord(PanelId::WeaponDetailLayer, m_weaponItemId);
  // Example: a popup for item 41 over panel 12 sends {18, 41} onward, while the registered panel
  // 18, a different instance of this class, takes its way back from 12. currentPanelId() has to be
  // read before the switch, while the panel beneath is still the current one.
  if (m_popup) {
    // The record names panel 18, where the upgrade and the carrier choice
    // lead back (and they keep its way back): panel 18 learns here that its
    // way back is the panel beneath this popup.
    trestle::LayerMultiplexer* panels = panelMultiplexer();
    // The cast gives null when there is no multiplexer or no such panel; the way back is then left
    // alone and the switch still happens.
    if (auto* detail = dynamic_cast<WeaponDetailLayer*>(
            panels ? panels->getNodeById(static_cast<unsigned>(PanelId::WeaponDetailLayer)) : nullptr))
      detail->m_returnPanel = detail->wayBackFrom(currentPanelId(), detail->m_returnPanel);
    leavePopup();
  }
  switchPanel(panel, record);
}

void WeaponDetailLayer::leavePopup() {
  // Cleared before the removal, because the object may not outlive removeFromParent() unless a
  // caller keeps it.
  m_popup = false;
  removeFromParent(true);
}

void WeaponDetailLayer::goBack() {
  if (m_popup) {
    leavePopup();
    return;
  }
  TransitionRecord* record =
      m_returnPanel == PanelId::WeaponLayer ? newTransitionRecord(PanelId::WeaponDetailLayer, 0) : nullptr;
  switchPanel(m_returnPanel, record);
}

// --- replies --------------------------------------------------------------------------

void WeaponDetailLayer::LeftWeapon() {
  trestle::RefPtr<WeaponDetailLayer> keep(this);
  if (m_popup) {
    leavePopup();
    return;
  }
  // Unlike goBack(), this passes no record, even when the weapon bag is the return panel.
  switchPanel(m_returnPanel);
}

void WeaponDetailLayer::syncCard() {
  // Without a background or a table row onEnter() built nothing, so there is nothing to refresh.
  if (!m_bg || !LMMemData::GetInstance()->findLMWeaponById(m_weaponId)) return;
  // Must come before buildButtons(), which takes the equip or unequip caption from the flag
  // updated here. The sheets stay; only the carrier label and the buttons depend on the card.
  readCarrier();
  if (m_buttons) m_buttons->removeFromParent(true);
  // buildSheets() is not run again, so this pointer is the only one to renew; buildButtons()
  // assigns the new menu.
  m_buttons = nullptr;
  buildButtons();
}
