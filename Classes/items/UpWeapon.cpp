/*
 * Feeds up to five material weapons into one target weapon. The material slots are the central
 * state: the picker's record, a tap on an icon and the star menu change them, and createMatWeapon
 * derives icons, cost, gained experience and preview from them. An upgrade runs from askUpgrade
 * through sendUpgrade to AnalysisDown, with input locked from the moment of sending. On success
 * the bar plays the steps kept from the last preview, and update leaves the panel once the bar is
 * at rest and the target is at its top level.
 */
#include "items/UpWeapon.h"

#include <cstring>
#include <string>

#include "control/BloodBar.h"
#include "control/CMenuUi.h"
#include "control/MessageBoxLayer.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/ToastLayer.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "items/ItemLayout.h"
#include "net/commands/RequestRecords.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"
#include "trestle/services/AudioPlayer.h"

using trestle::Point;
using trestle::Size;
using namespace upweaponrules;

using itemlayout::addLeft;
using itemlayout::floorOf;

namespace {

// The MenuStar images are the ones kPopEntries uses, and the last list holds the captions
// buildMenus looks up by frame name; keep the lists in step with both.
const PanelRegistration kRegistration({PanelId::UpWeapon,
                                       "UpWeapon",
                                       makePanel<UpWeapon>,
                                       false,
                                       "returnBtnStr",
                                       "weaponUpGradeStr",
                                       nullptr,
                                       {UpWeapon::kPlate, UpWeapon::kValueSheet, UpWeapon::kSumPlate,
                                        UpWeapon::kBarBack, UpWeapon::kBarFill, UpWeapon::kSmallButton,
                                        UpWeapon::kButton, UpWeapon::kPopButton, "ui/MenuStar1.png",
                                        "ui/MenuStar2.png", "ui/MenuStar3.png", WeaponSprite::kEmptyFrame},
                                       {"aotuAddBtnStr.png", "fingerAddBtnStr.png", "upGradeBtnStr.png"}});

constexpr float kTextSize = 22;
constexpr float kBigTextSize = 30;
constexpr float kIconScaleX = 1.34f, kIconScaleY = 1.26f;
constexpr int kEffectFrameCount = 20;
// 20 frames of 0.042 s make the success effect last 0.84 s.
constexpr float kEffectFrameSeconds = 0.042f;
const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kGreen(0, 255, 0);
const trestle::Color3 kGrey(166, 166, 166);

// The pop-up entries, tags 6 to 8.
struct PopEntry {
  // Star class of the materials this entry fills in, as passed to candidatesByStar.
  int star;
  const char* caption;
  const char* icon;
};
// The order is fixed by the tags: menuCallBack and setPopMenu index this array with the tag's
// distance from kThreeStarTag, so tag 6 is three stars and tag 8 is one star.
const PopEntry kPopEntries[] = {
    {3, "自动添加3星法宝", "ui/MenuStar3.png"},
    {2, "自动添加2星法宝", "ui/MenuStar2.png"},
    {1, "自动添加1星法宝", "ui/MenuStar1.png"},
};

// The caller receives the reference from new and must release it once the icon has a parent.
WeaponSprite* newIcon(int weaponId) {
  auto* icon = new WeaponSprite();
  icon->createWeapon(weaponId);
  icon->setScaleX(kIconScaleX);
  icon->setScaleY(kIconScaleY);
  return icon;
}

// May be null, so callers check before looking up a weapon.
OwnWeaponData* weapons() {
  return GlobalUserData::getInstance()->ownWeaponData;
}

}  // namespace

UpWeapon::UpWeapon() : MainUi(PanelId::UpWeapon) {
  // Slots are compared with kEmptySlot throughout, so they need that value before anything reads
  // them.
  m_slots.fill(kEmptySlot);
  init();
}

bool UpWeapon::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

// m_target names the player's own item, while the tables are keyed by weapon id. The id is looked
// up on each call because an upgrade can change it; -1 means the item is not held.
int UpWeapon::targetWeaponId() const {
  const OwnWeaponData* held = weapons();
  const tagNetUserWeapon* weapon = held ? held->getUserWeaponById(m_target) : nullptr;
  return weapon ? weapon->nWeaponID.get() : -1;
}

int UpWeapon::targetExp() const {
  const OwnWeaponData* held = weapons();
  const tagNetUserWeapon* weapon = held ? held->getUserWeaponById(m_target) : nullptr;
  return weapon ? weapon->nExp.get() : 0;
}

// --- entering and leaving -------------------------------------------------------

void UpWeapon::onEnterTransitionStart(void* data) {
  // Without a record the target and the way back stay as they were.
  if (const TransitionRecord* record = transitionRecordOf(data)) {
    // Filled first, so a record with a null payload leaves five empty slots.
    m_slots.fill(kEmptySlot);
    if (record->id == PanelId::SelWeaponLayer) {
      // The picker's own array of five ids, valid until its next entry.
      m_returnPanel = PanelId::WeaponDetailLayer;
      if (const auto* ids = reinterpret_cast<const int32_t*>(record->payload))
        for (int i = 0; i < kMaterials; ++i) {
          int32_t id;
          // Copied bytewise, because the address comes from a plain integer payload.
          std::memcpy(&id, ids + i, sizeof id);
          m_slots[static_cast<size_t>(i)] = id;
        }
    } else {
      m_returnPanel = wayBackFrom(record->id, m_returnPanel);
      // For panels other than the picker the payload is the target's item id. Coming back from the
      // picker, m_target keeps its earlier value, since the payload is then the address of the
      // ids.
      m_target = static_cast<int>(record->payload);
    }
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void UpWeapon::onEnter() {
  MainUi::onEnter();
  // The last visit may have ended with input locked by a sent upgrade or with m_returning set, so
  // both start afresh.
  m_input = true;
  m_returning = false;
  seeTouchesFirst();
  if (!m_bg) return;
  // The three builders create the labels, bar and menu that createMatWeapon and setPopMenu fill
  // in, so they must run first.
  buildValueSheet();
  buildSlots();
  buildMenus();
  createMatWeapon();
  setPopMenu();
  scheduleUpdate();
}

void UpWeapon::onExit() {
  unscheduleUpdate();
  m_slots.fill(kEmptySlot);
  // The prompt hangs on the running scene, not on this panel, so dropping the children would leave
  // it open.
  if (m_prompt) m_prompt->closeToast(nullptr);
  m_prompt.reset();
  MainUi::onExit();  // drops the touch registration and every child
  // These nodes went with the children. The other methods test the pointers for null, so a late
  // reply or push does not touch freed nodes.
  m_bar = nullptr;
  for (auto& icon : m_icons) icon = nullptr;
  for (auto& label : m_slotLabels) label = nullptr;
  m_targetIcon = nullptr;
  m_targetLevel = nullptr;
  for (auto& column : m_values)
    for (auto& label : column) label = nullptr;
  m_silverLabel = m_expLabel = nullptr;
  m_popMenu = nullptr;
  m_toast.forget();
}

// --- layout ------------------------------------------------------------------------

void UpWeapon::buildValueSheet() {
  const Size bg = m_bg->contentSize();
  const float W = bg.width, H = bg.height;
  if (trestle::Sprite* sheet = trestle::Sprite::create(kValueSheet)) {
    sheet->setPosition(W / 2, 46 * H / 64);
    m_bg->addChild(sheet);
    const Size s = sheet->contentSize();
    const float w = s.width, h = s.height;
    addLeft(sheet, "等级:", kTextSize, Point(w / 8 - 33, 0.6f * h));
    addLeft(sheet, "等级:", kTextSize, Point(w / 2 - 33, 0.6f * h));
    addLeft(sheet, "仙力:", kTextSize, Point(w / 8 - 33, h / 2));
    addLeft(sheet, "仙力:", kTextSize, Point(w / 2 - 33, h / 2));
    // First index: 0 for the target as it is, 1 for the preview. Second index: 0 power, 1 level, 2
    // effect text. showResult writes in the same order.
    m_values[0][0] = addLeft(sheet, "", kTextSize, Point(0.2f * w - 33, h / 2));
    m_values[1][0] = addLeft(sheet, "", kTextSize, Point(3 * w / 5 - 33, h / 2));
    m_values[0][1] = addLeft(sheet, "", kTextSize, Point(0.2f * w - 33, 0.6f * h));
    m_values[1][1] = addLeft(sheet, "", kTextSize, Point(3 * w / 5 - 33, 0.6f * h));
    m_values[0][2] = addLeft(sheet, "", kTextSize, Point(w / 8 - 58, 0.4f * h));
    m_values[1][2] = addLeft(sheet, "", kTextSize, Point(w / 2 - 58, 0.4f * h));
  }

  if (trestle::Sprite* plate = trestle::Sprite::create(kPlate)) {
    plate->setPosition(7 * W / 8, 42 * H / 64);
    m_bg->addChild(plate);
    m_targetLevel = rowparts::label("", kTextSize);
    m_targetLevel->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(m_targetLevel);
  }
  m_targetIcon = newIcon(targetWeaponId());
  m_targetIcon->setPosition(7 * W / 8 + 2, 51 * H / 64 - 20);
  m_bg->addChild(m_targetIcon);
  m_targetIcon->release();
  // Needs the level label and the icon made above, since it fills in both.
  createUPLV();

  trestle::TextLabel* expCaption = rowparts::label("经验", kBigTextSize);
  expCaption->setPosition(W / 6, 33.5f * H / 64);
  m_bg->addChild(expCaption);
  m_bar = new BloodBar();
  m_bar->createBloodBar(kBarBack, kBarFill);
  m_bar->setPosition(W / 2, 33.5f * H / 64);
  m_bg->addChild(m_bar);
  m_bar->release();

  if (trestle::Sprite* sums = trestle::Sprite::create(kSumPlate)) {
    sums->setPosition(W / 2, 30 * H / 64);
    m_bg->addChild(sums);
    const Size s = sums->contentSize();
    m_silverLabel = rowparts::label("", kTextSize);
    m_silverLabel->setPosition(s.width / 5, s.height / 2);
    sums->addChild(m_silverLabel);
    m_expLabel = rowparts::label("", kTextSize);
    m_expLabel->setPosition(2 * s.width / 3, s.height / 2);
    sums->addChild(m_expLabel);
  }
}

void UpWeapon::buildSlots() {
  const Size bg = m_bg->contentSize();
  for (int i = 0; i < kMaterials; ++i) {
    trestle::Sprite* plate = trestle::Sprite::create(kPlate);
    // Without a plate the slot has no level label either; createMatWeapon allows for the null.
    if (!plate) continue;
    const float kw = plate->contentSize().width;
    // Five plates leave six equal gaps. With a background 620 wide and plates of 100, the gap is
    // (620 - 500) / 6 = 20, the first centre is 20 + 50 = 70 and the last 100 + 450 = 550, which
    // leaves 20 at the right edge.
    const float gap = floorOf((bg.width - kMaterials * kw) / 6);
    plate->setPosition(gap * static_cast<float>(i + 1) + (static_cast<float>(i) + 0.5f) * kw,
                       2.2f * bg.height / 12);
    m_bg->addChild(plate);
    m_slotLabels[i] = rowparts::label("", kTextSize);
    m_slotLabels[i]->setPosition(kw / 2, plate->contentSize().height / 2);
    plate->addChild(m_slotLabels[i]);
  }
}

void UpWeapon::buildMenus() {
  const Size bg = m_bg->contentSize();
  const float W = bg.width, H = bg.height;
  const char* images[3] = {kSmallButton, kSmallButton, kButton};
  const char* captions[3] = {"aotuAddBtnStr.png", "fingerAddBtnStr.png", "upGradeBtnStr.png"};
  const float xs[3] = {0.2f * W, 0.55f * W, 0.85f * W};
  CMenuUi* bottom = CMenuUi::create();
  bottom->createByName(images, 3);
  // Tags count up from here, so the order of the images must match the order of kAutoTag, kPickTag
  // and kUpgradeTag.
  bottom->setItemTag(kAutoTag);
  bottom->setDeleGate(this);
  m_bg->addChild(bottom);
  for (int i = 0; i < 3; ++i) {
    if (trestle::MenuItem* item = bottom->getItemByTag(kAutoTag + i))
      item->setPosition(xs[i], floorOf(2.5f * H / 12));
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(captions[i]))
      bottom->AddSprite(kAutoTag + i, caption);
  }

  const char* pops[3] = {kPopButton, kPopButton, kPopButton};
  m_popMenu = CMenuUi::create();
  m_popMenu->createByName(pops, 3);
  m_popMenu->setItemTag(kThreeStarTag);
  m_popMenu->setDeleGate(this);
  m_bg->addChild(m_popMenu, kPopMenuZ);
  float y = 9.5f * H / 20;
  for (int i = 0; i < 3; ++i) {
    const int tag = kThreeStarTag + i;
    trestle::MenuItem* item = m_popMenu->getItemByTag(tag);
    if (!item) continue;
    const Size is = item->contentSize();
    item->setPosition(is.width / 2 + 60, y);
    // Each entry sits one button height below the one before it.
    y -= is.height;
    float iconRight = 20;
    if (trestle::Sprite* star = trestle::Sprite::create(kPopEntries[i].icon)) {
      const float iw = star->contentSize().width;
      star->setPosition(iw / 2 + 20, is.height / 2);
      item->addChild(star);
      iconRight = iw / 2 + 20 + iw;
    }
    trestle::TextLabel* caption = rowparts::label(kPopEntries[i].caption, kBigTextSize);
    caption->setPosition(iconRight + 100, is.height / 2);
    // The caption carries its button's tag, which is how setPopMenu finds it to tint it.
    item->addChild(caption, 0, tag);
  }
  // Stays hidden until the auto-add button shows it.
  m_popMenu->setVisible(false);
}

// --- the preview ------------------------------------------------------------------

void UpWeapon::createUPLV() {
  const LMWeapon* row = LMMemData::GetInstance()->findLMWeaponById(targetWeaponId());
  if (m_targetLevel) m_targetLevel->setString(row ? "LV:" + std::to_string(row->getLv()) : "");
  if (!m_targetIcon) return;
  // A new weapon id after an upgrade: the icon's picture anew, the success
  // effect left playing on it.
  std::vector<trestle::Node*> parts;
  // The parts are gathered first and removed afterwards, because removing a child during the loop
  // would shift the indices still to be visited.
  for (unsigned i = 0; i < m_targetIcon->childCount(); ++i)
    if (auto* part = dynamic_cast<trestle::Node*>(m_targetIcon->children().at(i)))
      if (part->tag() != kEffectTag) parts.push_back(part);
  for (trestle::Node* part : parts) m_targetIcon->removeChild(part, true);
  m_targetIcon->createWeapon(targetWeaponId());
}

// Redraws everything that depends on the slots, so call it after changing m_slots or the target
// weapon.
void UpWeapon::createMatWeapon() {
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();
  const OwnWeaponData* held = weapons();
  const int targetId = targetWeaponId();
  LMMemData* tables = LMMemData::GetInstance();

  for (int i = 0; i < kMaterials; ++i) {
    const int item = m_slots[static_cast<size_t>(i)];
    // An item id that is no longer held is drawn like an empty slot.
    const tagNetUserWeapon* weapon = held && item != kEmptySlot ? held->getUserWeaponById(item) : nullptr;
    const LMWeapon* row = weapon ? tables->findLMWeaponById(weapon->nWeaponID) : nullptr;
    // The old icon has to leave the background before its pointer is overwritten, or it would stay
    // on screen under the new one.
    if (m_icons[i]) m_icons[i]->removeFromParent(true);
    // A known weapon without a row shows the bare frame, an empty slot the
    // add mark.
    m_icons[i] = newIcon(row ? row->getWeaponId() : weapon ? weapon->nWeaponID.get() : -1);
    // contentSize leaves out the node's own scale, so the width is multiplied here to get the same
    // even spacing as the plates.
    const float iw = m_icons[i]->contentSize().width * kIconScaleX;
    const float t = floorOf((bg.width - kMaterials * iw) / 6);
    m_icons[i]->setPosition(t * static_cast<float>(i + 1) + (static_cast<float>(i) + 0.5f) * iw + 2,
                            4 * bg.height / 12 - 29);
    m_bg->addChild(m_icons[i]);
    m_icons[i]->release();
    if (m_slotLabels[i]) m_slotLabels[i]->setString(row ? "lv:" + std::to_string(row->getLv()) : "");
  }

  const MaterialTotals totals = materialTotals(m_slots, targetId, held);
  m_silver = totals.silver;
  m_exp = totals.exp;
  if (m_silverLabel) m_silverLabel->setString("消耗银两:" + std::to_string(m_silver));
  if (m_expLabel) m_expLabel->setString("获得经验:" + std::to_string(m_exp));

  // Works from the target's present experience plus what the chosen materials would add; nothing
  // in the player's data changes here.
  const Preview p = preview(targetId, targetExp(), m_exp);
  m_previewId = p.previewId;
  // Kept for playSuccess, which runs after the slots have been emptied and could no longer work
  // the steps out from them.
  m_steps = p.steps;
  if (m_bar) {
    m_bar->setBloodBarValue(p.barValue);
    if (p.showGain)
      m_bar->showAddExp(p.gainValue);
    else
      m_bar->hideAddExp();
  }
  // Reads m_previewId, so it has to follow the assignment above.
  showResult();
}

void UpWeapon::showResult() {
  LMMemData* tables = LMMemData::GetInstance();
  // Column 0 shows the target now, column 1 the preview; an id without a table row leaves its
  // power and level blank.
  const int ids[2] = {targetWeaponId(), m_previewId};
  for (int column = 0; column < 2; ++column) {
    const LMWeapon* row = tables->findLMWeaponById(ids[column]);
    trestle::TextLabel** labels = m_values[column];
    if (labels[0]) labels[0]->setString(row ? std::to_string(row->getPower()) : "");
    if (labels[1]) labels[1]->setString(row ? std::to_string(row->getLv()) : "");
    if (labels[2]) labels[2]->setString(effectText(ids[column]));
  }
  // White is set explicitly because the labels outlive a change of materials: a value turned green
  // must go back when the gain is taken away.
  const trestle::Color3 levelColour = levelChanged(ids[0], ids[1]) ? kGreen : kWhite;
  if (m_values[1][0]) m_values[1][0]->setColor(levelColour);
  if (m_values[1][1]) m_values[1][1]->setColor(levelColour);
  if (m_values[1][2]) m_values[1][2]->setColor(effectChanged(ids[0], ids[1]) ? kGreen : kWhite);
}

// Greys an entry that has no candidates. This is colour alone; the entry can still be pressed, and
// fillByStar then does nothing.
void UpWeapon::setPopMenu() {
  if (!m_popMenu) return;
  const GlobalUserData* g = GlobalUserData::getInstance();
  for (int i = 0; i < 3; ++i) {
    const int tag = kThreeStarTag + i;
    trestle::MenuItem* item = m_popMenu->getItemByTag(tag);
    if (!item) continue;
    const bool any =
        !candidatesByStar(kPopEntries[i].star, m_target, g->ownWeaponData, g->ownCardData).empty();
    const trestle::Color3 colour = any ? kWhite : kGrey;
    item->setColor(colour);
    if (trestle::Node* caption = item->getChildByTag(tag)) caption->setColor(colour);
  }
}

void UpWeapon::setTouch(bool enabled) {
  // Gates touchEnded and menuCallBack; update keeps running regardless.
  m_input = enabled;
}

// --- touches and buttons ------------------------------------------------------------

bool UpWeapon::touchBegan(trestle::Touch* touch) {
  float height = contentSize().height;
  // A panel without a size of its own is measured by the window height.
  if (height <= 0) height = trestle::Director::instance().winSize().height;
  // A touch in the top kHeaderBand is not claimed, which leaves it to the header. With a height of
  // 960, the highest y accepted is 960 minus the band.
  return touch->location().y <= height - kHeaderBand;
}

void UpWeapon::touchEnded(trestle::Touch* touch) {
  if (!m_input || !m_bg) return;
  if (m_popMenu) m_popMenu->setVisible(false);
  // The icons are children of the background, so their boxes are compared in its coordinates.
  const Point local = m_bg->convertToNodeSpace(touch->location());
  for (int i = 0; i < kMaterials; ++i) {
    if (!m_icons[i] || !m_icons[i]->boundingBox().containsPoint(local)) continue;
    if (m_slots[static_cast<size_t>(i)] != kEmptySlot) {
      // Tapping a filled slot takes that material out and refreshes the sums; tapping an empty one
      // opens the picker.
      m_slots[static_cast<size_t>(i)] = kEmptySlot;
      createMatWeapon();
    } else {
      leaveWithRecord(PanelId::SelWeaponLayer);
    }
    return;
  }
}

void UpWeapon::menuCallBack(trestle::Node*, void* tag) {
  // While an upgrade is pending, this holds back the back button as well.
  if (!m_input) return;
  const int pressed = menuTagOf(tag);
  switch (pressed) {
    case kBackTag:
      if (m_popMenu) m_popMenu->setVisible(false);
      leaveWithRecord(m_returnPanel);
      return;
    case kAutoTag:
      if (m_popMenu) m_popMenu->setVisible(true);
      return;
    case kPickTag:
      if (m_popMenu) m_popMenu->setVisible(false);
      leaveWithRecord(PanelId::SelWeaponLayer);
      return;
    case kUpgradeTag:
      if (m_popMenu) m_popMenu->setVisible(false);
      askUpgrade();
      return;
    default:
      // The range check keeps the index into kPopEntries between 0 and 2.
      if (pressed >= kThreeStarTag && pressed <= kOneStarTag)
        fillByStar(kPopEntries[pressed - kThreeStarTag].star);
      return;
  }
}

void UpWeapon::fillByStar(int star) {
  const GlobalUserData* g = GlobalUserData::getInstance();
  const std::vector<int> found = candidatesByStar(star, m_target, g->ownWeaponData, g->ownCardData);
  // With no candidates the present slots and the open menu are left alone.
  if (found.empty()) return;
  // Replaces the whole set, including materials picked by hand.
  m_slots = fillSlots(found);
  createMatWeapon();
  if (m_popMenu) m_popMenu->setVisible(false);
}

void UpWeapon::leaveWithRecord(int panel) {
  // The record carries the target's item id, so the next panel knows which weapon is meant.
  switchPanel(panel, newTransitionRecord(PanelId::UpWeapon, m_target));
}

// --- the upgrade ---------------------------------------------------------------------

void UpWeapon::askUpgrade() {
  bool anyMaterial = false;
  // One filled slot is enough; gaps between slots do not matter.
  for (int item : m_slots) anyMaterial = anyMaterial || item != kEmptySlot;
  if (!anyMaterial) {
    (new MessageBoxLayer)
        ->showMessage(this, kNoMaterialText, LMMESSAGEMENU_NONE, "affirmBtnStr.png", "cancelBtnStr.png");
    return;
  }
  if (hasFourStar(m_slots, weapons())) {
    // An earlier question is closed first, so at most one is open at a time.
    if (m_prompt) m_prompt->closeToast(nullptr);
    m_prompt = ToastLayer::ToastLayerWithStr(kFourStarQuestion, false, false);
    if (!m_prompt) return;
    m_prompt->showTwoBnt(this, static_cast<trestle::ItemFn>(&UpWeapon::upWeapon), "确定", this,
                         static_cast<trestle::ItemFn>(&UpWeapon::cancelUPWeapon), "取消");
    // If the question cannot be shown, the pointer is dropped and nothing is sent.
    if (!m_prompt->addToRunningScene(kSceneToastZ)) m_prompt.reset();
    return;
  }
  sendUpgrade();
}

void UpWeapon::upWeapon(trestle::Ref*) {
  // The question is closed before sending, as sendUpgrade may switch to another panel.
  cancelUPWeapon(nullptr);
  sendUpgrade();
}

void UpWeapon::cancelUPWeapon(trestle::Ref*) {
  if (m_prompt) m_prompt->closeToast(nullptr);
  m_prompt.reset();
}

void UpWeapon::sendUpgrade() {
  // A target already at the top level sends no request; the panel shows the notice and goes back
  // instead.
  if (atTopLevel(targetWeaponId())) {
    returnFromTop();
    return;
  }
  tagUpgradeWeapon body;
  body.nWeaponItemID = m_target;
  // All five places are filled in, with kEmptySlot standing for the unused ones.
  for (int i = 0; i < kMaterials; ++i) body.nMaterialItemID[i] = m_slots[static_cast<size_t>(i)];
  upgradeWeaponUp(&body);
  // Stops a second request with the same materials before the first is answered; results 11 to 13
  // open input again.
  m_input = false;
}

void UpWeapon::returnFromTop() {
  // update calls in here on every frame while the target is at the top level. Without the flag the
  // toast and the panel switch would be repeated until the panel is gone.
  if (m_returning) return;
  m_returning = true;
  if (ToastLayer* toast = ToastLayer::ToastLayerWithStr(kTopLevelText, false, false))
    toast->addToRunningScene(kSceneToastZ);
  leaveWithRecord(m_returnPanel);
}

void UpWeapon::update(float) {
  // Waits for the bar to finish, so the player sees the last steps before the panel closes.
  if (!m_bar || m_bar->isRun() || m_returning) return;
  if (atTopLevel(targetWeaponId())) returnFromTop();
}

void UpWeapon::AnalysisDown(uint8_t result) {
  switch (result) {
    case 1:
      // The used materials are removed from the local holder while the slots still name them;
      // emptying the slots first would lose their ids.
      if (OwnWeaponData* held = weapons())
        for (int item : m_slots)
          if (item != kEmptySlot) held->clearByID(item);
      m_slots.fill(kEmptySlot);
      playSuccess();  // input stays locked until the weapon-list push
      return;
    case 11:
      m_input = true;
      m_toast.showPrompt("没有可以吞并的用户法宝");
      return;
    case 12:
      m_input = true;
      m_toast.showPrompt(kTopLevelText);
      return;
    case 13:
      m_input = true;
      m_toast.showPrompt("升级费用不足");
      return;
    default:
      return;
  }
}

void UpWeapon::playSuccess() {
  if (m_bar) {
    // The preview's gain is taken off before the bar plays the real increase.
    m_bar->hideAddExp();
    m_bar->playSteps(m_steps);
  }
  if (m_targetIcon) {
    const std::vector<std::string> names =
        trestle::FrameAnimation::numberedNames(kEffectFrames, 1, kEffectFrameCount);
    if (trestle::Sprite* effect = trestle::Sprite::createWithFrameName(names.front().c_str())) {
      const Size s = m_targetIcon->contentSize();
      effect->setPosition(s.width / 2, s.height / 2);
      // The tag lets createUPLV recognise the effect and spare it when it rebuilds the icon's
      // other parts.
      m_targetIcon->addChild(effect, kEffectTag, kEffectTag);
      // The effect removes itself after its last frame, so no pointer to it is kept.
      effect->runAction(
          trestle::Sequence::create(trestle::FrameAnimation::createWithFrameNames(names, kEffectFrameSeconds),
                                    trestle::RemoveSelf::create()));
    }
  }
  // The sound follows the player's effect setting; the animation plays either way.
  if (GlobalUserData::getInstance()->effectOn) trestle::AudioPlayer::instance().playEffect(kEffectSound);
}
