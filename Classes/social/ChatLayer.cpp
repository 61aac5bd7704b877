/*
 * Runs the world chat popup from entry to exit. Entry builds the children, sends the first
 * requests and starts the poll; replies then update the price label, the input field and the line
 * list. Sending goes through a local check, the conversion to GBK and the request, in that order.
 * The typing callbacks measure text with a separate label and move the field inside its clip. The
 * child pointers are null while the popup is not showing, so replies test them before use.
 */
#include "social/ChatLayer.h"

#include <algorithm>

#include "control/CCButton.h"
#include "control/ClipLayer.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/UserInfoRecords.h"
#include "net/commands/ShopCommands.h"
#include "net/protocol/TypedText.h"
#include "social/ChatListLayer.h"
#include "social/ChatRules.h"
#include "social/ChatStyle.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;
using trestle::Sprite;

namespace {

constexpr float kFieldWidth = 850;
constexpr float kFieldHeight = 80;
constexpr float kClipWidthShare = 1.4f;
constexpr float kListGap = 10;  // between the list's top and the row above it

}  // namespace

// The constructor is private, so popups come from here. Priority and swallowing are set before the
// popup enters the scene, where Layer::onEnter registers it for touches. The result is
// autoreleased: the caller must add it to a parent or retain it.
ChatLayer* ChatLayer::create() {
  auto* popup = new ChatLayer();
  popup->init();
  popup->setTouchPriority(kModalTouchPriority);
  popup->setSwallowsTouches(true);
  popup->setTouchEnabled(true);
  popup->autorelease();
  return popup;
}

// ---------------------------------------------------------------------------
// [SECTION] Entering and leaving

void ChatLayer::onEnter() {
  Layer::onEnter();  // registers at -128 before the buttons below register
  // This label is never added to the tree, and m_measure is what keeps it alive. It uses the font
  // and size of the input field, so that its widths match the typed text.
  m_measure = trestle::TextLabel::create("", chat::kFont, kFontSize);
  // The children are built before the requests go out, so that the replies find a label and a list
  // to fill.
  build();
  schedule(trestle::timer(&ChatLayer::poll), kPollSeconds);
  getChatTimeUp();
  getChatListInfoUp();
}

void ChatLayer::onExit() {
  // The keyboard has to be detached while the field still exists, since removeAllChildren below
  // takes the field away.
  if (m_field && m_field->isAttached()) m_field->detachKeyboard();
  Layer::onExit();  // leaves the touch dispatcher
  m_measure = nullptr;
  unschedule(trestle::timer(&ChatLayer::poll));
  m_toast.forget();
  removeAllChildren(true);
  // These point to children that have just been removed. Once they are null, a late price or list
  // reply returns without doing anything.
  m_bg = nullptr;
  m_field = nullptr;
  m_price = nullptr;
  m_list = nullptr;
}

void ChatLayer::build() {
  const Size win = trestle::Director::instance().winSize();
  m_bg = Sprite::create(kBackground);
  // Without the background nothing else is built, and the field, price and list pointers stay
  // null; the methods that use them allow for that.
  if (!m_bg) {
    trestle::log("ChatLayer: no background %s", kBackground);
    return;
  }
  m_bg->setPosition(win.width / 2, win.height / 2);
  addChild(m_bg);
  const Size bg = m_bg->contentSize();

  if (CCButton* close = CCButton::CCButtonInit(kCloseImage)) {
    const Size b = close->contentSize();
    close->setAnchorPoint(Point(0, 0));
    // The anchor is the lower left corner, so the factors leave 0.3 of the width free on the right
    // and 0.2 of the height on top. A 60 by 60 button on a 900 by 600 background stands at (822,
    // 528), with gaps of 18 and 12.
    close->setPosition(bg.width - 1.3f * b.width, bg.height - 1.2f * b.height);
    close->setTag(kCloseTag);
    close->setActionListener(this);
    m_bg->addChild(close);
  }
  // The line list fills the popup below the input row and the send button.
  float listTop = 0.855f * bg.height;
  if (CCButton* sendButton = CCButton::CCButtonInit(kSendImage)) {
    sendButton->setPosition(0.85f * bg.width, 0.88f * bg.height);
    // The lower of the two edges wins. On a background 600 high the input row gives 513; a button
    // reaching down to 498 lowers the list's top to 498, while one ending at 520 leaves it at 513.
    listTop = std::min(listTop, sendButton->boundingBox().minY());
    sendButton->setTag(kSendTag);
    sendButton->setActionListener(this);
    if (Sprite* caption = Sprite::createWithFrameName(kSendCaption)) {
      const Size b = sendButton->contentSize();
      caption->setPosition(b.width / 2, b.height / 2);
      sendButton->addChild(caption);
    }
    m_bg->addChild(sendButton);
  }

  // This sprite is only measured and never added as a child. If the image is missing, the size
  // falls back to zero.
  Sprite* inputPicture = Sprite::create(kInputImage);
  const Size input = inputPicture ? inputPicture->contentSize() : Size();
  const Size clipSize(kClipWidthShare * input.width, input.height);
  if (ClipLayer* clip = ClipLayer::create(clipSize)) {
    clip->setAnchorPoint(Point(0, 0));
    clip->setPosition(0.05f * bg.width, 0.855f * bg.height);
    m_bg->addChild(clip);
    // The clip is placed in the background's coordinates, but touchBegan tests in the popup's, so
    // the corner is converted through world space. The clip must already be a child of the
    // background, or the background's own offset would be missing.
    m_inputRect = Rect(convertToNodeSpace(clip->convertToWorldSpace(Point(0, 0))), clipSize);

    m_field = trestle::TextInput::create(kPlaceholder, Size(kFieldWidth, kFieldHeight), trestle::TextAlignH::Left,
                                         chat::kFont, kFontSize);
    m_field->setColor(trestle::Color3(255, 255, 255));
    m_field->setDelegate(this);
    m_field->setAnchorPoint(Point(0.5f, 0.5f));
    m_field->setPosition(input.width + 100, 0.08f * input.height);
    // The field's resting place: send returns it here, and the update and delete callbacks compute
    // from it.
    m_startX = m_field->position().x;
    clip->addChild(m_field);
  }

  trestle::TextLabel* hint = CreateText(kHint, chat::kFont, kFontSize);
  hint->setColor(chat::kTextColour);
  hint->setAnchorPoint(Point(0, 0));
  hint->setPosition(0.05f * bg.width, 0.91f * bg.height);
  m_bg->addChild(hint);

  m_price = CreateText("", chat::kFont, kFontSize);
  m_price->setColor(chat::kTextColour);
  m_price->setAnchorPoint(Point(0, 0));
  m_price->setPosition(0.75f * bg.width, 0.91f * bg.height);
  m_bg->addChild(m_price);
  // Fills the label from the count already in the player state, without waiting for the reply. It
  // must follow the creation of m_price, as getChatTime does nothing without the label.
  getChatTime(GlobalUserData::getInstance()->freeChatCount);

  // The list is a layer (window-sized unless told otherwise) whose table
  // takes a share of its height above a fixed foot: sized so that the
  // table's top meets the room left under the input row.
  m_list = ChatListLayer::create();
  // The max keeps the room from going negative when the list's top lies very low.
  const float listRoom = std::max(0.0f, listTop - kListGap - ChatListLayer::kTableY);
  // Dividing by the table's share gives the layer height whose table fills the room: with a share
  // of 0.8, a room of 400 would need a layer 500 high.
  m_list->setContentSize(Size(bg.width, listRoom / ChatListLayer::kTableHeightShare));
  m_bg->addChild(m_list);
}

void ChatLayer::poll(float) {
  getChatListInfoUp();
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void ChatLayer::getChatTime(int freeLeft) {
  if (!m_price) return;
  m_price->setString(chat::priceText(freeLeft, GlobalUserData::getInstance()->capacityInfo, m_price->string()));
}

void ChatLayer::getSendChatDown(int result) {
  if (result == 1) {
    // Only the text is cleared; send has already moved the field back to its starting place.
    // Results other than 1 and 11 change nothing.
    if (m_field) m_field->setString("");
  } else if (result == 11) {
    promptRecharge();
  }
}

void ChatLayer::getChatListDown() {
  if (m_list) m_list->getChatListDown();
}

// ---------------------------------------------------------------------------
// [SECTION] Buttons, touches and typing

void ChatLayer::action(trestle::Node* sender) {
  if (!sender) return;
  if (sender->tag() == kCloseTag) {
    // Removal can release the last reference to the popup, so no member may be used after this
    // call.
    removeFromParent(true);
  } else if (sender->tag() == kSendTag) {
    send();
  }
}

void ChatLayer::send() {
  GlobalUserData* g = GlobalUserData::getInstance();
  // A missing field reads as an empty text, which ends in the Empty case. The code after the
  // switch can therefore use m_field without a test.
  const std::string text = m_field ? m_field->string() : std::string();
  // While no user record has come, the player counts as having no gold.
  const long long gold = g->userData ? g->userData->nGold.get() : 0;
  switch (chat::checkSend(text, g->freeChatCount, g->capacityInfo, gold)) {
    case chat::SendCheck::Empty:
      m_toast.showToast(kEmptyText);
      return;
    case chat::SendCheck::NoPrice:
      // The price comes with the buy-limit record; nothing is paid blind.
      trestle::log("ChatLayer: no price record yet, asking for it");
      getBuyMaxUp();
      return;
    case chat::SendCheck::NeedsGold:
      promptRecharge();
      return;
    case chat::SendCheck::Send:
      break;
  }
  const std::optional<std::string> gbk = chat::sendBytes(text);
  if (!gbk) {
    m_toast.showToast(typedtext::kUncarriedText);
    return;
  }
  // The length counts GBK bytes and not characters: a Chinese character takes two and an ASCII
  // letter one, so "ab中" is 4 bytes. When the call returns false, the text stays in the field for
  // the player to shorten.
  if (!sendChatInfoUp(gbk->data(), static_cast<int>(gbk->size()))) {
    m_toast.showToast(typedtext::kTooLongText);
    return;
  }
  m_field->setPosition(m_startX, m_field->position().y);
}

void ChatLayer::promptRecharge() {
  // Only the first button has a target and a callback; cancel is given neither.
  if (ToastLayer* prompt = m_toast.showPrompt(kNoGoldText))
    prompt->showTwoBnt(this, trestle::item(&ChatLayer::recharge), kRechargeCaption, nullptr, nullptr,
                       kCancelCaption);
}

void ChatLayer::recharge(trestle::Ref*) {
  m_toast.closePrompt();
  switchPanel(PanelId::MaketLayer);
}

// Returns true on each path, so the popup claims touches outside the strip as well and, as it
// swallows them, keeps them from the layers behind.
bool ChatLayer::touchBegan(trestle::Touch* touch) {
  if (!m_field) return true;
  if (m_inputRect.containsPoint(convertToNodeSpace(touch->location())))
    m_field->attachKeyboard();
  else if (m_field->isAttached())
    m_field->detachKeyboard();
  return true;
}

// One label serves all measurements, and each call overwrites its text. Outside the time between
// onEnter and onExit there is no label, and every text measures 0.
float ChatLayer::widthOf(const std::string& text) {
  if (!m_measure) return 0;
  m_measure->setString(text);
  return m_measure->contentSize().width;
}

// Returning true refuses the insertion and false lets it through. A refused insertion leaves the
// field where it is.
bool ChatLayer::onTextFieldInsertText(trestle::TextInput* input, const char* text, int len) {
  const float now = widthOf(input->string());
  // Takes len bytes and does not look for a terminator; a negative len counts as 0.
  const float added = widthOf(std::string(text ? text : "", len < 0 ? 0 : static_cast<size_t>(len)));
  if (!chat::insertionFits(now, added)) return true;
  input->setPosition(chat::xAfterInsert(input->position().x, now, added, m_inputRect.size.width), input->position().y);
  return false;
}

bool ChatLayer::onTextFieldUpdateText(trestle::TextInput* input, const char* text, int len) {
  // The keyboard replacing the whole text is held to the same cap, and the
  // field then stands as if that text had been typed into an empty one.
  const float width = widthOf(std::string(text ? text : "", len < 0 ? 0 : static_cast<size_t>(len)));
  if (!chat::insertionFits(0, width)) return true;
  // Starts from m_startX and a width of 0, not from the current place, because the old text and
  // the shift it caused no longer count.
  input->setPosition(chat::xAfterInsert(m_startX, 0, width, m_inputRect.size.width), input->position().y);
  return false;
}

// A deletion is never refused. It only moves the field, with m_startX passed along as the resting
// place.
bool ChatLayer::onTextFieldDeleteBackward(trestle::TextInput* input, const char* deleted, int len) {
  const float now = widthOf(input->string());
  const float gone = widthOf(std::string(deleted ? deleted : "", len < 0 ? 0 : static_cast<size_t>(len)));
  input->setPosition(chat::xAfterDelete(input->position().x, m_startX, now, gone, m_inputRect.size.width), input->position().y);
  return false;
}
