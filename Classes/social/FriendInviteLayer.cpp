/*
 * Builds the panel for inviting a friend by id and turns the typed text into a request. An edit
 * passes through one of the text field callbacks, which measures text with the off-screen label,
 * refuses a text that is too wide by returning true, and otherwise moves the cursor to the end of
 * the new text. The invite button parses the whole text and either sends the id or shows a toast,
 * and the reply arrives later in setNetResult. onEnter creates the nodes and onExit clears the
 * pointers to them, so code that can run outside that span tests for null.
 */
#include "social/FriendInviteLayer.h"

#include <optional>

#include "control/CCButton.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/LabelHelpers.h"
#include "social/FriendRules.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Size;

namespace {

// The two lists at the end name the three image files and the one sprite frame that onEnter uses,
// so a change of artwork there belongs here too.
const PanelRegistration kRegistration({PanelId::FriendInviteLayer,
                                       "FriendInviteLayer",
                                       makePanel<FriendInviteLayer>,
                                       false,
                                       "returnBtnStr",
                                       "addFriendBtnStr",
                                       nullptr,
                                       {FriendInviteLayer::kTitleImage, FriendInviteLayer::kInputImage,
                                        FriendInviteLayer::kButtonImage},
                                       {"inviteBtnStr.png"}});

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 25;
const Size kFieldBox(250, 80);
constexpr int kCursorHeight = 33;
constexpr float kCursorRise = 0.6f;  // of the field's height
constexpr float kCursorBack = 5;

}  // namespace

// A virtual call in a constructor reaches this class's own init, not an override further down. Its
// result is dropped here.
FriendInviteLayer::FriendInviteLayer() : MainUi(PanelId::FriendInviteLayer) {
  init();
}

bool FriendInviteLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  // Sees every touch first to open or close the keyboard, and lets it through.
  seeTouchesFirst();
  return true;
}

bool FriendInviteLayer::isNum(const char* text, int len) {
  if (!text || len < 1) return false;
  // The test is made byte by byte, so a full-width digit, which takes several bytes in UTF-8, is
  // refused.
  for (int i = 0; i < len; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// Replaces the mirror's text on every call, so a caller that needs two widths must keep the first
// result. Without the mirror, before onEnter or after onExit, the width is 0.
float FriendInviteLayer::measure(const std::string& text) {
  if (!m_mirror) return 0;
  m_mirror->setString(text);
  return m_mirror->contentSize().width;
}

void FriendInviteLayer::onEnter() {
  MainUi::onEnter();
  if (!m_bg) return;
  const Size s = m_bg->contentSize();
  if (trestle::Sprite* title = trestle::Sprite::create(kTitleImage)) {
    title->setPosition(s.width / 2, 0.8f * s.height);
    m_bg->addChild(title);
  }
  trestle::Sprite* input = trestle::Sprite::create(kInputImage);
  // An empty sprite stands in for a missing image, so the field and its cursor still have a
  // parent.
  if (!input) input = trestle::Sprite::createEmpty();
  input->setPosition(s.width / 2, 0.7f * s.height);
  m_bg->addChild(input);
  m_inputWidth = input->boundingBox().size.width;
  const Size in = input->contentSize();

  m_field = trestle::TextInput::create(kPlaceholder, kFieldBox, trestle::TextAlignH::Left, kFont, kFontSize);
  m_field->setColor(trestle::Color3(255, 255, 255));
  m_field->setPosition(0.6f * in.width, 0.08f * in.height);
  m_field->setDelegate(this);
  input->addChild(m_field);
  // The mirror must use the field's font and size, or the measured width would differ from the
  // drawn text. It has to exist before the cursor is placed below, because measure gives 0 without
  // it.
  m_mirror = CreateText(m_field->string(), kFont, kFontSize);
  m_cursor = cursorSprite(kCursorHeight);
  // With the anchor in the lower left corner, the x set here and in the callbacks is the cursor's
  // left edge. Only this first placement steps back by kCursorBack.
  m_cursor->setAnchorPoint(Point(0, 0));
  m_cursor->setPosition(measure(m_field->string()) - kCursorBack,
                        kCursorRise * m_field->contentSize().height);
  m_field->addChild(m_cursor);

  if (CCButton* invite = CCButton::CCButtonInit(kButtonImage)) {
    invite->setPosition(s.width / 2, 0.55f * s.height);
    invite->setTag(kInviteTag);
    invite->setActionListener(this);
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName("inviteBtnStr.png")) {
      caption->setPosition(invite->contentSize().width / 2, invite->contentSize().height / 2);
      invite->addChild(caption);
    }
    m_bg->addChild(invite);
  }
}

void FriendInviteLayer::onExit() {
  // The keyboard is detached while the field still exists; after the base call the field pointer
  // must no longer be used.
  closeKeyboard();
  MainUi::onExit();  // drops the touch registration and every child
  m_field = nullptr;
  m_cursor = nullptr;
  // The mirror was never added to a parent, so this reference is the panel's own and clearing it
  // gives the label up.
  m_mirror = nullptr;
  m_toast.forget();
}

void FriendInviteLayer::closeKeyboard() {
  if (m_field) m_field->detachKeyboard();
}

bool FriendInviteLayer::touchBegan(trestle::Touch* touch) {
  if (!m_field || !m_field->parent()) return true;
  // The bounding box is in the coordinates of the field's parent, so the touch is converted to
  // that space before the two are compared.
  const Point local = m_field->parent()->convertToNodeSpace(touch->location());
  if (m_field->boundingBox().containsPoint(local))
    m_field->attachKeyboard();
  else
    closeKeyboard();
  return true;
}

bool FriendInviteLayer::onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) {
  if (!text || len < 0) return true;
  // The callback runs before the text goes in, so the width is that of the old text with the new
  // piece at its end. With an input box 400 wide the limit is 300: a result of 300 is accepted,
  // 301 is refused and the cursor stays.
  const float width = measure(field->string() + std::string(text, static_cast<size_t>(len)));
  if (width > widthLimit()) return true;
  if (m_cursor) m_cursor->setPosition(width, kCursorRise * field->contentSize().height);
  return false;
}

bool FriendInviteLayer::onTextFieldDeleteBackward(trestle::TextInput* field, const char* deleted, int len) {
  // The field still holds the piece about to be deleted, so its width is taken off the whole: 60
  // for the text and 15 for the last character put the cursor at 45.
  const float whole = measure(field->string());
  const float gone = deleted && len > 0 ? measure(std::string(deleted, static_cast<size_t>(len))) : 0;
  if (m_cursor) m_cursor->setPosition(whole - gone, kCursorRise * field->contentSize().height);
  return false;
}

bool FriendInviteLayer::onTextFieldUpdateText(trestle::TextInput* field, const char* text, int len) {
  // A whole text from the keyboard keeps the same width limit.
  if (!text || len < 0) return true;
  const float width = measure(std::string(text, static_cast<size_t>(len)));
  if (width > widthLimit()) return true;
  if (m_cursor) m_cursor->setPosition(width, kCursorRise * field->contentSize().height);
  return false;
}

void FriendInviteLayer::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) != 0) return;
  closeKeyboard();
  switchPanel(PanelId::FriendAddLayer);
}

void FriendInviteLayer::action(trestle::Node* sender) {
  if (!sender || sender->tag() != kInviteTag) return;
  closeKeyboard();
  const std::string text = m_field ? m_field->string() : std::string();
  // Digits only, and no more than fits an id: a longer run of digits would
  // overflow the 32-bit field and ask some other player.
  const std::optional<int32_t> id =
      isNum(text.data(), static_cast<int>(text.size())) ? friendrules::parseFriendId(text) : std::nullopt;
  // Tests whether there is an id, not its value: "0" is sent, while an empty text and "2147483648"
  // both end in the toast.
  if (!id) {
    m_toast.showToast(kNotDigitsText);
    return;
  }
  applyAddFriendUp(*id);
}

void FriendInviteLayer::setNetResult(int result) {
  if (const std::optional<std::string> text = friendrules::inviteReplyText(result))
    m_toast.showToast(text->c_str());
}
