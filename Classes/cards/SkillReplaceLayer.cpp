/*
 * Builds the order-skill panel on each entry and turns button presses, touches and server replies
 * into label changes and requests. Nodes live from onEnter to onExit, while the card and the offer
 * are kept as plain ids and looked up again whenever they are needed. A press goes through the
 * check chain in orderskill, which picks a toast, a question or a request; the answer comes back
 * through one of the reply methods. Publishing takes two replies: comfirmSkill sets
 * m_publishPending, and synSkillLayer uses it to start the slide. m_busy holds off both buttons
 * until the last action of that slide clears it.
 */
#include "cards/SkillReplaceLayer.h"

#include <string>

#include "cards/ReplaceCandidates.h"
#include "cards/SkillReplaceRules.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/ToastLayer.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/ShopCommands.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/MoveActions.h"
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

// A namespace-scope object, so the panel is entered in the registry during static initialisation,
// before any code here is called. The image and caption lists name the same constants that
// buildButtons and buildBoard load.
const PanelRegistration kRegistration({PanelId::SkillReplaceLayer,
                                       "SkillReplaceLayer",
                                       makePanel<SkillReplaceLayer>,
                                       false,
                                       "returnBtnStr",
                                       "skillPublish",
                                       "explainStrBtn",
                                       {SkillReplaceLayer::kBoardImage, SkillReplaceLayer::kRollImage,
                                        SkillReplaceLayer::kPublishImage, SkillReplaceLayer::kPricePlate},
                                       {SkillReplaceLayer::kRollCaption,
                                        SkillReplaceLayer::kPublishCaption}});

constexpr int kBackTag = 0;
constexpr int kHelpTag = 2;
constexpr int kPickerAsk = 1;
// Card id handed to the portrait when no card is chosen; the portrait is still built, because
// tapping it is the way to the picker.
constexpr int kEmptyPortrait = -1;

constexpr const char* kNoCardText = "卡牌不存在";
constexpr const char* kNoGoldText = "元宝不足,请及时充值";
constexpr const char* kNoOfferText = "军令不存在";
constexpr const char* kNoSixStarText = "没有六星卡牌";
constexpr const char* kRedOfferQuestion = "当前已更换出红色军令（未拥有），继续更换该军令将消失。确定更换？";
constexpr const char* kRedPublishedQuestion =
    "该六星卡已发布红色军令（已拥有），继续发布将取代该军令。确定发布？";
constexpr const char* kChooseCardText = "请选择六星卡";
constexpr const char* kOfferedCaption = "可发布军令";
constexpr const char* kPublishedCaption = "已发布军令";
constexpr const char* kPriceCaption = "消耗元宝";
constexpr const char* kCancelCaption = "取消";

constexpr float kCaptionSize = 30;
constexpr float kSkillSize = 22;
constexpr float kColumnWidth = 30;  // one character a line: the text runs top to bottom
constexpr float kRollX = 0.51f, kPublishX = 0.8f;
constexpr float kBoardY = 0.55f;
// The buttons sit at 2 button heights, so with buttons 80 high their centres are at 160 and the
// price line is at 280.
constexpr float kPriceLine = 3.5f;  // in button heights
constexpr float kPriceCaptionX = 0.3f, kPricePlateX = 0.55f;
// Column positions on the board (fractions of its size): rate, name, description.
constexpr float kOfferedX[SkillReplaceLayer::kLabels] = {0.1f, 0.055f, 0.15f};
constexpr float kPublishedX[SkillReplaceLayer::kLabels] = {0.85f, 0.8f, 0.9f};
constexpr float kRateY = 0.85f, kTextY = 0.45f, kCaptionY = 0.95f;

// Whether the touch ended inside the node's content rectangle.
bool inside(const trestle::Node* node, const trestle::Touch* touch) {
  return node && touch && rowparts::hits(node, touch->locationInView());
}

// The rate label gets no fixed width, so a text such as "35%" stays on one line; name and
// description wrap at kColumnWidth with their height left open.
TextLabel* skillLabel(int which, Point at) {
  TextLabel* label =
      which == SkillReplaceLayer::kRate
          ? TextLabel::create("", "Arial", kSkillSize)
          : TextLabel::create("", "Arial", kSkillSize, Size(kColumnWidth, 0), trestle::TextAlignH::Center);
  label->setPosition(at);
  return label;
}

}  // namespace

SkillReplaceLayer::SkillReplaceLayer() : MainUi(PanelId::SkillReplaceLayer) {
  init();
}

bool SkillReplaceLayer::init() {
  if (!MainUi::init()) return false;
  // Presses in the panel's header arrive in menuCallBack too, next to those of the panel's own two
  // buttons.
  m_headDelegate = this;
  seeTouchesFirst(0);
  return true;
}

// The record is looked up by item id on every call and the pointer is not stored, so a replaced
// card list cannot leave a stale one behind. Null without a card list; callers must check.
UserCard_V5* SkillReplaceLayer::card() const {
  const OwnCardData* cards = GlobalUserData::getInstance()->ownCardData;
  return cards ? cards->getUserCardById(m_cardItemId) : nullptr;
}

// Without a card the lookup runs with kNoSkill, the same id swapColumns uses to blank the offered
// column.
OrderSkill SkillReplaceLayer::publishedSkill() const {
  const UserCard_V5* c = card();
  return LMMemData::GetInstance()->findOrderSkillByID(c ? c->nOrderSkillID.get() : orderskill::kNoSkill);
}

// --- entering and leaving -------------------------------------------------------

void SkillReplaceLayer::onEnterTransitionStart(void* data) {
  // The record has to be read before the base call below. Only the picker supplies a card: on any
  // other entry m_cardItemId is still the -1 set by onExit, and the panel opens without a card.
  const TransitionRecord* record = transitionRecordOf(data);
  if (record && record->id == PanelId::SelReplaceLayer)
    m_cardItemId = static_cast<int>(record->payload);
  else
    m_offeredSkillId = orderskill::kNoSkill;
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void SkillReplaceLayer::onEnter() {
  MainUi::onEnter();
  // Leaving in the middle of a slide drops the labels with their actions, so animationDone may
  // never have run; a leftover true would block both buttons.
  m_busy = false;
  m_publishPending = false;
  // Without a background nothing is built and the node pointers stay null, which is why the
  // methods that use them test first.
  if (!m_bg) return;
  buildButtons();
  buildBoard();
}

void SkillReplaceLayer::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  // m_offeredSkillId is left alone on purpose: onExit also runs on the way to the picker, and
  // onEnterTransitionStart decides whether the offer is kept.
  m_cardItemId = -1;
  m_busy = false;
  m_publishPending = false;
  // The children are gone after the base call, so these pointers must not outlive it; replies and
  // touches then find null and do nothing to the labels.
  m_board = nullptr;
  m_portrait = nullptr;
  m_priceLabel = nullptr;
  for (int i = 0; i < kLabels; ++i) m_offered[i] = m_published[i] = nullptr;
  m_toast.forget();
}

void SkillReplaceLayer::buildButtons() {
  const Size bg = m_bg->contentSize();
  const char* images[2] = {kRollImage, kPublishImage};
  const char* captions[2] = {kRollCaption, kPublishCaption};
  const float xs[2] = {kRollX, kPublishX};
  CMenuUi* menu = CMenuUi::create();
  menu->createByName(images, 2);
  // The two items carry consecutive tags from here, 3 for roll and 4 for publish, so kPublishTag
  // must stay kRollTag + 1 and the arrays above must keep this order.
  menu->setItemTag(kRollTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  // Carries the height of the last item found out of the loop, for the price line below.
  float buttonH = 0;
  for (int i = 0; i < 2; ++i) {
    trestle::MenuItem* item = menu->getItemByTag(kRollTag + i);
    if (!item) continue;
    buttonH = item->contentSize().height;
    item->setPosition(xs[i] * bg.width, 2 * buttonH);
    if (Sprite* caption = Sprite::createWithFrameName(captions[i])) menu->AddSprite(kRollTag + i, caption);
  }

  // The price stands on its own line above the two buttons.
  const float priceY = kPriceLine * buttonH;
  TextLabel* priceCaption = TextLabel::create(kPriceCaption, "Arial", kCaptionSize);
  priceCaption->setPosition(kPriceCaptionX * bg.width, priceY);
  m_bg->addChild(priceCaption);
  Sprite* plate = Sprite::create(kPricePlate);
  // An empty sprite takes the place of a plate that failed to load, so the price label still has a
  // parent.
  if (!plate) plate = Sprite::createEmpty();
  plate->setPosition(kPricePlateX * bg.width, priceY);
  m_bg->addChild(plate);
  m_priceLabel = TextLabel::create("", "Arial", kCaptionSize);
  m_priceLabel->setPosition(0.5f * plate->contentSize().width, 0.5f * plate->contentSize().height);
  plate->addChild(m_priceLabel);
  showPrice();
}

void SkillReplaceLayer::buildBoard() {
  const Size bg = m_bg->contentSize();
  m_board = Sprite::create(kBoardImage);
  if (!m_board) {
    trestle::log("SkillReplaceLayer: no board %s", kBoardImage);
    m_board = Sprite::createEmpty();
  }
  m_board->setPosition(0.5f * bg.width, kBoardY * bg.height);
  m_bg->addChild(m_board);
  const Size board = m_board->contentSize();
  for (int i = 0; i < kLabels; ++i) {
    // The rate stands above the other two: on a board 400 high it is at 340, name and description
    // at 180.
    const float y = (i == kRate ? kRateY : kTextY) * board.height;
    m_offered[i] = skillLabel(i, Point(kOfferedX[i] * board.width, y));
    m_published[i] = skillLabel(i, Point(kPublishedX[i] * board.width, y));
    m_board->addChild(m_offered[i]);
    m_board->addChild(m_published[i]);
  }
  TextLabel* offeredCaption = TextLabel::create(kOfferedCaption, "Arial", kCaptionSize);
  offeredCaption->setPosition(0.15f * board.width, kCaptionY * board.height);
  m_board->addChild(offeredCaption);
  TextLabel* publishedCaption = TextLabel::create(kPublishedCaption, "Arial", kCaptionSize);
  publishedCaption->setPosition(0.85f * board.width, kCaptionY * board.height);
  m_board->addChild(publishedCaption);

  const UserCard_V5* c = card();
  m_portrait = new CardUI;
  m_portrait->createCardUI(c ? c->nCardID.get() : kEmptyPortrait);
  m_portrait->setPosition(0.5f * board.width, 0.5f * board.height);
  m_board->addChild(m_portrait);
  // Gives up the reference from new; the board now owns the portrait, and m_portrait is only valid
  // until onExit.
  m_portrait->release();
  // With no card both columns stay blank and a hint goes under the portrait: for a portrait 200
  // high, 130 below the board's middle.
  if (!c) {
    TextLabel* choose = TextLabel::create(kChooseCardText, "Arial", kCaptionSize);
    choose->setPosition(0.5f * board.width,
                        0.5f * board.height - 0.5f * m_portrait->getContentScaleSize().height - kCaptionSize);
    m_board->addChild(choose);
    return;
  }
  setSkillLabel(publishedSkill(), m_published);
  // Redraws an offer rolled before a trip to the picker; with kNoSkill the column stays blank.
  setSkillLabel(LMMemData::GetInstance()->findOrderSkillByID(m_offeredSkillId), m_offered);
}

// Fills either column; the array reference makes the compiler insist on exactly kLabels labels.
// Null labels are skipped, since a reply can find the panel without its nodes. The name keeps its
// former colour when the skill has none, which does not show while the text is empty.
void SkillReplaceLayer::setSkillLabel(const OrderSkill& skill, trestle::TextLabel* const (&labels)[kLabels]) {
  const orderskill::SkillTexts texts = orderskill::skillTexts(skill);
  if (labels[kRate]) labels[kRate]->setString(texts.rate);
  if (labels[kName]) {
    labels[kName]->setString(texts.name);
    if (texts.coloured) labels[kName]->setColor(texts.colour);
  }
  if (labels[kDescription]) labels[kDescription]->setString(texts.description);
}

void SkillReplaceLayer::showPrice() {
  int price = 0;
  // Without the buy limits the label stays empty until they arrive.
  if (m_priceLabel && orderskill::price(GlobalUserData::getInstance()->capacityInfo, &price))
    m_priceLabel->setString(std::to_string(price));
}

// --- touches -----------------------------------------------------------------------

void SkillReplaceLayer::touchEnded(trestle::Touch* touch) {
  // Only a touch that ends on the portrait counts, wherever it began. The null test in inside
  // covers a panel without a portrait.
  if (!inside(m_portrait, touch)) return;
  if (!replacepick::hasOrderSkillCard(GlobalUserData::getInstance()->ownCardData)) {
    m_toast.showPrompt(kNoSixStarText);
    return;
  }
  switchPanel(PanelId::SelReplaceLayer, newTransitionRecord(PanelId::SkillReplaceLayer, kPickerAsk));
}

// --- buttons ------------------------------------------------------------------------

void SkillReplaceLayer::menuCallBack(trestle::Node*, void* tag) {
  // m_busy holds back roll and publish only; back and help work during the slide as well.
  switch (menuTagOf(tag)) {
    case kBackTag:
      clearTransitionRecord(this);
      switchPanel(PanelId::TeamLayer);
      return;
    case kHelpTag:
      switchPanel(PanelId::ExplainLayer, newTransitionRecord(PanelId::SkillReplaceLayer, kHelpPage));
      return;
    case kRollTag:
      if (!m_busy) roll();
      return;
    case kPublishTag:
      if (!m_busy) publish();
      return;
    default:
      return;
  }
}

void SkillReplaceLayer::roll() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // Missing user data counts as 0 gold, so any price above 0 ends in the no-gold toast.
  const int gold = g->userData ? g->userData->nGold.get() : 0;
  const OrderSkill offered = LMMemData::GetInstance()->findOrderSkillByID(m_offeredSkillId);
  switch (orderskill::rollStep(card() != nullptr, g->capacityInfo, gold, offered)) {
    case orderskill::RollStep::NoCard:
      m_toast.showPrompt(kNoCardText);
      return;
    case orderskill::RollStep::NoPrice:
      getBuyMaxUp();
      // The roll is not resumed when the limits arrive; the player has to press again.
      return;
    case orderskill::RollStep::NoGold:
      m_toast.showPrompt(kNoGoldText);
      return;
    case orderskill::RollStep::AskRed:
      ask(kRedOfferQuestion, &SkillReplaceLayer::continueRoll);
      return;
    case orderskill::RollStep::Send:
      orderSkillResetUp(m_cardItemId);
      return;
  }
}

void SkillReplaceLayer::publish() {
  // The red test here looks at the skill the card already has, whereas roll tests the one on
  // offer.
  switch (orderskill::publishStep(card() != nullptr, m_offeredSkillId, publishedSkill())) {
    case orderskill::PublishStep::NoCard:
      m_toast.showPrompt(kNoCardText);
      return;
    case orderskill::PublishStep::NoOffer:
      m_toast.showPrompt(kNoOfferText);
      return;
    case orderskill::PublishStep::AskRed:
      ask(kRedPublishedQuestion, &SkillReplaceLayer::continuePublish);
      return;
    case orderskill::PublishStep::Send:
      orderSkillComfirmUp(m_cardItemId);
      return;
  }
}

void SkillReplaceLayer::ask(const char* question, void (SkillReplaceLayer::*go)(trestle::Ref*)) {
  // Closes the toast or question still open first, so a new question does not stack on an old one.
  m_toast.closePrompt();
  if (ToastLayer* prompt = m_toast.showPrompt(question))
    prompt->showTwoBnt(this, trestle::item(go), kPublishCaption, nullptr, nullptr, kCancelCaption);
}

void SkillReplaceLayer::continueRoll(trestle::Ref*) {
  m_toast.closePrompt();
  // The card is looked up again because the card list may have changed while the question was
  // open. Gold and offer are not checked a second time here.
  if (card()) orderSkillResetUp(m_cardItemId);
}

void SkillReplaceLayer::continuePublish(trestle::Ref*) {
  m_toast.closePrompt();
  if (card()) orderSkillComfirmUp(m_cardItemId);
}

// --- replies --------------------------------------------------------------------------

void SkillReplaceLayer::upDateMoney() {
  showPrice();
}

void SkillReplaceLayer::resetSkill(int result, int newOrderSkillId) {
  // A text means the roll failed; the former offer then stays, both in the id and on the labels.
  if (const char* text = orderskill::rollReplyText(result)) {
    m_toast.showPrompt(text);
    return;
  }
  m_offeredSkillId = newOrderSkillId;
  setSkillLabel(LMMemData::GetInstance()->findOrderSkillByID(m_offeredSkillId), m_offered);
}

void SkillReplaceLayer::comfirmSkill(int result) {
  if (const char* text = orderskill::publishReplyText(result)) {
    m_toast.showPrompt(text);
    return;
  }
  // The id is cleared at once, but the labels keep their text because the slide still has to show
  // it; swapColumns blanks them.
  m_offeredSkillId = orderskill::kNoSkill;
  m_publishPending = true;
}

void SkillReplaceLayer::synSkillLayer() {
  // Returns before the pending flag is touched, so a list that arrives while no card is found does
  // not use it up.
  if (!card()) return;
  if (!m_publishPending) {
    // Someone else's card list: the offer stays where it is.
    setSkillLabel(publishedSkill(), m_published);
    return;
  }
  // Cleared before the slide starts, so another card list during it takes the short path above and
  // does not start a second slide.
  m_publishPending = false;
  m_busy = true;
  // On a board 500 wide the labels travel 400 to the right and back, one second each way.
  const float dx = kSlideWidth * (m_board ? m_board->contentSize().width : 0);
  for (int i = 0; i < kLabels; ++i) {
    if (!m_offered[i]) continue;
    trestle::Action* there = trestle::MoveBy::create(kSlideTime, Point(dx, 0));
    trestle::Action* back = trestle::MoveBy::create(kSlideTime, Point(-dx, 0));
    // All three labels move in step, but only the first carries the two calls, so the swap and the
    // release of m_busy happen once per slide.
    if (i == 0)
      m_offered[i]->runAction(trestle::Sequence::create(
          there, trestle::Call::create([this](trestle::Node*) { swapColumns(); }), back,
          trestle::Call::create([this](trestle::Node*) { animationDone(); })));
    else
      m_offered[i]->runAction(trestle::Sequence::create(there, back));
  }
  // Without the first label no action would ever clear m_busy, so both steps run directly.
  if (!m_offered[0]) {
    swapColumns();
    animationDone();
  }
}

// Runs at the far end of the slide: the skill text appears in the published column and the offered
// labels travel back empty.
void SkillReplaceLayer::swapColumns() {
  setSkillLabel(publishedSkill(), m_published);
  setSkillLabel(LMMemData::GetInstance()->findOrderSkillByID(orderskill::kNoSkill), m_offered);
}

void SkillReplaceLayer::animationDone() {
  m_busy = false;
}
