// The main hub's chat line with its badge and system-message ticker, and
// the tutorial and sign-in hooks after its entry (MainMenuLayer.h).
#include <string>

#include "control/CCButton.h"
#include "control/ClipLayer.h"
#include "control/IGuideOverlay.h"
#include "control/PanelIds.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"
#include "core/langUtf8.h"
#include "control/SocialPopupSeams.h"
#include "hub/MainMenuLayer.h"
#include "net/seams/SignInScreens.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/Easing.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Director;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

constexpr float kChatLineY = 0.025f;  // of the window height
constexpr float kTickerFontSize = 23;
constexpr int kGuideCampaignButton = 7;
constexpr int kGuideTeamButton = 3;
// The hub's tutorial texts are keyed to panel 0, the multiplexer's first.
constexpr int kGuideTextPanel = PanelId::MainPageLayer;

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] The chat line

void MainMenuLayer::buildChatLine() {
  const Size win = Director::instance().winSize();
  Sprite* normal = Sprite::create(kChatLineImage);
  Sprite* pressed = Sprite::create(kChatLineImage);
  trestle::ImageItem* line =
      normal && pressed
          ? trestle::ImageItem::create(normal, pressed, this, trestle::item(&MainMenuLayer::menuItemCallBack))
          : nullptr;
  if (!line) return;
  trestle::Menu* menu = trestle::Menu::create();
  menu->setPosition(0, 0);
  line->setAnchorPoint(Point(0.5f, 0.5f));
  line->setPosition(win.width / 2, kChatLineY * win.height);
  menu->addChild(line, 0, kChatLineTag);
  m_chatLine = line;  // held until the hub leaves
  freshNewNtoChat();
  addChild(menu);
  line->setEnabled(GlobalUserData::getInstance()->bGuideOver);
}

void MainMenuLayer::freshNewNtoChat() {
  if (!m_chatLine || !GlobalUserData::getInstance()->bNewChat || m_chatLine->getChildByTag(kBadgeTag)) return;
  Sprite* badge = Sprite::create(kBadgeImage);
  if (!badge) return;
  badge->setAnchorPoint(Point(0, 0));
  badge->setPosition(1.5f * badge->contentSize().width, 0.7f * m_chatLine->contentSize().height);
  m_chatLine->addChild(badge, 0, kBadgeTag);
  runNewInfoAction(badge);
}

void MainMenuLayer::menuItemCallBack(trestle::Ref* item) {
  auto* line = dynamic_cast<trestle::Node*>(item);
  if (!line || line->tag() != kChatLineTag) return;
  GlobalUserData::getInstance()->bNewChat = false;
  line->removeChildByTag(kBadgeTag, true);
  if (trestle::Node* chat = newChatLayer()) addChild(chat, kChatPopupZ, kChatPopupTag);
}

// ---------------------------------------------------------------------------
// [SECTION] The ticker
//
// Each step starts the move-in and only then advances the index and sets
// the text, so the label that moves in shows the message after the one of
// the step before: with three messages 1, 2, 0, 1, ...; with one always 0.

void MainMenuLayer::systemMsgUI() {
  if (!m_chatLine) return;
  const Size line = m_chatLine->contentSize();
  m_chatLineWidth = static_cast<int>(line.width);
  m_tickerMarker = 0;
  ClipLayer* window = ClipLayer::create(Size(m_chatLineWidth - kTickerMargin, line.height));
  if (!window) return;
  window->setAnchorPoint(Point(0, 0.5f));
  window->setPosition(0.15f * m_chatLineWidth, line.height / 2 - kTickerDrop);
  m_chatLine->addChild(window);
  // The messages carry colour markup; they wrap at the window's width
  // rather than running on as one line past it.
  m_tickerLabel =
      MarkupLabel::create("Arial", kTickerFontSize, m_chatLineWidth - static_cast<int>(kTickerMargin));
  m_tickerLabel->setAnchorPoint(Point(0.5f, 0.5f));
  m_tickerLabel->setPosition(m_chatLineWidth / 2.0f, line.height / 2);
  window->addChild(m_tickerLabel.get());  // held until the hub leaves
}

void MainMenuLayer::startBroadCastTime() {
  const std::vector<std::string>& messages = GlobalUserData::getInstance()->systemMessages;
  if (messages.empty() || m_tickerMarker != 0 || !m_tickerLabel) return;
  // The pushed texts are kept as the server sent them (GBK).
  m_tickerLabel->setString(langUtf8::getInstance()->LMgetUtf8(messages[0].c_str()));
  m_tickerMarker = static_cast<int>(m_tickerLabel->contentSize().width);
  broadCastChange();
}

void MainMenuLayer::broadCastChange() {
  if (!m_tickerLabel || !m_chatLine) return;
  const float y = m_chatLine->contentSize().height / 2;
  m_tickerLabel->setOpacity(255);
  m_tickerLabel->setPosition(2.0f * m_chatLineWidth, y);
  const Point stop(static_cast<float>((m_chatLineWidth - static_cast<int>(kTickerMargin)) / 2), y);
  m_tickerLabel->runAction(trestle::Sequence::create(
      trestle::EaseIn::create(trestle::MoveTo::create(kTickerMoveSeconds, stop), 1),
      trestle::Delay::create(kTickerShowSeconds), trestle::FadeOut::create(kTickerFadeSeconds),
      trestle::Call::create(this, trestle::plain(&MainMenuLayer::broadCastCallBack))));

  const std::vector<std::string>& messages = GlobalUserData::getInstance()->systemMessages;
  if (messages.empty()) return;
  ++m_tickerIndex;
  if (m_tickerIndex >= static_cast<int>(messages.size())) m_tickerIndex = 0;
  m_tickerLabel->setString(langUtf8::getInstance()->LMgetUtf8(messages[m_tickerIndex].c_str()));
}

void MainMenuLayer::broadCastCallBack() {
  broadCastChange();
}

// ---------------------------------------------------------------------------
// [SECTION] Tutorial and sign-in

void MainMenuLayer::addNewTeach() {
  GlobalUserData* user = GlobalUserData::getInstance();
  trestle::Scene* scene = Director::instance().runningScene();
  if (!user->bGuideOver) {
    IGuideOverlay::veNewInfo = LMMemData::GetInstance()->NewInfoXml();
    if (scene) scene->removeChildByTag(kGuideTag, true);
    if (user->newStep == 1) {
      CCButton* campaign = button(kGuideCampaignButton);
      IGuideOverlay* guide = campaign ? makeGuideOverlay() : nullptr;
      if (!guide) return;
      guide->setParameter(m_background, campaign);
      guide->setCurrentLayerId(kGuideTextPanel, 1);
      addChild(guide->overlayNode(), kGuideZ, kGuideTag);
    } else if (user->newStep == 3 || user->newStep == 5) {
      CCButton* team = button(kGuideTeamButton);
      IGuideOverlay* guide = team && scene ? makeGuideOverlay() : nullptr;
      if (!guide) return;
      guide->setParameter(m_background, team);
      guide->setCurrentLayerId(kGuideTextPanel, 0);
      scene->addChild(guide->overlayNode(), kGuideZ, kGuideTag);
    }
    return;
  }
  if (user->newStep == kSignInStep && !user->signInList.empty()) {
    SignInScreens::current().openSignInCalendar(user->signInInfo, user->signInList);
    user->newStep = kAfterSignInStep;
  }
}
