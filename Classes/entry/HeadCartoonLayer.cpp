/*
 * Plays a four-scene picture story as a chain of timed actions and hands over to the log-in
 * screen. Entering the layer starts scene 1. startScene rebuilds the children from kScenes, then
 * runs one sequence on the layer that starts the voice, fades the subtitles in turn and ends in
 * sceneShown, which sets m_bReady. From then on a tap moves to the next scene, or after the last
 * one to endCartoon, where the skip button also leads. m_nScene and m_bReady are the state that
 * the touch handler and the delayed calls share.
 */
#include "entry/HeadCartoonLayer.h"

#include "control/CCButton.h"
#include "control/TouchPriorities.h"
#include "core/GlobalUserData.h"
#include "core/SettingsKeys.h"
#include "entry/LoginUiLayer.h"
#include "trestle/actions/Blink.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/Easing.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Point;
using trestle::Size;

namespace {

// One row of the story. A row may hold more subtitles than panels; placeSubtitles decides which
// panel carries which subtitle, so changing the counts here means changing the layout branches
// too.
struct CartoonScene {
  std::vector<const char*> panels;
  std::vector<const char*> subtitles;
  const char* voice;
};

const CartoonScene kScenes[HeadCartoonLayer::kSceneCount] = {
    {{"newGuide/Cartoon1_1.jpg", "newGuide/Cartoon1_2.jpg"},
     {"newGuide/Subtitle1_1.png", "newGuide/Subtitle1_2.png"},
     "music/head_1.OGG"},
    {{"newGuide/Cartoon2_1.jpg", "newGuide/Cartoon2_2.png", "newGuide/Cartoon2_3.jpg"},
     {"newGuide/Subtitle2_1.png", "newGuide/Subtitle2_2.png", "newGuide/Subtitle2_3.png",
      "newGuide/Subtitle2_4.png"},
     "music/head_2.OGG"},
    {{"newGuide/Cartoon3_1.jpg", "newGuide/Cartoon3_2.jpg", "newGuide/Cartoon3_3.jpg"},
     {"newGuide/Subtitle3_1.png", "newGuide/Subtitle3_2.png", "newGuide/Subtitle3_3.png",
      "newGuide/Subtitle3_4.png"},
     "music/head_3.OGG"},
    {{"newGuide/Cartoon4_1.jpg"}, {"newGuide/Subtitle4_1.png"}, "music/head_4.OGG"},
};

// Scenes count from 1, so scene 1 reads kScenes[0] and scene 4 reads kScenes[3]. The number must
// lie in 1 to kSceneCount; the 0 that m_nScene holds before entering and after leaving is no valid
// argument.
const CartoonScene& sceneTable(int scene) {
  return kScenes[scene - 1];
}

trestle::Size winSize() {
  return trestle::Director::instance().winSize();
}

trestle::Action* slide(Point to) {
  return trestle::EaseIn::create(trestle::MoveTo::create(HeadCartoonLayer::kSlideSeconds, to), 1.0f);
}

}  // namespace

// The new object's own reference goes to the autorelease pool, so the caller has to add the layer
// to a parent for it to live on.
HeadCartoonLayer* HeadCartoonLayer::create() {
  auto* layer = new HeadCartoonLayer();
  layer->init();
  layer->autorelease();
  return layer;
}

bool HeadCartoonLayer::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  m_nScene = 0;
  m_bReady = false;
  return true;
}

void HeadCartoonLayer::onEnter() {
  Layer::onEnter();
  startScene(1);
}

// Scene 0 means that no scene is showing, and with m_bReady false a touch can't start another one.
void HeadCartoonLayer::onExit() {
  Layer::onExit();
  m_nScene = 0;
  m_bReady = false;
}

// ---------------------------------------------------------------------------
// A scene: slide, voice, subtitle fades, then the finger and ready.

void HeadCartoonLayer::startScene(int scene) {
  // Calls still waiting in an earlier sequence must go first: they hold subtitle indices that
  // belong to the lists cleared below.
  stopAllActions();
  removeAllChildren(true);
  m_panels.clear();
  m_subtitles.clear();
  m_skip = nullptr;
  m_nScene = scene;
  m_bReady = false;
  trestle::log("HeadCartoonLayer scene %d", scene);

  // The panels come first because placeSubtitles looks up its hosts in m_panels and needs their
  // sizes.
  slidePanels(scene);
  placeSubtitles(scene);

  const Size win = winSize();
  m_skip = CCButton::CCButtonInit(kSkipImage);
  if (m_skip) {
    m_skip->setPosition(win.width * 0.1f, m_skip->contentSize().height + 100);
    m_skip->setActionListener(this);
    // Scenes 2 and 3 offer the button from the start, scene 1 gets it in sceneShown, and in scene
    // 4 it stays hidden.
    m_skip->setVisible(scene == 2 || scene == 3);
    addChild(m_skip, kSkipZ);
  }

  std::vector<trestle::Action*> steps;
  // The last scene's picture doesn't slide, so its voice and subtitle need not wait. Scene 2 is
  // ready after 0.5 + 4 x 1.0 = 4.5 seconds, scene 4 after 1.0.
  if (scene != kSceneCount) steps.push_back(trestle::Delay::create(kSlideSeconds));
  steps.push_back(trestle::Call::create([this](trestle::Node*) { playVoice(); }));
  for (size_t i = 0; i < m_subtitles.size(); ++i) {
    // The index is captured by value, since the call runs long after the loop has ended.
    steps.push_back(trestle::Call::create([this, i](trestle::Node*) { fadeSubtitle(i); }));
    // The fade runs on the subtitle, not in this sequence, so a delay of the same length is what
    // keeps the next subtitle from starting at once.
    steps.push_back(trestle::Delay::create(kFadeSeconds));
  }
  steps.push_back(trestle::Call::create([this](trestle::Node*) { sceneShown(); }));
  runAction(trestle::Sequence::createFromVector(steps));
}

void HeadCartoonLayer::slidePanels(int scene) {
  const Size win = winSize();
  for (const char* file : sceneTable(scene).panels) {
    trestle::Sprite* panel = trestle::Sprite::create(file);
    if (!panel) {
      // A panel that cannot be made still takes its place, so the layout
      // of the others and the subtitles stays as planned.
      trestle::log("HeadCartoonLayer: no picture %s", file);
      panel = trestle::Sprite::createEmpty();
    }
    // With the anchor at the bottom centre, each y set for a sliding panel is the height of its
    // lower edge.
    panel->setAnchorPoint(Point(0.5f, 0));
    addChild(panel);
    m_panels.push_back(panel);
  }
  auto height = [this](size_t i) { return m_panels[i]->contentSize().height; };
  auto width = [this](size_t i) { return m_panels[i]->contentSize().width; };

  if (scene == 1) {
    m_panels[0]->setPosition(win.width / 2, win.height + 100);
    // The upper panel comes to rest with its top 100 below the screen's top. On a screen 960 high,
    // a panel of 400 ends at y = 460 and reaches up to 860.
    m_panels[0]->runAction(slide(Point(win.width / 2, win.height - 100 - height(0))));
    m_panels[1]->setPosition(win.width / 2, -height(1));
    m_panels[1]->runAction(slide(Point(win.width / 2, 100)));
  } else if (scene == 2 || scene == 3) {
    const float topY = win.height - 100 - height(0);
    // The middle panel rests directly on the third, whose lower edge ends at 100. If the third is
    // 250 high it fills 100 to 350, and the middle one starts at 350.
    const float middleY = height(2) + 100;
    // Half a panel width beyond the edge puts the panel just out of sight; the second one waits
    // the same way on the left.
    m_panels[0]->setPosition(win.width + width(0) / 2, topY);
    m_panels[0]->runAction(slide(Point(win.width / 2, topY)));
    m_panels[1]->setPosition(-width(1) / 2, middleY);
    m_panels[1]->runAction(slide(Point(win.width / 2, middleY)));
    m_panels[2]->setPosition(win.width / 2, -height(2));
    m_panels[2]->runAction(slide(Point(win.width / 2, 100)));
  } else {
    m_panels[0]->setAnchorPoint(Point(0.5f, 0.5f));
    m_panels[0]->setPosition(win.width / 2, win.height / 2);
  }
}

// The subtitles stand on the panels, invisible until their fade. Scene 1
// puts both on its second panel, the first right of its centre and the
// second left of it (the text runs in columns from right to left); the
// three-panel scenes give the first two panels one each and the third the
// remaining two; scene 4 centres its one subtitle on its picture.
void HeadCartoonLayer::placeSubtitles(int scene) {
  const std::vector<const char*>& files = sceneTable(scene).subtitles;
  for (size_t i = 0; i < files.size(); ++i) {
    trestle::Sprite* subtitle = trestle::Sprite::create(files[i]);
    if (!subtitle) {
      trestle::log("HeadCartoonLayer: no picture %s", files[i]);
      subtitle = trestle::Sprite::createEmpty();
    }
    size_t host = 0;
    float xFraction = 0.5f;
    if (scene == 1) {
      host = 1;
      xFraction = i == 0 ? 0.75f : 0.25f;
    } else if (scene == 2 || scene == 3) {
      // Subtitles 0, 1, 2 and 3 go to panels 0, 1, 2 and 2, at 0.5, 0.5, 0.75 and 0.25 of the
      // panel's width.
      host = i < 2 ? i : 2;
      if (i >= 2) xFraction = i == 2 ? 0.75f : 0.25f;
    }
    trestle::Node* panel = m_panels[host];
    subtitle->setPosition(panel->contentSize().width * xFraction, panel->contentSize().height / 2);
    subtitle->setOpacity(0);
    // As a child of its panel the subtitle slides along with it, and its position is measured from
    // the panel's own corner.
    panel->addChild(subtitle);
    m_subtitles.push_back(subtitle);
  }
}

void HeadCartoonLayer::playVoice() {
  // With music off the voice is skipped, but the sequence keeps its timing, so subtitles and
  // finger appear as usual.
  if (!GlobalUserData::getInstance()->musicOn) return;
  trestle::AudioPlayer& audio = trestle::AudioPlayer::instance();
  audio.stopMusic();
  audio.playMusic(sceneTable(m_nScene).voice, false);
}

void HeadCartoonLayer::fadeSubtitle(size_t index) {
  if (index < m_subtitles.size()) m_subtitles[index]->runAction(trestle::FadeIn::create(kFadeSeconds));
}

void HeadCartoonLayer::sceneShown() {
  const Size win = winSize();
  if (m_nScene == 1 && m_skip) m_skip->setVisible(true);
  if (trestle::Sprite* finger = trestle::Sprite::create(kFinger)) {
    finger->setPosition(win.width * 0.9f, win.height * 0.05f + 100);
    addChild(finger);
    if (trestle::Sprite* tip = trestle::Sprite::create(kFingerTip)) {
      // The tip is placed in the finger's coordinates, centred above it so that its lower edge
      // meets the finger's top.
      tip->setPosition(finger->contentSize().width / 2,
                       finger->contentSize().height + tip->contentSize().height / 2);
      tip->runAction(trestle::Forever::create(trestle::Blink::create(1.0f, 1)));
      finger->addChild(tip);
    }
  }
  // Set even when the finger's pictures can't be made, as the story could otherwise not be tapped
  // onward.
  m_bReady = true;
}

// ---------------------------------------------------------------------------
// Touches and the end.

bool HeadCartoonLayer::touchBegan(trestle::Touch* touch) {
  if (m_skip) {
    // The button's bounding box is in the coordinates of its parent, this layer, so the touch has
    // to be converted before the two are compared.
    const Point local = convertToNodeSpace(touch->location());
    if (m_skip->boundingBox().containsPoint(local)) return false;  // the button's, shown or not
  }
  // An early touch is claimed without effect. startScene clears m_bReady again, so a quick double
  // tap can't jump over a scene.
  if (!m_bReady) return true;
  if (m_nScene < kSceneCount)
    startScene(m_nScene + 1);
  else
    endCartoon();
  return true;
}

void HeadCartoonLayer::action(trestle::Node* sender) {
  // A hidden skip button (scene 1 before its subtitles, scene 4) does
  // nothing: its place is dead until it shows.
  if (sender && sender == m_skip && !m_skip->isVisible()) return;
  endCartoon();
}

void HeadCartoonLayer::endCartoon() {
  // Both the skip button and the last tap lead here; the flag lets one of them through, so the
  // scene is replaced once.
  if (m_bEnded) return;
  m_bEnded = true;
  trestle::AudioPlayer::instance().stopAllEffects();
  trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
  // The mark is written and flushed before the log-in screen is built, so it doesn't depend on
  // what happens there.
  store.setBool(settings::kIsPlayCartoon, true);
  store.flush();
  trestle::Scene* scene = trestle::Scene::create();
  scene->addChild(LoginUiLayer::create());
  trestle::Director::instance().replaceScene(scene);
}
