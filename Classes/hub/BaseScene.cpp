/*
 * Builds the bars around the in-game panels as the scene enters, then carries button taps to the
 * panels and the player's numbers to the bars. onEnter lets the base class enter first, adds the
 * bars and sends the arrival requests; when the transition is over, upDataUser fills in the
 * numbers. A bar button's tag is its index, and callBackAction looks up the panel to open with it.
 * The badge is decided while the bar is built and again in upSysIcon, which finds the button by
 * tags under the running scene.
 */
#include "hub/BaseScene.h"

#include "control/BroadcastHeadLayer.h"
#include "control/PanelIds.h"
#include "control/PanelSwitch.h"
#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "core/LabelHelpers.h"
#include "core/SettingsKeys.h"
#include "core/UserInfoRecords.h"
#include "control/CardFlyLayerSelection.h"
#include "hub/MainMenuLayer.h"
#include "hub/TitleLayer.h"
#include "net/protocol/AnalyPackange.h"
#include "net/commands/CardCommands.h"
#include "net/commands/FragCommands.h"
#include "net/commands/FriendCommands.h"
#include "net/commands/LoginCommands.h"
#include "net/commands/MailCommands.h"
#include "net/commands/ShopCommands.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Director;
using trestle::Node;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;

BaseScene* BaseScene::bs = nullptr;

namespace {

// The mail page the arrival asks for, and the friend range.
constexpr uint8_t kMailFirstPage = 1;
constexpr uint8_t kMailPageSize = 20;
constexpr uint8_t kFriendsFrom = 0;
// 255 is the largest value a uint8_t holds, so this is the longest range the type can ask for.
constexpr uint8_t kFriendsCount = 255;

trestle::Scene* runningScene() {
  return Director::instance().runningScene();
}

// The cast gives null when no layer is returned or when it is of another class, so callers test
// the result before each use.
MainMenuLayer* hubShowing() {
  return dynamic_cast<MainMenuLayer*>(AnalyPackange::getcurrLayer(PanelId::MainMenuLayer));
}

}  // namespace

BaseScene::BaseScene() {
  init();
  bs = this;
}

BaseScene::~BaseScene() {
  // A scene replaced by another in-game scene dies after its successor was
  // made: it must not forget the successor.
  if (bs == this) bs = nullptr;
}

// ---------------------------------------------------------------------------
// [SECTION] Entering

void BaseScene::onEnter() {
  trestle::Scene::onEnter();  // the multiplexer and its panel enter here

  if (BroadcastHeadLayer* banner = BroadcastHeadLayer::create()) addChild(banner, kBannerZ);

  // The scene's child list keeps the layer alive and the member only points at it. When creation
  // fails it stays null, which the forwarding methods test for.
  m_titleLayer = TitleLayer::create();
  if (m_titleLayer) {
    addChild(m_titleLayer, kTitleZ);
    m_titleLayer->setPosition(0, 0);
  }

  buildBottomBar();

  GlobalUserData* user = GlobalUserData::getInstance();
  if (user->bLoginUI) sendArrivalRequests();

  if (user->musicOn) {
    trestle::AudioPlayer& audio = trestle::AudioPlayer::instance();
    audio.stopMusic();
    audio.playMusic(kMusic, true);
  }
}

void BaseScene::sendArrivalRequests() {
  GlobalUserData* user = GlobalUserData::getInstance();
  getBuyMaxUp();
  getMailListUp(kMailFirstPage, kMailPageSize);
  getRenameCountUp();
  getWeaponFragUp();
  getCardFragUp();
  getFriendListUp(kFriendsFrom, kFriendsCount);
  // Cleared ahead of the userData test, so a later entry does not send the six requests again. The
  // lock setting below needs userData for the player's id in its key.
  user->bLoginUI = false;
  if (!user->userData) return;
  // The settings page's lock: true lets the screen sleep, false (and never
  // chosen) keeps it on.
  const std::string key = settings::perPlayer(settings::kLockFmt, user->userData->nUserID);
  const bool locked = trestle::KeyValueStore::instance().getBool(key, false);
  wakeLockCloseOrOpen(locked ? 0 : 1);
}

// onEnter has made the status bar by now, so the first numbers have somewhere to go.
void BaseScene::onEnterTransitionDidFinish() {
  trestle::Scene::onEnterTransitionDidFinish();
  upDataUser();
}

// ---------------------------------------------------------------------------
// [SECTION] The bottom bar

void BaseScene::buildBottomBar() {
  const Size win = Director::instance().winSize();

  if (Sprite* band = Sprite::create(kIconBandImage)) {
    // Places the band by its centre: with a window 960 high and a band 100 high, 960 - 50 - 164 =
    // 746, which puts the band's top edge at 796, 164 under the window's.
    band->setPosition(win.width / 2, win.height - band->contentSize().height / 2 - kIconBandDrop);
    addChild(band, 0, kIconBandTag);
  }

  Sprite* bar = Sprite::create(kBarImage);
  if (!bar) {
    trestle::log("BaseScene: no bottom bar %s", kBarImage);
    return;
  }
  const Size barSize = bar->contentSize();
  bar->setPosition(win.width / 2, barSize.height / 2);

  trestle::Menu* menu = trestle::Menu::create();
  // The cast drops the fraction: a bar 640 wide gives a step of 106, so button 0 is centred at 53
  // and button 5 at 583.
  const int step = static_cast<int>(barSize.width / kButtonCount);
  for (int i = 0; i < kButtonCount; ++i) {
    Sprite* picture = Sprite::create(kButtonImages[i]);
    trestle::ImageItem* button =
        picture ? trestle::ImageItem::create(picture, nullptr, this, trestle::item(&BaseScene::menuCallback))
                : nullptr;
    // A button without its picture leaves a gap. The others keep their places and tags, since both
    // come from i and not from the number of buttons added.
    if (!button) {
      trestle::log("BaseScene: no bar button %s", kButtonImages[i]);
      continue;
    }
    if (i == kSystemButtonTag && badgeWanted()) addBadge(button);
    button->setPosition(static_cast<float>(step * i + step / 2), barSize.height / 2);
    menu->addChild(button, 0, i);
  }
  // With the menu at the bar's origin, the button positions above are plain bar coordinates.
  menu->setPosition(0, 0);
  menu->setAnchorPoint(Point(0, 0));
  bar->addChild(menu, 0, kBottomMenuTag);
  addChild(bar, 0, kBottomBarTag);
}

bool BaseScene::badgeWanted() {
  const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  return extra && (extra->cbNewFriend == 1 || extra->cbNewMail == 1);
}

void BaseScene::addBadge(Node* button) {
  Sprite* badge = Sprite::create(kBadgeImage);
  if (!badge) return;
  const Size b = button->contentSize();
  const Size d = badge->contentSize();
  badge->setAnchorPoint(Point(0, 0));
  // The badge sits flush right and sticks out at the top by a third of its height: on a button 100
  // x 90, a 30 x 30 badge goes to (70, 70) and ends at 100.
  badge->setPosition(b.width - d.width, b.height - 2 * d.height / 3);
  button->addChild(badge, 0, kBadgeTag);
  runNewInfoAction(badge);
}

// Does nothing while the running scene has no bottom bar. Missing extra info leaves the badge as
// it is, whereas badgeWanted alone would read it as a reason to remove it.
void BaseScene::upSysIcon() {
  trestle::Scene* scene = runningScene();
  Node* bar = scene ? scene->getChildByTag(kBottomBarTag) : nullptr;
  Node* menu = bar ? bar->getChildByTag(kBottomMenuTag) : nullptr;
  if (!menu || !GlobalUserData::getInstance()->userExtraInfo) return;
  Node* button = menu->getChildByTag(kSystemButtonTag);
  if (!button) return;
  if (!badgeWanted()) {
    button->removeChildByTag(kBadgeTag, true);
  } else if (!button->getChildByTag(kBadgeTag)) {
    addBadge(button);
  }
}

void BaseScene::menuCallback(trestle::Ref* item) {
  auto* node = dynamic_cast<Node*>(item);
  if (node) callBackAction(node, node->tag());
}

void BaseScene::callBackAction(Node*, int tag) {
  // The tag indexes kButtonPanels below, so anything outside 0..5 must stop here.
  if (tag < 0 || tag >= kButtonCount) return;
  trestle::Scene* scene = runningScene();
  if (scene) scene->removeChildByTag(kWeaponPopupTag, true);
  // Comes before switchPanel, while the panel being left can still be found as the current one.
  if (auto* ascension =
          dynamic_cast<CardFlyLayerSelection*>(AnalyPackange::getcurrLayer(CardFlyLayerSelection::kPanelId)))
    ascension->resetSelCard();

  GlobalUserData* user = GlobalUserData::getInstance();
  // At step 4 of an unfinished tutorial, pressing home commits step 5 and takes the pointer away.
  if (tag == 0 && user->newStep == kGuideHomeStep && !user->bGuideOver) {
    commitNewGuideSetp(kGuideHomeStep + 1);
    if (scene) scene->removeChildByTag(kHomePointerTag, true);
  }
  switchPanel(kButtonPanels[tag]);

  if (user->effectOn) trestle::AudioPlayer::instance().playEffect(kButtonEffect);
  upSysIcon();
}

// ---------------------------------------------------------------------------
// [SECTION] Forwarding to the bars

void BaseScene::upDataUser() {
  if (m_titleLayer) m_titleLayer->IniDataLable();
  if (MainMenuLayer* hub = hubShowing()) hub->updateData();
}

void BaseScene::setExpAndBloodLine() {
  if (m_titleLayer) m_titleLayer->setExpAndBloodLine();
  if (MainMenuLayer* hub = hubShowing()) hub->setExpAndBloodLine();
}

void BaseScene::setTimeLabel(int seconds) {
  if (m_titleLayer) m_titleLayer->setTimeLabel(seconds);
  if (MainMenuLayer* hub = hubShowing()) hub->setTimeLabel(seconds);
}

void BaseScene::setHideHeadIcon(bool on) {
  if (m_titleLayer) m_titleLayer->setTouchBack(on);
}
