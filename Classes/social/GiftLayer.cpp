/*
 * Lets the player type a code, posts it as a web form and acts on the reply. Entry builds the
 * panel, buttons, field and cursor and opens the keyboard; confirm() sends the text, and the
 * request comes back through onWebRequestRet or onWebRequestFailed. The text-field callbacks do
 * nothing but show, hide and move the cursor. The child pointers hold only between onEnter and
 * onExit, while the wait box hangs on the running scene and is found there by its tag.
 */
#include "social/GiftLayer.h"

#include <algorithm>
#include <string>

#include "control/CMenuUi.h"
#include "control/NetPopUpBox.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/LoginConfig.h"
#include "core/SettingsKeys.h"
#include "core/UserInfoRecords.h"
#include "net/commands/MailCommands.h"
#include "net/web/WebRequest.h"
#include "net/web/WebServiceConfig.h"
#include "social/GiftRules.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const trestle::Color3 kRefusalColour(255, 0, 0);

trestle::Scene* runningScene() {
  return trestle::Director::instance().runningScene();
}

// Copies by length rather than up to a terminator; a null text or a length of zero or less gives
// an empty string.
std::string bytesOf(const char* text, int len) {
  return std::string(text ? text : "", text && len > 0 ? static_cast<size_t>(len) : 0);
}

}  // namespace

GiftLayer::GiftLayer() {
  initWithColor(trestle::Color4(0, 0, 0, 0), trestle::Director::instance().winSize());
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

// ---------------------------------------------------------------------------
// [SECTION] Entering and leaving

void GiftLayer::onEnter() {
  ColorLayer::onEnter();  // registers at -128 before the menu below
  const Size win = trestle::Director::instance().winSize();
  m_panel = Sprite::create(kPanelImage);
  if (!m_panel) {
    trestle::log("GiftLayer: no panel %s", kPanelImage);
    return;
  }
  m_panel->setPosition(win.width / 2, 0.65f * win.height);
  addChild(m_panel);
  const Size s = m_panel->contentSize();

  CMenuUi* menu = CMenuUi::create();
  const char* images[2] = {kButtonImage, kButtonImage};
  menu->createByName(images, 2);
  menu->setItemTag(kConfirmTag);
  menu->setDeleGate(this);
  m_panel->addChild(menu);
  const char* captions[2] = {kConfirmCaption, kCancelCaption};
  // The tags double as indexes into captions, so confirm must stay 0 and cancel 1.
  for (int tag = kConfirmTag; tag <= kCancelTag; ++tag) {
    trestle::MenuItem* item = menu->getItemByTag(tag);
    if (!item) continue;
    // On a panel 400 wide with buttons 50 high, confirm stands at (100, 40) and cancel at (300,
    // 40).
    item->setPosition((tag == kConfirmTag ? 0.25f : 0.75f) * s.width, 0.6f * item->contentSize().height + 10);
    if (Sprite* caption = Sprite::createWithFrameName(captions[tag])) menu->AddSprite(tag, caption);
  }

  m_title = CreateText(kTitle, kFont, kFontSize);
  m_title->setPosition(0.5f * s.width, s.height - m_title->contentSize().height);
  m_panel->addChild(m_title);

  m_frame = Sprite::create(kFrameImage);
  if (!m_frame) {
    trestle::log("GiftLayer: no field frame %s", kFrameImage);
    // An empty node takes the frame's place, so the field still has a parent to hang on.
    m_frame = Sprite::createEmpty();
  }
  m_frame->setPosition(0.5f * s.width, 0.5f * s.height);
  m_panel->addChild(m_frame);
  const Size f = m_frame->contentSize();
  m_field = trestle::TextInput::create("", f, trestle::TextAlignH::Left, kFont, kFontSize);
  m_field->setDelegate(this);
  m_field->setAnchorPoint(Point(0, 0.5f));
  m_field->setPosition(10, 0.4f * f.height);
  m_frame->addChild(m_field);

  Sprite* cursor = cursorSprite(kCursorHeight);
  cursor->setAnchorPoint(Point(0, 0));
  cursor->setPosition(0, 0.2f * m_field->contentSize().height - 14);
  // Hidden until the keyboard attaches; onTextFieldAttachWithIME shows it.
  cursor->setVisible(false);
  m_field->addChild(cursor, 10, kCursorTag);

  // Comes last because the attach callback looks the cursor up by its tag and would find none
  // before it is added.
  m_field->attachKeyboard();
}

void GiftLayer::onExit() {
  // A late answer must not reach a popup that left.
  WebRequest::detachSink(this);
  ColorLayer::onExit();  // leaves the touch dispatcher
  // Done while the children still exist: the detach callback reaches for the cursor inside the
  // field.
  if (m_field && m_field->isAttached()) m_field->detachKeyboard();
  removeAllChildren(true);
  // The children may be freed by now, so the pointers are cleared with them. The null checks in
  // touchBegan, placeCursor and confirm rely on this, and the next entry builds everything anew.
  m_panel = m_frame = nullptr;
  m_title = nullptr;
  m_field = nullptr;
}

// ---------------------------------------------------------------------------
// [SECTION] Touches, the cursor and the buttons

bool GiftLayer::touchBegan(trestle::Touch* touch) {
  const Point at = touch->location();
  // On a screen 960 points high, a touch that begins above y = 760 is declined and goes on to
  // whatever lies below.
  if (at.y > trestle::Director::instance().winSize().height - kTopBand) return false;
  // Without a field there is nothing to focus, but the touch is still claimed so that it does not
  // reach the scene beneath.
  if (!m_field || !m_frame || !m_frame->parent()) return true;
  // The bounding box is in the coordinates of the frame's parent, so the touch is converted to
  // that space first. A touch on the frame opens the keyboard, one elsewhere closes it if it is
  // open.
  if (m_frame->boundingBox().containsPoint(m_frame->parent()->convertToNodeSpace(at)))
    m_field->attachKeyboard();
  else if (m_field->isAttached())
    m_field->detachKeyboard();
  return true;
}

void GiftLayer::placeCursor(const std::string& text, bool show) {
  trestle::Node* cursor = m_field ? m_field->getChildByTag(kCursorTag) : nullptr;
  if (!cursor) return;
  // A throwaway label measures the text, and its width becomes the cursor's x. It must use the
  // same font and size as the field, or the cursor drifts away from the end of the text.
  cursor->setPosition(trestle::TextLabel::create(text, kFont, kFontSize)->contentSize().width, 15);
  if (show) cursor->setVisible(true);
}

bool GiftLayer::onTextFieldAttachWithIME(trestle::TextInput* input) {
  if (trestle::Node* cursor = input->getChildByTag(kCursorTag)) cursor->setVisible(true);
  return false;
}

bool GiftLayer::onTextFieldDetachWithIME(trestle::TextInput* input) {
  if (trestle::Node* cursor = input->getChildByTag(kCursorTag)) cursor->setVisible(false);
  return false;
}

bool GiftLayer::onTextFieldInsertText(trestle::TextInput* input, const char* text, int len) {
  // The new bytes are counted as not yet part of the field's string, so they are appended before
  // measuring.
  placeCursor(input->string() + bytesOf(text, len), false);
  return false;
}

bool GiftLayer::onTextFieldDeleteBackward(trestle::TextInput* input, const char*, int len) {
  const std::string& now = input->string();
  // Counts bytes, not characters: 7 bytes with len 3 leave 4. A length beyond the text empties it
  // instead of wrapping below zero, and a negative one removes nothing.
  const size_t gone = len < 0 ? 0 : std::min(now.size(), static_cast<size_t>(len));
  placeCursor(now.substr(0, now.size() - gone), false);
  return false;
}

bool GiftLayer::onTextFieldUpdateText(trestle::TextInput*, const char* text, int len) {
  // Here the text is measured alone, not joined to the field's string, and the cursor is shown as
  // well.
  placeCursor(bytesOf(text, len), true);
  return false;
}

void GiftLayer::menuCallBack(trestle::Node*, void* tag) {
  const int which = menuTagOf(tag);
  if (which == kConfirmTag) {
    confirm();
  } else if (which == kCancelTag) {
    removeFromParent(true);
  }
}

// ---------------------------------------------------------------------------
// [SECTION] The gift page

void GiftLayer::confirm() {
  WebRequest* request = WebRequest::create();
  // Leaves before the wait box goes up; with no request, no answer would come to take it down.
  if (!request) return;
  // A second confirm while the box is up adds no other box. The tag is set only once the box was
  // added, and removeWaitBox finds it by that tag alone.
  if (trestle::Scene* scene = runningScene(); scene && !scene->getChildByTag(kWaitTag)) {
    auto* box = new NetPopUpBox();
    if (box->addToParent()) box->setTag(kWaitTag);
  }
  if (m_field && m_field->isAttached()) m_field->detachKeyboard();
  const GlobalUserData* g = GlobalUserData::getInstance();
  trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
  // Missing values do not stop the post: the user id becomes 0 without user data, the port 0 when
  // none is stored, and the code empty without a field.
  const std::string body =
      gift::formBody(g->userData ? g->userData->nUserID.get() : 0, store.getString(settings::kIPAddress),
                     store.getInt(settings::kPort, 0), m_field ? m_field->string() : std::string(),
                     LoginConfig::shared().partnerId);
  const std::string url = WebServiceConfig::shared().url(WebServiceConfig::kWebService, kPage);
  request->getData(this, url.c_str(), body.data(), static_cast<int>(body.size()), kRequestTag, true);
}

void GiftLayer::removeWaitBox() {
  if (trestle::Scene* scene = runningScene()) scene->removeChildByTag(kWaitTag, true);
}

void GiftLayer::toastOnScene(const char* text) {
  if (ToastLayer* toast = ToastLayer::selfClosing(text)) toast->addToRunningScene(kToastZ);
}

void GiftLayer::onWebRequestRet(const char* data, const char*) {
  trestle::log("lpszData=%s", data ? data : "");
  // Taken down before the reply is judged, so an Unknown answer also frees the screen and leaves
  // the popup as it was.
  removeWaitBox();
  const gift::Answer answer = gift::answerOf(data);
  switch (answer.outcome) {
    case gift::Outcome::Delivered: {
      toastOnScene(kDelivered);
      getMailListUp(kMailPage, kMailPageSize);
      // Leaving the parent may drop the last reference to this popup; keep holds it alive until
      // the block ends.
      trestle::RefPtr<GiftLayer> keep(this);
      removeFromParent(true);
      break;
    }
    case gift::Outcome::Refused:
      if (m_title) {
        // The refusal replaces the prompt and stays until another refusal or the next entry, which
        // builds a new title.
        m_title->setString(answer.refusal);
        m_title->setColor(kRefusalColour);
      }
      break;
    case gift::Outcome::Unknown:
      break;
  }
}

// The popup and the typed code stay, so the player can confirm again without retyping.
void GiftLayer::onWebRequestFailed(const char* error, const char*) {
  trestle::log("lpszError=%s", error ? error : "");
  removeWaitBox();
  toastOnScene(kNetworkFailure);
}
