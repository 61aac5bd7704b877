/*
 * Runs a screen that re-rolls the four attribute rows of one card and lets the player take the
 * result. onEnterTransitionStart stores which card to work on, then onEnter clears the locks and
 * the last offer and builds the buttons, the board and the portrait. A touch flips a lock through
 * toggleLock, which redraws the icon and the cost. A button tap is judged by refineStep or
 * keepStep, which choose between a toast, a question and a request. Replies arrive later through
 * resultDown, synSuccinctNet and updataInfo, so the card is looked up by its item id on each use.
 */
#include "cards/SuccinctLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/ToastLayer.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

const PanelRegistration kRegistration({PanelId::SuccinctLayer,
                                       "SuccinctLayer",
                                       makePanel<SuccinctLayer>,
                                       false,
                                       "returnBtnStr",
                                       "CardSuccinct",
                                       "explainStrBtn",
                                       {SuccinctLayer::kBoardImage, SuccinctLayer::kLockImage,
                                        SuccinctLayer::kUnlockImage, SuccinctLayer::kButtonImage},
                                       {SuccinctLayer::kRefineCaption, SuccinctLayer::kKeepCaption}});

// These share one switch in menuCallBack with kRefineTag (3) and kKeepTag (4), so all four values
// must stay distinct.
constexpr int kBackTag = 0;
constexpr int kHelpTag = 2;
constexpr int kPickerAsk = 1;
constexpr int kNoCardPortrait = -2;

constexpr const char* kNoCardText = "请选择需要洗练的卡牌";
constexpr const char* kAllLockedText = "您没有可以洗练的属性！";
constexpr const char* kNoGoldText = "元宝不足,请及时充值";
constexpr const char* kNotRefinedText = "请先洗练卡牌！";
constexpr const char* kOfferedRedQuestion = "当前已洗练出红色属性（未拥有），确定继续洗练？";
constexpr const char* kCurrentRedQuestion = "当前已拥有红色属性（未锁定），确定继续洗练？";
constexpr const char* kCancelCaption = "取消";
constexpr const char* kArrowText = "→";
// The index is the row number used throughout: the locks, the offered ids, the card's nExtAttrID
// and baseValue follow the same order, so the titles cannot be reordered alone.
constexpr const char* kRowTitles[succinct::kRows] = {"生命:", "攻击:", "仙力:", "速度:"};

constexpr float kTextSize = 30;
constexpr float kArrowX = 0.53f;  // of the board's width
constexpr float kArrowTop = 400, kArrowStep = 112;
// Values stand at 400, 285, 170 and 55, while the arrows with their smaller step stand at 400,
// 288, 176 and 64.
constexpr float kValueTop = 400, kValueStep = 115;
constexpr float kCurrentX = 100, kOfferX = 260;
constexpr float kTitleX = 0.12f;
constexpr float kTitleGap = 10;
constexpr float kLockX = 0.9f, kLockTop = 0.85f, kLockStep = 115;
// Of the background's height, from the buttons at twice their height up to
// the header: the board with the cost line just under it clears the
// buttons, and the portrait stands over the board's margin above its first
// row, under the header's caption.
constexpr float kBoardY = 0.517f;
constexpr float kPortraitY = 0.83f;
constexpr float kCostDrop = 20;  // the cost line's centre under the board
const trestle::Color3 kGoldColour(236, 163, 7);

// The caller still has to add the label to a parent; the tag carries the row number.
TextLabel* boardLabel(const char* text, Point at, int tag) {
  TextLabel* label = TextLabel::create(text, "Arial", kTextSize);
  label->setPosition(at);
  label->setTag(tag);
  return label;
}

// Whether the touch ended inside the node's content rectangle.
bool inside(const trestle::Node* node, const trestle::Touch* touch) {
  return node && touch && rowparts::hits(node, touch->locationInView());
}

// The base value of a row from the card-property row.
int baseValue(const CardProperty& p, int row) {
  switch (row) {
    case CardExt::kHp:
      return p.hp;
    case CardExt::kAttack:
      return p.attack;
    case CardExt::kPower:
      return p.power;
    // Row 3, the speed. Callers pass only rows 0 to 3, so no other value ends up here.
    default:
      return p.speed;
  }
}

}  // namespace

SuccinctLayer::SuccinctLayer() : MainUi(PanelId::SuccinctLayer) {
  init();
}

bool SuccinctLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst(0);
  return true;
}

// No card pointer is kept between calls, so a changed card list is picked up by the next lookup.
// Null means there is no list or no such card, and callers must check for it.
UserCard_V5* SuccinctLayer::card() const {
  const OwnCardData* cards = GlobalUserData::getInstance()->ownCardData;
  return cards ? cards->getUserCardById(m_cardItemId) : nullptr;
}

// The row depends on star level, level, extra upgrade and attack type together. A null card gives
// null, which allows property(card()) without a check in between.
const CardProperty* SuccinctLayer::property(const UserCard_V5* c) const {
  if (!c) return nullptr;
  return LMMemData::GetInstance()->findCardProperty(c->cbStarLevel, c->cbLevel, c->cbExtraUpgrade,
                                                    c->cbAttackType);
}

trestle::Sprite* SuccinctLayer::lockIcon(int row) const {
  return row >= 0 && row < succinct::kRows ? m_lockIcons[row] : nullptr;
}

// --- entering and leaving -------------------------------------------------------

void SuccinctLayer::onEnterTransitionStart(void* data) {
  // Saved before the next line overwrites it, because wayBackFrom needs the way back that was in
  // force until now.
  const int earlier = m_fromId;
  m_fromId = PanelId::TeamLayer;
  if (const TransitionRecord* record = transitionRecordOf(data)) {
    // The payload is the card's item id. It has to be read here, since the base class call at the
    // end frees the record.
    m_cardItemId = static_cast<int>(record->payload);
    // The picker is only a detour, so coming from it leaves the team as the way back; for other
    // senders wayBackFrom decides.
    if (record->id != PanelId::SelReplaceLayer) m_fromId = wayBackFrom(record->id, earlier);
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void SuccinctLayer::onEnter() {
  MainUi::onEnter();
  m_notRefined = true;
  for (int32_t& id : m_offered) id = 0;
  // The locks must be clear before buildBoard, which draws the icons from them and starts the cost
  // line at the price for no locks.
  for (bool& locked : m_locks) locked = false;
  // Without a background nothing is built and the child pointers stay null, which is why the
  // methods below test them.
  if (!m_bg) return;
  buildButtons();
  buildBoard();
  // Comes after buildBoard because it writes into the labels made there.
  setBeforeLabelValue();
}

void SuccinctLayer::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  // With -1 in place, sendRefine sends nothing until another card has been handed in.
  m_cardItemId = -1;
  for (int32_t& id : m_offered) id = 0;
  // The nodes were children and went with the base class call, so these pointers would dangle if
  // they were kept.
  m_board = nullptr;
  m_portrait = nullptr;
  m_costLabel = nullptr;
  for (int row = 0; row < succinct::kRows; ++row) {
    m_arrows[row] = m_current[row] = m_offer[row] = nullptr;
    m_lockIcons[row] = nullptr;
  }
  m_toast.forget();
}

void SuccinctLayer::buildButtons() {
  const Size bg = m_bg->contentSize();
  const char* images[2] = {kButtonImage, kButtonImage};
  const char* captions[2] = {kRefineCaption, kKeepCaption};
  CMenuUi* menu = CMenuUi::create();
  menu->createByName(images, 2);
  // Tags count up from here, so the second button gets 4 and kKeepTag has to remain kRefineTag +
  // 1.
  menu->setItemTag(kRefineTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  for (int i = 0; i < 2; ++i) {
    trestle::MenuItem* item = menu->getItemByTag(kRefineTag + i);
    if (!item) continue;
    const Size b = item->contentSize();
    // Evenly spaced: a gap, a button, a gap, a button, a gap.
    const float gap = (bg.width - 2 * b.width) / 3;
    // With a background 640 wide and buttons 200 wide the gap is (640 - 400) / 3 = 80, which puts
    // the centres at 180 and 460.
    item->setPosition(i == 0 ? gap + 0.5f * b.width : 2 * gap + 1.5f * b.width, 2 * b.height);
    if (Sprite* caption = Sprite::createWithFrameName(captions[i])) menu->AddSprite(kRefineTag + i, caption);
  }
}

void SuccinctLayer::buildBoard() {
  const Size bg = m_bg->contentSize();
  m_board = Sprite::create(kBoardImage);
  if (!m_board) {
    trestle::log("SuccinctLayer: no board %s", kBoardImage);
    // An empty sprite keeps m_board usable as the parent of the labels and icons when the image
    // cannot be loaded.
    m_board = Sprite::createEmpty();
  }
  m_board->setPosition(0.5f * bg.width, kBoardY * bg.height);
  m_bg->addChild(m_board);
  const Size board = m_board->contentSize();
  for (int row = 0; row < succinct::kRows; ++row) {
    const float y = kValueTop - kValueStep * row;
    m_arrows[row] = boardLabel(kArrowText, Point(kArrowX * board.width, kArrowTop - kArrowStep * row), row);
    // Arrow and offer stay hidden until resultDown brings something to show.
    m_arrows[row]->setVisible(false);
    m_current[row] = boardLabel("", Point(kCurrentX, y), row);
    m_offer[row] = boardLabel("", Point(kOfferX, y), row);
    m_offer[row]->setVisible(false);
    m_board->addChild(m_arrows[row]);
    m_board->addChild(m_current[row]);
    m_board->addChild(m_offer[row]);
    TextLabel* title = boardLabel(kRowTitles[row], Point(kTitleX * board.width, y), row);
    m_board->addChild(title);
    // The value starts at x 100, or right after a title that reaches past it.
    const float titleRight = title->position().x + 0.5f * title->contentSize().width;
    // Anchored at its left edge, the value grows to the right and never back into the title. A
    // title ending at x 112 moves the start to 122; one ending at 80 leaves it at 100.
    m_current[row]->setAnchorPoint(Point(0, 0.5f));
    m_current[row]->setPosition(std::max(kCurrentX, titleRight + kTitleGap), y);
    placeLockIcon(row);
  }

  const UserCard_V5* c = card();
  m_portrait = new CardUI;
  m_portrait->createCardUI(c ? c->nCardID.get() : kNoCardPortrait);
  m_portrait->setPosition(0.5f * bg.width, kPortraitY * bg.height);
  m_bg->addChild(m_portrait);
  // The background holds the portrait from addChild on, so the reference from new is given up and
  // m_portrait is only borrowed.
  m_portrait->release();

  // The base cost is right here because onEnter has just cleared the locks; later changes go
  // through updateMoney.
  m_costLabel = TextLabel::create(succinct::costText(succinct::kBaseCost), "Arial", kTextSize);
  m_costLabel->setColor(kGoldColour);
  m_costLabel->setPosition(0.5f * bg.width, kBoardY * bg.height - 0.5f * board.height - kCostDrop);
  m_bg->addChild(m_costLabel);
}

// Swaps the row's icon for one that matches m_locks, so the flag must be set before the call. It
// serves both the first build and every later toggle.
void SuccinctLayer::placeLockIcon(int row) {
  if (!m_board) return;
  if (m_lockIcons[row]) m_lockIcons[row]->removeFromParent(true);
  m_lockIcons[row] = Sprite::create(m_locks[row] ? kLockImage : kUnlockImage);
  // A missing image leaves the row without an icon, but a touch on the board still toggles its
  // lock.
  if (!m_lockIcons[row]) return;
  const Size board = m_board->contentSize();
  // The top position is cut to whole points before the steps are taken off: a board 510 high gives
  // 433.5, so the icons stand at 433, 318, 203 and 88.
  m_lockIcons[row]->setPosition(
      kLockX * board.width, static_cast<float>(static_cast<int>(kLockTop * board.height)) - kLockStep * row);
  m_board->addChild(m_lockIcons[row]);
}

// --- values ------------------------------------------------------------------------

void SuccinctLayer::setBeforeLabelValue() {
  const UserCard_V5* c = card();
  const CardProperty* p = property(c);
  for (int row = 0; row < succinct::kRows; ++row) {
    if (!m_current[row]) continue;
    // A base value needs both the card and its property row; if either is missing the label is
    // hidden rather than left with an old number.
    m_current[row]->setVisible(c && p);
    if (!c || !p) continue;
    const int base = baseValue(*p, row);
    const CardExt ext = LMMemData::GetInstance()->findCardExtByID(c->nExtAttrID[row].get());
    m_current[row]->setString(std::to_string(ext.shownValue(row, base)));
    // An id of -1 means the attribute was not found. The number is still written, but the label
    // keeps the colour it had.
    if (ext.id != -1) m_current[row]->setColor(GlobalUserData::ColorTransformTo3B(ext.colour));
  }
}

// Runs from the middle of the fade started in resultDown, so it reads the card and the offered id
// as they are then. If either lookup fails the label keeps its former text.
void SuccinctLayer::showOffer(int row) {
  const UserCard_V5* c = card();
  const CardProperty* p = property(c);
  if (!p || !m_offer[row]) return;
  const CardExt ext = LMMemData::GetInstance()->findCardExtByID(m_offered[row]);
  if (ext.id == -1) return;
  m_offer[row]->setString(std::to_string(ext.shownValue(row, baseValue(*p, row))));
  m_offer[row]->setColor(GlobalUserData::ColorTransformTo3B(ext.colour));
}

void SuccinctLayer::updateMoney() {
  if (m_costLabel) m_costLabel->setString(succinct::costText(cost()));
}

// --- touches -----------------------------------------------------------------------

void SuccinctLayer::touchEnded(trestle::Touch* touch) {
  // Tested before the board, so the portrait wins wherever the two overlap.
  if (inside(m_portrait, touch)) {
    switchPanel(PanelId::SelReplaceLayer, newTransitionRecord(PanelId::SuccinctLayer, kPickerAsk));
    return;
  }
  if (inside(m_board, touch)) {
    // lockRowAt measures from the board's bottom edge, hence the board's own coordinates. Only the
    // height counts: a touch anywhere across a row toggles it, not just one on the icon.
    const Point at = m_board->convertTouchToNodeSpace(touch);
    toggleLock(succinct::lockRowAt(at.y, m_board->contentSize().height));
    return;
  }
  // Reached only by touches outside the board, so it serves the parts of an icon that stick out
  // over the edge.
  for (int row = 0; row < succinct::kRows; ++row)
    if (inside(m_lockIcons[row], touch)) {
      toggleLock(row);
      return;
    }
}

void SuccinctLayer::toggleLock(int row) {
  if (row < 0 || row >= succinct::kRows) return;
  // Flip first, because both the icon and the cost are derived from m_locks. Offers already on the
  // board keep their visibility until the next reply.
  m_locks[row] = !m_locks[row];
  placeLockIcon(row);
  updateMoney();
}

// --- buttons ------------------------------------------------------------------------

void SuccinctLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      clearTransitionRecord(this);
      switchPanel(m_fromId);
      return;
    case kHelpTag:
      // The record names this panel as the sender and carries the help page as its payload.
      switchPanel(PanelId::ExplainLayer, newTransitionRecord(PanelId::SuccinctLayer, kHelpPage));
      return;
    case kRefineTag:
      refine();
      return;
    case kKeepTag:
      keep();
      return;
    default:
      return;
  }
}

// Copies everything the decision needs into a RefineState and leaves the order of the checks to
// refineStep. Only the Send case reaches the server directly; the two questions get there through
// continueRefine.
void SuccinctLayer::refine() {
  const UserCard_V5* c = card();
  succinct::RefineState state;
  state.hasCard = c != nullptr;
  state.hasProperty = property(c) != nullptr;
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  // No user record counts as no gold, which ends in the NoGold toast unless an earlier check stops
  // the tap.
  state.gold = user ? user->nGold.get() : 0;
  for (int row = 0; row < succinct::kRows; ++row) {
    state.locks[row] = m_locks[row];
    state.offered[row] = m_offered[row];
    state.current[row] = c ? c->nExtAttrID[row].get() : 0;
  }
  switch (succinct::refineStep(state)) {
    case succinct::RefineStep::NoCard:
      m_toast.showPrompt(kNoCardText);
      return;
    case succinct::RefineStep::AllLocked:
      m_toast.showPrompt(kAllLockedText);
      return;
    case succinct::RefineStep::NoGold:
      m_toast.showPrompt(kNoGoldText);
      return;
    case succinct::RefineStep::NoProperty:
      trestle::log("SuccinctLayer: no CardProperty");
      return;
    case succinct::RefineStep::AskOfferedRed:
      ask(kOfferedRedQuestion);
      return;
    case succinct::RefineStep::AskCurrentRed:
      ask(kCurrentRedQuestion);
      return;
    case succinct::RefineStep::Send:
      sendRefine();
      return;
  }
}

void SuccinctLayer::ask(const char* question) {
  // Closes a question still open from an earlier tap, so that two of them never wait for an answer
  // together.
  m_toast.closePrompt();
  if (ToastLayer* prompt = m_toast.showPrompt(question))
    prompt->showTwoBnt(this, trestle::item(&SuccinctLayer::continueRefine), kKeepCaption, nullptr, nullptr,
                       kCancelCaption);
}

// Skips refineStep on purpose: the red row is still there, and checking again would only raise the
// same question.
void SuccinctLayer::continueRefine(trestle::Ref*) {
  m_toast.closePrompt();
  sendRefine();
}

void SuccinctLayer::sendRefine() {
  if (m_cardItemId == -1) return;
  // Sends the locks as they stand at this moment, which after a question is the moment of the
  // answer.
  cardExtResetUp(m_cardItemId, m_locks);
  // Cleared when the request goes out, not when its reply arrives.
  m_notRefined = false;
}

void SuccinctLayer::keep() {
  // The flag is stored negated, while keepStep asks whether a refine took place.
  switch (succinct::keepStep(card() != nullptr, m_locks, property(card()) != nullptr, !m_notRefined)) {
    case succinct::KeepStep::NoCard:
      m_toast.showPrompt(kNoCardText);
      return;
    case succinct::KeepStep::AllLocked:
      m_toast.showPrompt(kAllLockedText);
      return;
    case succinct::KeepStep::NoProperty:
      return;
    case succinct::KeepStep::NotRefined:
      m_toast.showPrompt(kNotRefinedText);
      return;
    case succinct::KeepStep::Send:
      // Only the item id is sent; the offered ids are not part of the request.
      cardExtComfirmUp(m_cardItemId);
      return;
  }
}

// --- replies --------------------------------------------------------------------------

void SuccinctLayer::resultDown(int result, const int32_t (&ids)[kExtAttrCount],
                               const int32_t (&)[kExtAttrCount]) {
  // 1 is success. Other results leave the board and the last offer untouched, and those without a
  // text pass silently.
  if (result != 1) {
    if (const char* text = succinct::refineReplyText(result)) m_toast.showPrompt(text);
    return;
  }
  for (int row = 0; row < succinct::kRows; ++row) {
    // Ids are stored for locked rows too; the lock only decides whether the row is shown.
    m_offered[row] = ids[row];
    const bool shown = !m_locks[row];
    if (m_arrows[row]) m_arrows[row]->setVisible(shown);
    if (!m_offer[row]) continue;
    m_offer[row]->setVisible(shown);
    // A second reply may come during a fade, and two sequences on one label would work against
    // each other.
    m_offer[row]->stopAllActions();
    // The text changes while the label is faded out: half a second out, showOffer, half a second
    // in.
    m_offer[row]->runAction(
        trestle::Sequence::create(trestle::FadeOut::create(kFadeTime),
                                  trestle::Call::create([this, row](trestle::Node*) { showOffer(row); }),
                                  trestle::FadeIn::create(kFadeTime)));
  }
}

// Only reports. keepReplyText has a text for every result, so no null check is needed here.
void SuccinctLayer::synSuccinctNet(int result) {
  m_toast.showPrompt(succinct::keepReplyText(result));
}

// Takes the offer off the board and reads the card again, so the rows show what the card list now
// holds.
void SuccinctLayer::updataInfo() {
  for (int row = 0; row < succinct::kRows; ++row) {
    if (m_arrows[row]) m_arrows[row]->setVisible(false);
    if (m_offer[row]) m_offer[row]->setVisible(false);
  }
  setBeforeLabelValue();
}
