/*
 * Keeps the opener's panel id and a key, and turns them into a recipient through the data holders
 * whenever one is needed: once to show the name, once more to send. create stores both before
 * init, onEnter builds the paper, field and buttons, and onExit takes them down again, so each
 * entry starts with a new field. Button taps arrive in menuCallBack and lead to send or to
 * removal; the two onTextField methods decide whether the field takes a text.
 */
#include "social/sendMailUI.h"

#include <algorithm>
#include <string>

#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "control/SendMailSeam.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/FriendRecords.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/MailRecords.h"
#include "core/UserFriendData.h"
#include "core/UserMailInfoData.h"
#include "core/WireField.h"
#include "net/commands/MailCommands.h"
#include "net/protocol/TypedText.h"
#include "social/MailPaper.h"
#include "social/MailRules.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const trestle::Color4 kShade(0, 0, 0, 210);
constexpr const char* kFont = "Arial";
constexpr float kLabelFontSize = 30;
constexpr float kFieldLeft = 30;
constexpr int kContentZ = 100;
const char* const kRecipientCaption = "收件人";

void toastOnScene(const char* text) {
  if (ToastLayer* toast = ToastLayer::selfClosing(text)) toast->addToRunningScene(sendMailUI::kToastZ);
}

}  // namespace

trestle::Node* newSendMailUI(int openerPanelId, int key) {
  return sendMailUI::create(openerPanelId, key);
}

// A missing holder, an unknown key or another opener all give the default result with found false.
// The name is copied into a string, so it does not depend on the record afterwards.
MailRecipient resolveMailRecipient(int openerPanelId, int key) {
  MailRecipient out;
  const GlobalUserData* g = GlobalUserData::getInstance();
  if (openerPanelId == PanelId::detailMail) {
    const UserMailInfo* mail = g->userMailInfoData ? g->userMailInfoData->getUserMailById(key) : nullptr;
    if (!mail) return out;
    out = {true, mail->nSendID.get(), std::string(wire::textOf(mail->szName)), mail->nNameColor.get()};
  } else if (openerPanelId == PanelId::FriendDetailInfoLayer) {
    const UserFriendInfoEx* fr = g->userFriendData ? g->userFriendData->getFriendInfoById(key) : nullptr;
    if (!fr) return out;
    out = {true, fr->nUserID.get(), std::string(wire::textOf(fr->szName)), fr->nNameColor.get()};
  }
  return out;
}

sendMailUI* sendMailUI::create(int openerPanelId, int key) {
  auto* popup = new sendMailUI;
  popup->getMailID(key, openerPanelId);
  return trestle::autoreleasedIf(popup, popup->init());
}

void sendMailUI::getMailID(int key, int openerPanelId) {
  m_key = key;
  m_opener = openerPanelId;
}

bool sendMailUI::init() {
  if (!initWithColor(kShade, trestle::Director::instance().winSize())) return false;
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void sendMailUI::onEnter() {
  trestle::ColorLayer::onEnter();
  const Size size = contentSize();
  // The paper's height decides where it stands: place it after making it.
  const MailPaper paper = addMailPaper(this, Point(size.width / 2, size.height / 2), kContentZ);
  m_mailBg = paper.background;
  m_frame = paper.content;
  if (!m_mailBg) return;
  const Size bg = m_mailBg->contentSize();
  // Measured down from the top edge: on a screen 960 high, a paper 500 high gets y = 960 - 300 =
  // 660.
  m_mailBg->setPosition(size.width / 2, size.height - 0.6f * bg.height);
  if (m_frame) {
    m_field = addMailField(m_frame, kPlaceholder, this);
    m_field->setAnchorPoint(Point(0, 0.5f));
    m_field->setPosition(kFieldLeft, m_frame->contentSize().height / 2);
    m_field->attachKeyboard();
  }

  trestle::TextLabel* caption = CreateText(std::string(kRecipientCaption) + ":", kFont, kLabelFontSize);
  caption->setPosition(0.4f * bg.width, 0.9f * bg.height);
  m_mailBg->addChild(caption);
  const MailRecipient to = resolveMailRecipient(m_opener, m_key);
  if (to.found) {
    trestle::TextLabel* name = CreateText(to.name, kFont, kLabelFontSize);
    name->setColor(GlobalUserData::ColorTransformTo3B(to.nameColor));
    name->setPosition(0.4f * bg.width + caption->contentSize().width, 0.9f * bg.height);
    m_mailBg->addChild(name);
  }

  auto* menu = new CMenuUi();
  const char* images[2] = {kButtonImage, kButtonImage};
  menu->createByName(images, 2);
  menu->setItemTag(kSendTag);
  menu->setDeleGate(this);
  m_mailBg->addChild(menu);
  // The parent now holds the menu, so the reference from new is given up and m_menu owns nothing.
  menu->release();
  m_menu = menu;
  const char* captions[2] = {kSendCaption, kCloseCaption};
  const float shares[2] = {0.3f, 0.7f};
  // The tags double as indices into shares and captions, so they must stay 0 and 1.
  for (int tag = kSendTag; tag <= kCloseTag; ++tag) {
    trestle::MenuItem* item = menu->getItemByTag(tag);
    if (!item) continue;
    item->setPosition(shares[tag] * bg.width, 0.65f * item->contentSize().height + 20);
    if (Sprite* s = Sprite::createWithFrameName(captions[tag])) menu->AddSprite(tag, s);
  }
}

void sendMailUI::onExit() {
  // Needs m_field, so it comes before the children are removed and the pointers cleared.
  closeKeyboard();
  trestle::ColorLayer::onExit();  // drops the touch registration
  removeAllChildren();
  m_mailBg = m_frame = nullptr;
  m_field = nullptr;
  m_menu = nullptr;
}

void sendMailUI::closeKeyboard() {
  if (m_field) m_field->detachKeyboard();
}

bool sendMailUI::touchBegan(trestle::Touch* touch) {
  if (m_frame && m_frame->parent() && m_field) {
    // boundingBox is in the coordinates of the frame's parent, so the touch is converted to that
    // space and not to the frame's own.
    const Point local = m_frame->parent()->convertToNodeSpace(touch->location());
    if (m_frame->boundingBox().containsPoint(local)) m_field->attachKeyboard();
  }
  // Claims every touch, on the paper or beside it; with swallowing on, receivers of lower priority
  // behind the popup do not get it.
  return true;
}

bool sendMailUI::onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) {
  if (len == 1 && text && text[0] == '\n') return false;  // return closes the keyboard
  // True refuses the text. A negative length counts as 0, since the cast alone would turn it into
  // a huge size.
  return mailRefusesInsertion(field->string().size(), len < 0 ? 0 : static_cast<size_t>(len));
}

// True refuses here too: a length equal to the capacity passes, one byte more does not.
bool sendMailUI::onTextFieldUpdateText(trestle::TextInput*, const char*, int len) {
  // A whole text set at once must fit the send buffer as well.
  return len < 0 || static_cast<size_t>(len) > kMailTextCapacity;
}

void sendMailUI::menuCallBack(trestle::Node*, void* tagArg) {
  closeKeyboard();
  const int tag = menuTagOf(tagArg);
  if (tag == kSendTag) {
    send();
  } else if (tag == kCloseTag) {
    removeFromParent();
  }
}

void sendMailUI::send() {
  const std::string text = m_field ? m_field->string() : std::string();
  if (text.empty()) {
    toastOnScene(kEmptyText);
    return;
  }
  const MailRecipient to = resolveMailRecipient(m_opener, m_key);
  if (!to.found) {
    toastOnScene(kNoRecipientText);
    return;
  }
  const size_t bytes = std::min(text.size(), kMailTextCapacity);
  // The length counts bytes and the closing 0: two Chinese characters of 3 bytes each go out as 7.
  if (!sendMailUp(to.userId, static_cast<int>(bytes) + 1, text.c_str())) {
    toastOnScene(typedtext::kTooLongText);  // the popup stays with its text
    return;
  }
  // Stays the last step: leaving the scene clears the members through onExit, and the popup may be
  // freed with its parent's reference.
  removeFromParent();
}
