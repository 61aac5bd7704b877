/*
 * Loads four switches into check marks on entry, flips them on presses and writes them back on
 * exit. Rows, captions and marks share one order, so a row's index is its tag minus kMusicTag.
 * Music and effects live both in members and in GlobalUserData, the lock only in m_bLock until
 * exit, and the broadcast switch is read back from its mark's visibility. onEnter must therefore
 * load all of them before it can return early, as onExit stores them regardless.
 */
#include "hub/sysSetting.h"

#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "core/LabelHelpers.h"
#include "core/SettingsKeys.h"
#include "core/UserInfoRecords.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

// In tag order: tag 5 takes index 5 - 3 = 2, the screen lock.
const char* const kCaptions[4] = {"背景音乐", "音乐特效", "屏幕锁屏", "系统广播"};
const trestle::Color3 kOutline(0, 0, 0);
const trestle::Color3 kCaptionColour(255, 243, 107);
constexpr float kCaptionSize = 22;
constexpr float kFirstRowY = 0.8f;  // of the frame's height

const PanelRegistration kRegistration({PanelId::sysSetting,
                                       "sysSetting",
                                       makePanel<sysSetting>,
                                       false,
                                       "returnBtnStr",
                                       "systemSetStr",
                                       nullptr,
                                       {sysSetting::kRowImage, sysSetting::kBoxImage,
                                        sysSetting::kCheckImage},
                                       {}});

trestle::KeyValueStore& store() {
  return trestle::KeyValueStore::instance();
}

trestle::AudioPlayer& audio() {
  return trestle::AudioPlayer::instance();
}

}  // namespace

sysSetting::sysSetting() : MainUi(PanelId::sysSetting) {
  init();
}

bool sysSetting::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  GlobalUserData* g = GlobalUserData::getInstance();
  m_bMusic = g->musicOn;
  m_bEffect = g->effectOn;
  return true;
}

int sysSetting::userId() {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  // Without a user record the id is 0, so the per-player keys are then those of player 0.
  return user ? static_cast<int>(user->nUserID) : 0;
}

Sprite* sysSetting::checkMark(int tag) const {
  // The range test guards the array index: tag 0 would give -3. Without a menu the marks are not
  // on show, so the answer is null as well.
  if (tag < kMusicTag || tag > kBroadcastTag || !m_menu) return nullptr;
  return m_marks[tag - kMusicTag].get();
}

// --- entering ---------------------------------------------------------------------

void sysSetting::onEnter() {
  MainUi::onEnter();
  GlobalUserData* g = GlobalUserData::getInstance();
  for (auto& mark : m_marks) mark = Sprite::create(kCheckImage);
  m_bMusic = g->musicOn;
  m_bEffect = g->effectOn;
  // A player with nothing stored starts with the lock off and the broadcast on. Player 42 reads
  // "lock_42" and "broadcastLock_42".
  m_bLock = store().getBool(settings::perPlayer(settings::kLockFmt, userId()), false);
  g->broadcastOn = store().getBool(settings::perPlayer(settings::kBroadcastLockFmt, userId()), true);
  const bool shown[4] = {m_bMusic, m_bEffect, m_bLock, g->broadcastOn};
  for (int i = 0; i < 4; ++i)
    if (m_marks[i]) m_marks[i]->setVisible(shown[i]);
  if (!m_bg) return;

  auto* menu = new CMenuUi();
  // The member takes its reference before release() drops the one from new. The other way round
  // the menu would be destroyed here, as it has no parent until the end of this method.
  m_menu = menu;
  menu->release();  // the member holds the one reference the creation gave
  menu->setDeleGate(this);
  const char* rows[4] = {kRowImage, kRowImage, kRowImage, kRowImage};
  menu->createByName(rows, 4);
  menu->setItemTag(kMusicTag);

  const float width = trestle::Director::instance().winSize().width;
  // Positions are kept whole. In a frame 1000 high the first row is at 800; with rows 90 high and
  // the gap of 20 the next is at 690. A missing item is skipped and leaves no gap.
  float y = static_cast<float>(static_cast<int>(kFirstRowY * m_bg->contentSize().height));
  for (int tag = kMusicTag; tag <= kBroadcastTag; ++tag) {
    trestle::MenuItem* item = menu->getItemByTag(tag);
    if (!item) continue;
    const Size s = item->contentSize();
    item->setPosition(width / 2, y);
    trestle::TextLabel* caption =
        CreateTexts(kCaptions[tag - kMusicTag], "Arial", kCaptionSize, kOutline, kCaptionColour, false);
    caption->setPosition(s.width / 4, s.height / 2);
    item->addChild(caption);
    if (Sprite* box = Sprite::create(kBoxImage)) {
      box->setPosition(s.width * 9 / 10, s.height / 2);
      item->addChild(box);
      if (Sprite* mark = m_marks[tag - kMusicTag].get()) {
        const Size b = box->contentSize();
        // The mark is a child of the box, so it is centred in the box's own space. Without a box
        // image the mark is never attached, yet m_marks keeps it and its visibility still records
        // the switch.
        mark->setPosition(b.width / 2, b.height / 2);
        box->addChild(mark);
      }
    }
    y = static_cast<float>(static_cast<int>(y - (s.height + kRowGap)));
  }
  m_bg->addChild(menu);
}

// --- presses --------------------------------------------------------------------

void sysSetting::menuCallBack(trestle::Node*, void* tagArg) {
  GlobalUserData* g = GlobalUserData::getInstance();
  const int tag = menuTagOf(tagArg);
  Sprite* mark = checkMark(tag);
  switch (tag) {
    case 0:
      switchPanel(PanelId::SystemLayer);
      break;
    case kMusicTag:
      m_bMusic = !m_bMusic;
      if (mark) mark->setVisible(m_bMusic);
      if (m_bMusic)
        audio().resumeMusic();
      else
        audio().pauseMusic();
      // GlobalUserData is updated on each press because onExit reads the flag there, not m_bMusic.
      g->musicOn = m_bMusic;
      break;
    case kEffectTag:
      m_bEffect = !m_bEffect;
      if (mark) mark->setVisible(m_bEffect);
      if (m_bEffect)
        audio().resumeAllEffects();
      else
        audio().pauseAllEffects();
      g->effectOn = m_bEffect;
      break;
    case kLockTag:
      // Applied when the panel is left.
      m_bLock = !m_bLock;
      if (mark) mark->setVisible(m_bLock);
      break;
    case kBroadcastTag:
      // The mark itself is the state being flipped, so without one the switch cannot change.
      if (!mark) break;
      g->broadcastOn = !mark->isVisible();
      mark->setVisible(g->broadcastOn);
      break;
    default:
      trestle::log("sysSetting::menuCallBack: tag %d does nothing", tag);
      break;
  }
}

// --- leaving ----------------------------------------------------------------------

void sysSetting::onExit() {
  GlobalUserData* g = GlobalUserData::getInstance();
  // Runs before the music restarts and takes the flags as the presses left them.
  g->setSound(g->musicOn, g->effectOn);
  if (g->musicOn) {
    // From its beginning, whatever played or was paused before.
    audio().stopMusic();
    // Presses only pause and resume, which would go on from the middle; stopping first makes the
    // track start over. With the music off nothing is started.
    audio().playMusic(kHubMusic, true);
  }
  if (g->effectOn) audio().resumeAllEffects();

  const int id = userId();
  store().setBool(settings::perPlayer(settings::kLockFmt, id), m_bLock);
  store().flush();
  // Has to come before the marks are dropped below. If the mark could not be created, the value
  // loaded on entry is written back unchanged.
  if (m_marks[3]) g->broadcastOn = m_marks[3]->isVisible();
  store().setBool(settings::perPlayer(settings::kBroadcastLockFmt, id), g->broadcastOn);
  store().flush();
  // The argument is inverted: lock on passes 0, lock off passes 1.
  wakeLockCloseOrOpen(m_bLock ? 0 : 1);

  MainUi::onExit();  // the screen goes
  m_menu = nullptr;
  for (auto& mark : m_marks) mark = nullptr;
}
