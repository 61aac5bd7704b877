/*
 * Lets the player put two cards into slots, asks for their ascension and plays the result. The
 * picks live in m_cards as item ids, with -1 for an empty slot, and onEnter rebuilds the nodes
 * from them. A slot tap leads through tapSlot to the picker, whose answer onEnterTransitionStart
 * stores before buildSlots draws it. The confirm button runs confirm and send; netDown with 1 then
 * sets m_busy, animationCard starts the flight, and createResultCard clears the picks and m_busy.
 * That order matters, since animationCard does nothing unless m_busy is set.
 */
#include "cards/CardFlyLayer.h"

#include <string>

#include "cards/CardFlyRules.h"
#include "cards/ReplaceCandidates.h"
#include "cards/ReplaceRecords.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/ToastLayer.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserGoodsData.h"
#include "core/UserInfoRecords.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/ScaleActions.h"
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

const PanelRegistration kRegistration({PanelId::CardFlyLayer,
                                       "CardFlyLayer",
                                       makePanel<CardFlyLayer>,
                                       false,
                                       "returnBtnStr",
                                       "cardFly",
                                       "explainStrBtn",
                                       {CardFlyLayer::kBackgroundImage, CardFlyLayer::kFrameImage,
                                        CardFlyLayer::kPillImage, CardFlyLayer::kButtonImage},
                                       {CardFlyLayer::kConfirmCaption, CardFlyLayer::kAffirmCaption}});

constexpr int kBackTag = 0;
constexpr int kHelpTag = 2;
constexpr const char* kCancelCaption = "取消";
constexpr const char* kNoMainText = "请选择飞升的卡牌";
constexpr const char* kNoSecondText = "请选择飞升的副卡";
constexpr const char* kSlotCaptions[CardFlyLayer::kSlots] = {"选择\n飞升\n主卡", "选择\n飞升\n副卡"};
constexpr const char* kPillText = "飞升需要消耗1颗渡劫丹";
constexpr float kTextSize = 30;
constexpr float kResultScaleX = 1.245f, kResultScaleY = 1.254f;
constexpr float kResultY = 0.7f;
constexpr float kButtonY = 0.48f, kButtonLift = 5;
constexpr float kSlotY = 0.28f, kSlotDrop = 4;
constexpr float kFooterY = 0.1f, kPillTextX = 0.3f, kPillX = 0.65f, kPillCountX = 0.7f;
// These are offsets from each portrait's own place, not targets: slot 0 moves 155 to the right,
// slot 1 moves 160 to the left. They do not follow kSlotY or kResultY, so moving a frame means
// adjusting them too.
const Point kFlyBy[CardFlyLayer::kSlots] = {Point(155, 345), Point(-160, 345)};
const trestle::Color3 kGoldColour(236, 163, 7);

// Whether the touch ended inside the node's content rectangle.
bool inside(const trestle::Node* node, const trestle::Touch* touch) {
  // A null node counts as not hit, so touchEnded may pass a portrait or frame that does not exist.
  return node && touch && rowparts::hits(node, touch->locationInView());
}

// Looks the card up afresh and gives null for -1, a missing holder or an unknown id. Use the
// pointer at once and keep the id instead, because a card list push frees the records.
UserCard_V5* ownCard(int itemId) {
  const OwnCardData* cards = GlobalUserData::getInstance()->ownCardData;
  return cards && itemId != -1 ? cards->getUserCardById(itemId) : nullptr;
}

}  // namespace

CardFlyLayer::CardFlyLayer() : MainUi(PanelId::CardFlyLayer) {
  init();
}

bool CardFlyLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst(0);
  return true;
}

// --- entering and leaving -------------------------------------------------------

void CardFlyLayer::onEnterTransitionStart(void* data) {
  const TransitionRecord* record = transitionRecordOf(data);
  // The slot was noted by tapSlot before the switch; the range check protects the array index.
  // With m_pickingSlot 1 and payload 812, m_cards[1] becomes 812 and the main pick stays. The
  // record has to be read before the base call below.
  if (record && record->id == PanelId::SelReplaceLayer && m_pickingSlot >= 0 && m_pickingSlot < kSlots)
    m_cards[m_pickingSlot] = static_cast<int>(record->payload);
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void CardFlyLayer::onEnter() {
  MainUi::onEnter();
  m_busy = false;
  m_resultPortrait = nullptr;
  if (!m_bg) return;
  const Size bg = m_bg->contentSize();
  if (Sprite* back = Sprite::create(kBackgroundImage)) {
    back->setPosition(0.5f * bg.width, 0.5f * bg.height);
    m_bg->addChild(back);
  }
  buildResultFrame();

  const char* images[1] = {kButtonImage};
  CMenuUi* menu = CMenuUi::create();
  menu->createByName(images, 1);
  menu->setItemTag(kConfirmTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  if (trestle::MenuItem* item = menu->getItemByTag(kConfirmTag)) {
    item->setPosition(0.5f * bg.width, kButtonY * bg.height + kButtonLift);
    if (Sprite* caption = Sprite::createWithFrameName(kConfirmCaption)) menu->AddSprite(kConfirmTag, caption);
  }
  buildSlots();
  buildFooter();
}

void CardFlyLayer::onExit() {
  m_resultItemId = -1;
  // Leaving before the confirmed ascension's card list arrived: that list
  // will not reach this panel, and the second card is gone.
  if (m_busy) m_cards[0] = m_cards[1] = -1;
  m_busy = false;
  MainUi::onExit();  // drops the touch registration and every child
  // The members pointed at children that have just been dropped. Clearing them keeps a later reply
  // or touch from reaching freed nodes; updateNum, for one, returns on a null m_pillCount.
  for (int slot = 0; slot < kSlots; ++slot) {
    m_frames[slot] = nullptr;
    m_portraits[slot] = nullptr;
  }
  m_resultFrame = nullptr;
  m_resultPortrait = nullptr;
  m_pillCount = nullptr;
  m_toast.forget();
  m_leadershipToast.forget();
}

void CardFlyLayer::buildResultFrame() {
  const Size bg = m_bg->contentSize();
  m_resultFrame = Sprite::create(kFrameImage);
  if (!m_resultFrame) m_resultFrame = Sprite::createEmpty();
  m_resultFrame->setScaleX(kResultScaleX);
  m_resultFrame->setScaleY(kResultScaleY);
  m_resultFrame->setPosition(0.5f * bg.width, kResultY * bg.height);
  m_bg->addChild(m_resultFrame);
}

void CardFlyLayer::buildSlots() {
  const Size bg = m_bg->contentSize();
  for (int slot = 0; slot < kSlots; ++slot) {
    Sprite* frame = Sprite::create(kFrameImage);
    if (!frame) frame = Sprite::createEmpty();
    const float fw = frame->contentSize().width;
    // Equal gaps go left, between and right of the frames. With a background 640 wide and frames
    // of 200, gap is (640 - 400) / 3 = 80, and the centres are 80 + 100 = 180 and 160 + 300 = 460.
    const float gap = (bg.width - 2 * fw) / 3;
    const Point at((slot + 1) * gap + fw * (slot + 0.5f), kSlotY * bg.height - kSlotDrop);
    frame->setPosition(at);
    m_bg->addChild(frame);
    m_frames[slot] = frame;
    TextLabel* caption = TextLabel::create(kSlotCaptions[slot], "Arial", kTextSize);
    caption->setPosition(0.5f * frame->contentSize().width, 0.5f * frame->contentSize().height);
    frame->addChild(caption);

    m_portraits[slot] = nullptr;
    const UserCard_V5* card = ownCard(m_cards[slot]);
    if (!card) continue;
    caption->setVisible(false);  // the portrait covers the frame
    auto* portrait = new CardUI;
    portrait->createCardUI(card->nCardID.get());
    portrait->addUpGrade(card->cbExtraUpgrade);
    portrait->setScaleCard(kPortraitScale);
    portrait->setPosition(at);
    m_bg->addChild(portrait);
    // addChild has taken its own reference; releasing the one from new leaves the background as
    // the owner, so removal frees the portrait.
    portrait->release();
    m_portraits[slot] = portrait;
  }
}

void CardFlyLayer::buildFooter() {
  const Size bg = m_bg->contentSize();
  TextLabel* line = TextLabel::create(kPillText, "Arial", kTextSize);
  line->setColor(kGoldColour);
  line->setPosition(kPillTextX * bg.width, kFooterY * bg.height);
  m_bg->addChild(line);
  if (Sprite* pill = Sprite::create(kPillImage)) {
    pill->setPosition(kPillX * bg.width, kFooterY * bg.height);
    m_bg->addChild(pill);
  }
  m_pillCount = TextLabel::create("0", "Arial", kTextSize);
  m_pillCount->setPosition(kPillCountX * bg.width, kFooterY * bg.height);
  m_bg->addChild(m_pillCount);
  updateNum();
}

// --- touches -----------------------------------------------------------------------

void CardFlyLayer::touchEnded(trestle::Touch* touch) {
  // From the accepted reply to the result card the picks must not change.
  if (m_busy) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    const bool onPortrait = m_portraits[slot] != nullptr;
    // A filled slot is tested by its portrait's rectangle, an empty one by its frame. The first
    // hit ends the search, so the result portrait is reached when neither slot was touched.
    if (inside(onPortrait ? static_cast<trestle::Node*>(m_portraits[slot]) : m_frames[slot], touch)) {
      tapSlot(slot, onPortrait);
      return;
    }
  }
  if (m_resultItemId != -1 && inside(m_resultPortrait, touch))
    CardDetailScreens::current().getShowID(m_resultItemId);
}

void CardFlyLayer::tapSlot(int slot, bool onPortrait) {
  const GlobalUserData* g = GlobalUserData::getInstance();
  const int other = m_cards[1 - slot];
  if (!replacepick::hasAscensionCandidate(slot, other, g->ownCardData, g->battleCardId)) {
    m_toast.showPrompt(cardfly::noCandidateText(slot, onPortrait));
    return;
  }
  // Remembered here because the picker's answer carries the item id but not the slot.
  m_pickingSlot = slot;
  // The request travels as an integer payload, so no owner is attached to it: after an accepted
  // switch it belongs to the receiving side, after a refused one it is deleted here.
  auto* ask = new SelReplaceAsk;
  ask->slot = slot;
  ask->otherItemId = other;
  // A refused switch frees the record but cannot know its payload.
  if (!switchPanel(PanelId::SelReplaceLayer,
                   newTransitionRecord(PanelId::CardFlyLayer, reinterpret_cast<intptr_t>(ask))))
    delete ask;
}

// --- buttons ------------------------------------------------------------------------

void CardFlyLayer::menuCallBack(trestle::Node*, void* tag) {
  // While busy, a second confirm would send cards that are already being ascended.
  if (m_busy) return;
  switch (menuTagOf(tag)) {
    case kBackTag:
      m_cards[0] = m_cards[1] = m_resultItemId = -1;
      m_pickingSlot = 0;
      clearTransitionRecord(this);
      switchPanel(PanelId::MainPageLayer);
      return;
    case kHelpTag:
      switchPanel(PanelId::ExplainLayer, newTransitionRecord(PanelId::CardFlyLayer, kHelpPage));
      return;
    case kConfirmTag:
      confirm();
      return;
    default:
      return;
  }
}

void CardFlyLayer::confirm() {
  const UserCard_V5* main = ownCard(m_cards[0]);
  switch (cardfly::confirmStep(m_cards[0], m_cards[1], main != nullptr)) {
    case cardfly::ConfirmStep::NoMain:
      m_toast.showPrompt(kNoMainText);
      return;
    case cardfly::ConfirmStep::NoSecond:
      m_toast.showPrompt(kNoSecondText);
      return;
    case cardfly::ConfirmStep::SendNow:
      send();
      return;
    case cardfly::ConfirmStep::Ask:
      break;
  }
  // main is not null here, since Ask is returned when the last argument was true. A missing base
  // record gives a question with an empty name.
  const LMCard* base = LMMemData::GetInstance()->findBaseCardById(main->nCardID.get());
  m_toast.closePrompt();
  if (ToastLayer* prompt = m_toast.showPrompt(cardfly::confirmText(base ? base->name : "").c_str()))
    prompt->showTwoBnt(this, trestle::item(&CardFlyLayer::confirmFly), kAffirmCaption, nullptr, nullptr,
                       kCancelCaption);
}

void CardFlyLayer::confirmFly(trestle::Ref*) {
  m_toast.closePrompt();
  send();
}

void CardFlyLayer::send() {
  // Checked again because the picks may have been cleared while the question was open, for example
  // by resetSelCard.
  if (m_cards[0] == -1 || m_cards[1] == -1) return;
  cardFlyUp(m_cards[0], m_cards[1]);
}

// --- replies --------------------------------------------------------------------------

void CardFlyLayer::netDown(int result) {
  if (result == 1) {
    // The ascended card comes with the card list; until then nothing moves.
    m_busy = true;
    return;
  }
  if (const char* text = cardfly::replyText(result)) m_toast.showPrompt(text);
}

void CardFlyLayer::updateNum() {
  if (!m_pillCount) return;
  const UserGoodsData* goods = GlobalUserData::getInstance()->userGoodsData;
  const UserGood* pill = goods ? goods->getUserGoodsById(kPillGoodsId) : nullptr;
  m_pillCount->setString(std::to_string(pill ? pill->nCount.get() : 0));
}

void CardFlyLayer::animationCard() {
  // Only the card list that answers a confirmed ascension: any other one
  // (a level-up elsewhere, a resend) leaves the panel as it is.
  if (!m_busy) return;
  // One portrait has to carry the call that ends the flight, so the flight makes one result card.
  // With both shown that is slot 1's; with slot 1 empty it is slot 0's.
  trestle::Node* last = nullptr;
  for (int slot = 0; slot < kSlots; ++slot)
    if (m_portraits[slot]) last = m_portraits[slot];
  for (int slot = 0; slot < kSlots; ++slot) {
    CardUI* portrait = m_portraits[slot];
    if (!portrait) continue;
    // From here RemoveSelf decides how long the portrait lives, so the slot gives up its pointer
    // before the action starts.
    m_portraits[slot] = nullptr;
    // Moving and shrinking take the same kFlyTime, so each portrait vanishes as it arrives.
    trestle::Action* fly = trestle::Parallel::create(trestle::MoveBy::create(kFlyTime, kFlyBy[slot]),
                                                     trestle::ScaleTo::create(kFlyTime, 0));
    // The call comes before RemoveSelf because the sequence runs on the very node that RemoveSelf
    // takes away.
    if (portrait == last)
      portrait->runAction(trestle::Sequence::create(
          fly, trestle::Call::create([this](trestle::Node*) { createResultCard(); }),
          trestle::RemoveSelf::create()));
    else
      portrait->runAction(trestle::Sequence::create(fly, trestle::RemoveSelf::create()));
  }
  // With no portrait there is no action to carry the call, and m_busy would stay set.
  if (!last) createResultCard();
}

void CardFlyLayer::createResultCard() {
  if (m_resultPortrait) {
    m_resultPortrait->removeFromParent(true);
    m_resultPortrait = nullptr;
  }
  GlobalUserData* g = GlobalUserData::getInstance();
  // The main card's item id is looked up again in the list that has just arrived, so nCardID is
  // the one it has after ascending.
  if (const UserCard_V5* card = ownCard(m_cards[0])) {
    m_resultItemId = card->nItemID.get();
    if (m_resultFrame && m_bg) {
      m_resultPortrait = new CardUI;
      m_resultPortrait->createCardUI(card->nCardID.get());
      m_resultPortrait->setScaleCard(kPortraitScale);
      m_resultPortrait->setPosition(m_resultFrame->position());
      m_bg->addChild(m_resultPortrait);
      m_resultPortrait->release();
    }
  }
  // Cleared after the lookup above, which still needs the main id.
  m_cards[0] = m_cards[1] = -1;
  const int sum = cardfly::lineUpLeadership(g->team, g->ownCardData);
  const int limit = g->userData ? g->userData->nLeader.get() : 0;
  // The warning needs the ascended card to be in the battle line-up and the sum to exceed the
  // limit: 52 against 50 shows it, 50 against 50 does not.
  if (g->userData && sum > limit && m_resultItemId != -1 && g->battleCardId &&
      g->battleCardId->bInBattle(m_resultItemId))
    m_leadershipToast.showPrompt(cardfly::leadershipText(sum, limit).c_str());
  m_busy = false;
}

void CardFlyLayer::resetSelCard() {
  m_cards[0] = m_cards[1] = -1;
}
