/*
 * Runs the card level-up panel: a target card, the slots of cards to feed it, and a preview of the
 * resulting level, values, experience and silver cost. Entry from another panel sets the target
 * and empties the slots, while a return from the picker merges the ticked cards into slots that
 * outlive the exit. While the panel stays open, a change to m_slots is followed by createSelCard,
 * which redraws the slots and recomputes m_preview. A level-up is checked, perhaps confirmed, then
 * sent; the fed cards are dropped only when getResult receives 1, and the bar then plays the steps
 * kept from the preview.
 */
#include "cards/UpLVLayer.h"

#include <string>

#include "cards/CardDetailRules.h"
#include "control/BloodBar.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/IGuideOverlay.h"
#include "control/MessageBoxLayer.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/PickedCards.h"
#include "control/RowParts.h"
#include "control/ToastLayer.h"
#include "control/TutorialDelay.h"
#include "core/BattleCardID.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "net/commands/LoginCommands.h"
#include "net/commands/RequestRecords.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"
#include "trestle/services/AudioPlayer.h"

using trestle::Point;
using trestle::Size;
using namespace uplvrules;

namespace {

// Constructed during static initialisation, so the panel is registered without any call from this
// code. The first list names image files the panel draws, the second the caption frames that
// buildButtons looks up by frame name.
const PanelRegistration kRegistration(
    {PanelId::UpLVLayer,
     "UpLVLayer",
     makePanel<UpLVLayer>,
     false,
     "returnBtnStr",
     "cardUpGradeStr",
     "evolveBtnStr",
     {UpLVLayer::kBoard, UpLVLayer::kBadge, UpLVLayer::kStrip, UpLVLayer::kBarBack, UpLVLayer::kBarFill,
      UpLVLayer::kSmallButton, UpLVLayer::kButton, UpLVLayer::kPopBack, UpLVLayer::kPopButton,
      "ui/autoAddCard.png", "ui/MenuStar1.png", "ui/MenuStar2.png", "ui/MenuStar3.png"},
     {"aotuAddBtnStr.png", "fingerAddBtnStr.png", "upGradeBtnStr.png"}});

constexpr float kTextSize = 30;
constexpr int kGuideStep = 3;          // the tutorial's level-up step
constexpr int kGuideNextStep = 4;      // committed by the first level-up
constexpr int kGuideDelaySeconds = 2;  // the pause before the next pointer
constexpr int kEffectFrameCount = 20;
constexpr float kEffectFrameSeconds = 0.042f;
constexpr float kEffectScale = 2.0f;
const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kGreen(0, 255, 0);
const trestle::Color3 kGrey(166, 166, 166);
// The order is shared with the value arrays in setLeftLabel and setUpLabel; a row added or moved
// here must change there too.
const char* const kRowTitles[] = {"等级:", "生命:", "攻击:", "仙力:", "速度:"};

// The pop-up rows, tags 6 to 9.
struct PopEntry {
  // Selects which cards a row adds; it is handed unchanged to hasCandidate and fill.
  int kind;
  const char* icon;
  const char* caption;
};
// Indexed by button tag minus kExperienceTag, so the order must follow the tags: tag 7 gives entry
// 1, kind 30.
const PopEntry kPopEntries[] = {
    {kExperienceKind, "ui/autoAddCard.png", "自动添加经验卡"},
    {30, "ui/MenuStar3.png", "自动添加3星卡牌"},
    {20, "ui/MenuStar2.png", "自动添加2星卡牌"},
    {10, "ui/MenuStar1.png", "自动添加1星卡牌"},
};
// Must equal the number of entries in kPopEntries, because the loops over the rows index that
// table with it.
constexpr int kPopRows = 4;

OwnCardData* cards() {
  return GlobalUserData::getInstance()->ownCardData;
}

const BattleCardID* battle() {
  return GlobalUserData::getInstance()->battleCardId;
}

// Gives null for an empty slot, for an id that is no longer held, and while there is no card list,
// so callers test one pointer for all three.
const UserCard_V5* cardOf(int itemId) {
  const OwnCardData* held = cards();
  return held && itemId != kEmptySlot ? held->getUserCardById(itemId) : nullptr;
}

// The level is a separate argument, so the same card can be looked up at its present level and at
// the previewed one. Callers must expect null when the table has no such row.
const CardProperty* propertyAt(const UserCard_V5& c, int level) {
  return LMMemData::GetInstance()->findCardProperty(c.cbStarLevel, level, c.cbExtraUpgrade, c.cbAttackType);
}

// Anchors the label at its left middle, so a longer text grows to the right and the column stays
// aligned.
trestle::TextLabel* addLeft(trestle::Node* parent, const std::string& text, Point at) {
  trestle::TextLabel* l = rowparts::label(text, kTextSize);
  l->setAnchorPoint(Point(0, 0.5f));
  l->setPosition(at);
  parent->addChild(l);
  return l;
}

// The caller owns the returned reference and must release it once a parent holds the portrait.
// Callers pass -1 as the card id when there is no card to show.
CardUI* newPortrait(int cardId, int upgrade) {
  auto* portrait = new CardUI();
  portrait->createCardUI(cardId);
  if (upgrade > 0) portrait->addUpGrade(upgrade);
  return portrait;
}

}  // namespace

// The slots are emptied first so that none reads as an item id before the first entry.
UpLVLayer::UpLVLayer() : MainUi(PanelId::UpLVLayer) {
  m_slots.fill(kEmptySlot);
  init();
}

bool UpLVLayer::init() {
  if (!MainUi::init()) return false;
  // Header buttons report to this panel; the back and evolve tags in menuCallBack are not carried
  // by any button built below.
  m_headDelegate = this;
  return true;
}

const UserCard_V5* UpLVLayer::targetCard() const {
  return cardOf(m_target);
}

// --- entering and leaving -------------------------------------------------------

void UpLVLayer::onEnterTransitionStart(void* data) {
  if (const TransitionRecord* record = transitionRecordOf(data)) {
    // From the picker the target stays and the picks join the slots already held. Without a picked
    // list the slots stay as they were.
    if (record->id == PanelId::SelUpCardLayer) {
      // The picker's own list of ticked ids, valid until it is entered again.
      if (const PickedCards* picked = pickedCardsOf(record))
        mergePicked(m_slots, std::vector<int>(picked->begin(), picked->end()));
    } else {
      // Any other origin starts afresh: the payload is the item id of the new target, and earlier
      // feed cards are forgotten.
      m_returnPanel = wayBackFrom(record->id, m_returnPanel);
      m_target = static_cast<int>(record->payload);
      m_slots.fill(kEmptySlot);
    }
  }
  // Must come last, since the record and its payload are read above.
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void UpLVLayer::onEnter() {
  MainUi::onEnter();
  // Lifts the lock that a successful level-up sets in getResult.
  m_touch = true;
  m_preview = Preview();
  seeTouchesFirst(0);
  // The order below matters: the labels, the bar and the pop-up must exist before setUserCard
  // fills and greys them, and setUserCard must store the present level before createSelCard may
  // fall back on it.
  if (!m_bg) return;
  buildBoard();
  buildButtons();
  buildPopMenu();
  setUserCard();
  setLeftLabel();
  createSelCard();
  showGuide();
}

// The slots, the target and the return panel are kept on purpose, so a trip to the picker does not
// lose them.
void UpLVLayer::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  if (!GlobalUserData::getInstance()->bGuideOver) removeGuideOverlay();
  // The children are gone by now, so each pointer to one is cleared; the null tests elsewhere rely
  // on that, and createSelCard builds new badges only where a label is null.
  m_buttons = nullptr;
  m_bar = nullptr;
  m_targetPortrait = nullptr;
  m_name = nullptr;
  for (auto& p : m_portraits) p = nullptr;
  for (auto& l : m_slotLabels) l = nullptr;
  for (auto& column : m_values)
    for (auto& l : column) l = nullptr;
  m_expLabel = m_silverLabel = m_gainLabel = nullptr;
  m_popMenu = nullptr;
  m_toast.forget();
}

// --- layout ------------------------------------------------------------------------

void UpLVLayer::buildBoard() {
  const Size bg = m_bg->contentSize();
  const float W = bg.width, H = bg.height;
  const UserCard_V5* t = targetCard();
  // If the board image can't be loaded, the portrait, name and value labels stay null and the
  // methods that fill them skip them.
  if (trestle::Sprite* board = trestle::Sprite::create(kBoard)) {
    board->setPosition(W / 2, 0.72f * H);
    m_bg->addChild(board);
    const Size s = board->contentSize();
    m_targetPortrait = newPortrait(t ? t->nCardID.get() : -1, t ? t->cbExtraUpgrade : 0);
    m_targetPortrait->setPosition(0.18f * s.width, 0.55f * s.height);
    board->addChild(m_targetPortrait);
    // The board holds the portrait now, so the reference from newPortrait is given up;
    // m_targetPortrait is only borrowed from here on.
    m_targetPortrait->release();
    const LMCard* base = t ? LMMemData::GetInstance()->findBaseCardById(t->nCardID.get()) : nullptr;
    m_name = rowparts::label(base ? base->name : "", kTextSize);
    m_name->setPosition(0.18f * s.width, 0.1f * s.height);
    board->addChild(m_name);
    trestle::TextLabel* heading = rowparts::label("升级后", kTextSize);
    heading->setColor(kGreen);
    heading->setPosition(0.82f * s.width, 0.9f * s.height);
    board->addChild(heading);
    for (int row = 0; row < kRows; ++row) {
      // Rows step down by 0.15 of the board height: on a board 300 high, row 0 sits at 234 and row
      // 4 at 54.
      const float y = (0.78f - 0.15f * static_cast<float>(row)) * s.height;
      addLeft(board, kRowTitles[row], Point(0.38f * s.width, y));
      // Column 0 holds the present values, written by setLeftLabel, and column 1 the values after
      // feeding, written by setUpLabel.
      m_values[0][row] = addLeft(board, "", Point(0.52f * s.width, y));
      m_values[1][row] = addLeft(board, "", Point(0.76f * s.width, y));
    }
  }
  trestle::TextLabel* caption = rowparts::label("经验", kTextSize);
  caption->setPosition(W / 8, 0.47f * H);
  m_bg->addChild(caption);
  m_expLabel = rowparts::label("", kTextSize);
  m_expLabel->setPosition(W / 2, 0.5f * H);
  m_bg->addChild(m_expLabel);
  m_bar = new BloodBar();
  m_bar->createBloodBar(kBarBack, kBarFill);
  m_bar->setPosition(W / 2, 0.47f * H);
  m_bg->addChild(m_bar);
  m_bar->release();
  if (trestle::Sprite* strip = trestle::Sprite::create(kStrip)) {
    strip->setPosition(W / 2, 0.41f * H);
    m_bg->addChild(strip);
    const Size s = strip->contentSize();
    m_silverLabel = rowparts::label("", kTextSize);
    m_silverLabel->setPosition(s.width / 5, s.height / 2);
    strip->addChild(m_silverLabel);
    m_gainLabel = rowparts::label("", kTextSize);
    m_gainLabel->setPosition(2 * s.width / 3, s.height / 2);
    strip->addChild(m_gainLabel);
  }
}

void UpLVLayer::buildButtons() {
  const Size bg = m_bg->contentSize();
  const char* images[3] = {kSmallButton, kSmallButton, kButton};
  const char* captions[3] = {"aotuAddBtnStr.png", "fingerAddBtnStr.png", "upGradeBtnStr.png"};
  const float xs[3] = {0.20f, 0.55f, 0.85f};
  CMenuUi* menu = CMenuUi::create();
  menu->createByName(images, 3);
  // Buttons are numbered upwards from kAutoTag in the order of the arrays, so the automatic, pick
  // and level-up tags must stay consecutive.
  menu->setItemTag(kAutoTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  m_buttons = menu;
  for (int i = 0; i < 3; ++i) {
    if (trestle::MenuItem* item = menu->getItemByTag(kAutoTag + i))
      item->setPosition(xs[i] * bg.width, 0.06f * bg.height);
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(captions[i]))
      menu->AddSprite(kAutoTag + i, caption);
  }
}

void UpLVLayer::showGuide() {
  GlobalUserData* g = GlobalUserData::getInstance();
  // Needs buildButtons to have run, as the pointer is aimed at one of its items.
  if (g->bGuideOver || g->newStep != kGuideStep || !m_buttons) return;
  // The flag lives in the global user data and so outlasts the panel: the first showing points at
  // the pick button, later ones, such as after the picker, at the level-up button.
  const bool first = !g->levelUpGuideShown;
  g->levelUpGuideShown = true;
  trestle::MenuItem* target = m_buttons->getItemByTag(first ? kPickTag : kLevelUpTag);
  IGuideOverlay* overlay = target ? makeGuideOverlay() : nullptr;
  if (!overlay) return;
  overlay->setParameter(m_buttons, target);
  overlay->setCurrentLayerId(PanelId::UpLVLayer, first ? 0 : 1);
  showGuideOverlay(overlay);
}

void UpLVLayer::buildPopMenu() {
  const Size bg = m_bg->contentSize();
  const char* rows[kPopRows] = {kPopButton, kPopButton, kPopButton, kPopButton};
  m_popMenu = CMenuUi::create();
  m_popMenu->createByName(rows, kPopRows);
  m_popMenu->setItemTag(kExperienceTag);
  m_popMenu->setDeleGate(this);
  m_bg->addChild(m_popMenu, kPopMenuZ);
  trestle::Sprite* back = trestle::Sprite::create(kPopBack);
  const Point centre(0.35f * bg.width, 0.30f * bg.height);
  if (back) {
    back->setPosition(centre);
    // Depth -1 puts the backing behind the rows of the same menu.
    m_popMenu->addChild(back, -1);
  }
  const float popH = back ? back->contentSize().height : 0;
  for (int i = 0; i < kPopRows; ++i) {
    trestle::MenuItem* item = m_popMenu->getItemByTag(kExperienceTag + i);
    if (!item) continue;
    const Size is = item->contentSize();
    // The height left over is split into equal gaps above, between and below the rows. With a
    // backing 400 high and rows of 70, the gap is (400 - 280) / 5 = 24, which puts the first row's
    // centre 141 above the middle and the last 141 below it.
    const float gap = (popH - kPopRows * is.height) / (kPopRows + 1);
    const float top = centre.y + popH / 2;
    item->setPosition(centre.x,
                      top - gap * static_cast<float>(i + 1) - is.height * (static_cast<float>(i) + 0.5f));
    if (trestle::Sprite* icon = trestle::Sprite::create(kPopEntries[i].icon)) {
      icon->setPosition(icon->contentSize().width / 2 + 10, is.height / 2);
      item->addChild(icon);
    }
    trestle::TextLabel* caption = rowparts::label(kPopEntries[i].caption, kTextSize);
    caption->setPosition(is.width / 2 + 30, is.height / 2);
    // The caption carries the same tag as its row, which is how setPopMenu finds it to grey it.
    item->addChild(caption, 0, kExperienceTag + i);
  }
  m_popMenu->setVisible(false);
}

// --- the preview --------------------------------------------------------------------

void UpLVLayer::setUserCard() {
  const UserCard_V5* t = targetCard();
  if (!t) {
    trestle::log("setUserCard UpNItemID=%d", m_target);
    return;
  }
  // Seeds the level that createSelCard keeps when the preview finds no grade row.
  m_preview.level = t->cbLevel;
  if (const CardGrade* g = LMMemData::GetInstance()->findCardGrade(t->cbLevel, t->cbStarLevel)) {
    if (m_expLabel) m_expLabel->setString(std::to_string(t->nExp.get()) + "/" + std::to_string(g->needExp));
    if (m_bar) m_bar->setBloodBarValue(barShare(t->nExp.get(), g->needExp));
  }
  setPopMenu();
}

void UpLVLayer::setLeftLabel() {
  const UserCard_V5* t = targetCard();
  const CardProperty* row = t ? propertyAt(*t, t->cbLevel) : nullptr;
  if (!row) return;
  const int values[kRows] = {t->cbLevel, row->hp, row->attack, row->power, row->speed};
  // The maximum shown here comes from the property row, while setUpLabel prints the card's own
  // cbMaxLevel.
  for (int r = 0; r < kRows; ++r)
    if (m_values[0][r])
      m_values[0][r]->setString(r == 0 ? std::to_string(values[0]) + "/" + std::to_string(row->maxLevel)
                                       : std::to_string(values[r]));
}

// Fills the right-hand column from m_preview, so it has to run after the preview is recomputed.
void UpLVLayer::setUpLabel() {
  const UserCard_V5* t = targetCard();
  if (!t) return;
  const int level = afterLevel(m_preview.level, t->cbLevel, t->cbMaxLevel);
  const CardProperty* now = propertyAt(*t, t->cbLevel);
  const CardProperty* after = propertyAt(*t, level);
  if (!after) return;
  // A missing row for the present level counts as zeros, so any non-zero value after feeding then
  // shows as a gain.
  const int was[kRows] = {t->cbLevel, now ? now->hp : 0, now ? now->attack : 0, now ? now->power : 0,
                          now ? now->speed : 0};
  const int will[kRows] = {level, after->hp, after->attack, after->power, after->speed};
  for (int r = 0; r < kRows; ++r) {
    trestle::TextLabel* l = m_values[1][r];
    if (!l) continue;
    l->setString(r == 0 ? std::to_string(level) + "/" + std::to_string(t->cbMaxLevel)
                        : std::to_string(will[r]));
    // Only rows that change turn green: going from level 10 to 12 with speed 30 at both levels
    // gives a green level and a white speed.
    l->setColor(will[r] == was[r] ? kWhite : kGreen);
  }
}

// While false, touchEnded and menuCallBack ignore input; the panel itself stays drawn.
void UpLVLayer::setTouch(bool enabled) {
  m_touch = enabled;
}

void UpLVLayer::createSelCard() {
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();
  for (int i = 0; i < kSlots; ++i) {
    const UserCard_V5* fed = cardOf(m_slots[static_cast<size_t>(i)]);
    // Portraits are rebuilt on each call, while the badge and its label are made once per entry
    // and only get new text.
    if (m_portraits[i]) m_portraits[i]->removeFromParent(true);
    m_portraits[i] = newPortrait(fed ? fed->nCardID.get() : -1, fed ? fed->cbExtraUpgrade : 0);
    m_portraits[i]->setLittle();
    const float w = m_portraits[i]->getContentScaleSize().width;
    // Equal whole-point gaps around the portraits. With five slots, a background 640 wide and
    // portraits 100 wide, s is 140 / 6 cut to 23, so the centres are at 73, 196, 319 and so on.
    const float s = static_cast<float>(static_cast<int>((bg.width - kSlots * w) / 6));
    const float x = s + static_cast<float>(i) * (s + w) + w / 2;
    m_portraits[i]->setPosition(x, static_cast<float>(static_cast<int>(0.24f * bg.height)));
    m_bg->addChild(m_portraits[i]);
    m_portraits[i]->release();
    if (!m_slotLabels[i]) {
      if (trestle::Sprite* badge = trestle::Sprite::create(kBadge)) {
        badge->setPosition(x, 0.122f * bg.height);
        m_bg->addChild(badge);
        m_slotLabels[i] = rowparts::label("", kTextSize);
        m_slotLabels[i]->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
        badge->addChild(m_slotLabels[i]);
      }
    }
    if (m_slotLabels[i]) m_slotLabels[i]->setString(fed ? "LV:" + std::to_string(fed->cbLevel) : "");
  }
  const UserCard_V5* t = targetCard();
  if (!t) return;
  // The level is saved because the next line replaces the whole preview; without a grade row the
  // earlier level is put back for setUpLabel.
  const int level = m_preview.level;
  m_preview = uplvrules::preview(*t, m_slots, cards());
  if (!m_preview.hasGrade) m_preview.level = level;
  if (m_preview.hasGrade && m_expLabel)
    m_expLabel->setString(std::to_string(t->nExp.get()) + "/" + std::to_string(m_preview.need));
  setUpLabel();
  if (m_silverLabel) m_silverLabel->setString("消耗银两:" + std::to_string(m_preview.silver));
  if (m_gainLabel) m_gainLabel->setString("获得经验:" + std::to_string(m_preview.feedExp));
  if (m_bar) {
    // The added part of the bar shows only when something is fed and the grade row gives a scale
    // for it.
    if (m_preview.feedExp > 0 && m_preview.hasGrade)
      m_bar->showAddExp(m_preview.gainValue);
    else
      m_bar->hideAddExp();
  }
}

void UpLVLayer::setPopMenu() {
  if (!m_popMenu) return;
  // Rows are greyed and never turned back while the panel shows.
  for (int i = 0; i < kPopRows; ++i) {
    const int tag = kExperienceTag + i;
    trestle::MenuItem* item = m_popMenu->getItemByTag(tag);
    if (!item || hasCandidate(kPopEntries[i].kind, m_target, cards(), battle())) continue;
    // Only the colour changes, so a grey row can still be pressed; fillSlots repeats the candidate
    // test for that case.
    item->setColor(kGrey);
    if (trestle::Node* caption = item->getChildByTag(tag)) caption->setColor(kGrey);
  }
}

// --- touches and buttons ------------------------------------------------------------

bool UpLVLayer::touchBegan(trestle::Touch* touch) {
  float height = contentSize().height;
  // Falls back to the window height while the layer has no size of its own.
  if (height <= 0) height = trestle::Director::instance().winSize().height;
  return touch->location().y <= height - kHeaderBand;
}

void UpLVLayer::touchEnded(trestle::Touch* touch) {
  if (!m_touch || !m_bg) return;
  // A tap closes the pop-up and then still acts on a slot beneath it.
  if (m_popMenu && m_popMenu->isVisible()) {
    m_popMenu->setVisible(false);
  }
  const Point local = m_bg->convertToNodeSpace(touch->location());
  for (int i = 0; i < kSlots; ++i) {
    if (!m_portraits[i] || !m_portraits[i]->boundingBox().containsPoint(local)) continue;
    // A tap on a filled slot empties it; a slot whose card can't be found counts as empty and
    // opens the picker.
    if (cardOf(m_slots[static_cast<size_t>(i)])) {
      m_slots[static_cast<size_t>(i)] = kEmptySlot;
      createSelCard();
    } else {
      openPicker();
    }
    return;
  }
}

void UpLVLayer::menuCallBack(trestle::Node*, void* tag) {
  if (!m_touch) return;
  const int pressed = menuTagOf(tag);
  // Any button except the automatic one closes the pop-up, its own rows included.
  if (m_popMenu && pressed != kAutoTag) m_popMenu->setVisible(false);
  switch (pressed) {
    case kBackTag:
      m_slots.fill(kEmptySlot);
      // The evolution panel gets a record with the target's id so it can show the same card again;
      // other panels are entered without one. The popup-over-picker value is a marker, mapped here
      // to the picker's panel id.
      if (m_returnPanel == PanelId::EvolveLayer)
        leave(m_returnPanel, PanelId::EvolveLayer, true);
      else
        leave(m_returnPanel == carddetail::kFromPopupOverPicker ? PanelId::SelUpCardLayer : m_returnPanel, 0,
              false);
      return;
    case kEvolveTag: {
      const UserCard_V5* t = targetCard();
      if (!t) return;
      if (const char* refusal =
              carddetail::evolveRefusal(t->nEvoluteTarget, t->cbExtraUpgrade, t->cbStarLevel)) {
        m_toast.showPrompt(refusal);
        return;
      }
      // Passes on this panel's own return panel as the record id rather than UpLVLayer.
      switchPanel(PanelId::EvolveLayer, newTransitionRecord(m_returnPanel, m_target));
      return;
    }
    case kAutoTag:
      if (m_popMenu) m_popMenu->setVisible(true);
      return;
    case kPickTag:
      openPicker();
      return;
    case kLevelUpTag:
      levelUp();
      return;
    default:
      // The range test keeps the table index valid: only the four pop-up tags reach kPopEntries.
      if (pressed >= kExperienceTag && pressed <= kOneStarTag)
        fillSlots(kPopEntries[pressed - kExperienceTag].kind);
      return;
  }
}

void UpLVLayer::fillSlots(int kind) {
  if (!hasCandidate(kind, m_target, cards(), battle())) return;
  const UserCard_V5* t = targetCard();
  // Experience cards are exempt from this check; the star rows are refused once the target is at
  // its maximum level.
  if (kind != kExperienceKind && t && t->cbLevel >= t->cbMaxLevel) {
    m_toast.showPrompt(kAtMaxText);
    return;
  }
  // fill is not given the present slots, so its result replaces cards chosen by hand.
  m_slots = fill(kind, m_target, cards(), battle());
  createSelCard();
}

void UpLVLayer::openPicker() {
  const UserCard_V5* t = targetCard();
  if (t && t->cbLevel < t->cbMaxLevel) {
    // The slots are left filled, and the record id UpLVLayer tells the picker where it was opened
    // from.
    switchPanel(PanelId::SelUpCardLayer, newTransitionRecord(PanelId::UpLVLayer, m_target));
    return;
  }
  m_toast.showPrompt(kAtMaxText);
}

void UpLVLayer::leave(int panel, int recordId, bool withRecord) {
  switchPanel(panel, withRecord ? newTransitionRecord(recordId, m_target) : nullptr);
}

// --- the level-up -------------------------------------------------------------------

void UpLVLayer::levelUp() {
  // Only kSend goes straight out; a high-star card among the fed ones asks first, and the other
  // results end here.
  switch (levelUpCheck(targetCard(), m_slots, cards())) {
    case LevelUpCheck::kNoTarget:
      return;
    case LevelUpCheck::kAtMax:
      m_toast.showPrompt(kAtMaxText);
      return;
    case LevelUpCheck::kNothingFed:
      m_toast.showPrompt(kNothingFedText);
      return;
    case LevelUpCheck::kAskHighStar:
      // Set before the box opens, because MessageCallBak has only this field to tell the two
      // questions apart.
      m_question = kHighStarQuestion;
      (new MessageBoxLayer)
          ->showMessage(this, kHighStarText, LMMESSAGEMENU_TWO, "affirmBtnStr.png", "cancelBtnStr.png");
      return;
    case LevelUpCheck::kSend:
      sendLevelUp();
      return;
  }
}

void UpLVLayer::MessageCallBak(int tag) {
  // Tag 0 is the confirming answer; any other leaves the slots as they are.
  if (tag != 0) return;
  if (m_question == kSilverQuestion)
    switchPanel(PanelId::BuyMaxLayer);
  else
    sendLevelUp();
}

void UpLVLayer::sendLevelUp() {
  const tagUpgradeCard body = request(m_target, m_slots, cards());
  // Stops whatever animation is running on the bar's fill before the request goes out.
  if (m_bar && m_bar->fill()) m_bar->fill()->stopAllActions();
  cardGradeUp(&body);
}

void UpLVLayer::getResult(uint8_t result) {
  switch (result) {
    case 1:
      // The fed cards leave the local list by id, so this must happen before the slots are
      // emptied.
      if (OwnCardData* held = cards())
        for (int id : m_slots)
          if (id != kEmptySlot) held->clearByID(id);
      m_slots.fill(kEmptySlot);
      m_touch = false;  // until the card-list push
      {
        // createSelCard recomputes the preview from empty slots and would lose the steps, so they
        // are saved and put back for playSuccess.
        const std::vector<BarStep> steps = m_preview.steps;
        createSelCard();
        m_preview.steps = steps;
      }
      playSuccess();
      if (!GlobalUserData::getInstance()->bGuideOver) {
        commitNewGuideSetp(kGuideNextStep);
        // The step is read again after the commit; the pointer is removed and the delay started
        // only if it now holds the next step.
        if (GlobalUserData::getInstance()->newStep == kGuideNextStep) {
          removeGuideOverlay();
          startTutorialDelay(kGuideDelaySeconds);
        }
      }
      return;
    case 11:
    case 12:
      m_toast.showPrompt(resultText(result).c_str());
      return;
    case 13:
      // Makes a confirming answer open BuyMaxLayer instead of sending the request again.
      m_question = kSilverQuestion;
      (new MessageBoxLayer)
          ->showMessage(this, kSilverText, LMMESSAGEMENU_TWO, "affirmBtnStr.png", "cancelBtnStr.png");
      return;
    default:
      trestle::log("system error the retCode =%d", result);
      return;
  }
}

void UpLVLayer::playSuccess() {
  if (m_bar) {
    m_bar->hideAddExp();
    m_bar->playSteps(m_preview.steps);
  }
  if (m_targetPortrait) {
    const std::vector<std::string> names =
        trestle::FrameAnimation::numberedNames(kEffectFrames, 1, kEffectFrameCount);
    // names can't be empty here, since kEffectFrameCount is 20, so front() is valid.
    if (trestle::Sprite* effect = trestle::Sprite::createWithFrameName(names.front().c_str())) {
      const Size s = m_targetPortrait->contentSize();
      effect->setPosition(s.width / 2, s.height / 2);
      effect->setScale(kEffectScale);
      m_targetPortrait->addChild(effect, kEffectTag, kEffectTag);
      // Twenty frames at 0.042 seconds last about 0.84 seconds, after which the sprite removes
      // itself; no pointer to it is kept.
      effect->runAction(
          trestle::Sequence::create(trestle::FrameAnimation::createWithFrameNames(names, kEffectFrameSeconds),
                                    trestle::RemoveSelf::create()));
    }
  }
  if (GlobalUserData::getInstance()->effectOn) trestle::AudioPlayer::instance().playEffect(kEffectSound);
}
