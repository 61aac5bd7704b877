/*
 * Runs the panel that trades two owned cards or weapons for one drawn at random. The transition
 * record, which sets the kind or brings the two picks, has to be read before onEnter builds the
 * nodes from them. After that m_menuState goes from kNothing through kPicked to kDrawn and decides
 * the button colours and what may be tapped. A draw runs from askDraw over the reply in resultDown
 * to runAnimation and dropResult; the reply to the confirm ends in destroySelCard, which goes back
 * to kNothing.
 */
#include "cards/ReplayceLayer.h"

#include <cstdio>
#include <string>

#include "cards/ReplaceCandidates.h"
#include "cards/ReplaceRecords.h"
#include "cards/ReplayceRules.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/ClipLayer.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/ToastLayer.h"
#include "control/WeaponPopupSeams.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "net/commands/ShopCommands.h"
#include "net/commands/WeaponCommands.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/JumpBy.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"
#include "trestle/services/AudioPlayer.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

constexpr const char* kCardsTitle = "cardReplace";
constexpr const char* kWeaponsTitle = "weaponReplaceTitle";
constexpr const char* kToWeaponsCaption = "weaponReplaceBtn";
constexpr const char* kToCardsCaption = "cardReplaceBtn";

// A file-scope object, so its constructor runs during static initialisation. The two lists repeat
// the images and button captions that the build methods load; keep them in step when one changes.
const PanelRegistration kRegistration({PanelId::ReplayceLayer,
                                       "ReplayceLayer",
                                       makePanel<ReplayceLayer>,
                                       false,
                                       "returnBtnStr",
                                       kCardsTitle,
                                       kToWeaponsCaption,
                                       {ReplayceLayer::kSlotImage, ReplayceLayer::kPlateImage,
                                        ReplayceLayer::kFrameImage, ReplayceLayer::kFrameEdgeImage,
                                        ReplayceLayer::kDrawImage, ReplayceLayer::kConfirmImage,
                                        ReplayceLayer::kPricePlate},
                                       {ReplayceLayer::kDrawCaption, ReplayceLayer::kConfirmCaption}});

// The header's tags as menuCallBack receives them. The panel's own buttons start at kDrawTag (3),
// so the two ranges do not meet.
constexpr int kBackTag = 0;
constexpr int kKindTag = 2;
constexpr int kPickerSlots = 2;

constexpr const char* kRechargeCaption = "充值";
constexpr const char* kCancelCaption = "cancelBtnStr.png";
constexpr const char* kPriceCaption = "消耗元宝";
constexpr const char* kCardFrames = "replace/%d.jpg";
constexpr const char* kWeaponFrames = "replace/fa%d.jpg";
constexpr const char* kEffectFrameNames = "animation/effect_guwu%d.png";

constexpr float kTextSize = 30;
constexpr float kPictureScale = 0.77f;
constexpr float kEffectScale = 2.0f;
constexpr float kHintFade = 1.0f;
constexpr float kSlotY = 0.75f;
constexpr float kPlateX = 0.5f, kPlateY = 0.6f, kPlateDrop = 3;
constexpr float kFrameX = 0.27f, kFrameDx = 10, kFrameY = 0.2f;  // of the panel's size
constexpr float kDrawX = 0.55f, kDrawDy = 27;
constexpr float kConfirmX = 0.835f, kConfirmDy = 30;
constexpr float kButtonY = 0.65f;  // of the button's height
constexpr float kCaptionX = 0.15f, kCaptionDy = 34;
constexpr float kPricePlateX = 0.3f, kPricePlateDy = 30;
constexpr float kPriceLineY = 0.05f;
constexpr float kJumpHeight = 40;
// Used once as it is and once negated in dropResult, so the two hops cancel out and the picture
// ends where it landed.
const Point kJump(0, 10);

// False for a missing node or touch, so touchEnded can pass m_result before anything was drawn.
bool inside(const trestle::Node* node, const trestle::Touch* touch) {
  return node && touch && rowparts::hits(node, touch->locationInView());
}

// A missing image is logged and stands in the layout as an empty sprite, so the build methods go
// on without null checks.
Sprite* imageOrEmpty(const char* file) {
  Sprite* s = Sprite::create(file);
  if (!s) {
    trestle::log("ReplayceLayer: no image %s", file);
    s = Sprite::createEmpty();
  }
  return s;
}

// A card portrait or a large weapon picture of a static row, autoreleased.
Sprite* pictureOf(bool cards, int id) {
  if (cards) {
    auto* card = new CardUI;
    card->createCardUI(id);
    card->autorelease();
    return card;
  }
  auto* weapon = new WeaponSprite;
  weapon->createBigWeapon(id);
  weapon->autorelease();
  return weapon;
}

}  // namespace

// A virtual call from a constructor resolves to this class's own init, even if a subclass
// overrides it.
ReplayceLayer::ReplayceLayer() : MainUi(PanelId::ReplayceLayer) {
  init();
}

bool ReplayceLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst(0);
  return true;
}

// Follows the current kind, as getRight does, so m_cards must be set before the header asks for
// its texts. The registration itself names only the card texts.
const char* ReplayceLayer::getMidStr() {
  return m_cards ? kCardsTitle : kWeaponsTitle;
}

const char* ReplayceLayer::getRight() {
  return m_cards ? kToWeaponsCaption : kToCardsCaption;
}

// --- entering and leaving -------------------------------------------------------

void ReplayceLayer::onEnterTransitionStart(void* data) {
  // Comes first, so that whatever the record brings is laid over a cleared state and nothing of
  // the last visit shows through.
  reset();
  if (const TransitionRecord* record = transitionRecordOf(data)) {
    if (record->id == PanelId::ListVisitLayer) {
      m_cards = record->payload != 0;
    } else if (record->id == PanelId::SelReplaceLayer) {
      // The picker's two picks in tap order, made for us to free.
      auto* picks = reinterpret_cast<ReplacePicks*>(record->payload);
      // The values are copied before the payload is deleted. A null payload leaves the panel as
      // reset left it: two empty slots and state kNothing.
      if (picks) {
        m_picks[0] = picks->first;
        m_picks[1] = picks->second;
        m_havePicks = true;
        m_menuState = replayce::kPicked;
        delete picks;
      }
    }
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

// Leaves m_cards alone on purpose of the round trip to the picker: the picks that come back are
// ids of the kind chosen before. The node pointers are not touched either; they belong to onExit.
void ReplayceLayer::reset() {
  m_picks[0] = m_picks[1] = replayce::kNoPick;
  m_havePicks = false;
  m_resultId = replayce::kNoResult;
  m_menuState = replayce::kNothing;
}

void ReplayceLayer::onEnter() {
  MainUi::onEnter();
  build();
}

// Every pointer into the node tree is cleared once the children are gone. The methods that a late
// reply can reach, such as paintButtons, runAnimation and showPrice, test these pointers and do
// nothing while they are null.
void ReplayceLayer::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  m_busy = false;
  for (int i = 0; i < kPickerSlots; ++i) m_slots[i] = m_slotPictures[i] = nullptr;
  m_frame = m_spin = m_result = nullptr;
  m_clip = nullptr;
  m_priceLabel = nullptr;
  m_buttons = nullptr;
  m_toast.forget();
}

void ReplayceLayer::build() {
  if (!m_bg) return;
  m_busy = true;
  buildSlots();
  buildFrame();
  buildButtons();
  m_busy = false;
}

// Builds both slots with a blinking hint, then looks up each pick among the owned records, because
// a pick is an item id while its picture is made from the card or weapon id.
void ReplayceLayer::buildSlots() {
  const Size bg = m_bg->contentSize();
  const OwnCardData* cards = GlobalUserData::getInstance()->ownCardData;
  const OwnWeaponData* weapons = GlobalUserData::getInstance()->ownWeaponData;
  for (int i = 0; i < kPickerSlots; ++i) {
    Sprite* slot = imageOrEmpty(kSlotImage);
    const Size frame = slot->contentSize();
    // Three equal gaps, cut to whole units: with a background 650 wide and slots 200 wide, 250 / 3
    // gives 83. The slot centres are then 83 + 100 = 183 and 166 + 200 + 100 = 466.
    const float gap = static_cast<float>(static_cast<int>((bg.width - 2 * frame.width) / 3));
    slot->setPosition(gap * (i + 1) + i * frame.width + 0.5f * frame.width, kSlotY * bg.height);
    m_bg->addChild(slot);
    m_slots[i] = slot;

    TextLabel* hint = TextLabel::create(replayce::slotHint(m_cards), "Arial", kTextSize);
    hint->setColor(trestle::Color3(0, 255, 0));
    hint->setPosition(0.5f * frame.width, 0.5f * frame.height);
    hint->runAction(trestle::Forever::create(
        trestle::Sequence::create(trestle::FadeOut::create(kHintFade), trestle::FadeIn::create(kHintFade))));
    slot->addChild(hint);

    if (m_picks[i] == replayce::kNoPick) continue;
    int shown = -1;
    if (m_cards) {
      const UserCard_V5* card = cards ? cards->getUserCardById(m_picks[i]) : nullptr;
      if (card) shown = card->nCardID.get();
    } else {
      const tagNetUserWeapon* weapon = weapons ? weapons->getUserWeaponById(m_picks[i]) : nullptr;
      if (weapon) shown = weapon->nWeaponID.get();
    }
    // The copy may have left the holder since it was picked. The slot then shows only its hint,
    // though m_picks keeps the id.
    if (shown == -1) {
      trestle::log("ReplayceLayer: pick %d no longer owned", m_picks[i]);
      continue;
    }
    Sprite* picture = pictureOf(m_cards, shown);
    picture->setScale(kPictureScale);
    picture->setPosition(0.5f * frame.width, 0.5f * frame.height);
    // The hint is not removed from a filled slot; order 1 puts the picture over it.
    slot->addChild(picture, 1);
    m_slotPictures[i] = picture;
  }
}

// Builds the result plate and the framed window above it. The window is a clip of exactly the
// frame's size, which dropResult relies on to keep the result out of sight until it falls in.
void ReplayceLayer::buildFrame() {
  const Size bg = m_bg->contentSize();
  Sprite* plate = imageOrEmpty(kPlateImage);
  plate->setPosition(kPlateX * bg.width, kPlateY * bg.height - kPlateDrop);
  m_bg->addChild(plate);

  // The clip hangs on the panel and not on m_bg, so its place is a share of the panel's size. The
  // window size stands in while the panel has none.
  Size panel = contentSize();
  if (panel.width <= 0 || panel.height <= 0) panel = trestle::Director::instance().winSize();
  m_frame = imageOrEmpty(kFrameImage);
  const Size frame = m_frame->contentSize();
  m_clip = ClipLayer::create(frame);
  if (!m_clip) return;
  m_clip->setPosition(kFrameX * panel.width + kFrameDx, kFrameY * panel.height);
  addChild(m_clip, kFrameZ);
  m_frame->setPosition(0.5f * frame.width, 0.5f * frame.height);
  m_clip->addChild(m_frame);
  Sprite* top = imageOrEmpty(kFrameEdgeImage);
  top->setPosition(0.5f * frame.width, frame.height - 0.5f * top->contentSize().height);
  // The edges lie at order 2, above the spinning and the result pictures, which are added to the
  // same frame at order 1.
  m_frame->addChild(top, kFrameZ);
  Sprite* bottom = imageOrEmpty(kFrameEdgeImage);
  bottom->setFlipY(true);
  bottom->setPosition(0.5f * frame.width, 0.5f * bottom->contentSize().height);
  m_frame->addChild(bottom, kFrameZ);
}

// The arrays are in tag order: index 0 is the draw button, index 1 the confirm button. Lookups by
// kDrawTag + i and the cases in menuCallBack depend on kDrawTag and kConfirmTag staying
// consecutive.
void ReplayceLayer::buildButtons() {
  const Size bg = m_bg->contentSize();
  const char* images[2] = {kDrawImage, kConfirmImage};
  const char* captions[2] = {kDrawCaption, kConfirmCaption};
  const float xs[2] = {kDrawX, kConfirmX};
  const float dys[2] = {kDrawDy, kConfirmDy};
  m_buttons = CMenuUi::create();
  m_buttons->createByName(images, 2);
  m_buttons->setItemTag(kDrawTag);
  m_buttons->setDeleGate(this);
  m_bg->addChild(m_buttons);
  for (int i = 0; i < 2; ++i) {
    trestle::MenuItem* item = m_buttons->getItemByTag(kDrawTag + i);
    if (!item) continue;
    item->setPosition(xs[i] * bg.width, kButtonY * item->contentSize().height + dys[i]);
    if (Sprite* caption = Sprite::createWithFrameName(captions[i])) {
      // The caption carries the same tag as its button, which is how paintButtons finds it again
      // among the button's children.
      caption->setTag(kDrawTag + i);
      m_buttons->AddSprite(kDrawTag + i, caption);
    }
  }

  TextLabel* caption = TextLabel::create(kPriceCaption, "Arial", kTextSize);
  caption->setPosition(kCaptionX * bg.width, kPriceLineY * bg.height + kCaptionDy);
  m_bg->addChild(caption);
  Sprite* plate = imageOrEmpty(kPricePlate);
  plate->setPosition(kPricePlateX * bg.width, kPriceLineY * bg.height + kPricePlateDy);
  m_bg->addChild(plate);
  m_priceLabel = TextLabel::create("", "Arial", kTextSize);
  m_priceLabel->setPosition(0.5f * plate->contentSize().width, 0.5f * plate->contentSize().height);
  plate->addChild(m_priceLabel);
  // These two come last because they write to the label and the buttons made above.
  showPrice();
  paintButtons();
}

// When no price can be found, the text already on the label is left as it is.
void ReplayceLayer::showPrice() {
  int price = 0;
  // Without the buy limits the label stays empty; the next draw asks for them.
  if (m_priceLabel && replayce::price(GlobalUserData::getInstance()->capacityInfo, m_cards, &price))
    m_priceLabel->setString(std::to_string(price));
}

// The colours depend on m_menuState alone, so this has to be called after each change of the state
// while the buttons are on the screen.
void ReplayceLayer::paintButtons() {
  if (!m_buttons) return;
  const replayce::ButtonColours colours = replayce::buttonColours(m_menuState);
  const trestle::Color3 each[2] = {colours.draw, colours.confirm};
  for (int i = 0; i < 2; ++i) {
    trestle::MenuItem* item = m_buttons->getItemByTag(kDrawTag + i);
    if (!item) continue;
    item->setColor(each[i]);
    if (trestle::Node* caption = item->getChildByTag(kDrawTag + i)) caption->setColor(each[i]);
  }
}

// --- touches -----------------------------------------------------------------------

bool ReplayceLayer::touchBegan(trestle::Touch* touch) {
  // Refuses touches in the top 200 units, where the header lies: with a height of 960, y = 760 is
  // taken and y = 761 is not. The window height stands in while the panel has no size.
  float height = contentSize().height;
  if (height <= 0) height = trestle::Director::instance().winSize().height;
  return touch->location().y <= height - kHeaderBand;
}

// A tap on either slot leads to the same picker, and both slots are filled anew by what it hands
// back. The result opens its detail only in state kDrawn, so the picture left in the frame after a
// confirm no longer reacts.
void ReplayceLayer::touchEnded(trestle::Touch* touch) {
  if (inside(m_slots[0], touch) || inside(m_slots[1], touch)) {
    const GlobalUserData* g = GlobalUserData::getInstance();
    replacepick::Ask ask;
    ask.caller = PanelId::ReplayceLayer;
    ask.cards = m_cards;
    // Asks the same filter, with the same caller, that serves the picker's list, so the picker is
    // not opened with fewer entries than the two picks it waits for.
    if (replacepick::candidates(ask, g->ownCardData, g->ownWeaponData, g->battleCardId).size() <
        static_cast<size_t>(kPickerSlots)) {
      m_toast.showPrompt(replayce::tooFewText(m_cards));
      return;
    }
    switchPanel(PanelId::SelReplaceLayer, newTransitionRecord(PanelId::ReplayceLayer, m_cards ? 1 : 0));
    return;
  }
  if (m_menuState != replayce::kDrawn || m_resultId == replayce::kNoResult || !inside(m_result, touch))
    return;
  if (m_cards)
    CardDetailScreens::current().showBaseCard(m_resultId, 0, 1, -1, -1);
  else
    showWeaponID(m_resultId);
}

// --- buttons ------------------------------------------------------------------------

void ReplayceLayer::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case kBackTag:
      switchPanel(PanelId::ListVisitLayer);
      return;
    case kKindTag:
      // The header captions follow the kind: the whole screen is built anew.
      m_cards = !m_cards;
      // The picks are item ids of the old kind and would be looked up in the wrong holder after
      // the switch, so they go before onEnter builds the slots again.
      reset();
      onExit();
      onEnter();
      return;
    case kDrawTag:
      askDraw();
      return;
    case kConfirmTag:
      // Only the two picks are sent, not m_resultId. Nothing changes on the screen here: the slots
      // stay filled until destroySelCard is called.
      if (!replayce::mayConfirm(m_havePicks, m_busy, m_menuState)) return;
      if (m_cards)
        cardExchargeConfirmUp(0, m_picks[0], m_picks[1]);
      else
        weaponExchargeConfirmUp(0, m_picks[0], m_picks[1]);
      return;
    default:
      return;
  }
}

// Gathers what drawStep needs and acts on its answer. The user record is required only when there
// are picks to draw with; otherwise gold is passed as 0.
void ReplayceLayer::askDraw() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  if (m_havePicks && !g->userData) {
    trestle::log("ReplayceLayer: no user record, no draw");
    return;
  }
  const int gold = g->userData ? g->userData->nGold.get() : 0;
  switch (replayce::drawStep(m_havePicks, g->capacityInfo, m_cards, gold)) {
    case replayce::DrawStep::Nothing:
      return;
    case replayce::DrawStep::NoPrice:
      getBuyMaxUp();
      return;
    case replayce::DrawStep::NoGold: {
      int price = 0;
      replayce::price(g->capacityInfo, m_cards, &price);
      char text[160];
      std::snprintf(text, sizeof text, replayce::noGoldFormat(), price);
      // Closes a question still open from an earlier tap, so that repeated taps do not pile them
      // up.
      m_toast.closePrompt();
      if (ToastLayer* prompt = m_toast.showPrompt(text))
        prompt->showTwoBnt(this, trestle::item(&ReplayceLayer::goRecharge), kRechargeCaption, nullptr,
                           nullptr, kCancelCaption);
      return;
    }
    case replayce::DrawStep::Send:
      if (m_cards)
        cardExchargeUp(m_picks[0], m_picks[1]);
      else
        weaponExchargeUp(m_picks[0], m_picks[1]);
      return;
  }
}

void ReplayceLayer::goRecharge(trestle::Ref*) {
  m_toast.closePrompt();
  clearTransitionRecord(this);
  switchPanel(PanelId::MaketLayer);
}

// --- replies --------------------------------------------------------------------------

void ReplayceLayer::resultDown(int8_t result, int newId) {
  // A text means the draw was refused, null that it succeeded. After a refusal the picks, the
  // state and any earlier result stay as they were, so the player can try again.
  if (const char* text = replayce::drawReplyText(result, m_cards)) {
    m_toast.showPrompt(text);
    return;
  }
  // Must be set before the animation starts, since dropResult makes the picture from it at the
  // end. The state is kDrawn from here on, while the spin still runs; m_busy holds the confirm
  // back in the meantime, and a result tap finds no picture yet.
  m_resultId = newId;
  m_menuState = replayce::kDrawn;
  paintButtons();
  runAnimation();
}

// Clears what an earlier draw left in the frame, then plays the numbered pictures of the current
// kind: five frames of 0.2 s in two loops, about 2 s. m_busy stays set until dropResult.
void ReplayceLayer::runAnimation() {
  if (!m_frame) return;
  m_busy = true;
  if (m_result) {
    m_result->removeFromParent();
    m_result = nullptr;
  }
  if (m_spin) m_spin->removeFromParent();
  const char* frames = m_cards ? kCardFrames : kWeaponFrames;
  const std::vector<std::string> files = trestle::FrameAnimation::numberedNames(frames, 1, kDrawFrames);
  m_spin = imageOrEmpty(files.front().c_str());
  const Size frame = m_frame->contentSize();
  m_spin->setPosition(0.5f * frame.width, 0.5f * frame.height);
  m_frame->addChild(m_spin, 1);
  playEffect(kDrawSound);
  trestle::FrameAnimation* spin =
      trestle::FrameAnimation::createWithFiles(files, kFrameDelay, kDrawLoops, true);
  // The same callback runs with or without the frame animation. If the animation cannot be made,
  // the result still drops and m_busy is still cleared.
  trestle::Action* done = trestle::Call::create([this](trestle::Node*) { dropResult(); });
  if (spin)
    m_spin->runAction(trestle::Sequence::create(spin, done));
  else
    m_spin->runAction(done);
}

void ReplayceLayer::dropResult() {
  if (!m_frame) return;
  const Size frame = m_frame->contentSize();
  m_result = pictureOf(m_cards, m_resultId);
  const float height = m_result->contentSize().height;
  // Starts with its lower edge on the frame's top edge, just outside the clip. With a frame 400
  // high and a picture 300 high, the centre starts at 400 + 150 = 550 and falls to 200.
  m_result->setPosition(0.5f * frame.width, frame.height + 0.5f * height);
  m_frame->addChild(m_result, 1);
  showPrice();
  // Cleared before the fall begins, so the confirm is open while the picture is still moving.
  m_busy = false;
  if (m_spin) {
    // This method is called by an action running on m_spin itself, so the sprite is removed only
    // here and must not be used afterwards.
    m_spin->removeFromParent();
    m_spin = nullptr;
  }
  // Falls for 0.4 s, then hops up and back for 0.2 s each.
  m_result->runAction(trestle::Sequence::create(
      trestle::MoveTo::create(kDropTime, Point(0.5f * frame.width, 0.5f * frame.height)),
      trestle::JumpBy::create(kJumpTime, kJump, kJumpHeight, 1),
      trestle::JumpBy::create(kJumpTime, Point(-kJump.x, -kJump.y), kJumpHeight, 1)));
}

// Empties the slots after the exchange. Only the pictures go; the slot sprites with their hints
// stay and mark the slots as free again.
void ReplayceLayer::destroySelCard() {
  for (int i = 0; i < kPickerSlots; ++i) {
    if (m_slotPictures[i]) m_slotPictures[i]->removeFromParent();
    m_slotPictures[i] = nullptr;
  }
  // The effect is a child of the result picture, centred on it, and removes itself after 20 frames
  // of 0.042 s, about 0.84 s. The sound plays even when the frames cannot be loaded.
  if (m_result) {
    const std::vector<std::string> names =
        trestle::FrameAnimation::numberedNames(kEffectFrameNames, 1, kEffectFrames);
    if (trestle::FrameAnimation* effect =
            trestle::FrameAnimation::createWithFrameNames(names, kEffectDelay)) {
      Sprite* sprite = Sprite::createEmpty();
      sprite->setScale(kEffectScale);
      const Size size = m_result->contentSize();
      sprite->setPosition(0.5f * size.width, 0.5f * size.height);
      m_result->addChild(sprite, 1);
      sprite->runAction(trestle::Sequence::create(effect, trestle::RemoveSelf::create()));
    }
    playEffect(kEffectSound);
  }
  // Picks and state are cleared together, so the two ids just exchanged are not offered for
  // another draw or confirm. m_resultId is kept, but state kNothing stops touchEnded from using
  // it.
  m_picks[0] = m_picks[1] = replayce::kNoPick;
  m_havePicks = false;
  m_menuState = replayce::kNothing;
  paintButtons();
}

// Every sound of this panel goes through here, so the player's effect setting is checked in one
// place.
void ReplayceLayer::playEffect(const char* file) const {
  if (GlobalUserData::getInstance()->effectOn) trestle::AudioPlayer::instance().playEffect(file);
}
