/*
 * Shows a text field, follows its keyboard hooks and checks the name locally before anything is
 * sent. Typing moves a cursor whose x comes from a hidden label that measures the text; detaching
 * the keyboard copies the text into m_szName, and confirm() makes most of its checks on that copy.
 * A press therefore closes the keyboard before it confirms. The widgets are built in onEnter and
 * forgotten in onExit, and code that runs between the two tolerates null pointers, because onEnter
 * can stop early.
 */
#include "hub/renameLayer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "control/CMenuUi.h"
#include "control/MessageBoxLayer.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "net/protocol/TypedText.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

constexpr float kFontSize = 30;
constexpr const char* kFont = "Arial";
const Size kFieldBox(230, 150);
constexpr float kCursorHeight = 22;
constexpr float kCursorY = 0.77f;  // of the field's height

const char* const kUnchangedText = "名字没有更改";
const char* const kTooLongText = "名字过长";
const char* const kEmptyText = "请输入名字";
const char* const kSpaceText = "输入含有空格";
const char* const kDoneText = "操作成功";
const char* const kNoGoldText = "温馨提示：你的元宝不足,请及时充值";
const char* const kSensitiveText = "温馨提示：该用户名含有敏感字";

const PanelRegistration kRegistration({PanelId::renameLayer,
                                       "renameLayer",
                                       makePanel<renameLayer>,
                                       false,
                                       "returnBtnStr",
                                       "renameStr",
                                       nullptr,
                                       {renameLayer::kBackground, renameLayer::kButtonImage},
                                       {renameLayer::kConfirmCaption}});

// The player's name as the last user record gave it (UTF-8), or "".
std::string currentName() {
  // There may be no user record yet, hence the null check; the empty result then equals an empty
  // field in confirm().
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  return user ? std::string(wire::textOf(user->szName)) : std::string();
}

TextLabel* label(const char* text) {
  return CreateText(text, kFont, kFontSize);
}

}  // namespace

renameLayer::renameLayer() : MainUi(PanelId::renameLayer) {
  init();
}

bool renameLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst(0);
  return true;
}

// Reuses one label for all measurements, so each call overwrites its text. Before onEnter has made
// the label the width is 0.
float renameLayer::textWidth(const std::string& text) {
  if (!m_measure) return 0;
  m_measure->setString(text);
  return m_measure->contentSize().width;
}

// --- entering and leaving -----------------------------------------------------------

void renameLayer::onEnter() {
  MainUi::onEnter();
  m_bAttached = false;
  // Clears the name left from an earlier visit; confirming without typing then finds length 0
  // instead of the old name.
  std::memset(m_szName, 0, sizeof m_szName);
  if (!m_bg) return;
  const Size frame = m_bg->contentSize();
  // Everything below hangs on this sprite, so when it cannot be made the panel stays without field
  // and menu.
  m_background = Sprite::create(kBackground);
  Sprite* bg = m_background.get();
  if (!bg) {
    trestle::log("renameLayer: no background %s", kBackground);
    return;
  }
  bg->setPosition(frame.width / 2, 0.5f * frame.height);
  m_bg->addChild(bg);
  const Size s = bg->contentSize();

  m_freeHint = label(kFreeHint);
  m_freeHint->setPosition(s.width / 2, s.height - m_freeHint->contentSize().height);
  bg->addChild(m_freeHint);
  m_costCaption = label(kCostCaption);
  m_costCaption->setPosition(0.4f * s.width - 19, s.height - m_costCaption->contentSize().height);
  bg->addChild(m_costCaption);
  m_cost = label(kCost);
  m_cost->setColor(trestle::Color3(255, 0, 0));
  setLabelAliment(m_cost);
  // The three cost labels form one line, each starting where the previous one ends. With the
  // caption at x 181 and 240 wide, the amount goes at 181 + 120 = 301; if that is 60 wide, the
  // currency goes at 361. The caption counts half its width because its position is its centre.
  m_cost->setPosition(m_costCaption->position().x + m_costCaption->contentSize().width / 2,
                      s.height - m_cost->contentSize().height);
  bg->addChild(m_cost);
  m_currency = label(kCurrency);
  setLabelAliment(m_currency);
  m_currency->setPosition(m_cost->position().x + m_cost->contentSize().width,
                          s.height - m_currency->contentSize().height);
  bg->addChild(m_currency);
  // The first rename is free; after it the cost shows.
  showCost(GlobalUserData::getInstance()->reNameCount != 0);

  m_pTextField =
      trestle::TextInput::create(kPlaceholder, kFieldBox, trestle::TextAlignH::Left, kFont, kFontSize);
  m_pTextField->setPosition(0.31f * s.width, 0.095f * s.height);
  m_pTextField->setDelegate(this);
  bg->addChild(m_pTextField);
  // Must use the field's font and size, or the cursor would drift away from the typed text. It has
  // no parent, so m_measure is what keeps it alive.
  m_measure = TextLabel::create(m_pTextField->string(), kFont, kFontSize);

  m_cursor = cursorSprite(static_cast<int>(kCursorHeight));
  m_cursor->setPosition(m_measure->contentSize().width, kCursorY * m_pTextField->contentSize().height);
  m_cursor->setVisible(false);
  m_pTextField->addChild(m_cursor);

  auto* menu = new CMenuUi();
  const char* images[1] = {kButtonImage};
  menu->createByName(images, 1);
  menu->setItemTag(kConfirmTag);
  menu->setDeleGate(this);
  bg->addChild(menu);
  // The background now holds the menu; m_menu is a plain pointer that is valid only while that
  // parent keeps it.
  menu->release();
  m_menu = menu;
  if (trestle::MenuItem* item = menu->getItemByTag(kConfirmTag)) {
    item->setPosition(s.width / 2 + 0.8f * item->contentSize().width, 0.4f * s.height);
    if (Sprite* caption = Sprite::createWithFrameName(kConfirmCaption)) menu->AddSprite(kConfirmTag, caption);
  }
}

void renameLayer::onExit() {
  // The base step comes first because the detach hook it sets off still uses m_background and
  // m_cursor. Clearing them earlier would skip that work.
  MainUi::onExit();  // the field gives the keyboard up as it leaves
  m_background = nullptr;
  m_measure = nullptr;
  m_freeHint = m_costCaption = m_cost = m_currency = nullptr;
  m_pTextField = nullptr;
  m_cursor = nullptr;
  m_menu = nullptr;
  m_bAttached = false;
}

void renameLayer::showCost(bool paid) {
  if (m_freeHint) m_freeHint->setVisible(!paid);
  for (TextLabel* l : {m_costCaption, m_cost, m_currency})
    if (l) l->setVisible(paid);
}

// --- touches --------------------------------------------------------------------------

bool renameLayer::touchBegan(trestle::Touch* touch) {
  // The panel's own height can still be 0, in which case the window's height stands in. At height
  // 1280 touches with y up to 1080 are taken, and higher ones are refused.
  float height = contentSize().height;
  if (height <= 0) height = trestle::Director::instance().winSize().height;
  return touch->location().y <= height - kHeaderBand;
}

void renameLayer::touchEnded(trestle::Touch* touch) {
  if (!m_pTextField || !m_pTextField->parent()) return;
  // boundingBox() is given in the parent's space, so the touch is converted to the parent's space
  // and not to the field's own.
  const Point local = m_pTextField->parent()->convertToNodeSpace(touch->location());
  if (m_pTextField->boundingBox().containsPoint(local)) {
    // The flag follows only a successful attach or detach, since either can be refused. A touch
    // outside the field closes the keyboard.
    if (m_pTextField->attachKeyboard()) m_bAttached = true;
  } else if (m_pTextField->detachKeyboard()) {
    m_bAttached = false;
  }
}

// --- the field's hooks (true refuses) ----------------------------------------------

bool renameLayer::onTextFieldAttachWithIME(trestle::TextInput*) {
  if (m_background) {
    const Point p = m_background->position();
    // The detach hook subtracts the same lift, so the two must run in pairs: y 400 goes to 600 and
    // back to 400.
    m_background->setPosition(p.x, p.y + kKeyboardLift);
  }
  if (m_cursor) m_cursor->setVisible(true);
  return false;
}

bool renameLayer::onTextFieldDetachWithIME(trestle::TextInput* field) {
  if (m_background) {
    const Point p = m_background->position();
    m_background->setPosition(p.x, p.y - kKeyboardLift);
  }
  std::memset(m_szName, 0, sizeof m_szName);
  const std::string& text = field->string();
  // At most 31 bytes are copied into the 32-byte buffer, and the memset above leaves the last one
  // zero, so strlen in confirm() always finds an end.
  std::memcpy(m_szName, text.data(), std::min(text.size(), kNameBufferSize - 1));
  if (m_cursor) m_cursor->setVisible(false);
  return false;
}

bool renameLayer::onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) {
  // Tested before the length, so the return key still works when the field is full.
  if (len == 1 && text[0] == '\n') return false;  // return closes the keyboard
  const size_t added = len < 0 ? 0 : static_cast<size_t>(len);
  // Counts bytes, not characters. With 12 bytes in the field a three-byte Chinese character makes
  // 15 and is accepted; one more letter would make 16 and is refused.
  if (field->string().size() + added > kMaxTypedBytes) return true;
  // The hook runs before the field changes, so the new text is added here by hand to place the
  // cursor after it.
  const float width = textWidth(field->string() + std::string(text, added));
  if (m_cursor) m_cursor->setPosition(width, m_cursor->position().y);
  return false;
}

bool renameLayer::onTextFieldDeleteBackward(trestle::TextInput* field, const char* deleted, int len) {
  const std::string gone(deleted ? deleted : "", len < 0 ? 0 : static_cast<size_t>(len));
  trestle::log("str = %s, len=%d", gone.c_str(), len);
  // The field still holds the deleted piece at this point, so its width is taken off: 90 for the
  // whole text less 30 for the piece puts the cursor at 60.
  const float width = textWidth(field->string()) - textWidth(gone);
  if (m_cursor) m_cursor->setPosition(width, m_cursor->position().y);
  return false;
}

bool renameLayer::onTextFieldUpdateText(trestle::TextInput*, const char* text, int len) {
  // The cap on typing would mean nothing if the keyboard could set a longer
  // text at once.
  if (len < 0 || static_cast<size_t>(len) > kMaxTypedBytes) return true;
  // Here the text replaces the whole content, so it is measured alone, without the field's current
  // string.
  const float width = textWidth(std::string(text ? text : "", static_cast<size_t>(len)));
  if (m_cursor) m_cursor->setPosition(width, m_cursor->position().y);
  return false;
}

// --- presses ------------------------------------------------------------------------

void renameLayer::menuCallBack(trestle::Node*, void* tagArg) {
  // The name confirmed is the one the keyboard left behind.
  if (m_bAttached && m_pTextField && m_pTextField->detachKeyboard()) m_bAttached = false;
  // Tag 0 is the way back; it too passes through the detach above, so the keyboard is closed
  // before the panel changes.
  const int tag = menuTagOf(tagArg);
  if (tag == 0) {
    switchPanel(PanelId::SystemLayer);
  } else if (tag == kConfirmTag) {
    confirm();
  }
}

void renameLayer::confirm() {
  // The field's live text is used only for the comparison with the current name; the later checks
  // and the request use m_szName.
  const std::string typed = m_pTextField ? m_pTextField->string() : std::string();
  const std::string name = currentName();
  trestle::log("m_pTextField->getString()=%s, GlobalUserData::getInstance()->userData->szName=%s",
               typed.c_str(), name.c_str());
  const size_t length = std::strlen(m_szName);
  std::string gbk;
  // The first match decides and shows one toast, so order matters. With no user record and an
  // empty field both strings are empty, and the player is told the name is unchanged, not that one
  // is needed. The conversion to GBK only tests whether the name can be carried: its result is
  // dropped and sendNameUp gets m_szName. The count is asked for only after the send succeeded.
  if (typed == name) {
    showToast(kUnchangedText);
  } else if (length > kMaxNameBytes) {
    showToast(kTooLongText);
  } else if (length == 0) {
    showToast(kEmptyText);
  } else if (m_szName[0] == ' ') {
    showToast(kSpaceText);
  } else if (!typedtext::toGbk(m_szName, gbk)) {
    showToast(typedtext::kUncarriedText);
  } else if (!sendNameUp(m_szName)) {
    showToast(typedtext::kTooLongText);
  } else {
    getRenameCountUp();
  }
}

void renameLayer::showToast(const char* text) {
  // selfClosing may give null, in which case no toast is shown.
  if (ToastLayer* toast = ToastLayer::selfClosing(text)) addChild(toast, kToastZ);
}

void renameLayer::ResultDown(uint8_t result) {
  const char* text = "";
  switch (result) {
    case 1:
      // The cost appears at once, without waiting for the new rename count to arrive.
      showCost(true);
      text = kDoneText;
      break;
    case 11:
      text = kNoGoldText;
      break;
    case 12:
      text = kSensitiveText;
      break;
    // Other codes keep the empty text, and the box is still shown.
    default:
      break;
  }
  (new MessageBoxLayer())
      ->showMessage(this, text, LMMESSAGEMENU_NONE, "affirmBtnStr.png", "cancelBtnStr.png");
}
