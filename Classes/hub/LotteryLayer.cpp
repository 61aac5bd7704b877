/*
 * Shows four draw buttons, checks a purchase against the local data and sends it. Entering only
 * asks for the prices; setValue receives them and builds the draw area and counters. A press
 * remembers its tag and opens an offer, whose buttons run through buyDodeal and buyTongyi, where
 * balance and then bag room are tested before the command goes out. setValueBuyResult takes the
 * reply, updates the fragment counter and opens the result overlay. One table of draws supplies
 * tags, prices, kinds and layout, and all prompts go through m_prompt, so one is closed before a
 * handler opens the next.
 */
#include "hub/LotteryLayer.h"

#include <string>
#include <vector>

#include "control/CMenuUi.h"
#include "control/IGuideOverlay.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "core/CapacityInfo.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "hub/LotteryResultLayer.h"
#include "hub/LotteryText.h"
#include "net/commands/ShopCommands.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Color3;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

// The four draw buttons, by menu tag: how they are paid, what they draw,
// the kind byte their draw sends and where they stand on the small
// background (fractions of its size).
struct Draw {
  int tag;
  bool byPoints;
  bool cards;
  uint8_t kind;
  const char* image;
  const char* caption;
  float x, y;
};
// The order matters: the menu numbers its items upwards from the first row's tag, so the tags must
// be consecutive in this order for getItemByTag to find the matching picture.
const Draw kDraws[] = {
    {LotteryLayer::kPointsCardTag, true, true, 1, "lotteryAnim/lotteryBnt1.png", "友情点兑换卡牌", 0.25f,
     0.78f},
    {LotteryLayer::kGoldCardTag, false, true, 0, "lotteryAnim/lotteryBnt2.png", "购买万能碎片送卡牌", 0.78f,
     0.78f},
    {LotteryLayer::kPointsWeaponTag, true, false, 3, "lotteryAnim/lotteryBnt3.png", "友情点兑换法宝", 0.25f,
     0.265f},
    {LotteryLayer::kGoldWeaponTag, false, false, 2, "lotteryAnim/lotteryBnt4.png", "购买万能碎片送法宝",
     0.78f, 0.265f},
};
constexpr int kDrawCount = static_cast<int>(sizeof kDraws / sizeof kDraws[0]);

const char* const kPointsBadgeImage = "lotteryAnim/lotteryChangeBnt.png";
const char* const kGoldBadgeImage = "lotteryAnim/lotteryBnt.png";

std::vector<std::string> registeredImages() {
  std::vector<std::string> images = {LotteryLayer::kBigBgImage, LotteryLayer::kSmallBgImage,
                                     LotteryLayer::kBannerImage, LotteryLayer::kGoldIcon};
  // Taking the button pictures from the table means a changed row is registered without a second
  // edit here.
  for (const Draw& draw : kDraws) images.push_back(draw.image);
  images.push_back(kPointsBadgeImage);
  images.push_back(kGoldBadgeImage);
  return images;
}

const PanelRegistration kRegistration({PanelId::LotteryLayer,
                                       "LotteryLayer",
                                       makePanel<LotteryLayer>,
                                       false,
                                       "returnBtnStr",
                                       "lotteryStr",
                                       nullptr,
                                       registeredImages(),
                                       {}});

constexpr int kTutorialStep = 4;
constexpr int kBagCheckButton = 1;  // the bag prompt's buttons: tags 1 to 3
constexpr int kBagExpandButton = 2;
constexpr int kBagSellButton = 3;

const char* const kRechargeCaption = "ChargeStr.png";
const char* const kCancelCaption = "cancelBtnStr.png";

const Color3 kPointsColour(73, 141, 20);
const Color3 kGoldColour(215, 140, 5);
const Color3 kWhite(255, 255, 255);

// Null for a tag that is not a draw; callers use this to ignore unknown tags.
const Draw* drawOf(int tag) {
  for (const Draw& draw : kDraws)
    if (draw.tag == tag) return &draw;
  return nullptr;
}

// The eight prices of 90003: gold cards one and ten, points cards, gold
// weapons, points weapons; any count but ten pays the price of one.
int priceIndex(bool byPoints, bool cards, int count) {
  // Ten gold weapons give 4 + 0 + 1 = 5, and one points card gives 0 + 2 + 0 = 2. The order must
  // match the price array handed to setValue.
  return (cards ? 0 : 4) + (byPoints ? 2 : 0) + (count == 10 ? 1 : 0);
}

bool atTutorialStep4() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return g->newStep == kTutorialStep && !g->bGuideOver;
}

void removeGuide() {
  if (trestle::Scene* scene = trestle::Director::instance().runningScene())
    scene->removeChildByTag(LotteryLayer::kGuideTag, true);
}

// A tutorial pointer at `target` (a child of `parent`) on the running scene.
void showGuide(trestle::Node* parent, trestle::Node* target, int arrowDirection) {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!scene || !target) return;
  // Removing the old pointer first keeps a single one under this tag. A call without a target
  // returns earlier and leaves the old pointer standing.
  scene->removeChildByTag(LotteryLayer::kGuideTag, true);
  IGuideOverlay* guide = makeGuideOverlay();
  if (!guide) return;
  guide->setParameter(parent, target);
  guide->setCurrentLayerId(PanelId::LotteryLayer, 0);
  // Zero means no direction was asked for, so the overlay keeps its own.
  if (arrowDirection) guide->setArrowDirect(arrowDirection);
  scene->addChild(guide->overlayNode(), 0, LotteryLayer::kGuideTag);
}

trestle::TextLabel* label(trestle::Node* parent, const std::string& text, const char* font, float size,
                          Point at, Color3 colour = kWhite) {
  trestle::TextLabel* l = CreateText(text, font, size);
  l->setColor(colour);
  l->setPosition(at);
  if (parent) parent->addChild(l);
  return l;
}

int universalFragments() {
  const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  return extra ? extra->nUniversalFrag.get() : 0;
}

// What a bag holds and how much it may hold.
struct BagRoom {
  int owned;
  int capacity;
};
// Missing records read as 0. A capacity of 0 makes any draw fail the room test in buyTongyi, since
// 0 + 1 > 0.
BagRoom bagRoom(bool cards) {
  const GlobalUserData* g = GlobalUserData::getInstance();
  const tagUserInfo* user = g->userData;
  const int owned = cards ? (g->ownCardData ? g->ownCardData->count() : 0)
                          : (g->ownWeaponData ? g->ownWeaponData->count() : 0);
  const int capacity = user ? (cards ? user->nMaxCard.get() : user->nMaxWeapon.get()) : 0;
  return {owned, capacity};
}

}  // namespace

LotteryLayer::LotteryLayer() : MainUi(PanelId::LotteryLayer) {
  init();
}

bool LotteryLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

// --- entering and leaving -------------------------------------------------------

void LotteryLayer::onEnter() {
  m_prompt.forget();
  MainUi::onEnter();
  // Set again on each entry, so the pointer at the gold card button can appear once per visit,
  // even if prices arrive several times.
  m_tutorialPending = true;
  getLotteryPriceUp();  // nothing more shows until the prices arrive
}

void LotteryLayer::onExit() {
  MainUi::onExit();  // every child goes, the result overlay with them
  // The children are already gone, so the prompt is forgotten instead of closed. Clearing the
  // pointers below also lets setFriendPointChange and setFreshFlag run after leaving without
  // reaching for dead labels.
  m_prompt.forget();
  m_smallBg = nullptr;
  m_drawMenu = nullptr;
  m_pointsLabel = nullptr;
  m_fragLabel = nullptr;
}

// --- building -----------------------------------------------------------------------

void LotteryLayer::setValue(const int32_t (&prices)[kLotteryPrices]) {
  // The prices are copied before initUI because placeDrawButton writes them on the buttons.
  // publicUI comes last, since it hangs the counters on the small background that initUI creates.
  for (int i = 0; i < kLotteryPrices; ++i) m_prices[i] = prices[i];
  initUI();
  publicUI();
}

void LotteryLayer::initUI() {
  if (!m_bg) return;
  // Prices that arrive again rebuild the draw area rather than doubling it.
  m_bg->removeChildByTag(kBigBgTag, true);
  m_bg->removeChildByTag(kSmallBgTag, true);
  // These pointers all lead into the small background just removed, so they are cleared before
  // anything can return early or use them.
  m_smallBg = nullptr;
  m_drawMenu = nullptr;
  m_pointsLabel = m_fragLabel = nullptr;

  const Size bg = m_bg->contentSize();
  if (Sprite* big = Sprite::create(kBigBgImage)) {
    big->setPosition(bg.width / 2, 0.47f * bg.height);
    m_bg->addChild(big, 0, kBigBgTag);
  }
  m_smallBg = Sprite::create(kSmallBgImage);
  if (!m_smallBg) {
    trestle::log("LotteryLayer: no picture %s", kSmallBgImage);
    // An empty sprite takes the picture's place, so the menu and the counters still have a parent.
    m_smallBg = Sprite::createEmpty();
  }
  m_smallBg->setPosition(bg.width / 2, bg.height / 2);
  m_bg->addChild(m_smallBg, 0, kSmallBgTag);

  // The menu tags its items from the first draw's tag on, in table order.
  const char* buttons[kDrawCount];
  for (int i = 0; i < kDrawCount; ++i) buttons[i] = kDraws[i].image;
  m_drawMenu = CMenuUi::create();
  m_drawMenu->createByName(buttons, kDrawCount);
  m_drawMenu->setItemTag(kDraws[0].tag);
  m_drawMenu->setDeleGate(this);
  m_smallBg->addChild(m_drawMenu);
  // Comes after the tagging above, because each button is looked up by its tag.
  for (const Draw& draw : kDraws) placeDrawButton(draw.tag);

  if (m_tutorialPending && atTutorialStep4()) {
    if (trestle::MenuItem* gold = m_drawMenu->getItemByTag(kGoldCardTag)) {
      showGuide(gold->parent(), gold, 0);
      // Cleared only once the button was found, so a build without it leaves the pointer due for
      // the next one.
      m_tutorialPending = false;
    }
  }
}

void LotteryLayer::placeDrawButton(int tag) {
  const Draw* draw = drawOf(tag);
  trestle::MenuItem* button = draw && m_drawMenu ? m_drawMenu->getItemByTag(tag) : nullptr;
  if (!button) return;
  const Size s = m_smallBg->contentSize();
  // The table's fractions scale with the small background: at 600 by 800 the gold card button goes
  // to (468, 624).
  button->setPosition(draw->x * s.width, draw->y * s.height);
  const Size b = button->contentSize();
  if (Sprite* badge = Sprite::create(draw->byPoints ? kPointsBadgeImage : kGoldBadgeImage)) {
    badge->setAnchorPoint(Point(0.5f, 0));
    badge->setPosition(0.5f * b.width, 0.05f * b.height);
    button->addChild(badge);
  }
  // The negative heights put both texts below the button, as a child's position counts from the
  // button's lower left corner. Cards sit 5 points lower than weapons.
  const float captionY = draw->cards ? -20.0f : -15.0f;
  const float costY = draw->cards ? -60.0f : -55.0f;
  label(button, draw->caption, kFont, 25, Point(b.width / 2, captionY),
        draw->byPoints ? kPointsColour : kGoldColour);
  // The button shows the price of a single draw; the price of ten appears only in the offer
  // prompt.
  const int cost = price(priceIndex(draw->byPoints, draw->cards, 1));
  if (draw->byPoints) {
    label(button, "消耗友情点X" + std::to_string(cost), kFont, 25, Point(b.width / 2, costY));
    return;
  }
  // The gold cost is made of three pieces on one line, a word, the icon and the amount, at 0.3,
  // 0.5 and 0.75 of the button's width. The points cost above needs no icon and is one text.
  label(button, "消耗", kFont, 25, Point(0.3f * b.width, costY));
  if (Sprite* gold = Sprite::create(kGoldIcon)) {
    gold->setPosition(0.5f * b.width, costY);
    button->addChild(gold);
  }
  label(button, "X" + std::to_string(cost), kFont, 25, Point(0.75f * b.width, costY));
}

void LotteryLayer::publicUI() {
  if (!m_smallBg) return;
  const Size s = m_smallBg->contentSize();
  // Builds one title with its value label and returns the label, still empty. The value is centred
  // on its banner, or put at the same spot on the background when the banner picture is missing.
  auto counter = [this, s](const char* title, float titleX, float titleY, float bannerX, const char* font,
                           float size) {
    trestle::TextLabel* t = label(m_smallBg, title, kFont, 30, Point(titleX * s.width, titleY * s.height));
    t->setAnchorPoint(Point(0, 0));
    const Point at(bannerX * s.width, 0.115f * s.height);
    trestle::TextLabel* value = CreateText("", font, size);
    if (Sprite* banner = Sprite::create(kBannerImage)) {
      banner->setPosition(at);
      m_smallBg->addChild(banner);
      value->setPosition(banner->contentSize().width / 2, banner->contentSize().height / 2);
      banner->addChild(value);
    } else {
      value->setPosition(at);
      m_smallBg->addChild(value);
    }
    return value;
  };
  m_pointsLabel = counter("友情点:", -0.01f, 0.12f, 0.18f, kFont, 25);
  m_fragLabel = counter("万能碎片:", 0.55f, 0.115f, 0.8f, "Arial", 22);
  // The setters fill the new labels, so the first showing and later changes take the same path.
  setFriendPointChange();
  setFreshFlag();
}

void LotteryLayer::setFriendPointChange() {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  // Reads the shared user record at the time of the call, so the record must be changed before
  // this is called. Without a record it shows 0.
  if (m_pointsLabel) m_pointsLabel->setString(std::to_string(user ? user->nFriendPoint.get() : 0));
}

void LotteryLayer::setFreshFlag() {
  if (m_fragLabel) m_fragLabel->setString(std::to_string(universalFragments()));
}

// --- pressing a draw button -----------------------------------------------------------

void LotteryLayer::menuCallBack(trestle::Node*, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  // The header and the draw menu both report here; tag 0 is the header's back button.
  if (tag == 0) {
    clearTransitionRecord(this);
    switchPanel(PanelId::ShopLayer);
    return;
  }
  const Draw* draw = drawOf(tag);
  if (!draw) return;
  // While the prompt is open a press changes nothing: the prompt's buttons
  // still buy what it offered.
  if (getChildByTag(kPromptTag)) return;
  // The prompt's buttons do not say which draw they belong to, so the choice is kept here for
  // buymenuCallBntOne and buymenuCallBntTen.
  m_selectedTag = tag;

  LotteryOffer offer;
  offer.byPoints = draw->byPoints;
  offer.cards = draw->cards;
  offer.priceOne = price(priceIndex(draw->byPoints, draw->cards, 1));
  offer.priceTen = price(priceIndex(draw->byPoints, draw->cards, 10));
  if (const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo)
    offer.fiveStarRate = extra->cbFiveStarRate;
  // The pointer at the draw button goes before the prompt opens; further down a new one is set on
  // the prompt's first button.
  if (tag == kGoldCardTag && atTutorialStep4()) removeGuide();

  ToastLayer* prompt = m_prompt.showPrompt(lotteryOfferText(offer).c_str(), kPromptTag);
  if (!prompt) return;
  prompt->showTwoBnt(this, trestle::item(&LotteryLayer::buymenuCallBntOne),
                     draw->byPoints ? "changeOne.png" : "buyOneBtnStr.png", this,
                     trestle::item(&LotteryLayer::buymenuCallBntTen),
                     draw->byPoints ? "changeTen.png" : "buyTenBtnStr.png");
  if (atTutorialStep4()) {
    trestle::MenuItem* first = prompt->button(1);
    showGuide(first ? first->parent() : nullptr, first, IGuideOverlay::kArrowUp);
  }
}

void LotteryLayer::buymenuCallBntOne(trestle::Ref*) {
  if (atTutorialStep4()) removeGuide();
  // Closed before buying, because buyTongyi may open a recharge or bag prompt through the same
  // m_prompt, and closing afterwards would take that one down.
  closePrompt(nullptr);
  buyDodeal(1, m_selectedTag);
}

void LotteryLayer::buymenuCallBntTen(trestle::Ref*) {
  closePrompt(nullptr);
  buyDodeal(10, m_selectedTag);
}

// Turns the remembered tag back into its table row; a tag without a row buys nothing.
void LotteryLayer::buyDodeal(int count, int tag) {
  if (const Draw* draw = drawOf(tag)) buyTongyi(draw->byPoints, draw->cards, count, draw->kind);
}

void LotteryLayer::buyTongyi(bool byPoints, bool isCard, int count, int kind) {
  const int cost = price(priceIndex(byPoints, isCard, count));
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  const int balance = user ? (byPoints ? user->nFriendPoint.get() : user->nGold.get()) : 0;
  // A balance equal to the cost is enough. The balance is tested before the bag, so a player short
  // of both hears about the payment first.
  if (balance < cost) {
    if (byPoints)
      m_prompt.showToast(lotteryPointsShortText(cost).c_str());
    else
      showRechargePrompt(cost);
    return;
  }
  const BagRoom room = bagRoom(isCard);
  // Filling the bag exactly is allowed: 90 owned and ten drawn pass with a capacity of 100, while
  // 91 owned give 101 and open the bag prompt instead.
  if (room.owned + count > room.capacity) {
    if (isCard)
      carFull();
    else
      weaonFull();
    return;
  }
  // Nothing is deducted here; the outcome arrives in setValueBuyResult.
  commitBuyGiftUp(static_cast<uint8_t>(kind), count);
}

// --- the bag prompts ------------------------------------------------------------------

void LotteryLayer::carFull() {
  bagFull(true);
}

void LotteryLayer::weaonFull() {
  bagFull(false);
}

void LotteryLayer::bagFull(bool cards) {
  // Without the capacity record no prompt opens; that record also holds the expansion prices
  // askExpand reads.
  if (!GlobalUserData::getInstance()->capacityInfo) return;
  const BagRoom room = bagRoom(cards);
  ToastLayer* prompt = m_prompt.showPrompt(lotteryBagText(cards, room.owned, room.capacity).c_str());
  if (!prompt) return;
  // No expansion once the bag has reached the limit.
  const bool canExpand = room.owned < kLotteryBagLimit && room.capacity < kLotteryBagLimit;
  // One handler answers all three buttons and tells them apart by the sender's tag.
  const trestle::ItemFn answer = cards ? trestle::item(&LotteryLayer::callBackCardCapacity)
                                       : trestle::item(&LotteryLayer::callBackWeaponCapacity);
  prompt->showThreeBnt(this, answer, "upGradeBtnStr.png", answer, canExpand ? "augmentBtnStr.png" : "",
                       answer, "sellBtnStr.png");
}

void LotteryLayer::callBackCardCapacity(trestle::Ref* sender) {
  // The tag is read before the prompt closes, because the sender is a button of that prompt and
  // may not outlive it.
  const int button = sender ? static_cast<trestle::Node*>(sender)->tag() : 0;
  closePrompt(nullptr);
  if (button == kBagCheckButton) {
    switchPanel(PanelId::GodsLayer);
  } else if (button == kBagSellButton) {
    switchPanel(PanelId::SellGodsLayer);
  } else if (button == kBagExpandButton) {
    // Opens a prompt of its own, which is why the bag prompt had to be closed first.
    askExpand(true);
  }
}

void LotteryLayer::callBackWeaponCapacity(trestle::Ref* sender) {
  // Follows callBackCardCapacity step by step, including reading the tag before closing, but leads
  // to the weapon panels.
  const int button = sender ? static_cast<trestle::Node*>(sender)->tag() : 0;
  closePrompt(nullptr);
  if (button == kBagCheckButton) {
    switchPanel(PanelId::WeaponLayer);
  } else if (button == kBagSellButton) {
    switchPanel(PanelId::SelWeaponLayer);
  } else if (button == kBagExpandButton) {
    askExpand(false);
  }
}

void LotteryLayer::askExpand(bool cards) {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // Price 0 is for the card bag and price 1 for the weapon bag. A missing capacity record gives a
  // cost of 0.
  const int cost = g->capacityInfo ? g->capacityInfo->nValue[cards ? 0 : 1].get() : 0;
  const int gold = g->userData ? g->userData->nGold.get() : 0;
  // Having exactly the price is enough; only less gold leads to the recharge prompt.
  if (gold < cost) {
    ToastLayer* prompt = m_prompt.showPrompt(lotteryExpandNoGoldText(cards));
    if (!prompt) return;
    prompt->showTwoBnt(this, trestle::item(&LotteryLayer::buymenuCallBntChongZhi), kRechargeCaption, this,
                       trestle::item(&LotteryLayer::closePrompt), kCancelCaption);
    return;
  }
  ToastLayer* prompt = m_prompt.showPrompt(lotteryExpandText(cards, cost).c_str());
  if (!prompt) return;
  prompt->setClickRemove(false);  // only its buttons answer it
  prompt->showTwoBnt(this,
                     cards ? trestle::item(&LotteryLayer::callBackBuyCardCapacity)
                           : trestle::item(&LotteryLayer::callBackBuyWeaponCapacity),
                     "affirmBtnStr.png", this, trestle::item(&LotteryLayer::closePrompt), kCancelCaption);
}

void LotteryLayer::callBackBuyCardCapacity(trestle::Ref*) {
  // The command numbers the card bag 1 and the weapon bag 2, unlike the price index in askExpand,
  // which starts at 0.
  getCapBuyUp(1, 0);
  closePrompt(nullptr);
}

void LotteryLayer::callBackBuyWeaponCapacity(trestle::Ref*) {
  getCapBuyUp(2, 0);
  closePrompt(nullptr);
}

void LotteryLayer::netLotteryDown(int result) {
  // A result without a text of its own shows nothing.
  if (const char* text = lotteryBagReplyText(result)) m_prompt.showToast(text);
}

void LotteryLayer::buymenuCallBntChongZhi(trestle::Ref*) {
  closePrompt(nullptr);
  clearTransitionRecord(this);  // a stale record would pick the mall's category
  switchPanel(PanelId::MaketLayer);
}

// --- the draw reply -------------------------------------------------------------------

void LotteryLayer::setValueBuyResult(int kind, int result, const std::vector<DropItem>& drops) {
  // Only 1 means the draw went through; any other value shows its refusal text and leaves counters
  // and overlay alone.
  if (result != 1) {
    m_prompt.showToast(lotteryDrawRefusalText(result));
    return;
  }
  // The local record is raised by hand so the counter matches the draw at once: 120 fragments and
  // ten drops give 130. Points draws, kinds 1 and 3, add none, and neither does a list of any
  // other length than 1 or 10.
  tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  if ((kind == 0 || kind == 2) && extra) {
    // Gold draws are sold as universal fragments, one per card or weapon.
    if (drops.size() == 1)
      extra->nUniversalFrag += 1;
    else if (drops.size() == 10)
      extra->nUniversalFrag += 10;
    // Must follow the change above, since the label is written from the record.
    setFreshFlag();
  }
  LotteryResultLayer* overlay = LotteryResultLayer::create(kind, drops);
  // The overlay is told which node it covers but is added to the panel itself, above the draw
  // area.
  overlay->setCoveredNode(m_smallBg);
  addChild(overlay, kPromptZ);
}

// --- prompts ----------------------------------------------------------------------------

void LotteryLayer::showRechargePrompt(int cost) {
  // The text names the missing draw's cost; the two buttons lead to the mall or just close the
  // prompt.
  ToastLayer* prompt = m_prompt.showPrompt(lotteryRechargeText(cost).c_str());
  if (!prompt) return;
  prompt->showTwoBnt(this, trestle::item(&LotteryLayer::buymenuCallBntChongZhi), kRechargeCaption, this,
                     trestle::item(&LotteryLayer::closePrompt), kCancelCaption);
}

// Serves both as the cancel button's answer and as a plain call with null, so the argument is not
// used.
void LotteryLayer::closePrompt(trestle::Ref*) {
  m_prompt.closePrompt();
}
