/*
 * Shows the line-up on a formation grid before a fight and sends the request that starts or sweeps
 * it. The transition record, taken in before the panel is built, sets m_nReturnID, and that id
 * then decides where back leads, whether a sweep is offered and which request start() sends. The
 * grid works on the player's live battle slots, so start() reads whatever order the last drag
 * left. m_startAllowed blocks a second start while a request is under way. Refusals come back
 * through showMessageBox and showMessageBox1, whose prompts lead on to the purchase requests or
 * the recharge panel.
 */
#include "battle/ConfirmArmy.h"

#include <cstring>
#include <string>

#include "battle/ConfirmArmyRules.h"
#include "battle/StageEntryChecks.h"
#include "control/ArmyFormation.h"
#include "control/BagFullPrompt.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/IGuideOverlay.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/CrossArenaCommands.h"
#include "net/commands/LoginCommands.h"
#include "net/commands/ShopCommands.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

// Constructed during static initialisation, so the panel is registered without a call from other
// code. The caption list also names the frames used by the prompts, not just those of the panel
// itself.
const PanelRegistration kRegistration({PanelId::ConfirmArmy,
                                       "ConfirmArmy",
                                       makePanel<ConfirmArmy>,
                                       false,
                                       "returnBtnStr",
                                       "confirmArmystr",
                                       nullptr,  // the sweep, where it is offered (getRight)
                                       {ConfirmArmy::kFormationImage, ConfirmArmy::kStartImage,
                                        ConfirmArmy::kLevelBadge},
                                       {ConfirmArmy::kStartCaption, "SweepStr.png", "buyBtnStr.png", "cancelBtnStr.png",
                                        "affirmBtnStr.png", "ChargeStr.png", "upGradeBtnStr.png",
                                        "augmentBtnStr.png", "sellBtnStr.png"}});

constexpr int kBackTag = 0;
constexpr int kSweepTag = 2;
constexpr int kSlots = BattleCardID::kSlotCount;
constexpr int kScenesPerChapter = 100;  // scene 10203 is in chapter 102
constexpr int kRechargePanel = 35;
// Kinds of purchase (11004).
constexpr uint8_t kBuyCardBag = 1;
constexpr uint8_t kBuyWeaponBag = 2;
constexpr uint8_t kBuySweepTokens = 14;
constexpr uint8_t kOneAttempt = 1;
// The largest bag that can still grow.
constexpr int kLastGrowableBag = stageentry::kBagCap - 1;
constexpr int kGuideStepDone = 2;
constexpr float kFormationRise = 1.3f;

const char* const kCardGoneText = "卡牌不存在";
const char* const kBuyCaption = "buyBtnStr.png";
const char* const kCancelCaption = "cancelBtnStr.png";
const char* const kYes = "确定";
const char* const kNo = "取消";
const char* const kBadgeFont = "Arial";
constexpr float kBadgeFontSize = 26;
const trestle::Color3 kCaptionColour(255, 127, 0);
const trestle::Color3 kLevelColour(0, 255, 0);

GlobalUserData* user() {
  return GlobalUserData::getInstance();
}

// The battle slots, or six empty ones while there is no line-up yet.
int32_t* slotsOr(int32_t* none) {
  // Hands out the live array, not a copy, so a write through the pointer changes the player's
  // line-up. The array passed as `none` must hold kSlots ids, since callers read that many.
  BattleCardID* slots = user()->battleCardId;
  return slots ? slots->battleCard : none;
}

trestle::TextLabel* badgeText(const std::string& text, trestle::Color3 colour, Point anchor, Point at) {
  trestle::TextLabel* label = CreateText(text, kBadgeFont, kBadgeFontSize);
  label->setColor(colour);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  return label;
}

}  // namespace

ConfirmArmy::ConfirmArmy() : MainUi(PanelId::ConfirmArmy) {
  // A virtual call in a constructor reaches this class's init(), not the override of a class
  // derived from it.
  init();
}

bool ConfirmArmy::init() {
  if (!MainUi::init()) return false;
  // Header taps arrive at menuCallBack, the same method that serves the start button.
  m_headDelegate = this;
  // Every touch that reaches the panel ends here; the grid, registered
  // after the panel, is asked first.
  setTouchPriority(0);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

// --- entering and leaving -------------------------------------------------------

void ConfirmArmy::onEnterTransitionStart(void* data) {
  if (TransitionRecord* record = transitionRecordOf(data)) {
    const int from = record->id;
    // The payload may be read as a tagStartBattle only for these three senders. A record from
    // another panel changes neither m_record nor m_nReturnID, and its payload is left alone here.
    if (from == PanelId::AssistFriendListView || from == PanelId::AthleticsListView ||
        from == PanelId::CrossRival) {
      auto* start = reinterpret_cast<tagStartBattle*>(record->payload);
      m_nReturnID = from;
      // The copy must come before the delete below. A null payload keeps the previous m_record
      // while m_nReturnID still changes, and deleting null does nothing.
      if (start) std::memcpy(static_cast<void*>(&m_record), start, sizeof m_record);
      delete start;
    }
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

const char* ConfirmArmy::getRight() {
  // The answer follows m_nReturnID, so it can differ from one entry to the next; null means no
  // sweep button.
  return confirmarmy::offersSweep(m_nReturnID, user()->copyType) ? kSweepCaption : nullptr;
}

void ConfirmArmy::onEnter() {
  MainUi::onEnter();
  m_startAllowed = true;
  // Cleared before the background check, so both pointers are null rather than stale when there is
  // no background to build on.
  m_formation = nullptr;
  m_startMenu = nullptr;
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();

  if (Sprite* icon = Sprite::create(kFormationImage)) {
    const Size s = icon->contentSize();
    // Leaves a gap of 0.15 of the picture's height above it: with a background 1000 high and a
    // picture 400 high the centre is at 1000 - 260 = 740 and the top edge at 940.
    icon->setPosition(bg.width / 2, bg.height - s.height * kFormationRise / 2);
    m_bg->addChild(icon);
    auto* grid = new ArmyFormation;
    grid->setContentSize(s);
    grid->setArmyFormationDelegate(this, true);
    icon->addChild(grid);
    // The picture holds the grid from addChild on, so the creation reference is given up here.
    // m_formation is a plain pointer that lives only as long as the picture, which is why onExit
    // clears it.
    grid->release();
    m_formation = grid;
  } else {
    trestle::log("ConfirmArmy: no formation picture %s", kFormationImage);
  }

  auto* menu = new CMenuUi();
  const char* images[1] = {kStartImage};
  menu->createByName(images, 1);
  // The tag is set before the lookup below, which finds the item by it; menuCallBack later
  // recognises the start button by the same tag.
  menu->setItemTag(kStartTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  menu->release();
  m_startMenu = menu;
  if (trestle::MenuItem* item = menu->getItemByTag(kStartTag)) {
    item->setPosition(bg.width / 2, item->contentSize().height);
    if (Sprite* caption = Sprite::createWithFrameName(kStartCaption)) menu->AddSprite(kStartTag, caption);
  }
}

void ConfirmArmy::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  // The base call has just dropped the children these pointers refer to, so they are cleared
  // before anything can use them. The toast helper is told to forget its layer for the same
  // reason.
  m_formation = nullptr;
  m_startMenu = nullptr;
  m_toast.forget();
  // The rest runs only while the beginner's guide is unfinished: leaving the panel commits its
  // step and takes the overlay away.
  if (user()->bGuideOver) return;
  commitNewGuideSetp(kGuideStepDone);
  removeGuideOverlay();
}

// --- the grid ---------------------------------------------------------------------

void ConfirmArmy::ArmyFormationForNum(ArrCardIteamID* list, bool) {
  // The grid gets the address of the slots, so a swap it makes is at once the order that start()
  // sends. Without a line-up it gets m_noSlots, whose six ids are -1.
  list->ids = slotsOr(m_noSlots);
  list->count = kSlots;
}

void ConfirmArmy::ArmyFormationForCard(ArmyCard* place, int index, Size gridSize, bool) {
  // The home position and the cleared card are set before the index check, so even an index out of
  // range leaves the place without a card pointer.
  place->home = confirmarmy::slotHome(index, gridSize);
  place->dragging = false;
  place->card = nullptr;
  if (index < 0 || index >= kSlots) return;
  const int itemId = slotsOr(m_noSlots)[index];
  // The tag is stored before the test for an empty slot, so an empty place carries -1 and no card.
  place->tag = itemId;
  if (itemId == -1) return;

  int cardId = 0, level = 0, upgrade = 0;
  const GlobalUserData* g = user();
  // The player's own cards are asked first. An id not found there, or a missing card store, is
  // looked up as the helper's, which has its own source for card id, level and upgrade.
  if (const UserCard_V5* own = g->ownCardData ? g->ownCardData->getUserCardById(itemId) : nullptr) {
    cardId = own->nCardID.get();
    level = own->cbLevel;
    upgrade = own->cbExtraUpgrade;
  } else {
    // The helper's card: the friend list's values, else the strangers'.
    cardId = BattleCardID::getAssistCardIDByIteamID(itemId, g->userFriendData, g->assistCardData);
    level = BattleCardID::getAssistLevelByIteamID(itemId, g->userFriendData, g->assistCardData);
    upgrade = BattleCardID::getAssistUpGradeByItemID(itemId, g->userFriendData, g->assistCardData);
  }

  auto* card = new CardUI;
  card->createCardUI(cardId);
  card->setScaleCard(kCardScale);
  card->addUpGrade(upgrade);
  if (Sprite* badge = Sprite::create(kLevelBadge)) {
    const Size b = badge->contentSize();
    // Caption and number share the badge: at a width of 80 the caption is centred at x 26 and the
    // number starts at x 44, growing to the right with more digits.
    badge->addChild(badgeText("LV:", kCaptionColour, Point(0.5f, 0.5f), Point(b.width * 1.3f / 4, b.height / 2)));
    badge->addChild(
        badgeText(std::to_string(level), kLevelColour, Point(0, 0.5f), Point(b.width * 2.2f / 4, b.height / 2)));
    badge->setScale(kBadgeScale);
    // The y below zero puts the badge's position under the card's bottom edge. As a child of the
    // card it moves along when the card is dragged.
    badge->setPosition(card->contentSize().width / 2, -b.height / 2);
    card->addChild(badge);
  }
  place->card = card;  // the grid takes the creation reference
}

void ConfirmArmy::ArmyFormationForTouchCard(int tag, bool) {
  trestle::log("ArmyFormationForTouchCard index=%d", tag);
}

// --- the header and the start button ----------------------------------------------

void ConfirmArmy::menuCallBack(trestle::Node*, void* tag) {
  // Header buttons and the start button share this callback, so their tags 0, 2 and 100 must stay
  // distinct.
  switch (menuTagOf(tag)) {
    case kBackTag:
      trestle::log("ConfirmArmy::menuCallBack  m_nReturnID=%d", m_nReturnID);
      switchPanel(m_nReturnID);
      return;
    case kSweepTag:
      sweep();
      return;
    case kStartTag:
      start();
      return;
    default:
      return;
  }
}

// Each filled slot must be found among the player's cards or resolve to a helper card id above 0.
// Empty slots are skipped, and with no line-up at all there is nothing to check, so the answer is
// true. The first id that fails is logged and ends the search.
bool ConfirmArmy::slotsHeld() const {
  const GlobalUserData* g = user();
  const BattleCardID* battle = g->battleCardId;
  if (!battle) return true;
  for (int32_t id : battle->battleCard) {
    if (id == -1) continue;
    if (g->ownCardData && g->ownCardData->getUserCardById(id)) continue;
    if (BattleCardID::getAssistCardIDByIteamID(id, g->userFriendData, g->assistCardData) > 0) continue;
    trestle::log("ConfirmArmy: card %d of the line-up is no longer held", id);
    return false;
  }
  return true;
}

void ConfirmArmy::start() {
  if (!m_startAllowed) return;
  // A card-list push may have taken a card out of the player's hands since
  // the grid was built.
  if (!slotsHeld()) {
    m_toast.showPrompt(kCardGoneText);
    return;
  }
  // Cleared only after the slot check, so a start refused for a lost card can be tried again
  // without leaving the panel. From here on further taps are ignored until a refusal,
  // fightNotStarted or a new entry sets it again.
  m_startAllowed = false;
  GlobalUserData* g = user();
  const int32_t* slots = slotsOr(m_noSlots);
  switch (m_nReturnID) {
    case PanelId::AssistFriendListView:
      // The slots go into m_record first, so the saved startBattle and the request carry the same
      // line-up.
      for (int i = 0; i < kSlots; ++i) m_record.nCardItemID[i] = slots[i];
      if (g->startBattle) *g->startBattle = m_record;
      entryBattleUp(&m_record);
      return;
    case PanelId::AthleticsListView:
      // The arena and cross-server requests take the slots directly; m_record and startBattle are
      // not touched on these paths.
      startChallengeUp1(g->m_nFightID, slots);
      return;
    case PanelId::CrossRival:
      challengeCrossRivalUp(g->m_nFightID, slots);
      return;
    default:
      trestle::log("ConfirmArmy: no fight to start from panel %d", m_nReturnID);
      return;
  }
}

void ConfirmArmy::sweep() {
  // The button shows only for a stage; a record of another panel has none.
  if (m_nReturnID != PanelId::AssistFriendListView) return;
  GlobalUserData* g = user();
  // Saves the stage for later use, as start() does, but without copying the slots in; the sweep
  // request itself carries only chapter, scene and helper.
  if (g->startBattle) *g->startBattle = m_record;
  const int sceneId = m_record.nSceneID.get();
  startSceneSweepUp(sceneId / kScenesPerChapter, sceneId, m_record.nAssistUserID.get());
  trestle::log("ConfirmArmy::menuCallBack GlobalUserData::getInstance()->startBattle->nSceneID=%d", sceneId);
}

// --- refusals -----------------------------------------------------------------------

void ConfirmArmy::showMessageBox(int code) {
  // Set before the code is looked at, so start works again after every refusal that arrives here,
  // whichever prompt follows.
  m_startAllowed = true;
  switch (code) {
    case confirmarmy::kCardBagFull:
      bagFull(true);
      return;
    case confirmarmy::kWeaponBagFull:
      bagFull(false);
      return;
    case confirmarmy::kSweepTokensShort:
      // The second button is left empty by the null callback and caption; only buying and
      // cancelling are offered.
      if (ToastLayer* prompt = m_toast.showPrompt(confirmarmy::entryRefusalText(code)))
        prompt->showTwoBnt(this, trestle::item(&ConfirmArmy::callBackBuySweep), kBuyCaption, nullptr, nullptr,
                           kCancelCaption);
      return;
    default:
      m_toast.showPrompt(confirmarmy::entryRefusalText(code));
      return;
  }
}

void ConfirmArmy::bagFull(bool cards) {
  const GlobalUserData* g = user();
  const tagUserInfo* record = g->userData;
  // A missing card or weapon store counts as 0 owned and a missing user record gives a limit of 0,
  // so the text can still be built while data is absent.
  const int owned = cards ? (g->ownCardData ? g->ownCardData->count() : 0)
                          : (g->ownWeaponData ? g->ownWeaponData->count() : 0);
  const int limit = record ? (cards ? record->nMaxCard.get() : record->nMaxWeapon.get()) : 0;
  const bool growable = g->capacityInfo && owned <= kLastGrowableBag;
  // The same growable flag shapes both the text and the prompt, so the two agree on whether an
  // extension is offered.
  bagfull::offer(m_toast, this,
                 cards ? trestle::item(&ConfirmArmy::callBackCardCapacity)
                       : trestle::item(&ConfirmArmy::callBackWeaponCapacity),
                 stageentry::bagFullText(cards, owned, limit, growable), growable);
}

void ConfirmArmy::showMessageBox1(int code) {
  const char* text = confirmarmy::challengeRefusalText(code);
  // Only spent attempts can be cured by buying, so only that code gets a prompt with buttons; the
  // others show a passing toast.
  if (code != confirmarmy::kAttemptsSpent) {
    m_toast.showToast(text);
    return;
  }
  if (ToastLayer* prompt = m_toast.showPrompt(text)) {
    prompt->showTwoBnt(this, trestle::item(&ConfirmArmy::BuyCallBack), kYes, nullptr, nullptr, kNo);
    prompt->setClickRemove(false);
  }
}

// --- prompt buttons -----------------------------------------------------------------

void ConfirmArmy::callBackCardCapacity(trestle::Ref* sender) {
  // The first prompt's button leads here. bagfull::choose receives the sender and both next steps:
  // the purchase of card room, or callBackSkip to the recharge panel.
  bagfull::choose(m_toast, this, sender, true, trestle::item(&ConfirmArmy::callBackBuyCardCapacity),
                  trestle::item(&ConfirmArmy::callBackSkip));
}

void ConfirmArmy::callBackWeaponCapacity(trestle::Ref* sender) {
  bagfull::choose(m_toast, this, sender, false, trestle::item(&ConfirmArmy::callBackBuyWeaponCapacity),
                  trestle::item(&ConfirmArmy::callBackSkip));
}

void ConfirmArmy::buy(int kind) {
  // The prompt is closed before the request goes out, so a refusal that follows can show its own.
  m_toast.closePrompt();
  getCapBuyUp(static_cast<uint8_t>(kind), 0);
}

void ConfirmArmy::callBackBuyCardCapacity(trestle::Ref*) {
  buy(kBuyCardBag);
}

void ConfirmArmy::callBackBuyWeaponCapacity(trestle::Ref*) {
  buy(kBuyWeaponBag);
}

void ConfirmArmy::callBackBuySweep(trestle::Ref*) {
  buy(kBuySweepTokens);
}

void ConfirmArmy::callBackSkip(trestle::Ref*) {
  // Closed before the switch, while this panel is still the one on the screen.
  m_toast.closePrompt();
  switchPanel(kRechargePanel);
}

void ConfirmArmy::BuyCallBack(trestle::Ref*) {
  // The return panel tells which kind of attempt to buy. From elsewhere nothing is sent and the
  // prompt just closes.
  if (m_nReturnID == PanelId::AthleticsListView)
    payAttackTimesUp(kOneAttempt);
  else if (m_nReturnID == PanelId::CrossRival)
    payAttackCrossTimesUp(kOneAttempt);
  m_toast.closePrompt();
}
