/*
 * Shows one friend over the scene and turns taps and swipes into requests about that friend.
 * setUserFriendInfoEx must come before the popup enters, because onEnter builds the widgets just
 * for a set friend and then calls setAttributeValue to fill them. Stepping fills the same widgets
 * again, with only the captain card rebuilt, while menuCallBack sends requests whose answers
 * arrive in setNetFriendDetailResult. m_userId ties these paths together: the friend is found
 * through it in the shared holder, so no record pointer has to outlive a call.
 */
#include "social/FriendDetailInfoLayer.h"

#include <cstdio>
#include <string>

#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/RowParts.h"
#include "control/SendMailSeam.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/FriendRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "net/protocol/AnalyPackange.h"
#include "social/FriendLayer.h"
#include "social/FriendRules.h"
#include "social/publicListItemUI.h"
#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Size;

namespace {

// Slot 43: no panel switches to it, and with no friend set it builds nothing.
const PanelRegistration kRegistration({PanelId::FriendDetailInfoLayer,
                                       "FriendDetailInfoLayer",
                                       makePanel<FriendDetailInfoLayer>,
                                       true,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       {},
                                       {}});

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 25;
constexpr float kCardScale = 0.7f;
const trestle::Color4 kShade(0, 0, 0, 210);
const trestle::Color3 kWhite(255, 255, 255);
constexpr int kItemCount = 7;
// Above the popup's layer (100) and the mail window one step over it.
constexpr int kSceneToastZ = 1000;

// Items 10 to 16 at fractions of the window, with their caption frames.
struct ItemPlace {
  const char* image;
  const char* caption;  // null: none
  float x, y;
};
// The order fixes the tags: entry i becomes item kCollectTag + i, so entry 4 is tag 14, the
// previous arrow. Adding or moving an entry means changing the tags and kItemCount too.
const ItemPlace kItems[kItemCount] = {
    {FriendDetailInfoLayer::kButton, "getTriedBtnStr.png", 0.3f, 0.5f},
    {FriendDetailInfoLayer::kButton, "giveTriedBtnStr.png", 0.7f, 0.5f},
    {FriendDetailInfoLayer::kButton, "sendStr.png", 0.3f, 0.4f},
    {FriendDetailInfoLayer::kRedButton, "deleteFriendStr.png", 0.7f, 0.4f},
    {FriendDetailInfoLayer::kArrow, nullptr, 0.07f, 0.45f},
    {FriendDetailInfoLayer::kArrow, nullptr, 0.93f, 0.45f},
    {FriendDetailInfoLayer::kButton, "closeBtnStr.png", 0.5f, 0.3f},
};

}  // namespace

// Returns an autoreleased popup: the caller must add it to a parent or retain it to keep it.
FriendDetailInfoLayer* FriendDetailInfoLayer::create() {
  auto* popup = new FriendDetailInfoLayer;
  return trestle::autoreleasedIf(popup, true);
}

FriendDetailInfoLayer::FriendDetailInfoLayer() {
  init();
}

bool FriendDetailInfoLayer::init() {
  if (!trestle::Layer::init()) return false;
  setContentSize(trestle::Director::instance().winSize());
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  return true;
}

void FriendDetailInfoLayer::setUserFriendInfoEx(int userId, int index) {
  m_userId = userId;
  m_index = index;
  m_friendSet = true;
}

// Null when there is no holder, no friend was set or the id is no longer listed.
UserFriendInfoEx* FriendDetailInfoLayer::listedFriend() const {
  const UserFriendData* holder = GlobalUserData::getInstance()->userFriendData;
  return holder && m_friendSet ? holder->getFriendInfoById(m_userId) : nullptr;
}

// Closing can free the popup, so a caller that gets null must return without touching members.
const UserFriendInfoEx* FriendDetailInfoLayer::shownFriend() {
  const UserFriendInfoEx* f = listedFriend();
  if (!f) close();
  return f;
}

void FriendDetailInfoLayer::close() {
  if (parent()) removeFromParent();
}

// --- entering and leaving -------------------------------------------------------

void FriendDetailInfoLayer::onEnter() {
  // Slot 43 and a popup without a friend take no touches and build nothing.
  setTouchEnabled(m_friendSet);
  trestle::Layer::onEnter();
  if (!m_friendSet) return;
  const UserFriendInfoEx* f = listedFriend();
  if (!f) return;
  const Size win = trestle::Director::instance().winSize();

  trestle::ColorLayer* shade = trestle::ColorLayer::create(kShade, win);
  addChild(shade);
  // Kept apart from the shade, so a swipe moves the friend's widgets while the dimmed background
  // stays in place.
  m_content = trestle::Layer::create();
  m_content->setContentSize(win);
  addChild(m_content);
  if (trestle::Sprite* title = trestle::Sprite::createWithFrameName(kTitle)) {
    title->setPosition(0.5f * win.width, 0.88f * win.height);
    m_content->addChild(title);
  }
  m_bg = trestle::Sprite::create(kBackground);
  // An empty sprite stands in for a missing image, because the labels and the card need a parent.
  if (!m_bg) m_bg = trestle::Sprite::createEmpty();
  m_bg->setPosition(0.5f * win.width, 0.7f * win.height);
  m_content->addChild(m_bg);
  const Size b = m_bg->contentSize();
  if (trestle::Sprite* box = trestle::Sprite::create(kLevelBox)) {
    box->setPosition(0.22f * b.width, 0.12f * b.height);
    m_cardLevel = CreateText("", kFont, kFontSize);
    m_cardLevel->setPosition(box->contentSize().width / 2, box->contentSize().height / 2);
    box->addChild(m_cardLevel);
    // Order 1 keeps the level box above the card, which setAttributeValue adds at 0.
    m_bg->addChild(box, 1);
  }
  m_caption = addLabel(Point(0.45f * b.width, 0.78f * b.height));
  m_name = addLabel(Point(0.45f * b.width, 0.63f * b.height));
  m_level = addLabel(Point(0.45f * b.width, 0.48f * b.height));
  m_rank = addLabel(Point(0.45f * b.width, 0.33f * b.height));
  m_id = addLabel(Point(0.45f * b.width, 0.18f * b.height));

  m_menu = new CMenuUi();
  const char* images[kItemCount];
  for (int i = 0; i < kItemCount; ++i) images[i] = kItems[i].image;
  m_menu->createByName(images, kItemCount);
  m_menu->setItemTag(kCollectTag);
  m_menu->setDeleGate(this);
  m_content->addChild(m_menu);
  // The content layer now holds the menu; this gives up the reference from new, and m_menu stays a
  // plain pointer until onExit.
  m_menu->release();
  for (int i = 0; i < kItemCount; ++i) {
    trestle::MenuItem* item = m_menu->getItemByTag(kCollectTag + i);
    if (!item) continue;
    item->setPosition(kItems[i].x * win.width, kItems[i].y * win.height);
    // Both arrows use one image, so the next arrow is turned round.
    if (kCollectTag + i == kNextTag) item->setRotation(180);
    if (kItems[i].caption)
      if (trestle::Sprite* s = trestle::Sprite::createWithFrameName(kItems[i].caption))
        m_menu->AddSprite(kCollectTag + i, s);
  }
  // Comes last because it writes to the labels and menu items made above.
  setAttributeValue(*f);
}

// Needs m_bg. The lower left anchor makes the lines start at the same x whatever their length.
trestle::TextLabel* FriendDetailInfoLayer::addLabel(Point at) {
  trestle::TextLabel* label = CreateText("", kFont, kFontSize);
  label->setAnchorPoint(Point(0, 0));
  label->setPosition(at);
  m_bg->addChild(label);
  return label;
}

void FriendDetailInfoLayer::onExit() {
  trestle::Layer::onExit();  // drops the touch registration
  removeAllChildren();
  m_toast.forget();
  // The children are gone, so the pointers go too: setAttributeValue then stops at m_bg and
  // setButton at m_menu.
  m_content = nullptr;
  m_bg = nullptr;
  m_menu = nullptr;
  m_cardLevel = m_caption = m_name = m_level = m_rank = m_id = nullptr;
}

// --- showing a friend -----------------------------------------------------------

void FriendDetailInfoLayer::setAttributeValue(const UserFriendInfoEx& f) {
  m_userId = f.nUserID.get();
  if (!m_bg) return;
  const Size b = m_bg->contentSize();
  // The card is made anew for each friend; the old one must go first or the two would overlap.
  m_bg->removeChildByTag(kCardTag);
  auto* card = new CardUI;
  card->createCardUI(f.nCardID.get());
  card->setScaleCard(kCardScale);
  card->setAnchorPoint(Point(0, 0));
  card->setPosition(0.1f * b.width, 0.2f * b.height);
  m_bg->addChild(card, 0, kCardTag);
  card->release();

  char text[96];
  std::snprintf(text, sizeof text, "LV:%d", f.cbCardLevel);
  if (m_cardLevel) m_cardLevel->setString(text);
  m_caption->setString(LMMemData::GetInstance()->findCaptionInfoMap(f.cbCaption).name);
  m_name->setString(std::string(wire::textOf(f.szName)));
  m_name->setColor(GlobalUserData::ColorTransformTo3B(f.nNameColor.get()));
  std::snprintf(text, sizeof text, "%s%d%s", "等级:", f.cbLevel, "级");
  m_level->setString(text);
  m_rank->setString(friendrules::popupRankText(f.nRank.get()));
  std::snprintf(text, sizeof text, "%sId:%d", "玩家", f.nUserID.get());
  m_id->setString(text);

  // All three are set each time, so a button disabled for one friend doesn't stay so for the next.
  // Delete, the arrows and close are not switched here.
  const friendrules::DetailButtons live =
      friendrules::detailButtons(f.cbTiredGift, f.cbTiredGiven, f.cbOnline == 1);
  setButton(kCollectTag, live.collect);
  setButton(kGiveTag, live.give);
  setButton(kMailTag, live.mail);
}

void FriendDetailInfoLayer::setButton(int tag, bool enabled) {
  trestle::MenuItem* item = m_menu ? m_menu->getItemByTag(tag) : nullptr;
  if (!item) return;
  item->setEnabled(enabled);
  item->setColor(enabled ? kWhite : kDisabledTint);
}

void FriendDetailInfoLayer::step(int by) {
  const UserFriendData* holder = GlobalUserData::getInstance()->userFriendData;
  const int count = holder ? holder->count() : 0;
  // Step from where the friend stands now: a list reply may have reordered.
  for (int i = 0; i < count; ++i)
    if (holder->at(i)->nUserID.get() == m_userId) m_index = i;
  // Wraps at both ends: with 5 friends, +1 from index 4 gives 0 and -1 from 0 gives 4. If the
  // shown friend has left the list, the step goes from its last known index.
  const std::optional<int> next = friendrules::steppedIndex(m_index, by, count);
  if (!next) return;
  m_index = *next;
  setLeftAndRightMove();
}

void FriendDetailInfoLayer::setLeftAndRightMove() {
  const UserFriendData* holder = GlobalUserData::getInstance()->userFriendData;
  const UserFriendInfoEx* f = holder ? holder->at(m_index) : nullptr;
  if (f) setAttributeValue(*f);
}

// --- touches --------------------------------------------------------------------

bool FriendDetailInfoLayer::touchBegan(trestle::Touch* touch) {
  const Point at = touch->location();
  // y grows upwards: in a window 960 high, a touch at y 800 is above 760 and is left to the panel
  // below.
  if (at.y > contentSize().height - kPassThroughTop) return false;
  m_touchStart = at;
  return true;
}

void FriendDetailInfoLayer::touchMoved(trestle::Touch* touch) {
  if (m_content) m_content->setPosition(touch->location().x - m_touchStart.x, 0);
}

void FriendDetailInfoLayer::touchEnded(trestle::Touch* touch) {
  // Back to the middle first, so the next friend doesn't appear shifted.
  if (m_content) m_content->setPosition(0, 0);
  // Positive for a swipe to the left: from x 300 to 250 gives 50 and shows the next friend.
  // Exactly 20 does nothing.
  const float d = m_touchStart.x - touch->location().x;
  if (d > kSwipeDistance)
    step(+1);
  else if (d < -kSwipeDistance)
    step(-1);
}

// --- buttons --------------------------------------------------------------------

void FriendDetailInfoLayer::menuCallBack(trestle::Node*, void* tagArg) {
  // Closing and stepping come before the lookup, so neither depends on the shown friend still
  // being listed; the other buttons close the popup when that friend is gone.
  const int tag = menuTagOf(tagArg);
  if (tag == kCloseTag) {
    close();
    return;
  }
  if (tag == kPreviousTag || tag == kNextTag) {
    step(tag == kNextTag ? +1 : -1);
    return;
  }
  const UserFriendInfoEx* f = shownFriend();
  if (!f) return;
  const int userId = f->nUserID.get();
  switch (tag) {
    case kCollectTag: {
      const tagUserInfo* user = GlobalUserData::getInstance()->userData;
      if (!user) return;
      if (user->nTired.get() < user->cbMaxTired)
        recvFiredPointUp(userId);
      else
        m_toast.showToast(kFullStaminaText);
      break;
    }
    case kGiveTag:
      giveFiredPointUp(userId);
      break;
    case kMailTag: {
      trestle::Scene* scene = trestle::Director::instance().runningScene();
      if (trestle::Node* mail = newSendMailUI(PanelId::FriendDetailInfoLayer, userId); mail && scene)
        scene->addChild(mail, kSceneZ + 1);
      break;
    }
    case kDeleteTag: {
      char text[128];
      // A name too long for the buffer is cut, as snprintf never writes past the given size. The
      // temporary string lives until the call ends.
      std::snprintf(text, sizeof text, "确定要删除好友'%s'吗?",
                    std::string(wire::textOf(f->szName)).c_str());
      // Nothing is sent yet; the request goes out from confirmDelete.
      if (ToastLayer* prompt = m_toast.showPrompt(text))
        prompt->showTwoBnt(this, trestle::item(&FriendDetailInfoLayer::confirmDelete), "确定", nullptr,
                           nullptr, "取消");
      break;
    }
    default:
      break;
  }
}

void FriendDetailInfoLayer::confirmDelete(trestle::Ref*) {
  m_toast.closePrompt();
  // Looked up again, as the list may have changed while the prompt was open.
  if (const UserFriendInfoEx* f = shownFriend()) deleteFriendUp(f->nUserID.get());
}

// --- replies --------------------------------------------------------------------

void FriendDetailInfoLayer::setNetFriendDetailResult(int result, int kind, int count) {
  UserFriendInfoEx* f = listedFriend();
  if (!f) {
    close();
    return;
  }
  const std::string text = friendrules::detailReplyText(result, kind, count);
  if (kind == 3 && result == 1) {
    // Closed first: the list asked for next frees the friend records.
    trestle::Scene* scene = trestle::Director::instance().runningScene();
    // close() drops the parent's reference, which may be the last. Holding one more keeps the
    // popup alive until the list request is sent; no member may be used after release().
    retain();
    close();
    // The popup's own toast would go with it, so this one hangs on the scene.
    if (scene)
      if (ToastLayer* toast = ToastLayer::selfClosing(text.c_str())) scene->addChild(toast, kSceneToastZ);
    getFriendListUp(0, 255);
    release();
    return;
  }
  if (kind == 1 && result == 1) {
    setButton(kCollectTag, false);
    // Written into the shared record as well, so a later setAttributeValue for this friend reads
    // the new mark and not the old one.
    f->cbTiredGift = friendrules::kGiftCollected;
    if (auto* list = dynamic_cast<FriendLayer*>(AnalyPackange::getcurrLayer(PanelId::FriendLayer)))
      friendrow::markCollected(list->rowOfFriend(f->nUserID.get()));
  } else if (kind == 2 && result == 1) {
    setButton(kGiveTag, false);
    f->cbTiredGiven = friendrules::kGivenMark;
  }
  // Failures come here too, with buttons and record unchanged.
  m_toast.showToast(text.c_str());
}
