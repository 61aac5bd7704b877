// The status bar's details popup and the gold icon's stored flag
// (TitleLayer.h). Both headers, the status bar's and the hub's, use them.
#include <cstdio>
#include <ctime>
#include <string>

#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"
#include "core/SettingsKeys.h"
#include "core/UserInfoRecords.h"
#include "hub/TitleLayer.h"
#include "trestle/base/Clock.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Director;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;
using trestle::TextLabel;

namespace {

// The rows are children of the popup and shrink with it: text scaled by 1.5 shows at 0.75 of its
// size, and a row step of 60 covers 30 on the screen.
constexpr float kPopupScale = 0.5f;
constexpr float kRowFontSize = 30;
constexpr float kRowScale = 1.5f;
constexpr float kRowX = 60;
constexpr float kRowStep = 60;
// Because the popup is scaled by 0.5, 1.75 times its scaled height is 0.875 of its own unscaled
// height, the measure its children are placed in.
constexpr float kFirstRowFactor = 1.75f;  // times the popup's scaled height
constexpr int kRows = 10;

std::string format(const char* fmt, int value) {
  char text[32];
  std::snprintf(text, sizeof text, fmt, value);
  return text;
}

struct Row {
  const char* caption;
  std::string value;
};

}  // namespace

void TitleLayer::touchAddShowUI(Sprite* header) {
  trestle::Scene* scene = Director::instance().runningScene();
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  // One popup at a time: a second finger on a header does not stack
  // another one that no release would remove.
  if (!scene || !header || !user || scene->getChildByTag(kPopupTag)) return;
  Sprite* popup = Sprite::create(kPopupImage);
  if (!popup) return;

  const Size win = Director::instance().winSize();
  popup->setScale(kPopupScale);
  popup->setAnchorPoint(Point(0.5f, 0));
  // Read after setScale, since the bounding box includes the scale.
  const float boxHeight = popup->boundingBox().size.height;
  // The anchor is the bottom middle, so this y is the lower edge. With a screen 960 high, a header
  // of 120 and a box of 350 it is 490, and the popup's top meets the header at 840.
  popup->setPosition(win.width * 0.5f, win.height - header->contentSize().height - boxHeight);
  scene->addChild(popup, 0, kPopupTag);

  LMMemData* tables = LMMemData::GetInstance();
  const GradeInfo level = tables->findGradeInfoMapbyLV(user->cbLevel);
  // Taken once, like the other values: an open popup does not follow the clock or the user record.
  const std::tm now = trestle::Clock::current().localTime();
  char clock[64];
  std::snprintf(clock, sizeof clock, "%d%s%02d%s%02d%s", now.tm_hour, "时", now.tm_min, "分", now.tm_sec,
                "秒");

  // The order here is the order on the screen, top to bottom. The percentages use integer
  // division, so an attackAdd of 1250 shows as 12%. Keep kRows equal to the number of entries: a
  // spare row would have a null caption.
  const Row rows[kRows] = {
      {"称号:", tables->findCaptionInfoMap(user->cbCaption).name},
      {"等级:", format("%d", user->cbLevel)},
      {"下级还需经验:", format("%d", level.needExp - user->nExp)},
      {"玩家ID:", format("%d", user->nUserID)},
      {"等级加成:", "(90级后才有)"},
      {"攻击力加成:", format("%d%%", level.attackAdd / 100)},
      {"生命值加成:", format("%d%%", level.hpAdd / 100)},
      {"仙力加成:", format("%d%%", level.powerAdd / 100)},
      {"速度增加:", format("%d", level.speedAdd)},
      {"手机时间:", clock},
  };
  // Cut to a whole number: a box height of 350 gives 612.5, so the first row sits at 612 and the
  // tenth at 612 - 9 * 60 = 72.
  float y = static_cast<float>(static_cast<int>(kFirstRowFactor * boxHeight));
  for (const Row& row : rows) {
    TextLabel* caption = CreateText(row.caption, "Arial", kRowFontSize);
    TextLabel* value = CreateText(row.value, "Arial", kRowFontSize);
    for (TextLabel* label : {caption, value}) {
      label->setAnchorPoint(Point(0, 0));
      label->setColor(trestle::Color3(0, 0, 0));
      label->setScale(kRowScale);
    }
    caption->setPosition(kRowX, y);
    // The texture width is unscaled, so it is multiplied by the label's scale to find the
    // caption's end: 100 wide puts the value at 60 + 150 = 210.
    value->setPosition(kRowX + kRowScale * caption->textureSize().width, y);
    popup->addChild(caption);
    popup->addChild(value);
    y -= kRowStep;
  }
}

void TitleLayer::touchEndRemoveShowUI() {
  // Found by tag on the scene running now, so either header can remove a popup the other one
  // opened.
  if (trestle::Scene* scene = Director::instance().runningScene()) scene->removeChildByTag(kPopupTag, true);
}

bool TitleLayer::moenySpActionOpenOrClose(bool open) {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  if (!user) return false;
  trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
  // The key contains the user id, so players sharing a device each have their own flag.
  const std::string key = settings::perPlayer(settings::kTiSpActionFmt, user->nUserID);
  // A key never stored reads as false, so the icon bobs for a new player.
  if (!open) return store.getBool(key, false);
  store.setBool(key, true);
  store.flush();
  return true;
}

void TitleLayer::stopActionSpMoeny() {
  // Stops every action of the icon, not just the one tagged kGoldActionTag, and does nothing while
  // no status bar has an icon.
  if (m_yuanbaoSp) m_yuanbaoSp->stopAllActions();
}
