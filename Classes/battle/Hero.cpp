/*
 * Keeps the HP, anger, marks and death state of one card in a fight and turns their changes into
 * pictures and actions. The constructor draws the card, the setters give it a stage and starting
 * values, and onEnter adds the bars. heroLoseBlood and heroAddAnger change the numbers at once and
 * return a step that shows the result later, so they have to be called in playback order and once
 * per change. Death runs from heroLoseBlood through startHeroDieActon to finishDeath, and
 * m_deathScheduled keeps a second fatal hit from playing it again.
 */
#include "battle/Hero.h"

#include "battle/FightNodes.h"
#include "battle/FightTables.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/ProgressActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/actions/TargetedAction.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/AtlasLabel.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Sprite.h"

using trestle::Action;
using trestle::Point;
using trestle::Size;

namespace {

constexpr float u = fight::kUnit;
constexpr int kGlyphW = 43, kGlyphH = 58;
constexpr float kBarLift = 7;  // both bar backgrounds sit this much below their rows

// The bar is a child of its background and the background a child of `parent`, so the caller gets
// a pointer it does not own. Midpoint (0, 0) with change rate (1, 0) lets the bar grow from its
// left edge, in width only.
trestle::ProgressBar* barOn(trestle::Node* parent, Point at, const char* image, float percent) {
  trestle::Sprite* bottom = fight::picture(Hero::kBarBottom);
  bottom->setPosition(at);
  parent->addChild(bottom);
  trestle::ProgressBar* bar = trestle::ProgressBar::create(fight::picture(image));
  bar->setMidpoint(Point(0, 0));
  bar->setBarChangeRate(Point(1, 0));
  const Size b = bottom->contentSize();
  bar->setPosition(b.width / 2, b.height / 2);
  bar->setPercentage(percent);
  bottom->addChild(bar);
  return bar;
}

}  // namespace

Hero::Hero(int baseCardId, int attackType, bool large, bool own)
    : m_baseId(baseCardId), m_large(large), m_own(own), m_attackType(fight::attackTypeOrDefault(attackType)) {
  // The initialiser has already replaced a type out of range, so the two values differ only when
  // that happened.
  if (attackType != m_attackType) trestle::log("Hero %d: attack type %d played as 1", baseCardId, attackType);
  createCardUI(baseCardId);
  setScaleCard(cardScale());
}

Hero::~Hero() = default;

void Hero::setHeroAttribute(int hp, int anger) {
  // The start value is kept as given, while the running HP is floored: -5 leaves m_startHp at -5
  // and m_hp at 0.
  m_startHp = hp;
  m_hp = hp > 0 ? hp : 0;
  m_anger = anger;
  // A card without HP at the start of the wave is dead already: no hit
  // plays its death again.
  m_deathScheduled = hp <= 0;
}

void Hero::onEnter() {
  CardUI::onEnter();
  // Without this test a second entry would add another pair of bars and lose the pointers to the
  // first.
  if (m_hpBar) return;
  const float w = contentSize().width;
  const float hb = fight::picture(kBarBottom)->contentSize().height;
  // The two rows lie one background height apart: with a height of 20 the HP row is centred at y
  // 10 - 7 = 3 and the anger row at -10 - 7 = -17. The HP bar starts at 99 whatever the HP is,
  // until a later call moves it; the anger bar shows its real value from the start.
  m_hpBar = barOn(this, Point(w / 2, hb / 2 - kBarLift), kHpBarImage, 99);
  m_angerBar = barOn(this, Point(w / 2, -hb / 2 - kBarLift), kAngerBarImage, fight::angerPercent(m_anger));
}

Point Hero::worldCentre() const {
  const Size s = contentSize();
  return convertToWorldSpace(Point(s.width / 2, s.height / 2));
}

// --- bars ---------------------------------------------------------------

void Hero::initBlood() {
  // A delta of 0 puts the present HP through the same rule as a hit. The bar then glides to it
  // within one unit, while initReduceAnger sets its bar without any motion.
  m_hp = fight::hpAfter(m_hp, 0, m_startHp);
  if (m_hpBar) m_hpBar->runAction(trestle::ProgressTo::create(u, fight::hpPercent(m_hp, m_startHp)));
}

void Hero::initReduceAnger() {
  m_anger = fight::angerAfter(m_anger, 0);
  if (m_angerBar) m_angerBar->setPercentage(fight::angerPercent(m_anger));
}

// Calling this is already the hit: m_hp changes even if the returned step is dropped or never
// plays. The bar's target is worked out now, so later hits in the same timeline do not alter what
// this step shows.
Action* Hero::heroLoseBlood(int delta) {
  m_hp = fight::hpAfter(m_hp, delta, m_startHp);
  Action* bar = m_hpBar ? trestle::TargetedAction::create(
                              m_hpBar, trestle::ProgressTo::create(u, fight::hpPercent(m_hp, m_startHp)))
                        : nullptr;
  // Once a death is scheduled, further hits only move the bar. The result may be null when the
  // card has no bars yet.
  if (m_hp > 0 || m_deathScheduled) return bar;
  m_deathScheduled = true;
  // The bar comes first, so the card empties its HP before it disappears. The RefPtr keeps the
  // card alive until the sequence is released.
  return fight::seqOf({bar, trestle::Call::create([self = trestle::RefPtr<Hero>(this)](trestle::Node*) {
                         self->startHeroDieActon();
                       })});
}

Action* Hero::heroAddAnger(int delta) {
  m_anger = fight::angerAfter(m_anger, delta);
  // The anger is counted even when there is no bar to show it.
  if (!m_angerBar) return nullptr;
  return trestle::TargetedAction::create(m_angerBar,
                                         trestle::ProgressTo::create(u, fight::angerPercent(m_anger)));
}

// --- numbers and texts --------------------------------------------------

Action* Hero::createBloodTips(int value, fight::NumberStyle style, bool tally) {
  if (!m_stage) return nullptr;
  const fight::NumberLook look = fight::numberLook(value, style);
  trestle::AtlasLabel* label = trestle::AtlasLabel::create(look.text, look.font, kGlyphW, kGlyphH, '/');
  if (!label) return nullptr;
  trestle::Node* stage = m_stage->stageNode();
  // The label joins the stage while the timeline is still being built, so it stays hidden until
  // its own Show plays. Its position is also fixed now, from where the card stands at build time.
  label->setVisible(false);
  label->setAnchorPoint(Point(0.5f, 0.5f));
  label->setPosition(stage->convertToNodeSpace(worldCentre()));
  label->setScale(look.scale);
  if (look.badge) {
    trestle::Sprite* badge = fight::picture(look.badge);
    const Size l = label->contentSize();
    badge->setPosition(l.width / 2, l.height + badge->contentSize().height / 2);
    label->addChild(badge);
  }
  stage->addChild(label, kNumberZ);

  Action* flight;
  // The critical number swells in place: it moves up 35 and down 35, rests, then grows to 2.5
  // while fading, 31 units in all. The other one hops 25 up and down, then climbs 150 as it fades,
  // 34 units in all.
  if (look.criticalFloat) {
    flight = fight::seqOf({trestle::Show::create(),
                           fight::parOf({trestle::MoveBy::create(3 * u, Point(0, 35)),
                                         trestle::ScaleTo::create(3 * u, 1.25f)}),
                           fight::parOf({trestle::MoveBy::create(3 * u, Point(0, -35)),
                                         trestle::ScaleTo::create(3 * u, 1.1f)}),
                           trestle::ScaleTo::create(4 * u, 1.2f), trestle::Delay::create(13 * u),
                           fight::parOf({trestle::FadeOut::create(8 * u), trestle::ScaleTo::create(8 * u, 2.5f)}),
                           trestle::RemoveSelf::create()});
  } else {
    flight = fight::seqOf({trestle::Show::create(),
                           fight::parOf({trestle::MoveBy::create(2 * u, Point(0, 25)),
                                         trestle::ScaleTo::create(2 * u, 0.8f)}),
                           fight::parOf({trestle::MoveBy::create(3 * u, Point(0, -25)),
                                         trestle::ScaleTo::create(3 * u, 1)}),
                           fight::parOf({trestle::MoveBy::create(29 * u, Point(0, 150)),
                                         trestle::FadeOut::create(29 * u)}),
                           trestle::RemoveSelf::create()});
  }
  Action* step = trestle::TargetedAction::create(label, flight);
  // Only damage to the one enemy of an activity fight counts.
  const bool counts = value <= 0 && (look.criticalFloat || tally) && !m_own && m_stage->tallyOn();
  if (!counts) return step;
  HeroStage* stageOwner = m_stage;
  // The count is added after the number has finished its flight, not when it is built. The stage
  // is captured as a plain pointer, so it has to outlive this step.
  return fight::seqOf({step, trestle::Call::create([stageOwner, value](trestle::Node*) { stageOwner->addTally(value); })});
}

Action* Hero::heroShowStatusText(int kind, bool turned) {
  const char* file = fight::statusPicture(kind);
  if (!file) return nullptr;
  trestle::Sprite* text = fight::picture(file);
  const Size s = contentSize();
  text->setPosition(s.width / 2, s.height / 2);
  text->setVisible(false);
  // The immune text stands alone. For the other kinds the arrow sits right of the text's middle:
  // with a text 80 wide and an arrow 20 wide its centre is at x 40 + 20 = 60.
  if (kind != fight::kStatusImmune) {
    trestle::Sprite* arrow = fight::picture(kArrow);
    const Size p = text->contentSize();
    arrow->setPosition(p.width / 2 + arrow->contentSize().width, p.height / 2);
    if (turned) arrow->setRotation(180);
    text->addChild(arrow);
  }
  addChild(text);
  return trestle::TargetedAction::create(
      text, fight::seqOf({trestle::Show::create(), trestle::Delay::create(kStatusSeconds), trestle::RemoveSelf::create()}));
}

// --- marks --------------------------------------------------------------

trestle::Sprite* Hero::loopingMark(int effectId) {
  if (!m_stage) return nullptr;
  const fight::FrameList& frames = m_stage->fightFrames().effect(effectId);
  if (frames.empty()) return nullptr;
  trestle::Sprite* mark = trestle::Sprite::createWithFrame(frames.front());
  if (!mark) return nullptr;
  const Size s = contentSize();
  mark->setScale(2);
  mark->setPosition(s.width / 2, s.height / 2);
  addChild(mark);
  if (Action* play = trestle::FrameAnimation::create(frames, u)) mark->runAction(trestle::Forever::create(play));
  return mark;
}

void Hero::heroAddShedBlood() {
  if (!m_bleeding) m_bleeding = loopingMark(fight::kEffectBleeding);
}

void Hero::heroRemoveShedBlood() {
  if (m_bleeding) removeChild(m_bleeding, true);
  // removeChild may free the sprite, so the pointer is cleared; that also lets heroAddShedBlood
  // make a new mark.
  m_bleeding = nullptr;
}

void Hero::heroAddDurance() {
  if (!m_bound) m_bound = loopingMark(fight::kEffectBound);
}

void Hero::heroRemoveDurance() {
  if (m_bound) removeChild(m_bound, true);
  m_bound = nullptr;
}

// --- death and revival --------------------------------------------------

void Hero::startHeroDieActon() {
  setVisible(false);
  if (!m_stage) return;
  // The effect goes on the stage because the card itself has just been hidden.
  trestle::Node* stage = m_stage->stageNode();
  const fight::FrameList& frames = m_stage->fightFrames().effect(fight::kEffectDie);
  fight::playEffectSound(kDieSound);
  trestle::Sprite* effect = frames.empty() ? nullptr : trestle::Sprite::createWithFrame(frames.front());
  // Without a picture the death still has to finish, or the icon or the treasure box would not
  // appear.
  if (!effect) {
    finishDeath(nullptr);
    return;
  }
  effect->setScale(2);
  effect->setPosition(stage->convertToNodeSpace(worldCentre()));
  stage->addChild(effect);
  effect->runAction(fight::seqOf({trestle::FrameAnimation::create(frames, u),
                                  trestle::Call::create([self = trestle::RefPtr<Hero>(this), effect](trestle::Node*) { self->finishDeath(effect); })}));
}

void Hero::finishDeath(trestle::Sprite* effect) {
  if (effect) effect->removeFromParent(true);
  trestle::Node* stage = m_stage->stageNode();
  const Point at = stage->convertToNodeSpace(worldCentre());
  // Own cards, and all cards in mode 2, leave a lasting icon and return here, so a box set on such
  // a card is never dropped.
  if (m_own || m_fightMode == 2) {
    // A card can die again after a revival; the earlier icon goes first so that one card never
    // leaves two.
    removeDeathIcon();
    trestle::Sprite* icon = fight::picture(kDieIcon);
    icon->setPosition(at);
    stage->addChild(icon, 0, tag());
    m_deathIcon = icon;
    return;
  }
  if (!m_box) return;
  trestle::Sprite* box = fight::picture(kTreasureBox);
  box->setPosition(at);
  stage->addChild(box, 0);
  box->runAction(fight::seqOf({trestle::Delay::create(kBoxSeconds), trestle::RemoveSelf::create()}));
  m_stage->dropCollected();
}

void Hero::startHeroReviveAction() {
  fight::playEffectSound(kReviveSound);
  const fight::FrameList* frames = m_stage ? &m_stage->fightFrames().effect(fight::kEffectRevive) : nullptr;
  trestle::Sprite* effect = frames && !frames->empty() ? trestle::Sprite::createWithFrame(frames->front()) : nullptr;
  if (!effect) {
    // With no effect to wait for, the card is shown at once instead of when the animation ends.
    setVisible(true);
    return;
  }
  const Size s = contentSize();
  effect->setScale(2);
  effect->setPosition(s.width / 2, s.height / 2);
  addChild(effect);
  effect->runAction(fight::seqOf({trestle::FrameAnimation::create(*frames, u), trestle::Call::create([self = trestle::RefPtr<Hero>(this)](trestle::Node* sprite) {
                                    sprite->removeFromParent(true);
                                    self->setVisible(true);
                                  })}));
}

void Hero::removeDeathIcon() {
  if (m_deathIcon) m_deathIcon->removeFromParent(true);
  m_deathIcon.reset();
}

void Hero::addDeadPicture() {
  if (m_deadPicture) return;
  auto* dead = new CardUI();
  dead->createCardUI(kDeadPicture, kDeadQuality);
  const Size s = contentSize();
  dead->setPosition(s.width / 2, s.height / 2);
  const Size d = dead->contentSize();
  dead->setSpritePos(static_cast<int>(d.width / 2), static_cast<int>(d.height / 2 + 20));
  addChild(dead, 0, tag());
  // The card made with `new` now belongs to its parent, so this gives up the creator's reference.
  dead->release();
  m_deadPicture = dead;
}

bool Hero::isDead() const {
  // Both conditions matter: a card that startHeroDieActon has just hidden is not dead by this test
  // until it is shown again with the picture. deathScheduled() is already true by then.
  return isVisible() && hasDeadPicture();
}

void Hero::revive() {
  setVisible(true);
  if (m_deadPicture) removeChild(m_deadPicture, true);
  m_deadPicture = nullptr;
  m_hp = fight::hpAfter(m_startHp, 0, m_startHp);
  // Clearing the flag lets a later fatal hit play the death again. A card whose start HP was 0
  // stays marked. The bars and the death icon are not touched here.
  m_deathScheduled = m_hp <= 0;
  startHeroReviveAction();
}

void Hero::restoreForNextWave(int anger) {
  setBattleStatus(0);
  heroRemoveShedBlood();
  heroRemoveDurance();
  m_hp = fight::hpAfter(m_startHp, 0, m_startHp);
  m_deathScheduled = m_hp <= 0;
  m_anger = fight::angerAfter(anger, 0);
  if (m_hpBar) {
    // A ProgressTo still running would overwrite the percentage set on the next line.
    m_hpBar->stopAllActions();
    m_hpBar->setPercentage(fight::hpPercent(m_hp, m_startHp));
  }
  if (m_angerBar) {
    m_angerBar->stopAllActions();
    m_angerBar->setPercentage(fight::angerPercent(m_anger));
  }
}
