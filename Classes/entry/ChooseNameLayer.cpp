#include "entry/ChooseNameLayer.h"

#include <cstring>

#include "control/CMenuUi.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "entry/ChooseRoleLayer.h"
#include "entry/EntrySprite.h"
#include "entry/RandomName.h"
#include "net/commands/LoginCommands.h"
#include "net/protocol/AnalyPackange.h"
#include "net/protocol/TypedText.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Easing.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/RotateActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;
using trestle::Rect;
using trestle::Size;

namespace {

constexpr const char* kFont = "Arial";
constexpr float kPromptSize = 35;
constexpr float kTextSize = 30;
constexpr const char* kPromptText = "请输入您的昵称";
constexpr const char* kFrameImage = "card/Q1.png";
constexpr const char* kRingImage = "ui/Comm/fightSuccessButton.png";
constexpr const char* kPanelImage = "ui/chooseInputName.png";
constexpr const char* kButtonImages[3] = {"ui/CommMenu.png", "ui/button.png", "ui/button.png"};
constexpr const char* kButtonCaptions[3] = {"randomBtnStr.png", "returnBtnStr.png", "affirmBtnStr.png"};
const Size kFieldBox(210, 150);
constexpr float kCursorHeight = 33;
constexpr float kCursorY = 0.77f;  // of the field's height
constexpr float kSlideSeconds = 0.5f;
constexpr float kPanelSeconds = 1;
constexpr float kStampSeconds = 0.3f;
constexpr float kStampStart = 5;
constexpr float kRingTurnSeconds = 2;
constexpr int kPanelMoveTag = 3;
const trestle::Color3 kDisabledGrey(128, 128, 128);

trestle::Node* shownImage(trestle::MenuItem* item) {
  auto* image = dynamic_cast<trestle::ImageItem*>(item);
  return image ? image->normalImage() : item;
}

}  // namespace

ChooseNameLayer* ChooseNameLayer::create() {
  auto* layer = new ChooseNameLayer;
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool ChooseNameLayer::init() {
  if (!Layer::init()) return false;
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(false);
  setTouchEnabled(true);
  return true;
}

void ChooseNameLayer::setValue(int role) {
  if (ChooseRoleLayer::role(role)) m_nRole = role;
}

void ChooseNameLayer::onEnter() {
  Layer::onEnter();
  LMMemData::GetInstance()->readNameXml(m_surnames, m_givenNames, kNameFile);
  buildScreen();
  scheduleUpdate();
}

void ChooseNameLayer::onExit() {
  Layer::onExit();
  unscheduleUpdate();
  m_surnames.clear();
  m_givenNames.clear();
  m_prompt.forget();
  removeAllChildren(true);
  m_picture = m_frame = m_ring = m_stamp = m_panel = m_cursor = nullptr;
  m_field = nullptr;
  m_measure = m_waiting = nullptr;
  m_menu = nullptr;
  if (AnalyPackange::hasInstance()) AnalyPackange::getInstance()->setNotNetMenuDeleGate(nullptr, nullptr);
}

void ChooseNameLayer::buildScreen() {
  const Size win = trestle::Director::instance().winSize();
  const RoleInfo& role = *ChooseRoleLayer::role(m_nRole);

  // The role's picture and its frame slide in from both sides; when the
  // frame lands the ring, the class stamp and the input panel follow.
  m_picture = spriteOrBlank(role.namePicture);
  m_picture->setPosition(0, 0.71f * win.height);
  m_picture->runAction(trestle::EaseBounceOut::create(
      trestle::MoveTo::create(kSlideSeconds, Point(win.width / 2 + 5, 0.71f * win.height))));
  addChild(m_picture, 1);
  m_frame = spriteOrBlank(kFrameImage);
  m_frame->setPosition(win.width, 0.7f * win.height);
  m_frame->runAction(
      trestle::Sequence::create(trestle::EaseBounceOut::create(trestle::MoveTo::create(
                                    kSlideSeconds, Point(win.width / 2, 0.7f * win.height))),
                                trestle::Call::create(this, trestle::plain(&ChooseNameLayer::secondStage))));
  addChild(m_frame, 2);
  m_ring = spriteOrBlank(kRingImage);
  m_ring->setPosition(win.width / 2, 0.7f * win.height);
  m_ring->setVisible(false);
  addChild(m_ring, 0);
  m_stamp = spriteOrBlank(role.classStamp);
  const Size fs = m_frame->contentSize();
  m_stamp->setPosition(win.width / 2 + 0.35f * fs.width, 0.7f * win.height - 0.35f * fs.height);
  m_stamp->setVisible(false);
  addChild(m_stamp, 3);

  m_panel = spriteOrBlank(kPanelImage);
  const Size ps = m_panel->contentSize();
  m_panelRest = Point(win.width / 2, 0.4f * win.height);
  m_panel->setPosition(win.width + ps.width / 2, m_panelRest.y);
  addChild(m_panel, 4);

  trestle::TextLabel* prompt = trestle::TextLabel::create(kPromptText, kFont, kPromptSize);
  prompt->setPosition(ps.width / 2, 0.82f * ps.height);
  m_panel->addChild(prompt);
  m_field = trestle::TextInput::create("", kFieldBox, trestle::TextAlignH::Left, kFont, kTextSize);
  m_field->setDelegate(this);
  m_field->setPosition(ps.width / 2, 0.5f * ps.height);
  m_panel->addChild(m_field);
  // Measures the typed text for the cursor; never shown.
  m_measure = trestle::TextLabel::create("", kFont, kTextSize);
  m_measure->setVisible(false);
  m_panel->addChild(m_measure);
  m_cursor = trestle::Sprite::createEmpty();
  m_cursor->setContentSize(Size(2, kCursorHeight));
  m_cursor->runAction(trestle::Forever::create(
      trestle::Sequence::create(trestle::FadeOut::create(0.25f), trestle::FadeIn::create(0.25f))));
  m_field->addChild(m_cursor);

  m_menu = CMenuUi::create();
  m_menu->createByName(const_cast<const char**>(kButtonImages), 3);
  m_menu->setItemTag(kRandomTag);
  m_menu->setDeleGate(this);
  for (int i = 0; i < 3; ++i) {
    trestle::MenuItem* item = m_menu->getItemByTag(kRandomTag + i);
    if (!item) continue;
    item->setPosition((0.2f + 0.3f * i) * ps.width, 0.15f * ps.height);
    if (trestle::Sprite* caption = trestle::Sprite::createWithFrameName(kButtonCaptions[i]))
      m_menu->AddSprite(kRandomTag + i, caption);
  }
  if (trestle::MenuItem* ok = m_menu->getItemByTag(kConfirmTag)) m_confirmColour = shownImage(ok)->color();
  m_panel->addChild(m_menu);

  m_waiting = trestle::TextLabel::create(kWaitingText, kFont, kTextSize);
  m_waiting->setPosition(win.width / 2, 0.1f * win.height);
  m_waiting->setVisible(false);
  addChild(m_waiting, 4);

  getRandName();
}

void ChooseNameLayer::secondStage() {
  if (!m_panel) return;
  m_ring->setVisible(true);
  m_ring->runAction(trestle::Forever::create(trestle::RotateBy::create(kRingTurnSeconds, 360)));
  m_stamp->setVisible(true);
  m_stamp->setScale(kStampStart);
  m_stamp->runAction(trestle::ScaleTo::create(kStampSeconds, 1));
  trestle::Action* move = trestle::EaseBounceOut::create(trestle::MoveTo::create(kPanelSeconds, m_panelRest));
  move->setTag(kPanelMoveTag);
  m_panel->runAction(move);
}

void ChooseNameLayer::getRandName() {
  if (!m_field) return;
  m_field->setString(::getRandName(m_surnames, m_givenNames));
  updateCursor();
}

void ChooseNameLayer::update(float) {
  // Typing has no after-hook: the cursor follows the text once a frame.
  if (m_field && m_field->string() != m_cursorText) updateCursor();
}

void ChooseNameLayer::updateCursor() {
  if (!m_field || !m_cursor) return;
  m_cursorText = m_field->string();
  m_measure->setString(m_cursorText);
  const float width = m_cursorText.empty() ? 0 : m_measure->textSize().width;
  m_cursor->setPosition(width, kCursorY * m_field->contentSize().height);
}

void ChooseNameLayer::returnPanel() {
  if (!m_panel) return;
  m_panel->stopActionByTag(kPanelMoveTag);
  m_panel->setPosition(m_panelRest);
}

bool ChooseNameLayer::touchBegan(trestle::Touch* touch) {
  if (!m_field) return false;
  const Rect box = m_field->boundingBox();
  const Rect world(m_field->parent()->convertToWorldSpace(box.origin), box.size);
  if (world.containsPoint(touch->location())) {
    m_field->attachKeyboard();
  } else {
    m_field->detachKeyboard();
    returnPanel();
  }
  return false;
}

bool ChooseNameLayer::onTextFieldAttachWithIME(trestle::TextInput*) {
  if (m_panel) {
    m_panel->stopActionByTag(kPanelMoveTag);
    m_panel->setPosition(m_panelRest + Point(0, kKeyboardRise));
  }
  return false;
}

bool ChooseNameLayer::onTextFieldDetachWithIME(trestle::TextInput*) {
  returnPanel();
  return false;
}

bool ChooseNameLayer::onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) {
  if (len == 1 && text[0] == '\n') return false;  // return closes the keyboard
  return field->string().size() + static_cast<size_t>(len < 0 ? 0 : len) > kMaxNameBytes;
}

bool ChooseNameLayer::onTextFieldUpdateText(trestle::TextInput*, const char*, int len) {
  // The insert cap would mean nothing if the keyboard could replace the
  // whole text with a longer one.
  return len < 0 || static_cast<size_t>(len) > kMaxNameBytes;
}

void ChooseNameLayer::menuCallBack(trestle::Node*, void* tagArg) {
  if (!m_field) return;
  m_field->detachKeyboard();
  returnPanel();
  switch (menuTagOf(tagArg)) {
    case kRandomTag:
      getRandName();
      break;
    case kReturnTag: {
      trestle::RefPtr<ChooseNameLayer> keep(this);
      trestle::Scene* scene = trestle::Director::instance().runningScene();
      removeFromParent(true);
      if (scene) {
        if (ChooseRoleLayer* roles = ChooseRoleLayer::create()) scene->addChild(roles);
      }
      break;
    }
    case kConfirmTag:
      confirm();
      break;
    default:
      break;
  }
}

void ChooseNameLayer::showToast(const char* text) {
  if (ToastLayer* toast = ToastLayer::selfClosing(text)) addChild(toast, kToastZ);
}

void ChooseNameLayer::confirm() {
  m_name = m_field->string();
  if (m_name.empty()) {
    showToast(kEmptyNameText);
    return;
  }
  if (m_name.find(' ') != std::string::npos) {
    showToast(kSpaceText);
    return;
  }
  // A proposed name is set without the typing hooks: it must still fit the
  // request's GBK field whole, never cut, and have a GBK code for each of
  // its characters.
  std::string gbk;
  if (!typedtext::toGbk(m_name, gbk)) {
    showToast(typedtext::kUncarriedText);
    return;
  }
  if (gbk.size() > kNameFieldBytes) {
    showToast(kTooLongText);
    return;
  }
  if (GlobalUserData::getInstance()->bSkipGuideAsk == 1) {
    registerName(true);
    return;
  }
  ToastLayer* prompt = m_prompt.showPrompt(kGuideAskText);
  if (!prompt) {
    registerName(false);
    return;
  }
  prompt->setClickRemove(false);
  prompt->showTwoBnt(this, trestle::item(&ChooseNameLayer::guideAffirm), "affirmBtnStr.png", this,
                     trestle::item(&ChooseNameLayer::guideSkip), "skipBtnStr.png");
}

void ChooseNameLayer::guideAffirm(trestle::Ref*) {
  registerName(false);
}

void ChooseNameLayer::guideSkip(trestle::Ref*) {
  registerName(true);
}

void ChooseNameLayer::registerName(bool skipGuide) {
  m_prompt.closePrompt();
  setItemEnabel(false);
  AnalyPackange::getInstance()->setNotNetMenuDeleGate(this, trestle::item(&ChooseNameLayer::notNetCallBack));
  if (skipGuide) {
    GlobalUserData* user = GlobalUserData::getInstance();
    user->bGuideOver = true;
    user->newStep = 255;
  }
  registerGameUp(m_name.c_str(), ChooseRoleLayer::role(m_nRole)->cardId, skipGuide ? 1 : 0);
}

void ChooseNameLayer::notNetCallBack(trestle::Ref*) {
  setItemEnabel(true);
}

bool ChooseNameLayer::isConfirmEnabled() const {
  trestle::MenuItem* ok = m_menu ? m_menu->getItemByTag(kConfirmTag) : nullptr;
  return ok && ok->isEnabled();
}

void ChooseNameLayer::setItemEnabel(bool enabled) {
  if (!m_menu) return;
  if (trestle::MenuItem* ok = m_menu->getItemByTag(kConfirmTag)) {
    ok->setEnabled(enabled);
    shownImage(ok)->setColor(enabled ? m_confirmColour : kDisabledGrey);
  }
  m_waiting->setVisible(!enabled);
  m_waiting->stopAllActions();
  if (enabled) {
    m_waiting->setOpacity(255);
    return;
  }
  m_waiting->runAction(trestle::Forever::create(trestle::Sequence::create(
      trestle::FadeTo::create(1, 255), trestle::FadeTo::create(1, 50), trestle::FadeTo::create(1, 255))));
}
