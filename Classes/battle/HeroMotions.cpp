// The card's motions: attacks by type, the defend recoil, frame animations
// on the card, and the march between waves.
#include <string>

#include "battle/FightNodes.h"
#include "battle/FightTables.h"
#include "battle/Hero.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/RotateActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/actions/TargetedAction.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Sprite.h"

using trestle::Action;
using trestle::Point;
using trestle::Size;

namespace {

constexpr float u = fight::kUnit;

// These helpers take units, not seconds: moveBy(5, ...) lasts 5 * 0.04 = 0.2 s before the time
// scale.
Action* moveBy(float units, float dx, float dy) {
  return trestle::MoveBy::create(units * u, Point(dx, dy));
}
Action* rotateBy(float units, float degrees) {
  return trestle::RotateBy::create(units * u, degrees);
}
Action* scaleTo(float units, float scale) {
  return trestle::ScaleTo::create(units * u, scale);
}
Action* moveTo(float units, Point to) {
  return trestle::MoveTo::create(units * u, to);
}

}  // namespace

// Binds a motion to this card, so that it moves the card whichever node runs the sequence. A null
// motion stays null.
Action* Hero::onCard(Action* motion) {
  return motion ? trestle::TargetedAction::create(this, motion) : nullptr;
}

// The attack raises the card above the others, plays, and puts it back;
// the return phase is started by the last part and not waited for.
Action* Hero::raisedAttack(Action* attack, Action* back) {
  // The return phase is in no sequence yet, so this reference is what keeps it alive until the
  // attack has ended.
  trestle::RefPtr<Action> keptBack(back);
  auto raise = [](trestle::Node* card, int z) {
    if (trestle::Node* parent = card->parent()) parent->reorderChild(card, z);
  };
  return onCard(fight::seqOf({trestle::Call::create([raise](trestle::Node* card) { raise(card, kRaisedZ); }), attack,
                              trestle::Call::create([raise, keptBack](trestle::Node* card) {
                                // The card goes to z 0, not to the z it had before. The return
                                // phase then runs on the card itself, so the steps that follow in
                                // the timeline can overlap with it.
                                raise(card, 0);
                                if (keptBack) card->runAction(keptBack.get());
                              })}));
}

// Only the default type travels to `aim`; types 2 and 3 strike from where the card stands. Attack
// and return must cancel out, or the card would drift or tilt a little more with every attack.
Action* Hero::getAttack(Point aim) {
  const float g = sign();
  // Read while the timeline is built, so the card returns to where it stood then, not to where it
  // is when the attack plays.
  const Point home = position();
  const Point to = parent() ? parent()->convertToNodeSpace(aim) : aim;
  switch (m_attackType) {
    case 2:
      // The parts add up to zero across both phases: for an own card the moves are -26 + 43 - 21 +
      // 4 and the turns -32 + 62 - 36 + 6.
      return raisedAttack(fight::parOf({getAttackAni(), fight::parOf({moveBy(5, 0, -26 * g), rotateBy(5, -32 * g)})}),
                          fight::seqOf({fight::parOf({moveBy(1, 0, 43 * g), rotateBy(1, 62 * g)}),
                                        fight::parOf({moveBy(5, 0, -21 * g), rotateBy(5, -36 * g)}),
                                        fight::parOf({moveBy(3, 0, 4 * g), rotateBy(3, 6 * g)})}));
    case 3:
      // A slow draw back of 44 and a thrust of 89 in one unit leave the card 45 off its place; the
      // return takes back 41 and 4.
      return raisedAttack(fight::parOf({getAttackAni(), fight::seqOf({moveBy(13, 0, -44 * g), moveBy(1, 0, 89 * g)})}),
                          fight::seqOf({moveBy(4, 0, -41 * g), moveBy(1, 0, -4 * g)}));
    default:
      // The moves after the jump cancel out at the target (-26 + 44 - 18), and moveTo brings the
      // card home. The turns cancel over the whole attack: 10 - 10 + 30 - 60 + 30 - 10 + 10 = 0.
      return raisedAttack(
          fight::seqOf({rotateBy(5, 10 * g), fight::parOf({moveTo(4, to), rotateBy(4, -10 * g)}),
                        fight::parOf({getAttackAni(),
                                      fight::seqOf({fight::parOf({moveBy(5, 0, -26 * g), rotateBy(5, 30 * g)}),
                                                    fight::parOf({moveBy(1, 0, 44 * g), rotateBy(1, -60 * g)}),
                                                    fight::parOf({moveBy(5, 0, -18 * g), rotateBy(5, 30 * g)})})})}),
          fight::seqOf({rotateBy(4, -10 * g), fight::parOf({rotateBy(4, 10 * g), moveTo(4, home)})}));
  }
}

Action* Hero::getCritAttack(Point aim) {
  const float g = sign();
  // ScaleTo sets an absolute scale, so each target is multiplied by the card's own: a small card
  // swells to 1.4 * 0.6 = 0.84 and ends at 0.6 again, not at 1.
  const float s = cardScale();
  const Point home = position();
  const Point to = parent() ? parent()->convertToNodeSpace(aim) : aim;
  switch (m_attackType) {
    case 2:
      return raisedAttack(
          fight::seqOf({fight::parOf({moveBy(14, 0, -25 * g), rotateBy(14, 32 * g), scaleTo(14, 1.4f * s)}),
                        fight::parOf({rotateBy(1, -59 * g), moveBy(1, 0, 38 * g)})}),
          fight::seqOf({fight::parOf({moveBy(1, 0, -13 * g), rotateBy(1, 32 * g), scaleTo(1, s)}), rotateBy(1, -5 * g)}));
    case 3:
      return raisedAttack(
          fight::parOf({getAttackAni(),
                        fight::seqOf({fight::parOf({moveBy(13, 0, -43 * g), scaleTo(13, 1.4f * s)}), moveBy(1, 0, 85 * g),
                                      fight::parOf({moveBy(5, 0, -42 * g), scaleTo(5, s)})})}),
          fight::seqOf({scaleTo(2, 1.06f * s), scaleTo(2, s)}));
    default:
      return raisedAttack(
          fight::seqOf(
              {fight::parOf({fight::seqOf({trestle::Delay::create(6 * u), getAttackAni()}), moveBy(9, 10, -43 * g),
                             rotateBy(9, 20 * g), scaleTo(9, 1.4f * s)}),
               fight::parOf({scaleTo(2, s), moveBy(2, -10, 43 * g), moveTo(2, to),
                             fight::seqOf({rotateBy(1, 20 * g), rotateBy(1, -20 * g)})})}),
          fight::seqOf({fight::parOf({fight::seqOf({rotateBy(2, -55 * g), rotateBy(3, 14 * g), rotateBy(5, 24 * g)}),
                                      moveTo(10, home)}),
                        rotateBy(1, -3 * g)}));
  }
}

Action* Hero::getDefend() {
  // Down 35 and back up 35 for an own card, so repeated hits leave it in place.
  const float g = sign();
  return onCard(fight::seqOf({moveBy(3, 0, -35 * g), moveBy(2, 0, 35 * g)}));
}

// The sprite is added to the card now but stays hidden until its step plays, since many such steps
// can be built ahead. Each call makes a new sprite, which removes itself after its last frame.
Action* Hero::getFightAni(const fight::FrameList& frames, AnimKind kind, const char* sound, bool runNow) {
  if (frames.empty()) return nullptr;
  trestle::Sprite* sprite = trestle::Sprite::createWithFrame(frames.front());
  if (!sprite) return nullptr;
  const Size s = contentSize();
  sprite->setVisible(false);
  sprite->setScale(2);
  sprite->setPosition(s.width / 2, s.height / 2);
  // The strike frames of type 3 are turned round for an enemy card; the other kinds and types play
  // the same way on both sides.
  if (kind == AnimKind::Attack && m_attackType == 3 && !m_own) sprite->setRotation(180);
  addChild(sprite);
  trestle::RefPtr<Hero> self(this);
  auto raise = [self](int z) {
    if (trestle::Node* parent = self->parent()) parent->reorderChild(self.get(), z);
  };
  // The card is raised while the frames play, so that neighbouring cards do not cover the effect,
  // and goes back to z 0 before the sprite is removed.
  Action* play = fight::seqOf({trestle::Show::create(), trestle::Call::create([raise](trestle::Node*) { raise(kRaisedZ); }),
                               trestle::FrameAnimation::create(frames, u),
                               trestle::Call::create([raise](trestle::Node*) { raise(0); }),
                               trestle::RemoveSelf::create()});
  Action* step = fight::parOf({trestle::TargetedAction::create(sprite, play), sound ? fight::soundStep(sound) : nullptr});
  // Null tells the caller there is nothing to put in its sequence; returning the running step
  // would let it be played twice.
  if (!runNow) return step;
  runAction(step);
  return nullptr;
}

Action* Hero::getEffectAni(int effectId) {
  if (!m_stage) return nullptr;
  const fight::EffectInfo* info = fight::effectInfo(effectId);
  if (!info) return nullptr;
  std::string sound;
  // Only ids up to kEffectSoundLast and the healing effect have a sound, and only if they are
  // named. The others play silently.
  const bool sounded = info->name && (effectId <= fight::kEffectSoundLast || effectId == fight::kEffectHeal);
  if (sounded) sound = std::string("music/") + info->name + ".OGG";
  return getFightAni(m_stage->fightFrames().effect(effectId), AnimKind::Effect, sounded ? sound.c_str() : nullptr,
                     false);
}

Action* Hero::getAttackAni() {
  if (!m_stage) return nullptr;
  // m_attackType needs no check here, because the constructor has already brought it into range.
  return getFightAni(m_stage->fightFrames().attack(m_attackType), AnimKind::Attack, fight::attackSound(m_attackType),
                     false);
}

Action* Hero::getDefendAni(int attackType) {
  if (!m_stage) return nullptr;
  // The type comes from the argument, not from this card, so it is checked here: 7 plays as type
  // 1.
  const int type = fight::attackTypeOrDefault(attackType);
  return getFightAni(m_stage->fightFrames().defend(type), AnimKind::Defend, fight::defendSound(type), false);
}

Action* Hero::createHeroMoveAni(int slot) {
  const float s = cardScale();
  // Slots 1 and 4 first dip by 20 where the others rise by 12, and the last step evens this out:
  // -20 + 4 - 12 - 4 + 32 = 0 and 12 + 4 - 12 - 4 + 0 = 0. A change to one distance needs a
  // matching change in p2. sign() is not applied, so the direction is the same for both sides.
  const bool flank = slot == 1 || slot == 4;
  const Point p1 = flank ? Point(0, -20) : Point(0, 12);
  const Point p2 = flank ? Point(0, 32) : Point(0, 0);
  return onCard(fight::seqOf({fight::parOf({trestle::MoveBy::create(7 * u, p1), scaleTo(7, 1.1f * s)}),
                              fight::parOf({moveBy(4, 0, 4), scaleTo(4, 1.08f * s)}),
                              fight::parOf({moveBy(8, 0, -12), scaleTo(8, 1.04f * s)}),
                              fight::parOf({moveBy(4, 0, -4), scaleTo(4, 1.06f * s)}), scaleTo(8, 1.1f * s),
                              scaleTo(8, s),
                              fight::parOf({trestle::MoveBy::create(6 * u, p2),
                                            fight::seqOf({scaleTo(3, s), scaleTo(3, 1.03f * s)})})}));
}

void Hero::createCloudMoveAni() {
  trestle::Sprite* cloud = fight::picture(kCloud);
  const Size s = contentSize();
  cloud->setVisible(false);
  // Measured from the card's middle: for a card 200 high and a cloud 60 high, y is 100 - 60 + 15 =
  // 55.
  cloud->setPosition(s.width / 2, s.height / 2 - cloud->contentSize().height + 15);
  addChild(cloud);
  // The step of 0 units sets the starting size at once. The scalings before the fade last 7 + 6 +
  // 11 + 7 + 8 + 6 = 45 units, as long as the whole march of createHeroMoveAni, so a cloud started
  // together with it fades once the card has arrived.
  cloud->runAction(fight::seqOf({trestle::Show::create(), scaleTo(0, 0.446f), scaleTo(7, 1.361f), scaleTo(6, 1.153f),
                                 scaleTo(11, 1.306f), scaleTo(7, 1.298f), scaleTo(8, 1.24f), scaleTo(6, 1.039f),
                                 fight::parOf({trestle::FadeOut::create(12 * u), scaleTo(12, 1.137f), moveBy(12, 0, 30)}),
                                 trestle::RemoveSelf::create()}));
}
