/*
 * Shows one owned card beside the card it evolves into, with the materials and silver the step
 * costs, sends the request and animates success. Entering works out which card is meant from the
 * panel left behind; no banner or slot is built until onEnterUI, which reads the recipe and lets
 * it choose between card and goods materials. The slots, the request and the tap handling work
 * from that recipe. Only a success reply replaces the target id during a showing, and from then on
 * m_evolved changes what taps do. Node pointers are borrowed and live for one showing.
 */
#include "cards/EvolveLayer.h"

#include <cstdio>
#include <string>

#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/EvolveMaterialChoice.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/PickedCards.h"
#include "control/RowParts.h"
#include "control/ToastLayer.h"
#include "core/CLMXmlData.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LMTeam.h"
#include "core/LocalCard.h"
#include "core/OwnCardData.h"
#include "core/UserCardStatus.h"
#include "core/UserCard_V5.h"
#include "core/UserInfoRecords.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"
#include "trestle/services/AudioPlayer.h"

using trestle::Point;
using trestle::Size;
using namespace evolverules;

namespace {

const PanelRegistration kRegistration({PanelId::EvolveLayer,
                                       "EvolveLayer",
                                       makePanel<EvolveLayer>,
                                       false,
                                       "returnBtnStr",
                                       "HeroEvolveStr",
                                       "upGradeBtnStr",
                                       {EvolveLayer::kBanner, EvolveLayer::kButton, EvolveLayer::kMissing,
                                        EvolveLayer::kStrip},
                                       {"evolveBtnStr.png"}});

constexpr float kTextSize = 22;
constexpr float kCountSize = 40;
constexpr float kGoodsScale = 0.45f;
constexpr int kHiddenCard = -2;
constexpr int kEffectFrameCount = 21;
constexpr float kFrameSeconds = 0.042f;
constexpr float kEffectScale = 2.0f;
const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kGreen(0, 255, 0);
const trestle::Color3 kRed(255, 0, 0);
const trestle::Color3 kGrey(166, 166, 166);
// The banners' captions, top to bottom, and the order of their values.
const char* const kCaptions[] = {"领导力:", "速度:", "等级:", "攻击:", "生命:", "仙力:"};
// Index of the third caption. That row prints levelText, so slot 2 of both value arrays in
// buildBanners is a filler 0 that is not drawn; moving a caption means moving its value and this
// index too.
constexpr int kLevelRow = 2;

GlobalUserData* g() {
  return GlobalUserData::getInstance();
}

const UserCard_V5* cardOf(int itemId) {
  return g()->ownCardData && itemId != kEmptySlot ? g()->ownCardData->getUserCardById(itemId) : nullptr;
}

std::string pair(int a, int b) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", a, b);
  return text;
}

}  // namespace

EvolveLayer::EvolveLayer() : MainUi(PanelId::EvolveLayer) {
  init();
}

bool EvolveLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

const UserCard_V5* EvolveLayer::targetCard() const {
  return cardOf(m_target);
}

// --- entering and leaving -------------------------------------------------------

void EvolveLayer::onEnterTransitionStart(void* data) {
  getUserCardUp();
  // Three ways in. Back from the picker, m_target stays and only the picked id changes, or nothing
  // does if the list is empty. Back from ChipResource, the payload is the target again and the way
  // back is kept. From elsewhere it is a new visit: target and return panel are taken over and the
  // pick of an earlier visit is dropped. Without a record everything stays as it was.
  if (const TransitionRecord* record = transitionRecordOf(data)) {
    if (record->id == PanelId::SelUpCardLayer) {
      // The picker's own list of ticked ids, valid until it is entered again.
      const PickedCards* picked = pickedCardsOf(record);
      if (picked && !picked->empty()) m_pickedItemId = picked->front();
    } else if (record->id == PanelId::ChipResource) {
      m_target = static_cast<int>(record->payload);
    } else {
      m_returnPanel = wayBackFrom(record->id, m_returnPanel);
      m_target = static_cast<int>(record->payload);
      m_pickedItemId = kEmptySlot;
    }
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

// Resets what belongs to one showing. m_target, m_pickedItemId, m_selectedSlot and m_returnPanel
// are left alone: they carry the player's choice over the trip to the picker and back.
void EvolveLayer::onEnter() {
  MainUi::onEnter();
  m_newItemId = kEmptySlot;
  m_evolved = false;
  m_ready = true;
  m_hasRecipe = false;
  m_materials.fill(kEmptySlot);
  m_materialCount = 0;
  for (auto& list : m_candidates) list.clear();
  seeTouchesFirst(0);
}

void EvolveLayer::onExit() {
  m_evolved = false;
  MainUi::onExit();  // drops the touch registration and every child
  // The nodes behind these pointers are gone by now. The next build relies on the nulls too: a
  // slot it skips keeps null, and touchEnded and playSuccess pass over it.
  m_leftBanner = m_rightBanner = nullptr;
  m_leftPortrait = m_rightPortrait = nullptr;
  for (auto& n : m_slotNodes) n = nullptr;
  for (auto& l : m_slotLabels) l = nullptr;
  m_toast.forget();
}

// --- the build on the collection status -----------------------------------------

void EvolveLayer::onEnterUI() {
  const UserCard_V5* t = targetCard();
  // Without the m_hasRecipe test a second call would stack another set of banners and slots on the
  // background. The flag is set only once a recipe is found; until then touchEnded ignores taps.
  if (!m_bg || !t || m_hasRecipe) return;  // built once an entry
  m_type = evolverules::evolveType(*t);
  CLMXmlData xml;
  if (!xml.getCardEvolve(t->cbStarLevel, t->cbMaxLevel, t->cbExtraUpgrade, m_type, m_recipe)) return;
  m_hasRecipe = true;
  buildBanners(*t);
  if (t->nEvoluteTarget.get() != -1) {
    if (m_recipe.nMaterialType == kCardMaterials)
      createCards(*t);
    else
      createGoods();
  }
  buildBottom();
}

// The sign of x only picks the side: negative puts the banner 10 points from the left edge,
// anything else 10 from the right. The portrait handed out is owned by the banner; without a
// banner image it is not assigned.
trestle::Sprite* EvolveLayer::buildBanner(float x, const std::array<int, 6>& values, bool green,
                                          const char* levelText, bool levelRed, CardUI*& portrait, int cardId,
                                          int upgrade) {
  trestle::Sprite* banner = trestle::Sprite::create(kBanner);
  if (!banner) return nullptr;
  const Size bg = m_bg->contentSize();
  const Size s = banner->contentSize();
  if (x < 0)
    x = s.width / 2 + 10;
  else
    x = bg.width - 10 - s.width / 2;
  banner->setPosition(x, bg.height - 80 - s.height / 2);
  m_bg->addChild(banner);
  for (int r = 0; r < 6; ++r) {
    const float y = (0.42f - 0.07f * static_cast<float>(r)) * s.height;
    trestle::TextLabel* caption = rowparts::label(kCaptions[r], kTextSize);
    caption->setAnchorPoint(Point(0, 0.5f));
    caption->setPosition(0.12f * s.width, y);
    banner->addChild(caption);
    trestle::TextLabel* value =
        rowparts::label(r == kLevelRow ? levelText : std::to_string(values[r]), kTextSize);
    value->setAnchorPoint(Point(0, 0.5f));
    value->setPosition(0.5f * s.width, y);
    // Red wins over green, but only on the level row.
    value->setColor(r == kLevelRow && levelRed ? kRed : green ? kGreen : kWhite);
    banner->addChild(value);
  }
  portrait = new CardUI();
  portrait->createCardUI(cardId);
  if (upgrade > 0) portrait->addUpGrade(upgrade);
  portrait->setPosition(0.5f * s.width, 0.72f * s.height);
  banner->addChild(portrait);
  portrait->release();
  return banner;
}

void EvolveLayer::buildBanners(const UserCard_V5& t) {
  LMMemData* tables = LMMemData::GetInstance();
  const LMCard* base = tables->findBaseCardById(t.nCardID.get());
  // The property row depends on star, level, upgrade and attack type. If the base card or that row
  // is absent, the values and the cap fall back to 0, and a level of 30 against a cap of 0 is not
  // red.
  const CardProperty* now =
      base ? tables->findCardProperty(base->star, t.cbLevel, t.cbExtraUpgrade, base->attackType) : nullptr;
  const std::array<int, 6> left = {now ? now->evolveValue : 0, now ? now->speed : 0, 0,
                                   now ? now->attack : 0,      now ? now->hp : 0,    now ? now->power : 0};
  const int cap = now ? now->maxLevel : 0;
  // The level is red while below the cap, so 30/40 is red and 40/40 white. pair's string is a
  // temporary that lives until this whole call ends; buildBanner may read the pointer but must not
  // keep it.
  m_leftBanner = buildBanner(-1, left, false, pair(t.cbLevel, cap).c_str(), t.cbLevel < cap, m_leftPortrait,
                             t.nCardID.get(), t.cbExtraUpgrade);
  if (t.nEvoluteTarget.get() == -1) return;

  // Kept in members because the portrait tap and the end of the success animation show this same
  // result later, when the target's id may already have changed.
  m_after = afterCard(t, m_type);
  m_afterMaxLevel = t.cbMaxLevel;
  const LMCard* afterBase = tables->findBaseCardById(m_after.cardId);
  const CardProperty* next = afterBase ? tables->findCardProperty(afterBase->star, t.cbMaxLevel,
                                                                  m_after.upgrade, afterBase->attackType)
                                       : nullptr;
  const std::array<int, 6> right = {
      next ? next->evolveValue : 0, next ? next->speed : 0, 0,
      next ? next->attack : 0,      next ? next->hp : 0,    next ? next->power : 0};
  // Green marks a result whose skill differs from the present card's; if either base record is
  // missing it stays white.
  const bool green = afterBase && base && afterBase->skillID != base->skillID;
  const bool collected =
      afterBase && g()->userCardStatus && g()->userCardStatus->isCollected(afterBase->cardIndex);
  // Hidden needs both: the result is not known as collected and its local flag is 1. A result that
  // is merely uncollected shows its picture in grey. Until a success, portraitAction refuses the
  // popup for a hidden one.
  m_afterHidden = !collected && g()->localCard && g()->localCard->getCardFlag(m_after.cardId) == 1;
  m_rightBanner = buildBanner(1, right, green, pair(t.cbMaxLevel, next ? next->maxLevel : 0).c_str(), false,
                              m_rightPortrait, m_afterHidden ? kHiddenCard : m_after.cardId, m_after.upgrade);
  if (m_rightPortrait && !collected) m_rightPortrait->setGray();
}

void EvolveLayer::markMissing(trestle::Node* slot) {
  trestle::Sprite* mark = trestle::Sprite::create(kMissing);
  if (!mark || !slot) return;
  mark->setPosition(slot->contentSize().width / 2, slot->contentSize().height / 2);
  slot->addChild(mark);
  mark->runAction(trestle::Forever::create(
      trestle::Sequence::create(trestle::FadeOut::create(1), trestle::FadeIn::create(1))));
}

void EvolveLayer::createCards(const UserCard_V5& t) {
  const Size bg = m_bg->contentSize();
  for (int i = 0; i < kSlots; ++i)
    m_candidates[static_cast<size_t>(i)] =
        evolverules::candidates(m_recipe.EvolveStage[i], t, g()->ownCardData, g()->battleCardId);
  const MaterialPlan plan = planCards(m_recipe, m_candidates, m_selectedSlot, m_pickedItemId);
  // plan.ids is what evolve sends; plan.shown, read further down, only decides a portrait's
  // upgrade badge.
  m_materials = plan.ids;
  m_materialCount = plan.count;
  m_ready = plan.ready;
  for (int i = 0; i < kSlots; ++i) {
    const _EvolveStageStru& group = m_recipe.EvolveStage[i];
    auto* portrait = new CardUI();
    portrait->createCardUI(group.ToolNum == 0 ? -1 : t.nCardID.get());
    portrait->setLittle();
    const float w = portrait->getContentScaleSize().width;
    // The portraits stand in a row with equal gaps s, cut to whole points. With s = 20 and w = 100
    // the first centre is 20 + 50 = 70 and the second 40 + 100 + 50 = 190.
    const float s = static_cast<float>(static_cast<int>((bg.width - kSlots * w) / 6));
    portrait->setPosition(s * static_cast<float>(i + 1) + w * static_cast<float>(i) + w / 2,
                          static_cast<float>(static_cast<int>(0.2f * bg.height)));
    m_bg->addChild(portrait);
    portrait->release();
    m_slotNodes[i] = portrait;
    // An unused slot gets no label, mark or badge. Its node is stored already, so playSuccess
    // makes it fly with the rest.
    if (group.ToolNum == 0) continue;
    const std::vector<int>& list = m_candidates[static_cast<size_t>(i)];
    // The upgrade the recipe asks for gives the badge; when that is 0 the shown card's own upgrade
    // does. The second test for 0, below, keeps a portrait from getting two badges.
    if (group.nUpGrade != 0) portrait->addUpGrade(group.nUpGrade);
    if (list.empty()) {
      portrait->setGray();
      markMissing(portrait);
      continue;
    }
    if (const UserCard_V5* shown = cardOf(plan.shown[static_cast<size_t>(i)]))
      if (shown->cbExtraUpgrade > 0 && group.nUpGrade == 0) portrait->addUpGrade(shown->cbExtraUpgrade);
    const SlotLabel label = cardLabel(group, list.size());
    m_slotLabels[i] = rowparts::label(labelText(label), kCountSize);
    m_slotLabels[i]->setPosition(portrait->contentSize().width / 2, 0);
    m_slotLabels[i]->setColor(label.shortOf ? kRed : kWhite);
    portrait->addChild(m_slotLabels[i]);
    if (label.shortOf) markMissing(portrait);
  }
}

void EvolveLayer::createGoods() {
  const Size bg = m_bg->contentSize();
  // Readiness comes from the recipe and the player's goods, not from the loop, so a picture that
  // cannot be made drops a slot without changing what evolve may do. Goods never enter
  // m_materials: it stays empty from onEnter, and the request then carries empty slots only.
  m_ready = goodsReady(m_recipe, g()->userGoodsData);
  for (int i = 0; i < kSlots; ++i) {
    const _EvolveStageStru& group = m_recipe.EvolveStage[i];
    char file[48];
    // The picture follows the goods id: nID 7 with ToolNum 3 gives Goods/good_1_7.png. With
    // ToolNum 0 or less nID is ignored and picture 1 is used.
    std::snprintf(file, sizeof file, "Goods/good_1_%d.%s", group.ToolNum <= 0 ? 1 : group.nID, "png");
    trestle::Sprite* picture = trestle::Sprite::create(file);
    if (!picture) continue;
    picture->setScale(kGoodsScale);
    const float w = kGoodsScale * picture->contentSize().width;
    const float s = static_cast<float>(static_cast<int>((bg.width - kSlots * w) / 6));
    picture->setPosition(static_cast<float>(static_cast<int>(s * static_cast<float>(i + 1) +
                                                             w * static_cast<float>(i) + w / 2)),
                         static_cast<float>(static_cast<int>(0.22f * bg.height)));
    m_bg->addChild(picture);
    m_slotNodes[i] = picture;
    const GoodsLabel label = goodsLabel(group, g()->userGoodsData);
    m_slotLabels[i] = rowparts::label(labelText(label), kCountSize);
    m_slotLabels[i]->setPosition(picture->contentSize().width / 2, picture->contentSize().height / 2);
    m_slotLabels[i]->setColor(label.shortOf ? kRed : kWhite);
    picture->addChild(m_slotLabels[i]);
    if (!label.shortOf) continue;
    if (!label.owned) picture->setColor(kGrey);
    markMissing(picture);
  }
}

void EvolveLayer::buildBottom() {
  const Size bg = m_bg->contentSize();
  const char* images[1] = {kButton};
  CMenuUi* menu = CMenuUi::create();
  menu->createByName(images, 1);
  // The tag must be set before getItemByTag and AddSprite look the button up by it; the same tag
  // leads the tap to evolve in menuCallBack.
  menu->setItemTag(kEvolveTag);
  menu->setDeleGate(this);
  m_bg->addChild(menu);
  if (trestle::MenuItem* item = menu->getItemByTag(kEvolveTag))
    item->setPosition(2 * bg.width / 3, 0.7f * item->contentSize().height);
  if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName("evolveBtnStr.png"))
    menu->AddSprite(kEvolveTag, caption);
  trestle::TextLabel* silver = rowparts::label("消耗银两:" + std::to_string(m_recipe.nSilver), kTextSize);
  silver->setPosition(bg.width / 4, 0.08f * bg.height);
  m_bg->addChild(silver);
}

// --- buttons and touches --------------------------------------------------------------

void EvolveLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag: {
      // Only the level-up panel is told which card was shown; another panel gets a null record.
      TransitionRecord* record =
          m_returnPanel == PanelId::UpLVLayer ? newTransitionRecord(PanelId::EvolveLayer, m_target) : nullptr;
      switchPanel(m_returnPanel == 0xFFFFFF ? PanelId::SelUpCardLayer : m_returnPanel, record);
      return;
    }
    case kLevelUpTag: {
      const UserCard_V5* c = targetCard();  // the new card after a success
      if (!c) return;
      if (c->cbLevel >= c->cbMaxLevel) {
        m_toast.showPrompt(kAtMaxText);
        return;
      }
      switchPanel(PanelId::UpLVLayer, newTransitionRecord(m_returnPanel, m_target));
      return;
    }
    case kEvolveTag:
      evolve();
      return;
    default:
      trestle::log("EvolveLayer menu tag %d", menuTagOf(tag));
      return;
  }
}

void EvolveLayer::evolve() {
  const EvolveCheck check = evolveCheck(m_evolved, m_ready, targetCard());
  if (check == EvolveCheck::kSend) {
    Materials sent = m_materials;
    // Slots from m_materialCount on are blanked in a copy: with a count of 2, slots 0 and 1 keep
    // their ids and the rest become kEmptySlot. m_materials stays as planned, so after a refusal
    // the button can send the same set again. Nothing local changes before getResult.
    for (int i = m_materialCount; i < kSlots; ++i) sent[static_cast<size_t>(i)] = kEmptySlot;
    cardEvolveUp(m_target, sent.data());
    return;
  }
  const std::string text = checkText(check);
  if (!text.empty()) m_toast.showPrompt(text.c_str());
}

bool EvolveLayer::touchBegan(trestle::Touch* touch) {
  float height = contentSize().height;
  if (height <= 0) height = trestle::Director::instance().winSize().height;
  // y grows upward, so what lies above this line is the header band; returning false leaves those
  // touches unclaimed.
  return touch->location().y <= height - kHeaderBand;
}

void EvolveLayer::touchEnded(trestle::Touch* touch) {
  if (!m_bg || !m_hasRecipe) return;
  const Point local = m_bg->convertToNodeSpace(touch->location());
  const UserCard_V5* t = targetCard();
  // Goods slots answer both before and after a success. The choice carries m_target along because
  // onEnterTransitionStart takes the target from the payload on the way back.
  if (m_recipe.nMaterialType != kCardMaterials) {
    for (int i = 0; i < kSlots; ++i) {
      if (!m_slotNodes[i] || !m_slotNodes[i]->boundingBox().containsPoint(local)) continue;
      // Where the material drops; the receiver frees the choice.
      auto* choice = new EvolveMaterialChoice{m_target, m_recipe.EvolveStage[i].nID};
      switchPanel(PanelId::ChipResource,
                  newTransitionRecord(PanelId::EvolveLayer, reinterpret_cast<intptr_t>(choice)));
      return;
    }
  }
  if (!m_evolved && t && m_recipe.nMaterialType == kCardMaterials && !isExperienceStar(t->cbStarLevel)) {
    for (int i = 0; i < kSlots; ++i) {
      if (!m_slotNodes[i] || !m_slotNodes[i]->boundingBox().containsPoint(local)) continue;
      const std::vector<int>& list = m_candidates[static_cast<size_t>(i)];
      // One candidate offers no choice, so the tap ends here. With two or more the slot number is
      // kept, so that on return planCards knows which slot the picked id belongs to.
      if (list.size() <= 1) return;
      m_selectedSlot = i;
      switchPanel(PanelId::SelUpCardLayer, newTransitionRecord(PanelId::EvolveLayer, list.front()));
      return;
    }
  }
  for (CardUI* portrait : {m_leftPortrait, m_rightPortrait}) {
    if (!portrait || !portrait->parent()) continue;
    // Portraits are children of the banners, not of the background, so `local` does not fit them.
    const Point p = portrait->parent()->convertToNodeSpace(touch->location());
    if (portrait->boundingBox().containsPoint(p)) {
      tapPortrait(portrait);
      return;
    }
  }
}

void EvolveLayer::tapPortrait(CardUI* portrait) {
  // ScaleBy multiplies the current scale, so a tap in mid-bounce at 1.1 would swell to 1.32
  // without this reset. Stopping the old bounce also drops its pending call, so two quick taps run
  // portraitAction once.
  portrait->stopAllActions();
  portrait->setScale(1);
  portrait->runAction(trestle::Sequence::create(
      trestle::ScaleBy::create(0.1f, 1.2f), trestle::ScaleTo::create(0.1f, 1.0f),
      trestle::Call::create([this, portrait](trestle::Node*) { portraitAction(portrait); })));
}

void EvolveLayer::portraitAction(CardUI* portrait) {
  // After a success m_afterHidden no longer counts and the result can be opened. The left portrait
  // then opens nothing, as m_target already names the new card.
  if (portrait == m_rightPortrait) {
    if (!m_evolved && m_afterHidden) return;
    CardDetailScreens::current().showBaseCard(m_after.cardId, m_after.upgrade, m_afterMaxLevel, -1, -1);
    return;
  }
  if (!m_evolved) CardDetailScreens::current().getShowID(m_target);
}

// --- the reply ------------------------------------------------------------------------

void EvolveLayer::getResult(uint8_t result, int newItemId) {
  const UserCard_V5* t = targetCard();
  switch (result) {
    case 1:
      if (m_evolved) return;
      // Order matters: the team and the holder are both searched by the old id, so m_target takes
      // the new one last. Only the item id of the record is rewritten here, not its star, level or
      // other fields. The test above drops a repeated success, which would start the animation
      // again.
      if (g()->team) g()->team->UpTeamByItemID(m_target, newItemId);
      if (UserCard_V5* card = g()->ownCardData ? g()->ownCardData->getUserCardById(m_target) : nullptr)
        card->nItemID = newItemId;
      m_target = newItemId;
      m_newItemId = newItemId;
      m_evolved = true;
      playSuccess();
      return;
    case 11:
    case 12:
    case 14:
      m_toast.showPrompt(resultText(result, m_type, t ? t->cbStarLevel : 0).c_str());
      return;
    case 13:
      if (ToastLayer* prompt = m_toast.showPrompt(kSilverText))
        prompt->showTwoBnt(this, static_cast<trestle::ItemFn>(&EvolveLayer::buySilver), "buyBtnStr.png", this,
                           static_cast<trestle::ItemFn>(&EvolveLayer::cancelBuy), "cancelBtnStr.png");
      return;
    default:
      trestle::log("system error the retCode =%d", result);
      return;
  }
}

void EvolveLayer::buySilver(trestle::Ref*) {
  m_toast.closePrompt();
  switchPanel(PanelId::BuyMaxLayer);
}

void EvolveLayer::cancelBuy(trestle::Ref*) {
  m_toast.closePrompt();
}

void EvolveLayer::playSuccess() {
  // The materials fly into the left portrait, one after the other.
  const Point into = m_leftPortrait ? m_leftPortrait->convertToWorldSpace(Point(0, 100)) : Point(0, 0);
  // Slot i starts at 0.042 + 0.084 * i seconds, so slots 0, 1 and 2 start at 0.042, 0.126 and
  // 0.21, and each flies for 1 second. last keeps the start of the last slot that has a node; last
  // + 1 is when that one lands and the left portrait may move.
  float last = 0;
  for (int i = 0; i < kSlots; ++i) {
    trestle::Node* n = m_slotNodes[i];
    if (!n || !n->parent()) continue;
    const float wait = 0.042f + 0.084f * static_cast<float>(i);
    last = wait;
    n->runAction(trestle::Sequence::create(
        trestle::Delay::create(wait),
        trestle::Parallel::create(trestle::ScaleTo::create(1, 0),
                                  trestle::MoveTo::create(1, n->parent()->convertToNodeSpace(into)))));
  }
  if (!m_leftPortrait) {
    finishSuccess();
    return;
  }
  // The rest hangs on this one sequence: a 1 s glide, 0.042 * 21 = 0.882 s for the effect's
  // frames, the new portrait, a 1 s pause and a 0.5 s fade. finishSuccess thus runs about 3.4 s
  // after the last material lands.
  m_leftPortrait->runAction(trestle::Sequence::create(
      trestle::Delay::create(last + 1),
      trestle::Parallel::create(trestle::MoveBy::create(1, Point(400, 0)), trestle::ScaleTo::create(1, 0)),
      trestle::Call::create([this](trestle::Node*) {
        if (m_rightPortrait) {
          const std::vector<std::string> names =
              trestle::FrameAnimation::numberedNames(kEffectFrames, 1, kEffectFrameCount);
          if (trestle::Sprite* effect = trestle::Sprite::createWithFrameName(names.front().c_str())) {
            effect->setScale(kEffectScale);
            effect->setPosition(m_rightPortrait->contentSize().width / 2,
                                m_rightPortrait->contentSize().height / 2);
            m_rightPortrait->addChild(effect);
            effect->runAction(
                trestle::Sequence::create(trestle::FrameAnimation::createWithFrameNames(names, kFrameSeconds),
                                          trestle::Delay::create(1), trestle::RemoveSelf::create()));
          }
          if (g()->effectOn) trestle::AudioPlayer::instance().playEffect(kEffectSound);
        }
      }),
      trestle::Delay::create(kFrameSeconds * kEffectFrameCount),
      trestle::Call::create([this](trestle::Node*) {
        if (m_rightBanner) {
          // Hidden, not removed: m_rightPortrait still points to it and touchEnded still tests its
          // box. The fresh portrait takes the real card id and is not greyed, even if the preview
          // was hidden or grey.
          if (m_rightPortrait) m_rightPortrait->setVisible(false);
          auto* fresh = new CardUI();
          fresh->createCardUI(m_after.cardId);
          if (m_after.upgrade > 0) fresh->addUpGrade(m_after.upgrade);
          const Size s = m_rightBanner->contentSize();
          fresh->setPosition(0.6f * s.width, s.height - 10 - fresh->contentSize().height / 2);
          m_rightBanner->addChild(fresh, kNewPortraitZ);
          fresh->release();
        }
      }),
      trestle::Delay::create(1), trestle::FadeOut::create(0.5f),
      trestle::Call::create([this](trestle::Node*) { finishSuccess(); })));
}

// Reached at the end of the animation, or at once when there is no left portrait. It must follow
// getResult's team update, since the leadership text is worked out from the team and the new id.
void EvolveLayer::finishSuccess() {
  // Without the user record there is no limit to compare with: no toast.
  const std::string text =
      g()->userData ? leadershipText(m_newItemId, g()->team, g()->ownCardData, g()->userData->nLeader.get())
                    : std::string();
  if (!text.empty())
    if (ToastLayer* toast = ToastLayer::ToastLayerWithStr(text.c_str(), false, false)) {
      toast->setClickRemove(false);
      toast->addToRunningScene(kSceneToastZ);
    }
  CardDetailScreens::current().showBaseCard(m_after.cardId, m_after.upgrade, m_afterMaxLevel, -1, -1);
}
