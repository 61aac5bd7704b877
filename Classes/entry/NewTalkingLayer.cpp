/*
 * Shows a page of story text that fades in line by line, and links the stations of the opening
 * story. The first page leads to a dialogue, whose callback starts the opening fight;
 * showFightEndDialogue opens the next dialogue, whose callback brings the second page, and that
 * one ends at the choice of role. m_nTextFlag tells the two pages apart and has to be set before
 * the layer enters, since onEnter picks the text by it.
 */
#include "entry/NewTalkingLayer.h"

#include "control/PanelMap.h"
#include "control/TouchPriorities.h"
#include "core/GlobalUserData.h"
#include "entry/ChooseRoleLayer.h"
#include "entry/EntrySprite.h"
#include "entry/StoryFight.h"
#include "entry/TalkingLayer.h"
#include "trestle/actions/Blink.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/FadeTransition.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/AudioPlayer.h"

using trestle::Point;
using trestle::Size;

const char* const NewTalkingLayer::kStoryText[2][kLineCount] = {
    {"三千年前,商周之战", "阐、截两教门人借武王伐纣各完杀劫。", "截教门人赵公明、商太师闻仲,",
     "被阐教燃灯道人一众击败,", "至宝定海珠也被夺走"},
    {"随时光流逝", "当年牧野的烽火与厮杀", "已化为历史的尘埃。", "商周之后,一个新的时代即将开启",
     "选择你的角色,踏上属于你的征程吧"},
};

namespace {

constexpr const char* kFingerImage = "ui/talkFiger.png";
constexpr const char* kFingerHintImage = "ui/talkFigerChird.png";

// A new scene holding `layer` replaces the running one (behind a fade
// through black when `fade`); the first scene simply runs.
void runInNewScene(trestle::Node* layer, bool fade) {
  trestle::Director& director = trestle::Director::instance();
  trestle::Scene* scene = trestle::Scene::create();
  // A null layer still leads to a scene, only an empty one.
  if (layer) scene->addChild(layer);
  // With no scene running there is nothing to replace or fade from, so `fade` has no effect here.
  if (!director.runningScene()) {
    director.runWithScene(scene);
  } else if (fade) {
    director.replaceScene(trestle::FadeTransition::create(NewTalkingLayer::kSceneFade, scene));
  } else {
    director.replaceScene(scene);
  }
}

}  // namespace

NewTalkingLayer* NewTalkingLayer::create() {
  auto* layer = new NewTalkingLayer;
  if (!layer->init()) {
    // Gives back the reference from `new`. On success autorelease does so later, so the caller
    // must add or retain the layer before the pool is drained.
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool NewTalkingLayer::init() {
  if (!Layer::init()) return false;
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void NewTalkingLayer::setTextFlag(int flag) {
  // Any value other than kAfterFight becomes kOpeningStory, so the flag cannot lead outside the
  // two texts.
  m_nTextFlag = (flag == kAfterFight) ? kAfterFight : kOpeningStory;
}

void NewTalkingLayer::openStoryIntro() {
  NewTalkingLayer* story = create();
  // Must come before the scene runs, because onEnter reads the flag.
  if (story) story->setTextFlag(kOpeningStory);
  runInNewScene(story, false);
}

void NewTalkingLayer::showFightEndDialogue() {
  TalkingLayer* dialogue = TalkingLayer::getInstance(TalkingLayer::kStoryAfterFight, true);
  // The callback's target only carries the operation; it never enters.
  if (dialogue)
    dialogue->setMenuDeleGate(create(), TalkingLayer::talkCall(&NewTalkingLayer::callBackMenuDataTwo));
  runInNewScene(dialogue, true);
}

void NewTalkingLayer::callBackMenuData(GameLevel*) {
  // No in-game scene has installed the fight screens yet on this road.
  PanelMap::installFightScreens();
  StoryFight::current().playOpeningFight();
}

void NewTalkingLayer::callBackMenuDataTwo(GameLevel*) {
  NewTalkingLayer* story = create();
  if (story) story->setTextFlag(kAfterFight);
  runInNewScene(story, true);
}

void NewTalkingLayer::onEnter() {
  Layer::onEnter();
  trestle::AudioPlayer::instance().stopMusic();
  const Size win = trestle::Director::instance().winSize();
  addChild(trestle::ColorLayer::create(trestle::Color4(0, 0, 0, 255)));

  // The flags count from 1, the table from 0.
  const char* const* text = kStoryText[m_nTextFlag - 1];
  for (int i = 0; i < kLineCount; ++i) {
    trestle::TextLabel* label = trestle::TextLabel::create(text[i], kFont, kFontSize);
    label->setColor(trestle::Color3(255, 255, 255));
    label->setAnchorPoint(Point(0.5f, 0));
    // The lines go downwards in steps of 50: on a screen 640 high the first stands at 384 and the
    // fifth at 184.
    label->setPosition(win.width / 2, 0.6f * win.height - 50 * i);
    label->setOpacity(0);
    // Line i waits i times kLineDelay at opacity 0 before it fades in, so the last line is also
    // the last to finish.
    label->runAction(trestle::Sequence::create(trestle::Delay::create(kLineDelay * i),
                                               trestle::FadeIn::create(kFadeSeconds)));
    addChild(label, 1);
    m_lines[i] = label;
  }

  trestle::Sprite* finger = spriteOrBlank(kFingerImage);
  finger->setPosition(0.9f * win.width, 0.1f * win.height);
  addChild(finger, 1);
  trestle::Sprite* hint = spriteOrBlank(kFingerHintImage);
  hint->setPosition(0.9f * win.width, 0.1f * win.height + finger->contentSize().height);
  hint->runAction(trestle::Forever::create(trestle::Blink::create(1, 1)));
  addChild(hint, 1);
}

bool NewTalkingLayer::touchBegan(trestle::Touch*) {
  // The lines are null before onEnter and again after goOn, so a touch at either time is claimed
  // without effect, and the way on is not taken twice.
  if (!m_lines[kLineCount - 1]) return true;
  // Only a touch after the whole text was up goes on; any touch completes
  // the fade-in.
  const bool allShown = m_lines[kLineCount - 1]->opacity() == 255;
  for (trestle::TextLabel* label : m_lines) {
    // A fade still running would overwrite the full opacity set next.
    label->stopAllActions();
    label->setOpacity(255);
  }
  // The layer may be destroyed when goOn returns, so no member may be used after this call.
  if (allShown) goOn();
  return true;
}

void NewTalkingLayer::goOn() {
  // Leaving the parent can drop the last reference; this one keeps the object alive until goOn is
  // through.
  trestle::RefPtr<NewTalkingLayer> keep(this);
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (m_nTextFlag == kOpeningStory) {
    TalkingLayer* dialogue = TalkingLayer::getInstance(TalkingLayer::kStoryBeforeFight, true);
    if (dialogue && scene) {
      // The dialogue joins the running scene and calls back to this layer at its end, although the
      // layer itself leaves the scene below.
      dialogue->setMenuDeleGate(this, TalkingLayer::talkCall(&NewTalkingLayer::callBackMenuData));
      scene->addChild(dialogue);
    }
  } else {
    // Cleared before the role screen is created, so that screen already finds the intro marked as
    // over.
    GlobalUserData::getInstance()->bStoryIntro = false;
    runInNewScene(ChooseRoleLayer::create(), true);
  }
  for (trestle::TextLabel*& label : m_lines) label = nullptr;
  removeFromParent(true);
}
