/*
 * Drives the start-up loading as a chain of callbacks around one counter. onEnter schedules
 * addResource, which fixes the total before any step can run and starts loadTables; once the
 * tables are through, addTextureToCache requests the animation frames. Table steps and arriving
 * images both end in progressStep, and the step that brings m_nDoneCount up to m_nTotalCount calls
 * handOver. The label and sprite members only point at children of the layer, so they are cleared
 * when those children are removed.
 */
#include "entry/LogoLayer.h"

#include <cstdio>

#include "control/TouchPriorities.h"
#include "core/ChargeType.h"
#include "core/LMMemData.h"
#include "core/SettingsKeys.h"
#include "core/TableLoading.h"
#include "core/TimeNow.h"
#include "entry/EntryServices.h"
#include "entry/HeadCartoonLayer.h"
#include "entry/LoginUiLayer.h"
#include "entry/StoryDialogueList.h"
#include "trestle/actions/Call.h"
#include "trestle/assets/AsyncTextureLoader.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/Log.h"
#include "trestle/base/Random.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Point;
using trestle::Size;

// The counts have to add up to kFrameCount, because progressStep waits for exactly that many
// images on top of the table steps. With a larger sum here the hand-over would come before the
// last images; with a smaller one it would never come. A count of 21 stands for the files numbered
// 1 to 21 without a gap.
const LogoLayer::AnimationSequence LogoLayer::reStru[kSequenceCount] = {
    {"effect_die", 21},    {"effect_guanxing", 16},  {"effect_guwu", 20},  {"effect_jingu", 12},
    {"effect_liuxue", 16}, {"effect_pofa", 16},      {"effect_ranfa", 11}, {"effect_revive", 21},
    {"effect_yinxue", 16}, {"effect_zhongshang", 8}, {"effect_bind", 10},  {"effect_xixue", 20},
    {"effect_baoji", 9},   {"attack1_", 10},         {"attack2_", 16},     {"attack3_", 19},
    {"defend1_", 6},       {"defend2_", 11},         {"defend3_", 11},
};

namespace {

constexpr const char* kFont = "Arial";
constexpr float kTipFontSize = 30;
constexpr float kLoadingFontSize = 40;

// Registers the whole of a cached texture as a sprite frame of the same
// name, so screens can make sprites from the image name as a frame name.
void addWholeTextureFrame(trestle::Texture* texture, const std::string& name) {
  // A null texture registers nothing, so an image missing from the cache costs its own frame and
  // does not stop the hand-over.
  if (!texture) return;
  trestle::Rect whole(0, 0, static_cast<float>(texture->pixelsWide()),
                      static_cast<float>(texture->pixelsHigh()));
  trestle::SpriteFrameCache::instance().addFrame(trestle::SpriteFrame::create(texture, whole), name);
}

}  // namespace

const char* LogoLayer::splashFor(int chargeType) {
  switch (chargeType) {
    case 1:
      return "ui/KavitLogo.jpg";
    case 4:
      return "WubLogo.png";
    case 10:
      return "tirel.jpg";
    default:
      return nullptr;
  }
}

// The result is file name, texture key and sprite frame name in one: addTextureToCache loads under
// it and handOver looks the texture up by it again. Prefix "effect_die" with n = 1 gives
// "animation/effect_die1.png".
std::string LogoLayer::frameName(const AnimationSequence& sequence, int n) {
  char name[96];
  std::snprintf(name, sizeof name, kFrameFormat, sequence.prefix, n);
  return name;
}

LogoLayer::LogoLayer() {
  // The first screen of the app: from here on the server link shows its
  // dialogs and opens its scenes through the real screens.
  installEntryServices();
  initWithColor(trestle::Color4(255, 255, 255, 255), trestle::Director::instance().winSize());
  setTouchEnabled(true);
  setTouchPriority(kModalTouchPriority);
  // Every touch is claimed in touchBegan, but not swallowed, so handlers of a lower priority still
  // get it. The log-in screen later stands on this layer as its child.
  setSwallowsTouches(false);
}

LogoLayer::~LogoLayer() = default;

// ---------------------------------------------------------------------------
// Entering: splash, first tip, the loading run 1.2 s later.

void LogoLayer::onEnter() {
  ColorLayer::onEnter();  // registers for touches before the children enter
  m_bStartPending = true;
  m_nTipIndex = 0;
  const Size win = trestle::Director::instance().winSize();

  if (const char* splashFile = splashFor(getChargeType())) {
    m_splash = trestle::Sprite::create(splashFile);
    if (m_splash) {
      m_splash->setPosition(contentSize().width / 2, contentSize().height / 2);
      addChild(m_splash, kSplashZ);
    }
  } else {
    setColor(trestle::Color3(0, 0, 0));
  }

  schedule(trestle::timer(&LogoLayer::addResource), kStartDelay);

  // The sum may be negative, and so would be its remainder, which would index in front of the
  // first tip; hence the clamp to 0 before the modulo.
  long long seed = getSecondNow() % 12345678 + trestle::Random::current().next();
  if (seed < 0) seed = 0;
  m_nTipIndex = static_cast<int>(seed % kTipCount);

  m_tipLabel = trestle::TextLabel::create(LoadingTips[m_nTipIndex], kFont, kTipFontSize,
                                          Size(win.width * 0.85f, win.height * 0.2f),
                                          trestle::TextAlignH::Center, trestle::TextAlignV::Center);
  m_tipLabel->setColor(trestle::Color3(255, 255, 255));
  m_tipLabel->setAnchorPoint(Point(0.5f, 0));
  m_tipLabel->setPosition(win.width / 2, win.height * 0.2f);
  addChild(m_tipLabel);
}

void LogoLayer::onExit() {
  ColorLayer::onExit();
}

bool LogoLayer::touchBegan(trestle::Touch*) {
  ++m_nTipIndex;
  // Past the last tip the index equals kTipCount and wraps to 0, which keeps it valid for
  // LoadingTips.
  if (m_nTipIndex < 0 || m_nTipIndex > kTipCount - 1) m_nTipIndex = 0;
  showTip();
  return true;
}

void LogoLayer::showTip() {
  // The label is null once the opening cartoon has taken over; touches then still move the index
  // but show nothing.
  if (m_tipLabel) m_tipLabel->setString(LoadingTips[m_nTipIndex]);
}

// ---------------------------------------------------------------------------
// The loading run.

void LogoLayer::addResource(float) {
  // The timer would fire again every kStartDelay seconds; cancelling it here makes it a single
  // shot, and m_bStartPending turns away a further call.
  unschedule(trestle::timer(&LogoLayer::addResource));
  if (!m_bStartPending) return;
  m_bStartPending = false;

  setColor(trestle::Color3(0, 0, 0));
  trestle::SpriteFrameCache::instance().addFramesFromFile(kTextSheet);
  if (m_splash) {
    m_splash->removeFromParent(true);
    m_splash = nullptr;
  }

  const Size win = trestle::Director::instance().winSize();
  if (trestle::Sprite* logo = trestle::Sprite::create(kLogo)) {
    logo->setPosition(win.width / 2, win.height * 3 / 4);
    addChild(logo);
  }
  m_loadingLabel = trestle::TextLabel::create("loading...", kFont, kLoadingFontSize);
  m_percentLabel = trestle::TextLabel::create("0%", kFont, kLoadingFontSize);
  m_loadingLabel->setPosition(win.width / 2, win.height / 2 - 20);
  m_percentLabel->setPosition(win.width / 2, win.height / 2 + 20);
  addChild(m_loadingLabel);
  addChild(m_percentLabel);

  // Set before the first table is read, so no step can meet a total of 0 or a partial one. 19 +
  // 269 makes 288.
  m_nTotalCount += kTableSteps + kFrameCount;

  // The tables from this frame on, a share a frame; each progress step is
  // an instant action on the percent label, run on the frame after its
  // tables were read.
  m_tables = std::make_unique<TableLoading>(*LMMemData::GetInstance(), [](std::vector<TalkInfo>&& talks) {
    storyDialogueList() = std::move(talks);
  });
  // Scheduled before the direct call below, which reads the first share within this frame: if that
  // call already finished the tables, its unschedule would have a timer to cancel.
  schedule(trestle::timer(&LogoLayer::loadTables));
  loadTables(0);
}

void LogoLayer::loadTables(float) {
  if (!m_tables) return;
  const bool done = m_tables->advance(kTableBytesPerFrame, [this](int) {
    // The step is counted by an action and not right here, so progressStep, and with it a possible
    // hand-over, does not run in the middle of advance().
    m_percentLabel->runAction(trestle::Call::create(this, trestle::plain(&LogoLayer::LoadXMLCallBack)));
  });
  if (!done) return;
  unschedule(trestle::timer(&LogoLayer::loadTables));
  m_tables.reset();

  trestle::TextureCache& textures = trestle::TextureCache::instance();
  addWholeTextureFrame(textures.addImage(kMenuBackground), kMenuBackground);

  addTextureToCache();
}

void LogoLayer::addTextureToCache() {
  trestle::AsyncTextureLoader& loader = trestle::AsyncTextureLoader::instance();
  for (const AnimationSequence& sequence : reStru) {
    for (int n = 1; n <= sequence.frames; ++n) {
      loader.addImageAsync(frameName(sequence, n), this, trestle::textureCall(&LogoLayer::loadingCallBack));
    }
  }
}

void LogoLayer::LoadXMLCallBack() {
  progressStep();
}

void LogoLayer::loadingCallBack(trestle::Texture*) {
  progressStep();
}

// Both kinds of step count alike. The images load on their own and may all
// have arrived before the table steps run, so whichever step completes the
// count hands over.
void LogoLayer::progressStep() {
  // Steps that come in after the hand-over are ignored, since the percent label may be gone by
  // then.
  if (m_bHandedOver) return;
  ++m_nDoneCount;
  // The cast cuts the fraction off: 19 of 288 steps show as 6%, 287 as 99%, so 100% appears only
  // with the last step.
  const int percent =
      m_nTotalCount > 0
          ? static_cast<int>(static_cast<float>(m_nDoneCount) / static_cast<float>(m_nTotalCount) * 100.0f)
          : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", percent);
  if (m_percentLabel) m_percentLabel->setString(text);
  trestle::log("LogoLayer loading %d/%d, %s", m_nDoneCount, m_nTotalCount, text);
  if (m_nTotalCount > 0 && m_nDoneCount == m_nTotalCount) handOver();
}

// ---------------------------------------------------------------------------
// Hand-over.

void LogoLayer::handOver() {
  m_bHandedOver = true;
  trestle::TextureCache& textures = trestle::TextureCache::instance();
  for (const AnimationSequence& sequence : reStru) {
    for (int n = 1; n <= sequence.frames; ++n) {
      // The images were only loaded into the texture cache so far; the battle animations can find
      // them by frame name from here on.
      const std::string name = frameName(sequence, n);
      addWholeTextureFrame(textures.textureForKey(name), name);
    }
  }

  if (trestle::KeyValueStore::instance().getBool(settings::kIsPlayCartoon, false)) {
    // The loading children stay in place under the log-in screen, so the label pointers remain
    // valid on this branch.
    addChild(LoginUiLayer::create(), 0, kLoginTag);
  } else {
    // Removing the children destroys the labels, so the pointers are cleared at once; showTip and
    // progressStep test theirs before use.
    removeAllChildren(true);
    m_loadingLabel = m_percentLabel = m_tipLabel = nullptr;
    m_splash = nullptr;
    addChild(HeadCartoonLayer::create());
  }
}
