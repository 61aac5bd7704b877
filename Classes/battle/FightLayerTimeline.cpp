// The wave's timeline: every round, action and hit of the record turned
// into the steps of one sequence, built ahead of time.
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "battle/FightLayer.h"
#include "battle/FightNodes.h"
#include "battle/FightTables.h"
#include "battle/FightUILayer.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "net/commands/BattleInfo.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/RotateActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/actions/TargetedAction.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/AtlasLabel.h"
#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"

using trestle::Action;
using trestle::Point;
using trestle::Size;
using Kind = FightMark::Kind;

namespace {

// Cell size of the digit pictures waveBanner cuts from kWaveFont. Each character takes one cell,
// so both numbers have to match the strip of pictures.
constexpr int kGlyphW = 43, kGlyphH = 58;
constexpr uint8_t kBleedingBit = 0x02;
constexpr uint8_t kBoundBit = 0x01;
constexpr uint8_t kMagicBit = 0x04;
constexpr uint8_t kPhysicalBit = 0x08;
constexpr int kStatusBleeding = 6;  // status change records: bleeding
constexpr int kStatusBound = 7;     // and bound
constexpr int kExtraNone = 0;
constexpr int kExtraAdded = 1;      // the extra value adds to the damage number
// The offsets add up to zero: from 0 the map goes to -15, 6, -24 and back to 0. Each entry is a
// relative move, so a changed value needs another to balance it, or every shake would leave the
// map shifted.
constexpr float kShake[] = {-15, 21, -30, 24};

// Adds in 64 bits and clamps, because overflow of a signed int is undefined. For example, the
// lowest int plus -30 gives the lowest int again, not a large positive number.
int saturatingSum(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

bool bindsImmune(int effect) {
  return effect == 14 || effect == 21;
}

// Kinds 0 and 1 have no text of their own: 0 means there is no extra value and 1 folds it into the
// damage. Every other kind gets a status text and a separate number.
bool showsStatusText(int extraKind) {
  return extraKind != kExtraNone && extraKind != kExtraAdded;
}

// The node waits hidden in the layer until the timeline reaches it. TargetedAction lets the
// layer's one sequence drive this other node, and RemoveSelf takes it out of the layer afterwards.
Action* showFor(trestle::Node* node, float seconds) {
  return trestle::TargetedAction::create(
      node, fight::seqOf({trestle::Show::create(), trestle::Delay::create(seconds), trestle::RemoveSelf::create()}));
}

}  // namespace

// Notes what a step stands for, next to the step itself. A null action leaves no mark, so callers
// may pass on the result of a helper without testing it. Marks follow build order, and steps that
// play side by side are still marked one after the other.
void FightLayer::mark(Kind kind, Action* action, const Hero* card, int value, int style) {
  if (action) m_marks.push_back(FightMark{kind, action, card, value, style});
}

// Null steps are dropped here, so a builder with nothing to show can return null. m_steps is
// emptied once the sequence has been made from it, while m_parts keeps its entries until the next
// build.
void FightLayer::append(Action* step) {
  if (!step) return;
  m_steps.push_back(step);
  m_parts.emplace_back(step);
}

// Builds the whole wave before its first step plays. The builders call the cards' methods in play
// order and read hp, anger and status back from them, so rounds and actions can't be built out of
// order.
void FightLayer::initHeroAction() {
  endWaveChange();
  m_retired.clear();  // the last wave's timeline goes now, with its sequence
  m_parts.clear();
  beginTimeline();
  buildRounds(0, roundsOfWave());
  finishTimeline();
}

int FightLayer::roundsOfWave() const {
  // The count comes from the record and is capped at the size of the rounds array, which
  // buildRounds indexes without a further check.
  return std::min<int>(m_record->cbRoundCount, BattleInfo::kMaxRounds);
}

void FightLayer::beginTimeline() {
  // The old sequence is stopped while m_timeline still points at it. After the reset there would
  // be nothing left to pass to stopAction.
  if (m_timeline) stopAction(m_timeline.get());
  m_timeline.reset();
  m_steps.clear();
  m_parts.clear();
  m_marks.clear();
  // Read once per wave, so a change of the setting during play takes effect with the next
  // timeline. In buildRounds it decides whether skill banners are built.
  m_buildAnimations = GlobalUserData::getInstance()->bAnimation != 0;
  Action* pause = trestle::Delay::create(kPauseSeconds);
  mark(Kind::Pause, pause);
  append(pause);
  append(waveBanner());
}

// Covers rounds from up to but not including to, counted from 0. The title and the marks count
// from 1, so r = 0 shows as round 1.
void FightLayer::buildRounds(int from, int to) {
  for (int r = from; r < to; ++r) {
    const BattleRound& round = m_record->rounds[r];
    FightLayer* self = this;
    Action* counter = trestle::Call::create([self, r](trestle::Node*) {
      // Tested when the step runs and not when it is built, since the title may have gone by then.
      if (!self->m_title) return;
      self->m_title->roundsPlayed = r + 1;
      self->m_title->upDataTitle();
    });
    mark(Kind::Round, counter, nullptr, r + 1);
    append(counter);
    const int actions = std::min<int>(round.cbActionCount, BattleRound::kMaxActions);
    for (int k = 0; k < actions; ++k) {
      const BattleAction& action = round.actions[k];
      Hero* actor = cardAt(action.GetSide(), action.GetPos());
      if (!actor) {
        trestle::log("FightLayer: round %d action %d names side %d slot %d without a card: skipped", r + 1, k + 1,
                     action.GetSide(), action.GetPos());
        continue;
      }
      // A skill banner is built just for an action with at least one target that has a card.
      // Otherwise the banner would announce a skill that hits nobody. The action itself still goes
      // to resolveDefendList, because the actor's own steps don't depend on targets.
      bool anyTarget = false;
      for (int t = 0; t < std::min<int>(action.cbTargetCount, BattleAction::kMaxTargets); ++t)
        anyTarget = anyTarget || getCardByTarget(action.targets[t]);
      if (anyTarget && action.cbSkillEffect != 0 && m_buildAnimations && fight::effectInfo(action.cbSkillEffect))
        append(skillBanner(*actor, action.cbSkillEffect));
      resolveDefendList(action);
    }
  }
}

// The call to fightEnd has to be the last step, as it judges the wave by the cards on the field.
// The closing pause before it leaves the last hit on screen for a moment.
void FightLayer::finishTimeline() {
  Action* closing = trestle::Delay::create(kPauseSeconds);
  mark(Kind::Pause, closing);
  append(closing);
  Action* end = trestle::Call::create([this](trestle::Node*) { fightEnd(); });
  mark(Kind::WaveEnd, end);
  append(end);

  m_timeline = trestle::Sequence::createFromVector(m_steps);
  m_steps.clear();
  runAction(m_timeline.get());
}

Action* FightLayer::waveBanner() {
  const Size win = trestle::Director::instance().winSize();
  trestle::Sprite* banner = fight::picture(kWaveBackground);
  const Size b = banner->contentSize();
  // The last wave in mode 0 shows the boss picture in place of the counter. Other waves show text
  // such as 2/3.
  const bool boss = m_fightMode == 0 && m_record->GetCurrentWave() == m_record->GetMaxWave();
  if (boss) {
    trestle::Sprite* picture = fight::picture(kBossPicture);
    picture->setPosition(b.width / 2, b.height / 2);
    banner->addChild(picture);
  } else {
    char text[16];
    std::snprintf(text, sizeof text, "%d/%d", m_record->GetCurrentWave(), m_record->GetMaxWave());
    // The strip of pictures starts at '/', which comes just before '0' in ASCII. One strip thus
    // covers the slash and the digits: '/' is cell 0, '0' is cell 1 and '2' is cell 3.
    if (trestle::AtlasLabel* label = trestle::AtlasLabel::create(text, kWaveFont, kGlyphW, kGlyphH, '/')) {
      label->setAnchorPoint(Point(0.5f, 0.5f));
      label->setPosition(0.3f * b.width, b.height / 2);
      banner->addChild(label);
    }
  }
  banner->setVisible(false);
  banner->setScale(kBannerStartScale);
  banner->setPosition(win.width / 2, win.height / 2);
  addChild(banner, kBannerZ);
  Action* step = trestle::TargetedAction::create(
      banner, fight::seqOf({trestle::Show::create(), trestle::ScaleTo::create(kBannerGrowSeconds, 1),
                            trestle::Delay::create(kBannerStaySeconds), trestle::RemoveSelf::create()}));
  mark(Kind::WaveBanner, step, nullptr, boss ? 1 : 0);
  return step;
}

Action* FightLayer::skillBanner(const Hero& actor, int skillEffect) {
  const Size win = trestle::Director::instance().winSize();
  // The entry takes 0.6 seconds and stay is the rest, so the icons, portrait and name leave
  // together with the dark layer and the ground after kSkillBannerSeconds.
  const float stay = kSkillBannerSeconds - 0.6f;
  trestle::ColorLayer* dark = trestle::ColorLayer::create(trestle::Color4(0, 0, 0, 125));
  trestle::Sprite* ground = fight::picture("ui/Comm/effectBotton.png");
  trestle::Sprite* icon2 = fight::picture("ui/Comm/effectIcon2.png");
  trestle::Sprite* icon1 = fight::picture("ui/Comm/effectIcon1.png");
  // Stays 0 when the base card isn't found, and the portrait file asked for is then
  // card/ka_3_0.png.
  int pictureId = 0;
  if (const LMCard* card = LMMemData::GetInstance()->findBaseCardById(actor.baseCardId())) pictureId = card->ImageId;
  char file[48];
  std::snprintf(file, sizeof file, "card/ka_3_%d.png", pictureId);
  trestle::Sprite* portrait = fight::picture(file);
  std::snprintf(file, sizeof file, "ui/Comm/effectName%d.png", skillEffect);
  trestle::Sprite* name = fight::picture(file);

  const float iconX = win.width - icon2->contentSize().width / 4;
  ground->setPosition(win.width / 2, win.height / 2);
  icon2->setPosition(iconX, win.height / 2);
  icon1->setPosition(iconX, win.height / 2);
  portrait->setScale(1.3f);
  const float portraitW = portrait->contentSize().width;
  // The portrait waits beyond the right edge and the name beyond the left one. Both slide in from
  // there when the banner's turn comes.
  portrait->setPosition(win.width + portraitW, win.height / 2);
  name->setScale(2);
  const float nameW = name->contentSize().width;
  name->setPosition(-nameW, win.height / 2);
  // Each part goes one level above the part before it, so the order of this list is the drawing
  // order: the dark layer at the bottom, the name on top.
  int z = kBannerZ;
  for (trestle::Node* part : std::initializer_list<trestle::Node*>{dark, ground, icon2, icon1, portrait, name}) {
    part->setVisible(false);
    addChild(part, z++);
  }
  // Show alone would make the icons appear at full strength. Starting at zero opacity leaves it to
  // FadeIn to bring them up.
  icon1->setOpacity(0);
  icon2->setOpacity(0);

  auto icon = [stay](trestle::Node* node, float turn) {
    return trestle::TargetedAction::create(
        node, fight::seqOf({trestle::Show::create(), trestle::FadeIn::create(0.6f), trestle::RotateBy::create(stay, turn),
                            trestle::RemoveSelf::create()}));
  };
  auto slide = [stay](trestle::Node* node, Point to) {
    return trestle::TargetedAction::create(
        node, fight::seqOf({trestle::Show::create(), trestle::MoveTo::create(0.6f, to), trestle::Delay::create(stay),
                            trestle::RemoveSelf::create()}));
  };
  // The parts run side by side. The two icons turn in opposite directions, and a portrait 500 wide
  // stops 200 short of the right edge (0.8 * 500 / 2).
  Action* step = fight::parOf({showFor(dark, kSkillBannerSeconds), showFor(ground, kSkillBannerSeconds),
                               icon(icon2, 90), icon(icon1, -90),
                               slide(portrait, Point(win.width - 0.8f * portraitW / 2, win.height / 2)),
                               slide(name, Point(1.9f * nameW / 2, win.height / 2)),
                               fight::soundStep("music/effect_WeaponAttack.OGG")});
  mark(Kind::SkillBanner, step, &actor, skillEffect);
  return step;
}

// Plays one action in order: the attack, the hits side by side, the actor's own effect and status,
// its anger, the status changes and last its hp change after the action. Without a target that has
// a card, the attack and hits are left out and the rest still plays.
void FightLayer::resolveDefendList(const BattleAction& action) {
  Hero* actor = cardAt(action.GetSide(), action.GetPos());
  if (!actor) return;
  // Each card keeps its index in the record, since targetSteps staggers by it. If target 0 has no
  // card, target 1 still waits one stagger.
  std::vector<std::pair<int, Hero*>> targets;
  // A skill counts as critical for the attack's animation and the screen shake, and so does one
  // critical hit among the targets found.
  bool critical = action.cbSkillEffect != 0;
  for (int i = 0; i < std::min<int>(action.cbTargetCount, BattleAction::kMaxTargets); ++i) {
    Hero* card = getCardByTarget(action.targets[i]);
    if (!card) {
      trestle::log("FightLayer: target %d names side %d slot %d without a card: skipped", i + 1,
                   action.targets[i].GetSide(), action.targets[i].GetPos());
      continue;
    }
    targets.emplace_back(i, card);
    critical = critical || action.targets[i].GetCrit();
  }

  if (!targets.empty()) {
    // Aim: the first target, moved toward the actor by half of both heights.
    const Hero& first = *targets.front().second;
    // With heights 200 and 160 the lift is 180. An own card at y 300 is aimed at 480, above it,
    // and an enemy at y 900 is aimed at 720, below it.
    const float lift = first.getContentScaleSize().height / 2 + actor->getContentScaleSize().height / 2;
    Point aim = first.worldCentre();
    aim.y += first.isOwn() ? lift : -lift;
    Action* attack = critical ? actor->getCritAttack(aim) : actor->getAttack(aim);
    mark(critical ? Kind::CritAttack : Kind::Attack, attack, actor, actor->attackType());
    append(attack);

    std::vector<Action*> hits;
    if (critical) hits.push_back(screenShake(actor->attackType()));
    for (const auto& [index, card] : targets) hits.push_back(targetSteps(action, *actor, action.targets[index], index));
    append(fight::parOf(hits));
  }

  append(selfSteps(action, *actor));
  Action* anger = actor->heroAddAnger(action.cbAnger);
  mark(Kind::Anger, anger, actor, actor->anger());
  append(anger);
  append(showFightStatus(action, *actor));

  const int hpAfterAction = action.nHPAfterAction;
  // Zero means the action has no later hp change for the actor. Otherwise the number plays first
  // and the hp step follows it.
  if (hpAfterAction != 0) {
    Action* number = actor->createBloodTips(hpAfterAction, fight::NumberStyle::Plain, true);
    mark(Kind::Number, number, actor, hpAfterAction, static_cast<int>(fight::NumberStyle::Plain));
    Action* hp = actor->heroLoseBlood(hpAfterAction);
    mark(Kind::Hp, hp, actor, actor->hp());
    append(fight::seqOf({number, hp}));
  }
}

// Runs beside the hits. For attack types other than 1, whose hits start with a missile, the shake
// waits kShakeDelay first.
Action* FightLayer::screenShake(int attackType) {
  std::vector<Action*> moves;
  if (attackType != 1) moves.push_back(trestle::Delay::create(kShakeDelay));
  for (float dy : kShake) moves.push_back(trestle::MoveBy::create(fight::kUnit, Point(0, dy)));
  Action* shake = trestle::TargetedAction::create(m_mapNode, fight::seqOf(moves));
  mark(Kind::Shake, shake);
  return shake;
}

Action* FightLayer::missile(const Hero& actor, const Hero& target) {
  char file[40];
  std::snprintf(file, sizeof file, "animation/missile%d.png", actor.attackType());
  trestle::Sprite* shot = fight::picture(file);
  // The cards give their centres in world coordinates, but the shot is a child of this layer. Both
  // points are fixed at build time, so the shot doesn't follow a card that moves later.
  const Point from = convertToNodeSpace(actor.worldCentre());
  const Point to = convertToNodeSpace(target.worldCentre());
  const float dx = to.x - from.x, dy = to.y - from.y;
  // Angle from the vertical: dx 100 and dy 100 give 45 degrees, and so do -100 and -100, because
  // atan sees just the ratio. The vertical flip for own targets tells the two directions apart. A
  // dy of 0 is caught before the division.
  const float degrees = dy == 0 ? 0 : static_cast<float>(std::atan(dx / dy) * 180 / M_PI);
  shot->setPosition(from);
  shot->setRotation(degrees);
  if (target.isOwn()) shot->setFlipY(true);
  shot->setVisible(false);
  addChild(shot, kBannerZ);
  Action* step = trestle::TargetedAction::create(
      shot, fight::seqOf({trestle::Show::create(), trestle::MoveTo::create(kMissileSeconds, to),
                          trestle::RemoveSelf::create()}));
  mark(Kind::Missile, step, &target, actor.attackType());
  return step;
}

// Returns null for an unknown effect. A follow-up plays after the effect, one level deep: the
// follow-up's own followUp isn't looked at.
Action* FightLayer::effectSteps(Hero& card, int effectId) {
  const fight::EffectInfo* info = fight::effectInfo(effectId);
  if (!info) return nullptr;
  Action* effect = card.getEffectAni(effectId);
  mark(Kind::Effect, effect, &card, effectId);
  Action* follow = nullptr;
  if (info->followUp) {
    follow = card.getEffectAni(info->followUp);
    mark(Kind::Effect, follow, &card, info->followUp);
  }
  return fight::seqOf({effect, follow});
}

Action* FightLayer::targetSteps(const BattleAction& action, Hero& actor, const BattleTarget& target, int index) {
  // Dereferenced without a test, so the caller must have found this card already.
  // resolveDefendList passes on just the targets it found.
  Hero& card = *getCardByTarget(target);
  std::vector<Action*> steps;
  // The missile comes before the stagger, so the missiles of one action fly together and the hits
  // then land one after another. Target 2 waits two staggers after its missile.
  if (actor.attackType() != 1) steps.push_back(missile(actor, card));
  if (index > 0) {
    Action* wait = trestle::Delay::create(static_cast<float>(index) * kTargetStagger);
    mark(Kind::TargetDelay, wait, &card, index);
    steps.push_back(wait);
  }
  Action* defend = card.getDefend();
  mark(Kind::Defend, defend, &card);
  steps.push_back(defend);

  const int w = target.weaponEffect.cbWeaponEffect;
  const fight::EffectInfo* info = fight::effectInfo(w);
  const fight::NumberStyle style = fight::hitStyle(target.GetCrit(), target.GetMiss());
  const int extraKind = target.cbShowSecond;
  const int extra = target.nSecond;
  const int delta = target.nHP;
  auto number = [&](int value, fight::NumberStyle s, bool tally) {
    Action* n = card.createBloodTips(value, s, tally);
    mark(Kind::Number, n, &card, value, static_cast<int>(s));
    steps.push_back(n);
  };
  auto hpChange = [&](int value) {
    Action* hp = card.heroLoseBlood(value);
    // hp() is read after heroLoseBlood has been called, so the order of these lines decides which
    // value the mark holds. The anger step does the same.
    mark(Kind::Hp, hp, &card, card.hp());
    steps.push_back(hp);
  };
  auto anger = [&]() {
    Action* a = card.heroAddAnger(target.cbAnger);
    mark(Kind::Anger, a, &card, card.anger());
    steps.push_back(a);
  };
  auto statusText = [&](int kind) {
    Action* text = card.heroShowStatusText(kind, false);
    mark(Kind::StatusText, text, &card, kind);
    steps.push_back(text);
  };
  // Effects 14 and 21 show the immune text when the action doesn't list the target's place as
  // bound.
  const bool immune = bindsImmune(w) && !action.IsDurance(target.GetSide(), target.GetPos());

  // An effect that belongs to the hit replaces the ordinary hit frames and shares one number with
  // the extra damage. In other cases the plain hit plays first and an effect may follow it.
  if (info && info->hit && !info->onActor) {
    if (fight::effectHasFrames(w)) {
      steps.push_back(effectSteps(card, w));
    } else {
      Action* frames = card.getDefendAni(actor.attackType());
      // A negative value marks the ordinary frames of an attack type, so they can't be mistaken
      // for an effect id: attack type 2 is marked as -2.
      mark(Kind::Effect, frames, &card, -actor.attackType());
      steps.push_back(frames);
    }
    // A delta of -120 with an extra of -30 shows one number, -150, and makes one hp change. An
    // extra of this kind that isn't negative is left out, and the number stays -120.
    const int sum = extraKind == kExtraAdded && extra < 0 ? saturatingSum(delta, extra) : delta;
    number(sum, style, true);
    anger();
    hpChange(sum);
    if (showsStatusText(extraKind)) {
      statusText(extraKind);
      number(extra, fight::NumberStyle::Plain, false);
    }
    if (immune) statusText(fight::kStatusImmune);
  } else {
    Action* frames = card.getDefendAni(actor.attackType());
    mark(Kind::Effect, frames, &card, -actor.attackType());
    steps.push_back(frames);
    number(delta, style, true);
    anger();
    hpChange(delta);
    // hp() is read at build time, after the hit's own loss. A card that this hit has brought to
    // zero gets no following effect, status text or extra damage.
    if (w != 0 && info && !info->hit && !info->onActor && fight::effectHasFrames(w) && card.hp() > 0) {
      steps.push_back(effectSteps(card, w));
      if (immune) statusText(fight::kStatusImmune);
      if (showsStatusText(extraKind)) {
        statusText(extraKind);
        number(extra, fight::NumberStyle::Plain, false);
      }
      // Here the extra damage is a second number and a second hp change after the effect: -120
      // first, then -30.
      if (extraKind == kExtraAdded && extra < 0) {
        number(extra, fight::NumberStyle::Plain, true);
        hpChange(extra);
      }
    }
  }
  return fight::seqOf(steps);
}

Action* FightLayer::selfSteps(const BattleAction& action, Hero& actor) {
  Action* selfEffect = nullptr;
  // Takes just the effects meant for the actor, the ones targetSteps leaves out.
  if (const fight::EffectInfo* info = fight::effectInfo(action.cbEffect); info && info->onActor)
    selfEffect = effectSteps(actor, action.cbEffect);

  std::vector<Action*> status;
  const int kind = action.cbStatusKind;
  const int value = action.nStatusValue;
  auto number = [&](int v) {
    Action* n = actor.createBloodTips(v, fight::NumberStyle::Plain, false);
    mark(Kind::Number, n, &actor, v, static_cast<int>(fight::NumberStyle::Plain));
    status.push_back(n);
  };
  // Kind 1 is a heal and needs a positive value. Other nonzero kinds show a text and their number,
  // with the boost effect first for 3 and 4. A value of 0 shows nothing.
  if (kind != 0 && kind != 1 && value != 0) {
    if (kind == 3 || kind == 4) status.push_back(effectSteps(actor, fight::kEffectBoost));
    Action* text = actor.heroShowStatusText(kind, true);
    mark(Kind::StatusText, text, &actor, kind);
    status.push_back(text);
    number(value);
  } else if (kind == 1 && value > 0) {
    status.push_back(effectSteps(actor, fight::kEffectHeal));
    number(value);
    Action* hp = actor.heroLoseBlood(value);
    mark(Kind::Hp, hp, &actor, actor.hp());
    status.push_back(hp);
  }
  // The effect plays beside the status steps, which run one after another among themselves.
  return fight::parOf({selfEffect, fight::seqOf(status)});
}

Action* FightLayer::showFightStatus(const BattleAction& action, const Hero& actor) {
  std::vector<Action*> changes;
  const int count = std::min<int>(action.cbStatusChangeCount, BattleAction::kMaxStatuses);
  for (int i = 0; i < count; ++i) {
    const BattleStatus& status = action.statuses[i];
    Hero* card = cardAt(status.GetSide(), status.GetPos());
    if (!card) {
      trestle::log("FightLayer: status change %d names side %d slot %d without a card: skipped", i + 1,
                   status.GetSide(), status.GetPos());
      continue;
    }
    // Just the bits that differ between the card's last status and the new one make steps. Going
    // from 0x03 to 0x06, bleeding (0x02) is in both and makes none, bound (0x01) ended and is
    // recorded as -7, and magic (0x04) began and shows its resist text.
    const uint8_t was = card->battleStatus();
    const uint8_t now = status.cbStatus;
    const bool turned = card == &actor;
    // The call runs long after this loop has ended, so it holds its own reference to keep the card
    // alive until then.
    trestle::RefPtr<Hero> held(card);
    auto record = [&](int type, bool remove) {
      Action* call = trestle::Call::create([held, type, remove](trestle::Node*) {
        if (type == kStatusBleeding) {
          if (remove) held->heroRemoveShedBlood(); else held->heroAddShedBlood();
        } else {
          if (remove) held->heroRemoveDurance(); else held->heroAddDurance();
        }
      });
      mark(Kind::StatusChange, call, card, remove ? -type : type);
      changes.push_back(call);
    };
    auto began = [&](uint8_t bit) { return !(was & bit) && (now & bit); };
    auto ended = [&](uint8_t bit) { return (was & bit) && !(now & bit); };
    if (began(kBleedingBit)) record(kStatusBleeding, false);
    if (ended(kBleedingBit)) record(kStatusBleeding, true);
    if (began(kBoundBit)) record(kStatusBound, false);
    if (ended(kBoundBit)) record(kStatusBound, true);
    for (auto [bit, kind] : {std::pair<uint8_t, int>{kMagicBit, fight::kStatusMagicResist},
                             std::pair<uint8_t, int>{kPhysicalBit, fight::kStatusPhysicalResist}}) {
      // The resist bits show a text when they begin. Their end leaves no step.
      if (!began(bit)) continue;
      Action* text = card->heroShowStatusText(kind, turned);
      mark(Kind::StatusText, text, card, kind);
      changes.push_back(text);
    }
    // Stored at build time, so the next record for this card, even within the same action, is
    // compared with this status. The calls above change what is seen once they play.
    card->setBattleStatus(now);
  }
  return fight::parOf(changes);
}
