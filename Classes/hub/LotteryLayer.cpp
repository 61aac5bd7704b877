#include "hub/LotteryLayer.h"

#include <cstdio>
#include <string>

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

const PanelRegistration kRegistration({LotteryLayerReplies::kPanelId,
                                       "LotteryLayer",
                                       makePanel<LotteryLayer>,
                                       false,
                                       "returnBtnStr",
                                       "lotteryStr",
                                       nullptr,
                                       {LotteryLayer::kBigBgImage, LotteryLayer::kSmallBgImage,
                                        LotteryLayer::kBannerImage, LotteryLayer::kGoldIcon,
                                        "lotteryAnim/lotteryBnt1.png", "lotteryAnim/lotteryBnt2.png",
                                        "lotteryAnim/lotteryBnt3.png", "lotteryAnim/lotteryBnt4.png",
                                        "lotteryAnim/lotteryChangeBnt.png", "lotteryAnim/lotteryBnt.png"},
                                       {}});

constexpr int kTutorialStep = 4;
constexpr int kBagCheckButton = 1;  // the bag prompt's buttons: tags 1 to 3
constexpr int kBagExpandButton = 2;
constexpr int kBagSellButton = 3;

const char* const kPointsPromptFormat = "兑换一个消耗友情点数为%d\n兑换十个消耗为%d";
const char* const kGoldCardPromptFormat =
    "购买一个消耗元宝数为%d\n购买十个消耗为%d\n(购十个万能碎片必送五星卡牌)";
const char* const kGoldWeaponPromptFormat =
    "购买一个消耗元宝数为%d\n购买十个消耗为%d\n(本次购十个赠送五星法宝概率为%d%s)";
const char* const kPointsShortFormat = "抱歉,至少需要友情点为%d,你当前友情点数不足,无法兑换";
const char* const kRechargeFormat = "您的元宝不足%d,无法购买,是否进行充值?";
const char* const kRechargeCaption = "ChargeStr.png";
const char* const kCancelCaption = "cancelBtnStr.png";

// The two bags' texts.
struct BagTexts {
  const char* shortFormat;   // owned / capacity
  const char* fullFormat;    // owned / 250
  const char* expandFormat;  // price
  const char* noGoldText;
};
const BagTexts kCardBag = {"卡牌背包不足(%d/%d),请整理背包后再来购买!",
                           "卡牌背包已满(%d/%d),请整理背包后再来购买!", "是否花费%d元宝购买5格卡牌背包上限？",
                           "你当前元宝不足,是否充值元宝扩充卡牌背包?"};
const BagTexts kWeaponBag = {
    "法宝背包不足(%d/%d),请整理背包后再来购买!", "法宝背包已满(%d/%d),请整理背包后再来购买!",
    "是否花费%d元宝购买5格法宝背包上限？", "你当前元宝不足,是否充值元宝扩充法宝背包?"};

const Color3 kPointsColour(73, 141, 20);
const Color3 kGoldColour(215, 140, 5);
const Color3 kWhite(255, 255, 255);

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
  scene->removeChildByTag(LotteryLayer::kGuideTag, true);
  IGuideOverlay* guide = makeGuideOverlay();
  if (!guide) return;
  guide->setParameter(parent, target);
  guide->setCurrentLayerId(LotteryLayer::kPanelId, 0);
  if (arrowDirection) guide->setArrowDirect(arrowDirection);
  scene->addChild(guide->overlayNode(), 0, LotteryLayer::kGuideTag);
}

std::string format(const char* fmt, int a, int b = 0) {
  char text[512];
  std::snprintf(text, sizeof text, fmt, a, b);
  return text;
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
  m_prompt = nullptr;
  MainUi::onEnter();
  m_tutorialPending = true;
  getLotteryPriceUp();  // nothing more shows until the prices arrive
}

void LotteryLayer::onExit() {
  MainUi::onExit();  // every child goes, the result overlay with them
  m_prompt = nullptr;
  m_smallBg = nullptr;
  m_drawMenu = nullptr;
  m_pointsLabel = nullptr;
  m_fragLabel = nullptr;
}

// --- building -----------------------------------------------------------------------

void LotteryLayer::setValue(const int32_t (&prices)[kLotteryPrices]) {
  for (int i = 0; i < kLotteryPrices; ++i) m_prices[i] = prices[i];
  initUI();
  publicUI();
}

void LotteryLayer::initUI() {
  if (!m_bg) return;
  // Prices that arrive again rebuild the draw area rather than doubling it.
  m_bg->removeChildByTag(kBigBgTag, true);
  m_bg->removeChildByTag(kSmallBgTag, true);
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
    m_smallBg = Sprite::createEmpty();
  }
  m_smallBg->setPosition(bg.width / 2, bg.height / 2);
  m_bg->addChild(m_smallBg, 0, kSmallBgTag);

  const char* buttons[4] = {"lotteryAnim/lotteryBnt1.png", "lotteryAnim/lotteryBnt2.png",
                            "lotteryAnim/lotteryBnt3.png", "lotteryAnim/lotteryBnt4.png"};
  m_drawMenu = CMenuUi::create();
  m_drawMenu->createByName(buttons, 4);
  m_drawMenu->setItemTag(kPointsCardTag);
  m_drawMenu->setDeleGate(this);
  m_smallBg->addChild(m_drawMenu);
  const Size s = m_smallBg->contentSize();
  placeDrawButton(kPointsCardTag, Point(0.25f * s.width, 0.78f * s.height), false);
  placeDrawButton(kGoldCardTag, Point(0.78f * s.width, 0.78f * s.height), false);
  placeDrawButton(kPointsWeaponTag, Point(0.25f * s.width, 0.265f * s.height), true);
  placeDrawButton(kGoldWeaponTag, Point(0.78f * s.width, 0.265f * s.height), true);

  if (m_tutorialPending && atTutorialStep4()) {
    if (trestle::MenuItem* gold = m_drawMenu->getItemByTag(kGoldCardTag)) {
      showGuide(gold->parent(), gold, 0);
      m_tutorialPending = false;
    }
  }
}

void LotteryLayer::placeDrawButton(int tag, Point at, bool weapons) {
  trestle::MenuItem* button = m_drawMenu ? m_drawMenu->getItemByTag(tag) : nullptr;
  if (!button) return;
  button->setPosition(at);
  const Size b = button->contentSize();
  const bool byPoints = tag == kPointsCardTag || tag == kPointsWeaponTag;
  if (Sprite* badge =
          Sprite::create(byPoints ? "lotteryAnim/lotteryChangeBnt.png" : "lotteryAnim/lotteryBnt.png")) {
    badge->setAnchorPoint(Point(0.5f, 0));
    badge->setPosition(0.5f * b.width, 0.05f * b.height);
    button->addChild(badge);
  }
  const float captionY = weapons ? -15.0f : -20.0f;
  const float costY = weapons ? -55.0f : -60.0f;
  const char* caption = tag == kPointsCardTag     ? "友情点兑换卡牌"
                        : tag == kGoldCardTag     ? "购买万能碎片送卡牌"
                        : tag == kPointsWeaponTag ? "友情点兑换法宝"
                                                  : "购买万能碎片送法宝";
  label(button, caption, kFont, 25, Point(b.width / 2, captionY), byPoints ? kPointsColour : kGoldColour);
  const int cost = price(tag == kPointsCardTag     ? 2
                         : tag == kGoldCardTag     ? 0
                         : tag == kPointsWeaponTag ? 6
                                                   : 4);
  if (byPoints) {
    label(button, "消耗友情点X" + std::to_string(cost), kFont, 25, Point(b.width / 2, costY));
    return;
  }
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
  setFriendPointChange();
  setFreshFlag();
}

void LotteryLayer::setFriendPointChange() {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  if (m_pointsLabel) m_pointsLabel->setString(std::to_string(user ? user->nFriendPoint.get() : 0));
}

void LotteryLayer::setFreshFlag() {
  if (m_fragLabel) m_fragLabel->setString(std::to_string(universalFragments()));
}

// --- pressing a draw button -----------------------------------------------------------

void LotteryLayer::menuCallBack(trestle::Node*, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  if (tag == 0) {
    clearTransitionRecord(this);
    switchPanel(PanelId::ShopLayer);
    return;
  }
  if (tag < kPointsCardTag || tag > kGoldWeaponTag) return;
  // While the prompt is open a press changes nothing: the prompt's buttons
  // still buy what it offered.
  if (getChildByTag(kPromptTag)) return;
  m_selectedTag = tag;

  std::string text;
  char buffer[512];
  switch (tag) {
    case kPointsCardTag:
      text = format(kPointsPromptFormat, price(2), price(3));
      break;
    case kGoldCardTag:
      text = format(kGoldCardPromptFormat, price(0), price(1));
      if (atTutorialStep4()) removeGuide();
      break;
    case kPointsWeaponTag:
      text = format(kPointsPromptFormat, price(6), price(7));
      break;
    default: {
      const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
      std::snprintf(buffer, sizeof buffer, kGoldWeaponPromptFormat, price(4), price(5),
                    extra ? extra->cbFiveStarRate : 0, "%");
      text = buffer;
      break;
    }
  }
  ToastLayer* prompt = ToastLayer::prompt(text.c_str());
  if (!prompt) return;
  const bool byPoints = tag == kPointsCardTag || tag == kPointsWeaponTag;
  prompt->showTwoBnt(
      this, trestle::item(&LotteryLayer::buymenuCallBntOne), byPoints ? "changeOne.png" : "buyOneBtnStr.png",
      this, trestle::item(&LotteryLayer::buymenuCallBntTen), byPoints ? "changeTen.png" : "buyTenBtnStr.png");
  present(prompt, kPromptTag);
  if (atTutorialStep4()) {
    trestle::MenuItem* first = prompt->button(1);
    showGuide(first ? first->parent() : nullptr, first, IGuideOverlay::kArrowUp);
  }
}

void LotteryLayer::buymenuCallBntOne(trestle::Ref*) {
  if (atTutorialStep4()) removeGuide();
  closePrompt(nullptr);
  buyDodeal(1, m_selectedTag);
}

void LotteryLayer::buymenuCallBntTen(trestle::Ref*) {
  closePrompt(nullptr);
  buyDodeal(10, m_selectedTag);
}

void LotteryLayer::buyDodeal(int count, int tag) {
  switch (tag) {
    case kPointsCardTag:
      return buyTongyi(true, true, count, 1);
    case kGoldCardTag:
      return buyTongyi(false, true, count, 0);
    case kPointsWeaponTag:
      return buyTongyi(true, false, count, 3);
    case kGoldWeaponTag:
      return buyTongyi(false, false, count, 2);
    default:
      return;
  }
}

void LotteryLayer::buyTongyi(bool byPoints, bool isCard, int count, int kind) {
  // Gold card 0/1, points card 2/3, gold weapon 4/5, points weapon 6/7.
  const int index = (isCard ? 0 : 4) + (byPoints ? 2 : 0) + (count == 10 ? 1 : 0);
  const int cost = price(index);
  const GlobalUserData* g = GlobalUserData::getInstance();
  const tagUserInfo* user = g->userData;
  const int balance = user ? (byPoints ? user->nFriendPoint.get() : user->nGold.get()) : 0;
  if (balance < cost) {
    if (byPoints)
      showToast(format(kPointsShortFormat, cost).c_str());
    else
      showRechargePrompt(cost);
    return;
  }
  const int owned = isCard ? (g->ownCardData ? g->ownCardData->count() : 0)
                           : (g->ownWeaponData ? g->ownWeaponData->count() : 0);
  const int capacity = user ? (isCard ? user->nMaxCard.get() : user->nMaxWeapon.get()) : 0;
  if (owned + count > capacity) {
    if (isCard)
      carFull();
    else
      weaonFull();
    return;
  }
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
  const GlobalUserData* g = GlobalUserData::getInstance();
  if (!g->capacityInfo) return;
  const BagTexts& texts = cards ? kCardBag : kWeaponBag;
  const tagUserInfo* user = g->userData;
  const int owned = cards ? (g->ownCardData ? g->ownCardData->count() : 0)
                          : (g->ownWeaponData ? g->ownWeaponData->count() : 0);
  const int capacity = user ? (cards ? user->nMaxCard.get() : user->nMaxWeapon.get()) : 0;
  const bool full = owned >= kRoomLimit;
  const std::string text =
      full ? format(texts.fullFormat, owned, kRoomLimit) : format(texts.shortFormat, owned, capacity);
  ToastLayer* prompt = ToastLayer::prompt(text.c_str());
  if (!prompt) return;
  // No expansion once the bag has reached the limit.
  const bool canExpand = !full && capacity < kRoomLimit;
  const trestle::ItemFn answer = cards ? trestle::item(&LotteryLayer::callBackCardCapacity)
                                       : trestle::item(&LotteryLayer::callBackWeaponCapacity);
  prompt->showThreeBnt(this, answer, "upGradeBtnStr.png", answer, canExpand ? "augmentBtnStr.png" : "",
                       answer, "sellBtnStr.png");
  present(prompt);
}

void LotteryLayer::callBackCardCapacity(trestle::Ref* sender) {
  const int button = sender ? static_cast<trestle::Node*>(sender)->tag() : 0;
  closePrompt(nullptr);
  if (button == kBagCheckButton) {
    switchPanel(PanelId::GodsLayer);
  } else if (button == kBagSellButton) {
    switchPanel(PanelId::SellGodsLayer);
  } else if (button == kBagExpandButton) {
    askExpand(true);
  }
}

void LotteryLayer::callBackWeaponCapacity(trestle::Ref* sender) {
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
  const BagTexts& texts = cards ? kCardBag : kWeaponBag;
  const int cost = g->capacityInfo ? g->capacityInfo->nValue[cards ? 0 : 1].get() : 0;
  const int gold = g->userData ? g->userData->nGold.get() : 0;
  if (gold < cost) {
    ToastLayer* prompt = ToastLayer::prompt(texts.noGoldText);
    if (!prompt) return;
    prompt->showTwoBnt(this, trestle::item(&LotteryLayer::buymenuCallBntChongZhi), kRechargeCaption, this,
                       trestle::item(&LotteryLayer::closePrompt), kCancelCaption);
    present(prompt);
    return;
  }
  ToastLayer* prompt = ToastLayer::prompt(format(texts.expandFormat, cost).c_str());
  if (!prompt) return;
  prompt->setClickRemove(false);  // only its buttons answer it
  prompt->showTwoBnt(this,
                     cards ? trestle::item(&LotteryLayer::callBackBuyCardCapacity)
                           : trestle::item(&LotteryLayer::callBackBuyWeaponCapacity),
                     "affirmBtnStr.png", this, trestle::item(&LotteryLayer::closePrompt), kCancelCaption);
  present(prompt);
}

void LotteryLayer::callBackBuyCardCapacity(trestle::Ref*) {
  getCapBuyUp(1, 0);
  closePrompt(nullptr);
}

void LotteryLayer::callBackBuyWeaponCapacity(trestle::Ref*) {
  getCapBuyUp(2, 0);
  closePrompt(nullptr);
}

void LotteryLayer::netLotteryDown(int result) {
  if (result == 1)
    showToast("购买成功");
  else if (result == 11)
    showToast("元宝不足,请及时充值");
}

void LotteryLayer::buymenuCallBntChongZhi(trestle::Ref*) {
  closePrompt(nullptr);
  clearTransitionRecord(this);  // a stale record would pick the mall's category
  switchPanel(PanelId::MaketLayer);
}

// --- the draw reply -------------------------------------------------------------------

void LotteryLayer::setValueBuyResult(int kind, int result, const std::vector<DropItem>& drops) {
  if (result != 1) {
    showToast(result == 11 ? "元宝或者友情点数不足,请及时充值" : "服务器运行出错");
    return;
  }
  tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  if ((kind == 0 || kind == 2) && extra) {
    // Gold draws are sold as universal fragments, one per card or weapon.
    if (drops.size() == 1)
      extra->nUniversalFrag += 1;
    else if (drops.size() == 10)
      extra->nUniversalFrag += 10;
    setFreshFlag();
  }
  LotteryResultLayer* overlay = LotteryResultLayer::create(kind, drops);
  overlay->setCoveredNode(m_smallBg);
  addChild(overlay, kPromptZ);
}

// --- prompts and toasts ---------------------------------------------------------------

ToastLayer* LotteryLayer::prompt() const {
  return m_prompt && m_prompt->parent() ? m_prompt.get() : nullptr;
}

void LotteryLayer::present(ToastLayer* prompt, int tag) {
  if (!prompt) return;
  if (tag >= 0)
    addChild(prompt, kPromptZ, tag);
  else
    addChild(prompt, kPromptZ);
  m_prompt = prompt;
}

void LotteryLayer::showToast(const char* text) {
  present(ToastLayer::selfClosing(text));
}

void LotteryLayer::showRechargePrompt(int cost) {
  ToastLayer* prompt = ToastLayer::prompt(format(kRechargeFormat, cost).c_str());
  if (!prompt) return;
  prompt->showTwoBnt(this, trestle::item(&LotteryLayer::buymenuCallBntChongZhi), kRechargeCaption, this,
                     trestle::item(&LotteryLayer::closePrompt), kCancelCaption);
  present(prompt);
}

void LotteryLayer::closePrompt(trestle::Ref*) {
  if (m_prompt && m_prompt->parent()) m_prompt->removeFromParent(true);
  m_prompt = nullptr;
}
