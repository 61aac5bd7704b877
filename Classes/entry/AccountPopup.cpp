/*
 * Shows a modal account form of text fields, error tips and one button, and exchanges it with the
 * account service. The nodes are built in onEnter and dropped in onExit, so the member pointers
 * hold just while the popup is on screen. A touch on a frame goes through openText to the
 * keyboard, whose delegate calls then move the cursor and the background. A button press closes
 * the keyboard and reaches onConfirm; a form sent with postPasswordForm comes back through
 * onWebRequestRet and parseData to onResult, or ends in onWebRequestFailed.
 */
#include "entry/AccountPopup.h"

#include <algorithm>
#include <cstring>

#include "control/CMenuUi.h"
#include "control/NetPopUpBox.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/LabelHelpers.h"
#include "core/TiXmlExtras.h"
#include "net/web/WebRequest.h"
#include "net/web/WebServiceConfig.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const trestle::Color3 kTipColour(255, 0, 0);

trestle::Size winSize() {
  return trestle::Director::instance().winSize();
}

trestle::Scene* runningScene() {
  return trestle::Director::instance().runningScene();
}

// Drops the fraction, towards zero, so that positions fall on whole units: 72.9 gives 72.
float whole(float v) {
  return static_cast<float>(static_cast<int>(v));
}

}  // namespace

// Sets up just the transparent, touch-swallowing layer over the whole window; the visible nodes
// wait for onEnter.
AccountPopup::AccountPopup(const Layout& layout) : m_layout(layout) {
  initWithColor(trestle::Color4(0, 0, 0, 0), winSize());
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

// ---------------------------------------------------------------------------
// [SECTION] Building and leaving

void AccountPopup::onEnter() {
  ColorLayer::onEnter();
  m_active = 0;
  const Size win = winSize();
  m_bg = Sprite::create(m_layout.background);
  // Without a background nothing else is built. The other methods test their pointers for null,
  // and touchBegan still claims touches below the top band.
  if (!m_bg) {
    trestle::log("AccountPopup: no background %s", m_layout.background);
    return;
  }
  m_bg->setPosition(win.width / 2, win.height / 2);
  addChild(m_bg);
  const Size s = m_bg->contentSize();

  m_close = Sprite::create(kCloseImage);
  if (m_close) {
    m_close->setPosition(0.88f * s.width + m_layout.closeDx,
                         s.height - m_close->contentSize().height / 2 - m_layout.closeDy);
    m_bg->addChild(m_close);
  }

  // The steps are cut to whole units once, before the loop, so that the rows stay evenly spaced. A
  // step of 0.18 on a background 405 high is 72.9, cut to 72, which puts the rows at y, y - 72 and
  // so on downwards.
  const float frameStep = whole(m_layout.frameStep * s.height);
  const float tipStep = whole(m_layout.tipStep * s.height);
  for (int i = 0; i < kFieldCount; ++i) {
    Sprite* frame = Sprite::create(kFrameImage);
    if (!frame) {
      trestle::log("AccountPopup: no field frame %s", kFrameImage);
      // An empty sprite stands in for the missing image, so the field still has a parent and keeps
      // its index.
      frame = Sprite::createEmpty();
    }
    frame->setPosition(0.6f * s.width, whole(m_layout.frameY * s.height) - i * frameStep);
    m_bg->addChild(frame);
    m_frames[i] = frame;
    const Size f = frame->contentSize();

    trestle::TextInput* input =
        trestle::TextInput::create(m_layout.placeholders[i] ? m_layout.placeholders[i] : "", f,
                                   trestle::TextAlignH::Left, kFont, kFontSize);
    input->setSecureTextEntry(m_layout.hidden[i]);
    input->setAnchorPoint(Point(0, 0.5f));
    input->setPosition(10, f.height * 0.4f);
    input->setDelegate(this);
    frame->addChild(input);
    m_fields[i] = input;

    // The cursor is a child of its input, so its x is measured from the input's left edge. It is
    // found again by kCursorTag, as no member points at it.
    Sprite* cursor = cursorSprite(static_cast<int>(kCursorHeight));
    cursor->setAnchorPoint(Point(0, 0));
    cursor->setPosition(0, input->contentSize().height * 0.5f + m_layout.cursorLift);
    cursor->setVisible(false);
    input->addChild(cursor, 0, kCursorTag);

    trestle::TextLabel* tip = CreateText("", kFont, kFontSize);
    tip->setColor(kTipColour);
    tip->setPosition(0.6f * s.width, whole(m_layout.tipY * s.height) - i * tipStep);
    m_bg->addChild(tip);
    m_tips[i] = tip;
  }

  m_menu = CMenuUi::create();
  const char* images[1] = {kButtonImage};
  m_menu->createByName(images, 1);
  // This tag is what getItemByTag looks for below and what menuCallBack compares, so it has to be
  // set before either.
  m_menu->setItemTag(kButtonTag);
  m_menu->setDeleGate(this);
  m_bg->addChild(m_menu);
  if (trestle::MenuItem* button = m_menu->getItemByTag(kButtonTag)) {
    button->setPosition(0.5f * s.width, 0.08f * s.height);
    if (Sprite* caption = Sprite::createWithFrameName(m_layout.buttonCaption))
      m_menu->AddSprite(kButtonTag, caption);
  }
}

void AccountPopup::onExit() {
  // Must come before the children are removed, as it detaches the keyboard through m_fields.
  openText(-1);
  // A popup that left the screen acts on no late reply.
  WebRequest::detachSink(this);
  ColorLayer::onExit();  // unregisters the touches
  removeAllChildren(true);
  // These pointers do not keep the nodes alive. Cleared, they turn a later fieldText or
  // ShowErrorTip into a call without effect, and the next onEnter builds a new set.
  m_bg = m_close = nullptr;
  for (int i = 0; i < kFieldCount; ++i) {
    m_frames[i] = nullptr;
    m_fields[i] = nullptr;
    m_tips[i] = nullptr;
  }
  m_menu = nullptr;
}

void AccountPopup::closeCallBack() {
  // This can release the last reference to the popup, so nothing may use a member after it.
  removeFromParent(true);
}

// ---------------------------------------------------------------------------
// [SECTION] Fields, tips and the keyboard

trestle::TextInput* AccountPopup::field(int n) const {
  // An index out of range gives null; openText(-1) relies on this to close the keyboard without
  // opening another field.
  return n >= 0 && n < kFieldCount ? m_fields[n] : nullptr;
}

Sprite* AccountPopup::fieldFrame(int n) const {
  return n >= 0 && n < kFieldCount ? m_frames[n] : nullptr;
}

trestle::TextLabel* AccountPopup::tip(int n) const {
  return n >= 0 && n < kFieldCount ? m_tips[n] : nullptr;
}

std::string AccountPopup::fieldText(int n) const {
  trestle::TextInput* f = field(n);
  return f ? f->string() : std::string();
}

void AccountPopup::emptyField(int n) {
  if (trestle::TextInput* f = field(n)) f->setString("");
}

int AccountPopup::fieldIndex(const trestle::TextInput* input) const {
  for (int i = 0; i < kFieldCount; ++i)
    if (m_fields[i] == input) return i;
  return -1;
}

// Gives the keyboard to field n and takes it from the others; -1 takes it from all of them. The
// others are detached first because detaching centres the background and attaching raises it: in
// the reverse order, going from field 0 to field 1 could leave the background centred while the
// keyboard is open.
void AccountPopup::openText(int n) {
  for (int i = 0; i < kFieldCount; ++i) {
    if (i == n || !m_fields[i]) continue;
    if (m_fields[i]->isAttached()) m_fields[i]->detachKeyboard();
    if (trestle::Node* cursor = m_fields[i]->getChildByTag(kCursorTag)) cursor->setVisible(false);
  }
  if (trestle::TextInput* f = field(n)) f->attachKeyboard();
}

// At most one tip shows at a time: setting tip n empties the rest, and a null text or an index out
// of range empties them all.
void AccountPopup::ShowErrorTip(int n, const char* text) {
  for (int i = 0; i < kFieldCount; ++i)
    if (m_tips[i]) m_tips[i]->setString(i == n && text ? text : "");
}

// Puts the cursor behind `text`, which the caller passes in because the delegate calls work out
// the coming content before the input holds it. Plain text is measured with a temporary label in
// the field's own font and size; y is left as it was.
void AccountPopup::placeCursor(const trestle::TextInput* input, const std::string& text, bool show) {
  trestle::Node* cursor = input ? input->getChildByTag(kCursorTag) : nullptr;
  if (!cursor) return;
  // A password field shows bullets: its end is counted per byte.
  const float x = input->isSecureTextEntry()
                      ? kHiddenCharWidth * static_cast<float>(text.size())
                      : trestle::TextLabel::create(text, kFont, kFontSize)->contentSize().width;
  cursor->setPosition(x, cursor->position().y);
  if (show) cursor->setVisible(true);
}

void AccountPopup::moveBackground(bool toTop) {
  if (!m_bg) return;
  const Size win = winSize();
  const float h = m_bg->contentSize().height;
  // Raised, the background's top edge meets the window's: in a window 640 high, a background of
  // 400 has its centre at 440 instead of 320.
  m_bg->setPosition(win.width / 2, toTop ? win.height - h / 2 : win.height / 2);
}

bool AccountPopup::onTextFieldAttachWithIME(trestle::TextInput* input) {
  // The editing height is set first, since placeCursor keeps whatever y it finds.
  if (trestle::Node* cursor = input->getChildByTag(kCursorTag))
    cursor->setPosition(cursor->position().x,
                        input->contentSize().height * 0.5f + m_layout.cursorLiftEditing);
  placeCursor(input, input->string(), true);
  moveBackground(true);
  return false;
}

bool AccountPopup::onTextFieldDetachWithIME(trestle::TextInput* input) {
  if (trestle::Node* cursor = input->getChildByTag(kCursorTag)) cursor->setVisible(false);
  moveBackground(false);
  return false;
}

bool AccountPopup::onTextFieldInsertText(trestle::TextInput* input, const char* text, int len) {
  if (len == 1 && text[0] == '\n') return false;  // return closes the keyboard
  // Tests the bytes held before this insertion, not characters and not the sum, so a field holding
  // exactly kFullFieldBytes still passes.
  if (input->string().size() > kFullFieldBytes) return true;
  placeCursor(input, input->string() + std::string(text, len < 0 ? 0 : static_cast<size_t>(len)), true);
  return false;
}

bool AccountPopup::onTextFieldDeleteBackward(trestle::TextInput* input, const char*, int len) {
  const std::string& now = input->string();
  // Clipped to the text's length because the subtraction below is unsigned: 2 - 3 would wrap and
  // leave the cursor behind the whole text. For "abcd" and a len of 1 the cursor goes behind
  // "abc".
  const size_t gone = len < 0 ? 0 : std::min(now.size(), static_cast<size_t>(len));
  placeCursor(input, now.substr(0, now.size() - gone), true);
  return false;
}

bool AccountPopup::onTextFieldUpdateText(trestle::TextInput* input, const char* text, int len) {
  // Here `text` counts as the field's whole content, so nothing the input already holds is added.
  placeCursor(input, std::string(text ? text : "", len < 0 ? 0 : static_cast<size_t>(len)), true);
  return false;
}

// ---------------------------------------------------------------------------
// [SECTION] Touches and the button

bool AccountPopup::touchBegan(trestle::Touch* touch) {
  const Point at = touch->location();
  // y grows upwards, so this leaves the strip at the top to others: with a window 640 high and a
  // topBand of 60, touches above 580 are not claimed and the open field stays open.
  if (at.y > winSize().height - m_layout.topBand) return false;
  if (!m_bg) return true;
  // Frames and close image are children of the background, so they are tested in its space. The
  // point is converted before openText can move the background, and so matches what was on screen
  // when touched.
  const Point local = m_bg->convertToNodeSpace(at);
  for (int i = 0; i < kFieldCount; ++i) {
    if (m_frames[i] && m_frames[i]->boundingBox().containsPoint(local)) {
      openText(i);
      m_active = i;
      return true;
    }
  }
  openText(-1);
  // The action count ignores further taps while the animation runs; otherwise a second sequence
  // would call closeCallBack again.
  if (m_close && m_close->boundingBox().containsPoint(local) && m_close->runningActionCount() == 0) {
    trestle::ScaleBy* grow = trestle::ScaleBy::create(0.1f, 1.2f);
    // Starts from scale 1, grows to 1.2 and shrinks back, 0.1 seconds each way, then closes the
    // popup.
    m_close->runAction(
        trestle::Sequence::create(trestle::ScaleTo::create(0, 1), grow, grow->reverse(),
                                  trestle::Call::create(this, trestle::plain(&AccountPopup::closeCallBack))));
  }
  return true;
}

void AccountPopup::menuCallBack(trestle::Node*, void* tag) {
  openText(-1);
  if (menuTagOf(tag) == kButtonTag) onConfirm();
}

// ---------------------------------------------------------------------------
// [SECTION] The account service

void AccountPopup::postPasswordForm(const char* page, const std::string& body) {
  const std::string url = WebServiceConfig::shared().url(kAccountService, page);
  if (!WebServiceConfig::isSecure(url)) {
    // A password never travels in clear: refused as a failed request.
    trestle::log("AccountPopup: %s not sent, the account service address is not https", page);
    // Taking the failure path shows the player the same network tip as a request that went out and
    // failed.
    onWebRequestFailed("the account service address is not https", kRequestTag);
    return;
  }
  WebRequest* request = WebRequest::create();
  // The tag marks a wait box already in the scene, so a second request does not stack another one.
  // The box goes up before getData, so that any answer finds it there to remove.
  if (trestle::Scene* scene = runningScene(); scene && !scene->getChildByTag(kWaitOverlayTag)) {
    auto* box = new NetPopUpBox();
    if (box->addToParent()) box->setTag(kWaitOverlayTag);
  }
  trestle::log("AccountPopup: posting to %s", url.c_str());  // the body holds passwords: never logged
  request->getData(this, url.c_str(), body.data(), static_cast<int>(body.size()), kRequestTag, true);
}

void AccountPopup::removeWaitOverlay() {
  if (trestle::Scene* scene = runningScene()) scene->removeChildByTag(kWaitOverlayTag, true);
}

void AccountPopup::onWebRequestFailed(const char* error, const char*) {
  removeWaitOverlay();
  trestle::log("AccountPopup: request failed: %s", error ? error : "");
  // The detailed error goes to the log alone; the player sees the fixed text at the first field.
  ShowErrorTip(0, kNetworkError);
}

void AccountPopup::onWebRequestRet(const char* data, const char*) {
  // The overlay goes first, because parseData may end with the popup closed and released.
  removeWaitOverlay();
  parseData(data);
}

// Reads the result code from the first attribute, whatever its name, of the root's first child
// element. Null or unparsable text without a root ends here without calling onResult. A missing
// child or attribute gives code 0, and onResult is still called, with a null element when there is
// no child.
void AccountPopup::parseData(const char* text) {
  TiXmlDocument doc;
  LoadMemory(doc, text, text ? std::strlen(text) : 0);
  const TiXmlElement* root = doc.RootElement();
  if (!root) {
    trestle::log("AccountPopup: reply without a root element");
    return;
  }
  const TiXmlElement* result = root->FirstChildElement();
  const TiXmlAttribute* first = result ? result->FirstAttribute() : nullptr;
  const int code = first ? IntValue(first->Value()) : 0;
  trestle::log("AccountPopup: result %d", code);
  // The popup may close itself while acting on the code.
  trestle::RefPtr<AccountPopup> keep(this);
  // `result` points into the local document, so onResult must not keep it after returning.
  onResult(code, result);
}

void AccountPopup::showToast(const char* text, int z) {
  if (ToastLayer* toast = ToastLayer::selfClosing(text)) toast->addToRunningScene(z);
}
