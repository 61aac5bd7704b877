// The main hub (MainMenuLayer.h): life cycle, building, scrolling, touches
// and the twelve buttons. The chat line, ticker and tutorial hooks are in
// MainMenuLayerChat.cpp.
#include "hub/MainMenuLayer.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "control/CCButton.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "control/TransitionRecord.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/LifecycleHooks.h"
#include "core/UserInfoRecords.h"
#include "hub/BaseScene.h"
#include "hub/MaketLayer.h"
#include "hub/PlayerBars.h"
#include "hub/TitleLayer.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Director;
using trestle::Node;
using trestle::Point;
using trestle::Rect;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

// A row's index is the button's tag: buildButtons() tags the buttons by position and action()
// looks the row up by the sender's tag. Moving a row therefore means changing kCampaignButton,
// kArenaButton and kTaskButton (7, 9, 10) and the tutorial's button numbers too. Rows with a gate
// of 0 need no refusal text, as even a player level of 0 passes them.
const MainMenuLayer::ButtonSpec MainMenuLayer::kButtons[kButtonCount] = {
    {"mainMenu/leftActive.png", 0.035f, 0.35f, PanelId::ListVisitLayer, Record::HandOn, kKeepFightMode, 0,
     nullptr},
    {"mainMenu/leftMatri.png", 0.2f, 0.7f, PanelId::ArticleLayer, Record::HandOn, kKeepFightMode, 0, nullptr},
    {"mainMenu/leftShop.png", 0.25f, 0.25f, PanelId::ShopLayer, Record::HandOn, kKeepFightMode, 0, nullptr},
    {"mainMenu/middleTeam.png", 0.55f, 0.55f, PanelId::TeamLayer, Record::Drop, kKeepFightMode, 0, nullptr},
    {"mainMenu/middleCard.png", 0.38f, 0.73f, PanelId::GodsLayer, Record::Drop, kKeepFightMode, 0, nullptr},
    {"mainMenu/middleWeapon.png", 0.62f, 0.22f, PanelId::WeaponLayer, Record::Drop, kKeepFightMode, 0,
     nullptr},
    {"mainMenu/middleStep.png", 0.6f, 0.79f, PanelId::GameCopyLayer, Record::ActivityTab, 1, 10,
     "10级开启修行,加油升级吧!"},
    {"mainMenu/middleFight.png", 0.43f, 0.12f, PanelId::GameCopyLayer, Record::HandOn, 0, 0, nullptr},
    {"mainMenu/rightAttrck.png", 0.75f, 0.69f, PanelId::SteategyLayer, Record::HandOn, kKeepFightMode, 0,
     nullptr},
    {"mainMenu/rightStartFight.png", 0.93f, 0.45f, PanelId::AthleticsListView, Record::HandOn, 2, 12,
     "12级开启竞技,加油升级吧!"},
    {"mainMenu/rightGive.png", 0.82f, 0.18f, PanelId::TaskMoneyLayer, Record::HandOn, kKeepFightMode, 0,
     nullptr},
    {"mainMenu/cardFly.png", 0.89f, 0.77f, PanelId::CardFlyLayer, Record::Drop, kKeepFightMode, 60,
     "60级开启渡劫,加油升级吧!"},
};

namespace {

const trestle::Color3 kYellow(255, 255, 0);
const trestle::Color3 kGateTint(100, 100, 100);
constexpr float kLabelSize = 25;
constexpr float kSmallLabelSize = 20;
constexpr int kToastZ = 0;

// The badge picture is not in the list, and the background goes to the registration separately as
// a frame name. The button pictures are read from kButtons, so a new row is registered by itself.
std::vector<std::string> registeredImages() {
  std::vector<std::string> images = {MainMenuLayer::kArrowImage,   MainMenuLayer::kChatLineImage,
                                     MainMenuLayer::kHeaderImage,  MainMenuLayer::kExpImage,
                                     MainMenuLayer::kStaminaImage, MainMenuLayer::kGoldImage,
                                     MainMenuLayer::kSilverImage};
  for (const MainMenuLayer::ButtonSpec& button : MainMenuLayer::kButtons) images.push_back(button.image);
  return images;
}

// Constructed during static initialisation. It must stay below kButtons in this file, because
// registeredImages() walks that table while the arguments are built.
const PanelRegistration kRegistration({PanelId::MainMenuLayer,
                                       "MainMenuLayer",
                                       makePanel<MainMenuLayer>,
                                       true,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       registeredImages(),
                                       {MainMenuLayer::kBackgroundFrame}});

// Without a user record the level counts as 0: the gates of 10, 12 and 60 refuse and the ungated
// buttons still open.
int playerLevel() {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  return user ? user->cbLevel : 0;
}

TextLabel* headerLabel(float size) {
  TextLabel* label = CreateText("", "Arial", size);
  label->setColor(kYellow);
  return label;
}

// The midpoint at the left edge and a change rate in x alone make the bar fill from left to right.
// It stands at 100 until updateData() sets it. A missing picture gives null, which place() in
// buildHeader() skips.
trestle::ProgressBar* makeBar(const char* image) {
  Sprite* picture = Sprite::create(image);
  trestle::ProgressBar* bar = picture ? trestle::ProgressBar::create(picture) : nullptr;
  if (!bar) return nullptr;
  bar->setMidpoint(Point(0, 0));
  bar->setBarChangeRate(Point(1, 0));
  bar->setPercentage(100);
  return bar;
}

}  // namespace

MainMenuLayer::MainMenuLayer() {
  init();
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  // The way back to the log-in screen makes the next hub start unscrolled.
  LifecycleHooks::setHubDragReset(&MainMenuLayer::forgetScroll);
}

// Clearing the flag is enough: buildHub() reads hubTotalMoveX only while hubMove is set, so the
// stale position is ignored and the hub opens at its default place.
void MainMenuLayer::forgetScroll() {
  GlobalUserData::getInstance()->hubMove = false;
}

// ---------------------------------------------------------------------------
// [SECTION] Entering and leaving

void MainMenuLayer::onEnter() {
  trestle::Layer::onEnter();  // registers the touches first
  // touchEnded() stops the timer but leaves this state as it was, so each entry puts it back to
  // none.
  m_arrowState = 0;
  setBaseSceneMenuVis(false);
  // The arrows must exist before buildHub(): when it restores a scroll position it calls
  // arrowMoveLayer(), which shows or hides them to match.
  createArrows();
  buildHub();
}

void MainMenuLayer::onEnterTransitionDidFinish() {
  trestle::Layer::onEnterTransitionDidFinish();
  addNewTeach();
}

void MainMenuLayer::onExit() {
  stopArrowTimer();
  trestle::Layer::onExit();  // drops the touches
  // These two are counted references, so they are let go here as well as by their parents below.
  m_tickerLabel = nullptr;
  m_chatLine = nullptr;
  // In tutorial steps 3 and 5 addNewTeach() hangs the overlay on the running scene, not on the
  // hub, so removing the hub's children would leave it standing.
  if (!GlobalUserData::getInstance()->bGuideOver) {
    if (trestle::Scene* scene = Director::instance().runningScene()) scene->removeChildByTag(kGuideTag, true);
  }
  removeAllChildren(true);
  // From here on the raw pointers would refer to removed children. Nulling them also makes late
  // calls harmless to the layout: updateData() and arrowMoveLayer() return on a null header or
  // panorama.
  m_panorama = nullptr;
  m_background = nullptr;
  for (CCButton*& b : m_buttons) b = nullptr;
  m_header = nullptr;
  m_levelLabel = m_nameLabel = m_goldLabel = m_silverLabel = m_staminaLabel = m_timeLabel = nullptr;
  m_goldIcon = nullptr;
  m_expBar = m_staminaBar = nullptr;
  m_leftArrow = m_rightArrow = nullptr;
  // Zero means that no ticker runs, which startBroadCastTime() requires before it starts one. The
  // message index is kept, so a re-entry of the same object goes on from there.
  m_tickerMarker = 0;
  setBaseSceneMenuVis(true);
}

void MainMenuLayer::setBaseSceneMenuVis(bool visible) {
  BaseScene* scene = BaseScene::bs;
  if (!scene) return;
  for (int tag : {BaseScene::kBottomBarTag, BaseScene::kIconBandTag})
    if (Node* node = scene->getChildByTag(tag)) node->setVisible(visible);
}

// ---------------------------------------------------------------------------
// [SECTION] Building

void MainMenuLayer::createArrows() {
  const Size win = Director::instance().winSize();
  m_leftArrow = Sprite::create(kArrowImage);
  m_rightArrow = Sprite::create(kArrowImage);
  // Both arrows or neither: with one picture missing both pointers become null.
  if (!m_leftArrow || !m_rightArrow) {
    trestle::log("MainMenuLayer: no arrow %s", kArrowImage);
    m_leftArrow = m_rightArrow = nullptr;
    return;
  }
  const Size a = m_leftArrow->contentSize();
  const float y = win.height / 2 - 0.7f * a.height;
  for (Sprite* arrow : {m_leftArrow, m_rightArrow}) {
    arrow->setAnchorPoint(Point(0, 0.5f));
    addChild(arrow, kArrowZ);
  }
  // The anchor is the middle of the left edge and the rotation turns about it, so the left arrow
  // reaches back from its position. With an arrow 40 wide and a window of 960 it covers 0 to 40,
  // and the right one 920 to 960.
  m_leftArrow->setPosition(a.width, y);
  m_leftArrow->setRotation(180);
  m_rightArrow->setPosition(win.width - a.width, y);
}

void MainMenuLayer::buildHub() {
  m_background = Sprite::createWithFrameName(kBackgroundFrame);
  // With no background the panorama, buttons, chat line and header are all left out; the arrows
  // from createArrows() remain.
  if (!m_background) {
    trestle::log("MainMenuLayer: no background %s", kBackgroundFrame);
    return;
  }
  m_background->setTag(kBackgroundTag);
  buildButtons();

  const Size bg = m_background->contentSize();
  m_panorama = trestle::Layer::create();
  m_panorama->setContentSize(bg);
  m_panorama->setAnchorPoint(Point(0, 0));
  m_panorama->setPosition(0, 0);
  m_background->setPosition(bg.width / 2, bg.height / 2);
  m_panorama->addChild(m_background);
  const GlobalUserData* user = GlobalUserData::getInstance();
  // The zero step moves nothing by itself but clamps the stored position to the present sizes and
  // sets the arrows. Without a stored scroll the hub opens a third of the way in, e.g. at -800 for
  // a background 2400 wide, with both arrows as created.
  if (user->hubMove) {
    m_panorama->setPosition(user->hubTotalMoveX, 0);
    arrowMoveLayer(0, false);
  } else {
    m_panorama->setPosition(-bg.width / 3, 0);
  }
  addChild(m_panorama);

  // The chat line has to come first, because buildHeader() ends by putting the ticker's window
  // into it.
  buildChatLine();
  buildHeader();
}

void MainMenuLayer::buildButtons() {
  const Size bg = m_background->contentSize();
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  for (int tag = 0; tag < kButtonCount; ++tag) {
    // A button without its picture leaves a null in m_buttons; the badges and the tutorial
    // pointers check for that.
    CCButton* button = CCButton::CCButtonInit(kButtons[tag].image);
    if (!button) {
      trestle::log("MainMenuLayer: no button %s", kButtons[tag].image);
      continue;
    }
    button->setTag(tag);
    button->setActionListener(this);
    // The casts cut the position to whole points: 0.55 of a background 1001 wide is 550.55 and
    // becomes 550.
    button->setPosition(static_cast<float>(static_cast<int>(kButtons[tag].x * bg.width)),
                        static_cast<float>(static_cast<int>(kButtons[tag].y * bg.height)));
    // Only a look: the gate itself applies on the press.
    if (user && user->cbLevel < kButtons[tag].level) button->setColor(kGateTint);
    m_background->addChild(button);
    m_buttons[tag] = button;
  }

  const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  if (!extra) return;
  // The badge is shifted right by multiples of its own width and its top meets the button's top
  // edge. A badge of 40 by 40 on a button 120 high, with 1.5 widths, lands at (60, 80).
  auto badge = [](CCButton* button, float widths, int tag) {
    Sprite* sprite = button ? Sprite::create(kBadgeImage) : nullptr;
    if (!sprite) return;
    const Size d = sprite->contentSize();
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(widths * d.width, button->contentSize().height - d.height);
    button->addChild(sprite, 0, tag);
    runNewInfoAction(sprite);
  };
  if (extra->cbNewEntry9 == 1) badge(m_buttons[kArenaButton], 1.5f, kBadgeTag);
  if (extra->cbNewTask != 0) badge(m_buttons[kTaskButton], 1.0f, trestle::kNoTag);
}

void MainMenuLayer::buildHeader() {
  const Size win = Director::instance().winSize();
  m_header = Sprite::create(kHeaderImage);
  if (!m_header) {
    trestle::log("MainMenuLayer: no header %s", kHeaderImage);
    return;
  }
  const Size h = m_header->contentSize();
  m_header->setAnchorPoint(Point(0.5f, 0));
  // The anchor is the bottom centre, so the header's top edge ends kHeaderTop below the window's:
  // with a window 640 high and a header of 90, y is 540 and the top lies at 630.
  m_header->setPosition(win.width / 2, win.height - h.height - kHeaderTop);
  addChild(m_header);
  const Point at = m_header->position();
  // The header's x is its centre, so this spans 0.33 to 0.58 of its width, over the full height:
  // 330 to 580 of a header 1000 wide. The two money amounts end at 0.57, inside it.
  m_moneyArea = Rect(at.x - 0.17f * h.width, at.y, 0.25f * h.width, h.height);

  // Without a user record only the picture stands. m_levelLabel then stays null, and updateData()
  // takes that as the sign that there are no details to fill.
  if (!GlobalUserData::getInstance()->userData) return;

  auto place = [&](Node* node, float fx, float fy, Point anchor) {
    if (!node) return;
    node->setAnchorPoint(anchor);
    node->setPosition(fx * h.width, fy * h.height);
    m_header->addChild(node);
  };
  const Point corner(0, 0);
  const Point centre(0.5f, 0.5f);
  m_levelLabel = headerLabel(kLabelSize);
  place(m_levelLabel, 0.03f, 0.6f, corner);
  m_nameLabel = headerLabel(kLabelSize);
  place(m_nameLabel, 0.15f, 0.2f, Point(0.5f, 0));
  showTitleBadge();
  m_goldIcon = Sprite::create(kGoldImage);
  place(m_goldIcon, 0.3f, 0.6f, corner);
  if (m_goldIcon && !TitleLayer::moenySpActionOpenOrClose(false)) runNewInfoAction(m_goldIcon);
  // The amounts are anchored at their right edge, so more digits grow to the left and the right
  // edge stays in line.
  m_goldLabel = headerLabel(kLabelSize);
  place(m_goldLabel, 0.57f, 0.6f, Point(1, 0));
  place(Sprite::create(kSilverImage), 0.3f, 0.18f, corner);
  m_silverLabel = headerLabel(kLabelSize);
  place(m_silverLabel, 0.57f, 0.18f, Point(1, 0));
  m_expBar = makeBar(kExpImage);
  place(m_expBar, 0.82f, 0.7f, centre);
  m_staminaBar = makeBar(kStaminaImage);
  place(m_staminaBar, 0.82f, 0.33f, centre);
  m_staminaLabel = headerLabel(kSmallLabelSize);
  place(m_staminaLabel, 0.76f, 0.37f, corner);
  TextLabel* caption = headerLabel(kSmallLabelSize);
  caption->setString("剩余时间:");
  place(caption, 0.73f, 0.04f, corner);
  m_timeLabel = headerLabel(kSmallLabelSize);
  place(m_timeLabel, 0.88f, 0.04f, corner);

  // The order matters: systemMsgUI() makes the label that startBroadCastTime() needs, and
  // updateData() writes to labels made above.
  systemMsgUI();
  startBroadCastTime();
  updateData();
}

void MainMenuLayer::showTitleBadge() {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  if (!user || !m_header) return;
  // Building the header comes through here twice, once directly and once from updateData(), so the
  // old badge goes first and there are never two. If the new frame is missing, the header is left
  // without a badge.
  m_header->removeChildByTag(kTitleBadgeTag, true);
  char frame[40];
  std::snprintf(frame, sizeof frame, TitleLayer::kBadgeFrame, user->cbCaption);
  Sprite* badge = Sprite::createWithFrameName(frame);
  if (!badge) {
    trestle::log("error chSp");
    return;
  }
  const Size h = m_header->contentSize();
  badge->setPosition(0.2f * h.width, 0.75f * h.height);
  m_header->addChild(badge, 0, kTitleBadgeTag);
}

// ---------------------------------------------------------------------------
// [SECTION] The header

void MainMenuLayer::updateData() {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  // The level label stands for its fellows: buildHeader() makes them in one pass, so the lines
  // below use the others unchecked.
  if (!user || !m_header || !m_levelLabel) return;
  m_levelLabel->setString(std::to_string(user->cbLevel));
  m_nameLabel->setColor(GlobalUserData::ColorTransformTo3B(user->nNameColor));
  // strnlen() stops at the array's size, so a name that fills the array without a terminator is
  // not read past its end.
  m_nameLabel->setString(std::string(user->szName, strnlen(user->szName, sizeof user->szName)));
  showTitleBadge();
  m_goldLabel->setString(std::to_string(user->nGold));
  m_silverLabel->setString(std::to_string(user->nSilver));
  setTimeLabel(user->nTiredSecond);
  setExpAndBloodLine();
}

void MainMenuLayer::setExpAndBloodLine() {
  PlayerBars::showStamina(m_staminaLabel, m_expBar, m_staminaBar);
}

void MainMenuLayer::setTimeLabel(int seconds) {
  PlayerBars::showCountdown(m_timeLabel, seconds);
}

// ---------------------------------------------------------------------------
// [SECTION] Scrolling and touches

void MainMenuLayer::arrowMoveLayer(float dx, bool remember) {
  if (!m_panorama) return;
  const float win = Director::instance().winSize().width;
  const float width = m_panorama->contentSize().width;
  // x runs from 0 at the left end down to window minus panorama width at the right end. With a
  // window of 960 and a panorama of 2400: -100 hides the left arrow, -1000 shows both, -1200 hides
  // the right one (2160 is past 2400 - 286 = 2114), and -1500 is pulled back to -1440.
  float x = m_panorama->position().x + dx;
  bool leftShown = true;
  bool rightShown = true;
  if (x >= 0) {
    x = 0;
    leftShown = false;
  } else if (x >= -kLeftEdgeSlack) {
    leftShown = false;
  } else if (std::fabs(x) + win >= width) {
    x = win - width;
    rightShown = false;
  } else {
    rightShown = !(std::fabs(x) + win >= width - kRightEdgeSlack);
  }
  m_panorama->setPosition(x, m_panorama->position().y);
  if (m_leftArrow) m_leftArrow->setVisible(leftShown);
  if (m_rightArrow) m_rightArrow->setVisible(rightShown);
  GlobalUserData* user = GlobalUserData::getInstance();
  // This is the clamped position itself, not a sum of moves, and it is stored even when `remember`
  // is false; buildHub() uses it only once hubMove is set.
  user->hubTotalMoveX = x;
  if (remember) user->hubMove = true;
}

// The elapsed time is ignored, so the speed follows the frame rate: 20 points a tick is 1200 a
// second at 60 frames. Holding the left arrow moves the panorama to the right.
void MainMenuLayer::arrowTimer(float) {
  if (m_arrowState == 1)
    arrowMoveLayer(kArrowStep, true);
  else if (m_arrowState == 2)
    arrowMoveLayer(-kArrowStep, true);
}

void MainMenuLayer::stopArrowTimer() {
  unschedule(trestle::timer(&MainMenuLayer::arrowTimer));
}

bool MainMenuLayer::touchBegan(trestle::Touch* touch) {
  const Point local = convertTouchToNodeSpace(touch);
  // Kept in the coordinates of location(), which touchMoved() also uses for its difference; the
  // hit tests on the hub's children use `local` instead.
  m_lastTouch = touch->location();
  auto held = [&](Sprite* arrow) {
    // A hidden arrow does not react, so at either end a touch there no longer starts a scroll.
    return arrow && arrow->isVisible() && arrow->boundingBox().containsPoint(local);
  };
  const bool left = held(m_leftArrow);
  const bool right = !left && held(m_rightArrow);
  if (left || right) {
    m_arrowState = left ? 1 : 2;
    schedule(trestle::timer(&MainMenuLayer::arrowTimer), 0);
  }
  if (!m_header) return true;

  const Point inParent = parent() ? parent()->convertTouchToNodeSpace(touch) : touch->location();
  // The money area lies inside the header, so it is tested first; otherwise the header's own
  // branch would take these touches.
  if (m_moneyArea.containsPoint(inParent)) {
    // The icon and the title calls come before the market opens, because leaving the hub runs
    // onExit(), which nulls m_goldIcon.
    if (m_goldIcon && m_goldIcon->getActionByTag(kGoldActionTag)) m_goldIcon->stopActionByTag(kGoldActionTag);
    TitleLayer::moenySpActionOpenOrClose(true);
    TitleLayer::stopActionSpMoeny();
    MaketLayer::openAll(this);  // the hub leaves here: nothing of it is touched after
  } else if (m_header->boundingBox().containsPoint(local)) {
    TitleLayer::touchAddShowUI(m_header);
  }
  return true;
}

void MainMenuLayer::touchMoved(trestle::Touch* touch) {
  const Point at = touch->location();
  const float dx = at.x - m_lastTouch.x;
  // Updated even while dragging is barred by the tutorial, so the next permitted move starts from
  // the finger's latest place without a jump.
  m_lastTouch = at;
  if (GlobalUserData::getInstance()->bGuideOver) arrowMoveLayer(dx, true);
}

void MainMenuLayer::touchEnded(trestle::Touch*) {
  stopArrowTimer();
  TitleLayer::touchEndRemoveShowUI();
}

void MainMenuLayer::touchCancelled(trestle::Touch* touch) {
  // A cancelled touch must end like a lifted one, or the arrow timer would go on scrolling with no
  // finger down.
  touchEnded(touch);
}

// ---------------------------------------------------------------------------
// [SECTION] The buttons

CCButton* MainMenuLayer::button(int tag) const {
  // Null both for a tag outside the table and for a button whose picture failed to load.
  return tag >= 0 && tag < kButtonCount ? m_buttons[tag] : nullptr;
}

// The spec refers into the static kButtons table, not into the hub, so it does not depend on the
// hub's lifetime during the switch.
void MainMenuLayer::open(const ButtonSpec& spec) {
  switch (spec.record) {
    case Record::HandOn:
      switchPanel(spec.panel);
      break;
    case Record::Drop:
      // Clearing frees what the hub stored: a record handed on by mistake
      // would change what the next panel shows.
      clearTransitionRecord(this);
      switchPanel(spec.panel);
      break;
    case Record::ActivityTab:
      switchPanel(spec.panel, newTransitionRecord(PanelId::ActivityFrom, kActivityRecordKind));
      break;
  }
}

void MainMenuLayer::action(Node* sender) {
  if (!sender) return;
  const int tag = sender->tag();
  if (tag < 0 || tag >= kButtonCount) return;
  const ButtonSpec& spec = kButtons[tag];
  // The level equal to the gate passes: with a gate of 10, level 9 gets the toast and level 10
  // opens. A refused press returns before the fight mode or the task flag is touched.
  if (playerLevel() < spec.level) {
    if (ToastLayer* toast = ToastLayer::selfClosing(spec.refusal)) toast->addToRunningScene(kToastZ);
    return;
  }
  GlobalUserData* user = GlobalUserData::getInstance();
  // The player state is written before open(), since the switch brings in the next panel. Row 7
  // sets mode 0, row 6 mode 1 and row 9 mode 2; the others keep the mode last set.
  if (spec.fightMode != kKeepFightMode) user->fightMode = spec.fightMode;
  if (tag == kTaskButton && user->userExtraInfo) user->userExtraInfo->cbNewTask = 0;
  open(spec);
}
