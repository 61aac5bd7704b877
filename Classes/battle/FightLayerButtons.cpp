// The fight's buttons: speed (a touch on its picture), automatic fight,
// skill animations and, in campaign fights, trusteeship. Each switch is
// kept in the player state; speed, automatic fight and animations are
// also stored per user.
#include <cstdio>
#include <string>

#include "battle/FightLayer.h"
#include "battle/FightNodes.h"
#include "battle/FightScene.h"
#include "battle/FightTables.h"
#include "control/CMenuUi.h"
#include "control/ToastLayer.h"
#include "core/GlobalUserData.h"
#include "core/SettingsKeys.h"
#include "core/UserInfoRecords.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/AtlasLabel.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/runtime/Touch.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Point;
using trestle::Size;

namespace {

constexpr const char* kSpeedKey = "acceleratorNum%d";
constexpr const char* kAutoKey = "isAuto%d";
constexpr const char* kAnimationKey = "isAnimation%d";
constexpr int kNoUserSpeed = 2;  // the level without a user record
constexpr int kSpeedGlyphW = 45, kSpeedGlyphH = 55;

struct Toggle {
  int tag;
  const char* on;
  const char* off;
  bool frames;  // sprite frames rather than image files
};

constexpr Toggle kToggles[] = {
    {fight::kAutoTag, "ui/Comm/autoFight_start.png", "ui/Comm/autoFight_end.png", false},
    {fight::kAnimationTag, "ui/Comm/animation_start.png", "ui/Comm/animation_end.png", false},
    {fight::kTrusteeshipTag, "trusteeshipEnabledBtn.png", "trusteeshipNOEnabledBtn.png", true},
};

// An unknown tag gets the first entry, so the returned reference is valid for any tag.
const Toggle& toggleOf(int tag) {
  for (const Toggle& t : kToggles)
    if (t.tag == tag) return t;
  return kToggles[0];
}

const tagUserInfo* user() {
  return GlobalUserData::getInstance()->userData;
}

// Without a user record the level is 0, so menuCallBack refuses every button whose gate asks for a
// higher one.
int userLevel() {
  return user() ? user()->cbLevel : 0;
}

std::string userKey(const char* format) {
  return settings::perPlayer(format, user() ? static_cast<int>(user()->nUserID) : 0);
}

// Without a user record there is no id to form the key from, so nothing is written and the setting
// lives on in the player state alone.
void store(const char* format, int value) {
  if (!user()) return;
  trestle::KeyValueStore& kv = trestle::KeyValueStore::instance();
  kv.setInt(userKey(format), value);
  kv.flush();
}

// Any tag other than the automatic fight and the animations reads trusteeship, matching the
// default branches of toggle and replaceToggle.
bool switchOn(int tag) {
  GlobalUserData* g = GlobalUserData::getInstance();
  switch (tag) {
    case fight::kAutoTag:
      return g->bAutoFight != 0;
    case fight::kAnimationTag:
      return g->bAnimation != 0;
    default:
      return g->bTrusteeship != 0;
  }
}

std::string speedText(int level) {
  char text[8];
  // Level 3 reads "03". The zero is a fixed prefix, not padding, so level 10 would read "010".
  std::snprintf(text, sizeof text, "0%d", level);
  return text;
}

}  // namespace

void FightLayer::createButtons() {
  GlobalUserData* g = GlobalUserData::getInstance();
  // Without a user record both switches keep what the player state already holds.
  if (user()) {
    trestle::KeyValueStore& kv = trestle::KeyValueStore::instance();
    // The defaults differ: automatic fight needs a stored "on" and a sufficient level, while
    // animations run unless "off" is stored. Too low a level only masks the stored choice here; it
    // does not overwrite it.
    g->bAutoFight = userLevel() >= fight::kAutoLevel && kv.getInt(userKey(kAutoKey), fight::kAutoOff) == fight::kAutoOn;
    g->bAnimation = kv.getInt(userKey(kAnimationKey), fight::kAnimationOn) != fight::kAnimationOff;
  }
  createSpeedButton();
  replaceToggle(fight::kAutoTag, switchOn(fight::kAutoTag));
  replaceToggle(fight::kAnimationTag, switchOn(fight::kAnimationTag));
  // In other fight modes this menu is never made, so its member stays null and menuOf returns null
  // for its tag.
  if (m_fightMode == 0) replaceToggle(fight::kTrusteeshipTag, switchOn(fight::kTrusteeshipTag));
}

void FightLayer::createSpeedButton() {
  GlobalUserData* g = GlobalUserData::getInstance();
  g->fightSpeed = user() ? fight::storedSpeedLevel(trestle::KeyValueStore::instance().getInt(userKey(kSpeedKey), 0))
                         : kNoUserSpeed;
  m_speedButton = fight::picture(kSpeedFont);
  // The picture itself is not to be seen. It supplies the size for the position and the area
  // touchBegan tests, while the label on it shows the level.
  m_speedButton->setOpacity(0);
  const Size s = m_speedButton->contentSize();
  m_speedButton->setPosition(s.width / 2, s.height / 2);
  addChild(m_speedButton);
  m_speedLabel = trestle::AtlasLabel::create(speedText(g->fightSpeed), kSpeedFont, kSpeedGlyphW, kSpeedGlyphH, '0');
  if (m_speedLabel) {
    m_speedLabel->setAnchorPoint(Point(0.5f, 0.5f));
    m_speedLabel->setPosition(s.width / 2, s.height / 2);
    m_speedButton->addChild(m_speedLabel);
  }
  applySpeed(g->fightSpeed);
}

void FightLayer::applySpeed(int level) {
  nAccelerate = fight::speedScale(level);
  // The scale is set on the director's scheduler, so it reaches everything that scheduler drives
  // and not just this layer.
  trestle::Director::instance().scheduler().setTimeScale(nAccelerate);
}

// Each switch is one menu with one item; a toggle replaces the item by one
// with the other picture and the same tag.
void FightLayer::replaceToggle(int tag, bool on) {
  const Size win = trestle::Director::instance().winSize();
  // A reference to the member pointer, so that the assignment of the new menu below updates the
  // right member. Between the removal and that assignment the member must not be used.
  CMenuUi*& menu = tag == fight::kAutoTag ? m_autoMenu : tag == fight::kAnimationTag ? m_animationMenu : m_trusteeshipMenu;
  if (menu) menu->removeFromParent(true);
  const Toggle& t = toggleOf(tag);
  const char* file = on ? t.on : t.off;
  trestle::Sprite* image = t.frames ? fight::framePicture(file) : fight::picture(file);
  const Size b = image->contentSize();
  menu = CMenuUi::create();
  menu->createBySprite(&image, 1);
  menu->setItemTag(tag);
  menu->setDeleGate(this);
  Point at;
  switch (tag) {
    case fight::kAutoTag:
      at = Point(win.width - b.width / 2, b.height / 2);
      break;
    case fight::kAnimationTag:
      // In fight mode 0 the animation switch makes room for trusteeship: in a window 800 wide they
      // are centred at 300 and 500. Otherwise the animation switch stands alone at 400.
      at = Point(m_fightMode == 0 ? 1.5f * win.width / 4 : win.width / 2, b.height / 2);
      break;
    default:
      at = Point(2.5f * win.width / 4, b.height / 2);
      break;
  }
  // The item is moved, not the menu, so each menu keeps its own origin and the position is counted
  // from there.
  if (trestle::Node* item = menu->getItemByTag(tag)) item->setPosition(at);
  addChild(menu);
}

CMenuUi* FightLayer::menuOf(int tag) const {
  switch (tag) {
    case fight::kAutoTag:
      return m_autoMenu;
    case fight::kAnimationTag:
      return m_animationMenu;
    case fight::kTrusteeshipTag:
      return m_trusteeshipMenu;
    default:
      return nullptr;
  }
}

// One refusal at a time: the new one takes the old one's place.
void FightLayer::showRefusal(const char* text, int z) {
  // The old refusal may be on either toast, as they differ in z order, so both are closed before
  // one is used.
  m_toast.closePrompt();
  m_speedToast.closePrompt();
  (z == kSpeedToastZ ? m_speedToast : m_toast).showPrompt(text);
}

ToastLayer* FightLayer::openPrompt() const {
  if (ToastLayer* shown = m_toast.current()) return shown;
  return m_speedToast.current();
}

void FightLayer::menuCallBack(trestle::Node*, void* tagArg) {
  const int tag = menuTagOf(tagArg);
  // Stands before the move-on branch, so moving on is held back as well while replies are due.
  if (m_pendingRevives > 0) return;  // every button waits for the revive replies
  if (tag == fight::kMoveOnTag) {
    moveOn();
    return;
  }
  // A tag without a gate is ignored. The move-on tag is dealt with above, so it is not subject to
  // a level check.
  const fight::ButtonGate* gate = fight::buttonGate(tag);
  if (!gate) return;
  if (userLevel() < gate->level) {
    showRefusal(gate->refusal, kToastZ);
    return;
  }
  toggle(tag);
}

void FightLayer::toggle(int tag) {
  GlobalUserData* g = GlobalUserData::getInstance();
  switch (tag) {
    case fight::kAutoTag:
      g->bAutoFight = !g->bAutoFight;
      store(kAutoKey, g->bAutoFight ? fight::kAutoOn : fight::kAutoOff);
      if (g->bAutoFight) m_pendingRevives = 0;
      break;
    case fight::kAnimationTag:
      g->bAnimation = !g->bAnimation;
      store(kAnimationKey, g->bAnimation ? fight::kAnimationOn : fight::kAnimationOff);
      break;
    default:
      g->bTrusteeship = !g->bTrusteeship;
      // Unlike the other two, trusteeship is not stored per user; it is kept in the player state
      // only.
      break;
  }
  // The switch is read back from the player state, so the new picture shows what was actually set.
  replaceToggle(tag, switchOn(tag));
}

bool FightLayer::touchBegan(trestle::Touch* touch) {
  if (!m_speedButton) return false;
  const Point local = m_speedButton->convertTouchToNodeSpace(touch);
  const Size s = m_speedButton->contentSize();
  // The touch is in the button's own coordinates, hence a rectangle from 0, 0. Returning false
  // leaves a touch outside it unclaimed by this layer.
  if (!trestle::Rect(0, 0, s.width, s.height).containsPoint(local)) return false;
  onSpeedTapped();
  return true;
}

void FightLayer::onSpeedTapped() {
  GlobalUserData* g = GlobalUserData::getInstance();
  if (g->maxFightSpeed <= 1) showRefusal(fight::kSpeedRefusal, kSpeedToastZ);
  // The next level depends on the current one and the player's maximum. The label, the time scale
  // and the stored value are then all set from this one result, so they agree; createSpeedButton
  // reads the stored value at the next fight.
  g->fightSpeed = fight::nextSpeedLevel(g->fightSpeed, g->maxFightSpeed);
  if (m_speedLabel) m_speedLabel->setString(speedText(g->fightSpeed));
  applySpeed(g->fightSpeed);
  store(kSpeedKey, g->fightSpeed);
}
