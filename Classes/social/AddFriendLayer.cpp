/*
 * Builds the after-fight helper panel on entry and tears it down on exit. onEnter looks up the
 * helper's owner by the selected user id, and the kind of owner found decides the points, the
 * question and the number of buttons. A button press comes back through menuCallBack, which may
 * send the invitation, then switches panels and hands the tutorial guide on. Both the layout and
 * the later button handling rest on m_owner and m_ownerId, which are set once per entry.
 */
#include "social/AddFriendLayer.h"

#include <cstdio>
#include <string>

#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/IGuideOverlay.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/RowParts.h"
#include "control/TransitionRecord.h"
#include "core/AssistCardData.h"
#include "core/BattleEntryRecords.h"
#include "core/FriendRecords.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/LocalCard.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "net/commands/FriendCommands.h"
#include "social/FriendRules.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;

namespace {

const PanelRegistration kRegistration({PanelId::AddFriendLayer,
                                       "AddFriendLayer",
                                       makePanel<AddFriendLayer>,
                                       true,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       {AddFriendLayer::kBackground, AddFriendLayer::kButtonImage},
                                       {AddFriendLayer::kTitle}});

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 26;
constexpr float kQuestionFontSize = 30;
const trestle::Color3 kYellow(255, 255, 0);
const trestle::Color3 kWhite(255, 255, 255);
// Fight modes of campaign and activity stages: only they return to the stage list.
constexpr int kLastStageMode = 1;
// The guide after leaving: the hub's campaign entry.
constexpr int kNextGuideScreen = 2;
constexpr int kNextGuideStep = 2;
constexpr int kNextGuideRect[4] = {0, 0, 102, 100};
constexpr int kGuideTextStep = 1;

// What the panel shows of the helper.
struct Helper {
  int cardId = 0;
  int level = 0;
  int upGrade = 0;
  std::string name;
};

trestle::TextLabel* centredLabel(const std::string& text, float size, Point at) {
  trestle::TextLabel* label = CreateText(text, kFont, size);
  label->setPosition(at);
  return label;
}

}  // namespace

// Inside a constructor this virtual call runs this class's own init, not an override in a derived
// class.
AddFriendLayer::AddFriendLayer() {
  init();
}

bool AddFriendLayer::init() {
  if (!trestle::Layer::init()) return false;
  // Nothing below reacts while this shows.
  setTouchPriority(0);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void AddFriendLayer::onEnter() {
  trestle::Layer::onEnter();
  GlobalUserData* g = GlobalUserData::getInstance();
  const Size win = trestle::Director::instance().winSize();
  m_bg = trestle::Sprite::create(kBackground);
  if (!m_bg) m_bg = trestle::Sprite::createEmpty();
  m_bg->setPosition(win.width / 2, 2 * win.height / 5);
  addChild(m_bg);
  const Size s = m_bg->contentSize();
  if (trestle::Sprite* title = trestle::Sprite::createWithFrameName(kTitle)) {
    title->setPosition(s.width / 2, s.height - 0.85f * title->contentSize().height);
    m_bg->addChild(title);
  }

  // Strangers first: an owner offered for the battle is invited even when
  // a friend record with that id exists.
  m_ownerId = g->selUserId;
  m_owner = Owner::None;
  Helper helper;
  int points = 0;
  const AssistCardInfo* stranger =
      g->assistCardData ? g->assistCardData->getAssistCardByUserID(m_ownerId) : nullptr;
  const UserFriendInfoEx* fr = g->userFriendData ? g->userFriendData->getFriendInfoById(m_ownerId) : nullptr;
  if (stranger) {
    m_owner = Owner::Stranger;
    // The stranger branch passes 0 as upgrade, so no upgrade mark is added to the card below.
    helper = {stranger->card.nCardID.get(), stranger->card.cbLevel, 0, std::string(stranger->name())};
    points = friendrules::helperPoints(false, 0);
  } else if (fr) {
    m_owner = Owner::Friend;
    helper = {fr->nCardID.get(), fr->cbCardLevel, fr->cbCardUpGrade,
              std::string(wire::textOf(fr->szName))};
    points = friendrules::helperPoints(true, fr->cbAssistTimes);
  }

  if (m_owner != Owner::None) {
    auto* card = new CardUI;
    card->createCardUI(helper.cardId);
    card->setLittle();
    if (helper.upGrade > 0) card->addUpGrade(helper.upGrade);
    card->setPosition(s.width / 2, 3 * s.height / 4);
    m_bg->addChild(card);
    // Drops the reference from new; m_bg holds the card from here on, which is why it can still be
    // measured on the next line.
    card->release();
    const float half = card->getContentScaleSize().height / 2;
    char text[64];
    std::snprintf(text, sizeof text, "LV:%d", helper.level);
    trestle::TextLabel* level = centredLabel(text, kFontSize, Point(s.width / 2, 3 * s.height / 4 + half));
    // A label's height is known only once it exists, so it is placed on the card's edge first and
    // then moved outwards by half its own height. With a background 800 high, a card 200 high and
    // a label 30 high, the level ends at y = 600 + 100 + 15 = 715 and the name below at 600 - 100
    // - 15 = 485.
    level->setPosition(level->position().x, level->position().y + level->contentSize().height / 2);
    m_bg->addChild(level);
    trestle::TextLabel* name =
        centredLabel(helper.name, kFontSize, Point(s.width / 2, 3 * s.height / 4 - half));
    name->setColor(kWhite);
    name->setPosition(name->position().x, name->position().y - name->contentSize().height / 2);
    m_bg->addChild(name);

    if (m_owner == Owner::Stranger) {
      trestle::TextLabel* ask =
          centredLabel(kQuestionText, kQuestionFontSize, Point(s.width / 2, s.height / 4));
      ask->setColor(kYellow);
      m_bg->addChild(ask);
    }
    // The buffer can be reused for each label because centredLabel receives a std::string built
    // from it, not the buffer itself.
    std::snprintf(text, sizeof text, "得到友情点数:%d", points);
    trestle::TextLabel* earned = centredLabel(text, kFontSize, Point(s.width / 2, s.height / 2));
    m_bg->addChild(earned);
    std::snprintf(text, sizeof text, "%s:%d", "当前友情点数",
                  g->userData ? g->userData->nFriendPoint.get() : 0);
    // Placed relative to the line of earned points: if that label is 30 high, this one sits 45
    // above it.
    m_bg->addChild(centredLabel(text, kFontSize,
                                Point(s.width / 2, s.height / 2 + 1.5f * earned->contentSize().height)));
  }

  // A friend needs no answer: one button. Everyone else is asked.
  const int buttons = m_owner == Owner::Friend ? 1 : 2;
  m_menu = new CMenuUi();
  const char* images[2] = {kButtonImage, kButtonImage};
  m_menu->createByName(images, buttons);
  // Tags are looked up below as kConfirmTag + i, so the second button must carry 101, which is
  // kCancelTag. Keep the two constants adjacent.
  m_menu->setItemTag(kConfirmTag);
  m_menu->setDeleGate(this);
  m_bg->addChild(m_menu);
  m_menu->release();
  const char* captions[2] = {"确定", "取消"};
  // The row is picked by button count and holds shares of the background's width: at width 600 a
  // single button sits at 300, a pair at 150 and 450.
  const float shares[2][2] = {{0.5f, 0}, {0.25f, 0.75f}};
  for (int i = 0; i < buttons; ++i) {
    trestle::MenuItem* item = m_menu->getItemByTag(kConfirmTag + i);
    if (!item) continue;
    item->setPosition(shares[buttons - 1][i] * s.width, item->contentSize().height);
    trestle::TextLabel* caption = CreateText(captions[i], kFont, kFontSize);
    caption->setColor(kWhite);
    m_menu->AddString(kConfirmTag + i, caption);
  }
  // Comes last because the guide points at the confirm item, which exists only once the menu is
  // built.
  addGuide();
}

void AddFriendLayer::addGuide() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // Shows the guide only while the tutorial is running and stands at this panel's step.
  if (g->bGuideOver || g->newStep != kGuideStep || !m_menu) return;
  trestle::MenuItem* confirm = m_menu->getItemByTag(kConfirmTag);
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  IGuideOverlay* guide = confirm && scene ? makeGuideOverlay() : nullptr;
  if (!guide) return;
  guide->setParameter(m_menu, confirm);
  guide->setCurrentLayerId(PanelId::AddFriendLayer, kGuideTextStep);
  // Takes away an overlay already on the scene under this tag, so two are not stacked.
  scene->removeChildByTag(IGuideOverlay::kSceneTag, true);
  scene->addChild(guide->overlayNode(), IGuideOverlay::kSceneZ, IGuideOverlay::kSceneTag);
}

void AddFriendLayer::onExit() {
  trestle::Layer::onExit();
  GlobalUserData* g = GlobalUserData::getInstance();
  // The guide was given m_menu and its confirm item, so it is removed before those children are.
  if (!g->bGuideOver) removeGuideOverlay();
  // onEnter builds the whole content anew, so leftovers would show twice on a second entry. The
  // plain pointers are cleared because they do not keep the nodes alive.
  removeAllChildren();
  m_bg = nullptr;
  m_menu = nullptr;
  if (g->localCard) g->localCard->saveData();
}

void AddFriendLayer::menuCallBack(trestle::Node*, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  if (tag != kConfirmTag && tag != kCancelTag) return;
  // Cancel, a friend's single button and an unknown owner all skip the request and just leave.
  if (tag == kConfirmTag && m_owner == Owner::Stranger) applyAddFriendUp(m_ownerId);
  // The switch comes before the guide work, so an overlay removal done by onExit during the switch
  // cannot take away the new guide. The code after this call uses the global state and constants
  // but no members; keep it so, as the panel may be gone by then.
  leave();
  const GlobalUserData* g = GlobalUserData::getInstance();
  if (g->bGuideOver) return;
  removeGuideOverlay();
  // newStep is compared here but not advanced; the new overlay only points at the next target.
  if (g->newStep != kGuideStep) return;
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  IGuideOverlay* guide = scene ? makeGuideOverlay() : nullptr;
  if (!guide) return;
  guide->setXYWH(kNextGuideRect[0], kNextGuideRect[1], kNextGuideRect[2], kNextGuideRect[3]);
  guide->setCurrentLayerId(kNextGuideScreen, kNextGuideStep);
  scene->addChild(guide->overlayNode(), IGuideOverlay::kSceneZ, IGuideOverlay::kSceneTag);
}

void AddFriendLayer::leave() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // Modes 0 and 1 count as stage fights. Mode 1 with scene id 12 returns to the stage list; mode
  // 2, a negative mode, scene id 0 or a missing startBattle record goes to the main page.
  const bool stageFight = g->fightMode >= 0 && g->fightMode <= kLastStageMode;
  if (stageFight && g->startBattle && g->startBattle->nSceneID.get() != 0) {
    switchPanel(PanelId::GameLevelLayer, newTransitionRecord(PanelId::AddFriendLayer, 0));
    return;
  }
  switchPanel(PanelId::MainPageLayer);
}
