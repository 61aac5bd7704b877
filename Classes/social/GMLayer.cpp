/*
 * Runs the message board panel, where the player writes a message and must wait an interval after
 * each one sent. Touches below the header open or close the keyboard, and the attach and detach
 * callbacks shift the paper up and down by the same distance. The send button lets gmSendCheck
 * judge the text and the time; a message that goes out sets m_nextSend, from which the timer works
 * out the minutes shown. Neither onEnter nor onExit resets m_nextSend, so the wait continues when
 * the same panel is entered again.
 */
#include "social/GMLayer.h"

#include <string>

#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "core/LabelHelpers.h"
#include "core/SettingsKeys.h"
#include "core/TimeNow.h"
#include "net/commands/MailCommands.h"
#include "net/protocol/TypedText.h"
#include "social/MailPaper.h"
#include "social/MailRules.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

constexpr const char* kFont = "Arial";
constexpr float kClockFontSize = 40;
constexpr float kHintFontSize = 30;
constexpr float kHotlineFontSize = 35;
constexpr int kContentZ = 100;
constexpr float kFieldLeft = 25;
const trestle::Color3 kHintColor(234, 18, 34);
const trestle::Color3 kHotlineColor(239, 185, 39);

const PanelRegistration kRegistration({PanelId::GMLayer,
                                       "GMLayer",
                                       makePanel<GMLayer>,
                                       false,
                                       "returnBtnStr",
                                       "messageBoardStr",
                                       nullptr,
                                       {MailPaper::kBackground, MailPaper::kContentFrame,
                                        GMLayer::kButtonImage},
                                       {GMLayer::kSendCaption}});

// Puts the toast on the running scene, not on the panel. It closes itself, so no pointer to it is
// kept.
void toastOnScene(const char* text) {
  if (ToastLayer* toast = ToastLayer::selfClosing(text)) toast->addToRunningScene(GMLayer::kToastZ);
}

}  // namespace

GMLayer::GMLayer() : MainUi(PanelId::GMLayer) {
  init();
}

bool GMLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  // Priority and swallowing are set before touches are switched on, so they are in place from the
  // start. Not swallowing lets a touch go on to other handlers, such as the send button on the
  // paper.
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(false);
  setTouchEnabled(true);
  return true;
}

// --- entering and leaving -----------------------------------------------------------

void GMLayer::onEnter() {
  MainUi::onEnter();
  m_keyboardOpen = false;
  if (!m_bg) return;
  const Size s = m_bg->contentSize();

  TextLabel* wait = CreateText(kWaitCaption, kFont, kClockFontSize);
  wait->setPosition(s.width / 2, s.height / 4);
  m_bg->addChild(wait);
  // Reads 0 until timeCount first runs, even when a wait from an earlier visit is still going on.
  m_minutes = CreateText("0", kFont, kClockFontSize);
  m_minutes->setPosition(0.625f * s.width + 40, s.height / 4);
  m_bg->addChild(m_minutes);

  const MailPaper paper = addMailPaper(m_bg, Point(s.width / 2, 0.6f * s.height), kContentZ);
  m_mailBg = paper.background;
  m_frame = paper.content;
  if (m_mailBg) {
    const Size m = m_mailBg->contentSize();
    if (m_frame) {
      m_field = addMailField(m_frame, kPlaceholder, this);
      m_field->setVerticalAlignment(trestle::TextAlignV::Top);
      // Anchored at its top left corner, the field hangs down from 0.9 of the frame's height: in a
      // frame 300 high its top is at 270.
      m_field->setAnchorPoint(Point(0, 1));
      m_field->setPosition(kFieldLeft, 0.9f * m_frame->contentSize().height);
    }
    TextLabel* hint = CreateText(kHint, kFont, kHintFontSize);
    hint->setColor(kHintColor);
    hint->setPosition(0.5f * m.width, 0.9f * m.height);
    m_mailBg->addChild(hint);

    auto* menu = new CMenuUi();
    const char* images[1] = {kButtonImage};
    menu->createByName(images, 1);
    menu->setItemTag(kSendTag);
    menu->setDeleGate(this);
    m_mailBg->addChild(menu);
    // Gives up the reference from new; the paper holds its own since addChild. m_menu is a plain
    // pointer, good only until onExit drops the children.
    menu->release();
    m_menu = menu;
    if (trestle::MenuItem* item = menu->getItemByTag(kSendTag)) {
      // Half the item's height plus 20 leaves a gap of 20 under an item anchored at its centre: a
      // height of 60 gives y = 50.
      item->setPosition(m.width / 2, item->contentSize().height / 2 + 20);
      if (Sprite* caption = Sprite::createWithFrameName(kSendCaption)) menu->AddSprite(kSendTag, caption);
    }
  }

  // Read on each entry, so a changed number shows the next time the panel opens.
  const std::string number = trestle::KeyValueStore::instance().getString(settings::kServiceHotline);
  m_hotline = CreateText(std::string(kHotlineCaption) + number, kFont, kHotlineFontSize);
  m_hotline->setColor(kHotlineColor);
  m_hotline->setPosition(s.width / 2, s.height / 10);
  m_bg->addChild(m_hotline);

  schedule(trestle::timer(&GMLayer::timeCount), kMinutesTick);
}

void GMLayer::onExit() {
  // The timer is stopped before the children go, since timeCount writes to one of the labels.
  unschedule(trestle::timer(&GMLayer::timeCount));
  MainUi::onExit();  // drops the touch registration and every child
  m_mailBg = m_frame = nullptr;
  m_field = nullptr;
  m_minutes = m_hotline = nullptr;
  m_menu = nullptr;
  m_keyboardOpen = false;
}

void GMLayer::timeCount(float) {
  if (!m_minutes) return;
  // Only the timer refreshes this label, so the wait started by a message appears at the next
  // tick, not at the moment of sending.
  m_minutes->setString(std::to_string(gmMinutesLeft(m_nextSend, getSecondNow())));
}

// --- touches and the keyboard -----------------------------------------------------------

bool GMLayer::touchBegan(trestle::Touch* touch) {
  float height = contentSize().height;
  // A layer without a height falls back to the window's, because a height of 0 would put the limit
  // below the screen and turn every touch away.
  if (height <= 0) height = trestle::Director::instance().winSize().height;
  // Heights count from the bottom, so this declines touches in the band at the top, where the
  // header is. With a height of 960 and a band of 100, y = 860 is taken and 861 is not.
  return touch->location().y <= height - kHeaderBand;
}

void GMLayer::touchEnded(trestle::Touch* touch) {
  if (!m_field || !m_frame || !m_frame->parent()) return;
  // The frame moves with the lifted paper, and converting through its parent at this moment keeps
  // the test right in both positions.
  const Point local = m_frame->parent()->convertToNodeSpace(touch->location());
  if (m_frame->boundingBox().containsPoint(local)) {
    // The flag is set only when the keyboard really attached.
    if (m_field->attachKeyboard()) m_keyboardOpen = true;
  } else {
    closeKeyboard();
  }
}

void GMLayer::closeKeyboard() {
  if (m_field) m_field->detachKeyboard();
  // Cleared here too, so the flag is right even when there was no field to detach.
  m_keyboardOpen = false;
}

bool GMLayer::onTextFieldAttachWithIME(trestle::TextInput*) {
  // The shift is relative to the present position, so each attach needs one matching detach; an
  // unpaired call would leave the paper displaced.
  if (m_mailBg) m_mailBg->setPosition(m_mailBg->position().x, m_mailBg->position().y + kKeyboardLift);
  m_keyboardOpen = true;
  return false;
}

bool GMLayer::onTextFieldDetachWithIME(trestle::TextInput*) {
  if (m_mailBg) m_mailBg->setPosition(m_mailBg->position().x, m_mailBg->position().y - kKeyboardLift);
  m_keyboardOpen = false;
  return false;
}

bool GMLayer::onTextFieldInsertText(trestle::TextInput* field, const char*, int) {
  // Decided by the bytes already in the field, not by the incoming piece. A Chinese character
  // usually takes three bytes in UTF-8.
  return gmRefusesInsertion(field->string().size());
}

bool GMLayer::onTextFieldDeleteBackward(trestle::TextInput*, const char*, int) {
  return false;
}

// --- the buttons -------------------------------------------------------------------------

void GMLayer::menuCallBack(trestle::Node*, void* tagArg) {
  // The keyboard goes first, so the paper is lowered before the panel changes or a toast appears.
  // The typed text stays in the field for send to read.
  if (m_keyboardOpen) closeKeyboard();
  const int tag = menuTagOf(tagArg);
  if (tag == 0) {
    switchPanel(PanelId::SystemLayer);
  } else if (tag == kSendTag) {
    send();
  }
}

void GMLayer::send() {
  // Read once, so the check and the new waiting time start from the same second.
  const int now = getSecondNow();
  const std::string text = m_field ? m_field->string() : std::string();
  switch (gmSendCheck(m_nextSend, now, text.empty())) {
    case GmSend::kSend: {
      // A message that did not go out is no message: no "done", and the
      // clock does not start.
      std::string gbk;
      // The message travels in GBK, which cannot hold every Unicode character, so the conversion
      // can fail and has its own toast.
      if (!typedtext::toGbk(text, gbk)) {
        toastOnScene(typedtext::kUncarriedText);
        break;
      }
      if (!GMMessageUp(gbk.c_str())) {
        toastOnScene(typedtext::kTooLongText);
        break;
      }
      toastOnScene(kSentText);
      // Reached only after both the conversion and the send succeeded; after either failure the
      // player can try again at once. With now at 1000 and an interval of 600, the next message
      // may go at 1600.
      m_nextSend = now + kGmSendInterval;
      break;
    }
    case GmSend::kEmpty:
      toastOnScene(kEmptyText);
      break;
    case GmSend::kTooSoon:
      toastOnScene(kTooSoonText);
      break;
  }
}
