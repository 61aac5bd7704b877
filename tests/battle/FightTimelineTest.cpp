// The wave's timeline on the virtual clock: its frame (pauses, banner,
// rounds, end of wave), the steps of an action by its record bytes, the
// HP and anger folded while it is built, deaths and boxes, the tally, and
// the record bytes that name nothing the grids hold.
#include <gtest/gtest.h>

#include <cmath>

#include "FightWorld.h"
#include "battle/Hero.h"
#include "trestle/assets/Texture.h"
#include "trestle/nodes/AtlasLabel.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/TiledMap.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/CaseName.h"

namespace fighttest {
namespace {

using Kind = FightMark::Kind;

// Tolerance for trace times, in seconds of game time. It is far below one frame, so the times
// compared must be the exact starts and ends of actions, not the frames on which they were
// noticed.
constexpr double kTick = 1e-3;

// Fixture of the single-case tests. Each table-driven test below derives its own class from
// FightWorld instead, since a gtest suite with parameters is bound to one parameter type.
class FightTimelineTest : public FightWorld {};

// --- the frame of a wave --------------------------------------------------

struct SpeedCase {
  const char* name;
  int stored;      // "acceleratorNum<uid>"
  // Game time divided by the speed's scale: the 2.7 s of an empty wave take 2.7 / 1.2 = 2.25 s of
  // frames at the first speed.
  double realEnd;  // seconds of frames until fightEnd
};

class EmptyWaveTest : public FightWorld, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(EmptyWaveTest, EndsAfterPauseBannerPauseAtTheSpeedsScale) {
  store().setInt("acceleratorNum" + std::to_string(kUserId), GetParam().stored);
  FightLayer* fight = play(RecordSpec{});
  const FightMark* end = firstMark(Kind::WaveEnd);
  ASSERT_NE(end, nullptr);
  // Brackets the end of the wave within 0.02 s on either side. At level 1 the wave must still be
  // open after 2.23 s of frames and be over after 2.27 s.
  frames.advance(GetParam().realEnd - 0.02);
  EXPECT_EQ(fight->waveEnds(), 0);
  frames.advance(0.04);
  EXPECT_EQ(fight->waveEnds(), 1);
  // 1 s, 0.2 s + 0.5 s, 1 s of game time whatever the speed.
  const auto calls = trace->callTimes(end->action);
  ASSERT_EQ(calls.size(), 1u);
  // The trace counts game time, so the same 2.7 holds for all rows, while the frames needed above
  // shrink as the speed grows.
  EXPECT_NEAR(calls[0], 2.7, kTick) << trace->dump();
  const auto banner = marksOf(Kind::WaveBanner);
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_NEAR(startOf(banner[0]), 1.0, kTick);
  // An action that never ended yields -1 here, so a banner cut short fails the comparison instead
  // of reading an empty optional.
  EXPECT_NEAR(trace->endOf(banner[0].action).value_or(-1), 1.7, kTick);
}

// A stored 0 must play at level 1's scale of 1.2, so a speed setting without a usable value
// neither stops the clock nor runs it unscaled.
const SpeedCase kSpeeds[] = {
    {"Level1", 1, 2.7 / 1.2},
    {"Missing", 0, 2.7 / 1.2},
    {"Level2", 2, 2.7 / 2.5},
    {"Level3", 3, 2.7 / 3.5},
};
INSTANTIATE_TEST_SUITE_P(Speeds, EmptyWaveTest, ::testing::ValuesIn(kSpeeds), named<SpeedCase>);

struct BannerCase {
  const char* name;
  int mode, wave, waves;
  bool boss;
};

class WaveBannerTest : public FightWorld, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(WaveBannerTest, BossPictureOnlyOnTheLastCampaignWave) {
  RecordSpec spec;
  spec.wave = GetParam().wave;
  spec.waves = GetParam().waves;
  play(spec, GetParam().mode);
  const FightMark* banner = firstMark(Kind::WaveBanner);
  ASSERT_NE(banner, nullptr);
  // The banner mark carries its choice of picture in its value: 1 is the boss picture, and the
  // other rows must give something else.
  EXPECT_EQ(banner->value == 1, GetParam().boss);
}

// The boss picture needs both mode 0 and wave equal to waves. A single-wave campaign fight (1 of
// 1) meets both; a last wave in the other modes listed does not.
const BannerCase kBanners[] = {
    {"CampaignLast", 0, 3, 3, true},  {"CampaignFirst", 0, 1, 3, false}, {"CampaignSingle", 0, 1, 1, true},
    {"ActivityLast", 1, 3, 3, false}, {"ArenaLast", 2, 1, 1, false},     {"ReplayLast", 5, 2, 2, false},
};
INSTANTIATE_TEST_SUITE_P(Banners, WaveBannerTest, ::testing::ValuesIn(kBanners), named<BannerCase>);

TEST_F(FightTimelineTest, RoundCounterShowsRoundsLeftAsEachRoundBegins) {
  RecordSpec spec;
  // Two rounds with one action each: own slot 0 hits enemy slot 0 for 10. The enemy has 1000 HP,
  // so no death disturbs the count.
  spec.rounds = {{A{0, {T{100, -10}}}}, {A{0, {T{100, -10}}}}};
  play(spec);
  EXPECT_EQ(title()->roundText(), "剩余回合:15");
  const auto rounds = marksOf(Kind::Round);
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_NEAR(trace->callTimes(rounds[0].action).empty() ? -1 : 0, -1, 0);  // not yet played
  // 1.8 s of game time is 0.1 s past the opening 1 s pause and 0.7 s banner, so the first round
  // has just begun and the counter has dropped once, from 15 to 14.
  frames.advance(1.8 / 1.2);
  EXPECT_EQ(title()->roundText(), "剩余回合:14");
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 60);
  EXPECT_EQ(title()->roundText(), "剩余回合:13");
  EXPECT_LT(trace->callTimes(rounds[0].action).at(0), trace->callTimes(rounds[1].action).at(0));
}

// --- one action -----------------------------------------------------------

TEST_F(FightTimelineTest, ActionWithoutTargetsKeepsOnlyItsOwnSteps) {
  RecordSpec spec;
  // Own card in slot 0 bleeds on itself (status 0x02 names side 0 slot 0),
  // loses 40 HP after acting, gains anger; a skill id that would otherwise
  // show the banner.
  withFrames();
  spec.rounds = {{A{0, {}, /*skill*/ 5, /*self*/ 0, /*kind*/ 0, 0, /*hpAfter*/ -40, /*anger*/ 12, {0x02}}}};
  play(spec);
  // Skill 5 alone is not enough for a banner. With an empty target list the banner, attack and
  // defend steps are all left out, while the actor's own anger, status and HP steps stay.
  EXPECT_TRUE(marksOf(Kind::SkillBanner).empty());
  EXPECT_TRUE(marksOf(Kind::Attack).empty());
  EXPECT_TRUE(marksOf(Kind::CritAttack).empty());
  EXPECT_TRUE(marksOf(Kind::Defend).empty());
  ASSERT_EQ(marksOf(Kind::Anger).size(), 1u);
  EXPECT_EQ(marksOf(Kind::Anger)[0].value, 10 + 12);
  ASSERT_EQ(marksOf(Kind::StatusChange).size(), 1u);
  EXPECT_EQ(marksOf(Kind::StatusChange)[0].value, 6);
  const auto hp = marksOf(Kind::Hp);
  ASSERT_EQ(hp.size(), 1u);
  EXPECT_EQ(hp[0].value, 3000 - 40);
  Hero* actor = layer()->getCardByIteamsID(901, true);
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 30);
  EXPECT_NE(actor->bleedingMark(), nullptr);
}

struct AttackCase {
  const char* name;
  int attackType;
  int targetCode;  // 100 plain, 102 critical, 101 miss
  int skill;
  // True for a critical target code or for a skill. Type3Skill has the plain code 100 but skill 7,
  // and it must still play the critical attack with its shake.
  bool critical;
  bool missile;
};

class AttackChoiceTest : public FightWorld, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(AttackChoiceTest, AttackKindShakeAndMissile) {
  const AttackCase& c = GetParam();
  RecordSpec spec;
  spec.cards[0].attackType = c.attackType;
  spec.rounds = {{A{0, {T{c.targetCode, -100}}, c.skill}}};
  play(spec);
  // The marks are there as soon as play() returns, so the kinds of steps can be counted before a
  // frame runs. Their times exist only after the wave has played.
  EXPECT_EQ(marksOf(Kind::CritAttack).size(), c.critical ? 1u : 0u);
  EXPECT_EQ(marksOf(Kind::Attack).size(), c.critical ? 0u : 1u);
  EXPECT_EQ(marksOf(Kind::Shake).size(), c.critical ? 1u : 0u);
  EXPECT_EQ(marksOf(Kind::Missile).size(), c.missile ? 1u : 0u);
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 60);
  if (c.critical) {
    // The shake starts with the hits: at once for type 1, 0.18 s later otherwise.
    const FightMark* shake = firstMark(Kind::Shake);
    const FightMark* defend = firstMark(Kind::Defend);
    const auto moves = trace->eventsOn(layer()->mapNode());
    ASSERT_FALSE(moves.empty());
    double firstMove = -1;
    // The shake's mark covers a sequence that may open with a delay. The map's first MoveBy tells
    // when the shaking itself begins, so the lag is measured from the mark to that move.
    for (const auto& e : moves)
      if (e.kind == trestle::ActionTrace::Kind::Start && e.actionName == "MoveBy") {
        firstMove = e.time;
        break;
      }
    // Attack types above 3 fall back to type 1 and so have no lag. Types 2 and 3 wait 0.18 s.
    const double lag = c.attackType == 1 || c.attackType > 3 ? 0 : 0.18;
    EXPECT_NEAR(firstMove - startOf(*shake), lag, kTick);
    // With a missile the shake's sequence starts 0.16 s before the target reacts. For
    // Type2Critical the map therefore first moves at 0.18 - 0.16 = 0.02 s after the defend starts;
    // for Type1Critical both start together.
    EXPECT_NEAR(startOf(*shake), c.missile ? startOf(*defend) - 0.16 : startOf(*defend), kTick);
  }
}

// Missiles follow the attack type alone (2 and 3), whether the hit is plain, critical or a skill.
// A miss, code 101, uses the plain attack.
const AttackCase kAttacks[] = {
    {"Type1Plain", 1, 100, 0, false, false},      {"Type2Plain", 2, 100, 0, false, true},
    {"Type3Plain", 3, 100, 0, false, true},       {"Type1Critical", 1, 102, 0, true, false},
    {"Type2Critical", 2, 102, 0, true, true},     {"Type3Skill", 3, 100, 7, true, true},
    {"MissIsPlain", 1, 101, 0, false, false},     {"Type9PlaysAsType1", 9, 102, 0, true, false},
};
INSTANTIATE_TEST_SUITE_P(Attacks, AttackChoiceTest, ::testing::ValuesIn(kAttacks), named<AttackCase>);

TEST_F(FightTimelineTest, TargetsReactStaggeredByEightyMilliseconds) {
  RecordSpec spec;
  spec.cards = {{901, 60101, 3000}, {1, 10101, 1000}, {2, 10101, 1000}, {3, 10101, 1000}, {4, 10101, 1000}};
  // 255 marks an empty slot. The card list now holds one own card followed by four enemies, so the
  // second own slot must not point into it.
  spec.tables.myFormation[1] = 255;
  // Formation bytes are indexes into spec.cards, not item ids: entries 1 to 4 are the four
  // enemies, placed in slots 0 to 3.
  uint8_t enemies[6] = {1, 2, 3, 4, 255, 255};
  std::copy(enemies, enemies + 6, spec.tables.enemyFormation);
  // A target code is built as side x 100 + slot x 10 + result, so 100, 110, 120 and 130 are plain
  // hits on enemy slots 0 to 3, all within one action.
  spec.rounds = {{A{0, {T{100, -1}, T{110, -1}, T{120, -1}, T{130, -1}}}}};
  play(spec);
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 60);
  const auto defends = marksOf(Kind::Defend);
  ASSERT_EQ(defends.size(), 4u);
  // The delay is counted from the first target and not from the one before: target 3 starts 3 x
  // 0.08 = 0.24 s after target 0.
  for (int i = 1; i < 4; ++i)
    EXPECT_NEAR(startOf(defends[i]) - startOf(defends[0]), i * 0.08, kTick) << "target " << i;
}

struct BannerRuleCase {
  const char* name;
  bool withTarget;
  int skill;
  int storedAnimation;  // 0 missing, 1 off, 2 on
  bool banner;
};

class SkillBannerTest : public FightWorld, public ::testing::WithParamInterface<BannerRuleCase> {};

TEST_P(SkillBannerTest, NeedsATargetASkillAndAnimations) {
  const BannerRuleCase& c = GetParam();
  // A case value of 0 writes nothing, which leaves the key truly missing. The banner must then
  // show, as it does for a stored 2; only the stored 1 turns it off.
  if (c.storedAnimation) store().setInt("isAnimation" + std::to_string(kUserId), c.storedAnimation);
  RecordSpec spec;
  A action{0, {}, c.skill};
  if (c.withTarget) action.targets = {T{100, -5}};
  spec.rounds = {{action}};
  play(spec);
  const auto banners = marksOf(Kind::SkillBanner);
  ASSERT_EQ(banners.size(), c.banner ? 1u : 0u);
  // Without a banner there is no mark to time, and banners[0] below would read past the end of an
  // empty vector.
  if (!c.banner) return;
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 60);
  EXPECT_NEAR(trace->endOf(banners[0].action).value_or(-1) - startOf(banners[0]), 2.0, kTick);
  // The attack follows the banner.
  EXPECT_NEAR(startOf(*firstMark(Kind::CritAttack)), trace->endOf(banners[0].action).value_or(-1), kTick);
}

// Each row that expects no banner breaks one condition and keeps the others. The last one has a
// target and a non-zero skill, but its id 40 lies outside the skill table.
const BannerRuleCase kBannerRules[] = {
    {"Shown", true, 5, 0, true},          {"StoredOn", true, 5, 2, true},
    {"AnimationsOff", true, 5, 1, false}, {"NoTarget", false, 5, 0, false},
    {"NoSkill", true, 0, 0, false},       {"SkillOutsideTheTable", true, 40, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Rules, SkillBannerTest, ::testing::ValuesIn(kBannerRules),
                         named<BannerRuleCase>);

// --- bookkeeping ----------------------------------------------------------

TEST_F(FightTimelineTest, HpAndAngerAreFoldedWithTheBarClampsBeforePlaying) {
  RecordSpec spec;
  spec.rounds = {{
      // A heal past the top keeps 1 below the wave-start HP; anger past 69 stops there.
      A{0, {T{0, +5000, 80}}},
      // Enemy (slot 0, 1000 HP) takes 300 then 900: 0, never below.
      A{0, {T{100, -300, -50}}},
      A{0, {T{100, -900}}},
  }};
  // play() builds the whole timeline, and building it already works out every HP and anger value.
  // The checks before the first frame read those results, and the later ones read what the bars
  // show after playing.
  play(spec);
  Hero* own = layer()->getCardByIteamsID(901, true);
  Hero* enemy = layer()->getCardByIteamsID(0, false);
  // Built, not yet played: the values are final, the bars still at the start.
  EXPECT_EQ(own->hp(), 2999);
  EXPECT_EQ(own->anger(), 69);
  EXPECT_EQ(enemy->hp(), 0);
  // Anger is capped at the top only. The enemy starts at 30, loses 50 and keeps -20; just its bar
  // is held at the minimum.
  EXPECT_EQ(enemy->anger(), 30 - 50);
  EXPECT_TRUE(enemy->deathScheduled());
  EXPECT_FLOAT_EQ(enemy->hpBar()->percentage(), 99);
  const auto hp = marksOf(Kind::Hp);
  ASSERT_EQ(hp.size(), 3u);
  // hp[0] belongs to the heal in the first action. The enemy's values follow in action order: 1000
  // - 300 = 700, then 700 - 900 is held at 0.
  EXPECT_EQ(hp[1].value, 700);
  EXPECT_EQ(hp[2].value, 0);

  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 60);
  EXPECT_FLOAT_EQ(own->hpBar()->percentage(), 99);
  EXPECT_FLOAT_EQ(own->angerBar()->percentage(), 98);  // 69 x 100 / 70
  // The bars run from 1 to 99, not 0 to 100, so a card with no HP left still draws one percent.
  EXPECT_FLOAT_EQ(enemy->hpBar()->percentage(), 1);
  EXPECT_FLOAT_EQ(enemy->angerBar()->percentage(), 1);  // negative anger
  EXPECT_FALSE(enemy->isVisible());
}

TEST_F(FightTimelineTest, HitNumbersTakeTheTargetsStyleAndTheExtraValue) {
  RecordSpec spec;
  spec.rounds = {{
      A{0, {T{102, -120}}},                             // critical
      A{0, {T{101, 0}}},                                // miss
      A{0, {T{100, -50, 0, /*hit effect*/ 8, 1, -30}}},  // hit effect: damage and extra in one number
      A{0, {T{100, -20, 0, 0, /*kind*/ 3, 15}}},        // plain; no effect: the extra shows nothing
      A{0, {T{100, -20, 0, /*effect*/ 2, 3, 15}}},       // plain effect: status text 3 and its number
  }};
  withFrames();
  play(spec);
  std::vector<std::pair<int, int>> numbers;
  for (const FightMark& m : marksOf(Kind::Number)) numbers.emplace_back(m.value, m.style);
  // Pairs of value and style, in the order built. The third is -50 + -30 = -80 joined in one
  // number. The last action gives two entries, its damage of -20 and then its extra 15, which is
  // why five actions make six numbers.
  const std::vector<std::pair<int, int>> expected = {{-120, 12}, {0, 11}, {-80, 0}, {-20, 0}, {-20, 0}, {15, 0}};
  EXPECT_EQ(numbers, expected);
  const auto texts = marksOf(Kind::StatusText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].value, 3);
}

TEST_F(FightTimelineTest, BindingEffectOnAnUnboundTargetShowsImmune) {
  RecordSpec spec;
  withFrames();
  // Both hits carry effect 14. The second action also binds the target through its own status
  // byte, and that is enough to suppress the immune text, so exactly one text is expected.
  spec.rounds = {{
      A{0, {T{100, -10, 0, 14}}},                                // not bound: immune
      A{0, {T{100, -10, 0, 14}}, 0, 0, 0, 0, 0, 0, {0x81}},      // binds side 1 slot 0: no text
  }};
  play(spec);
  const auto texts = marksOf(Kind::StatusText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].value, fight::kStatusImmune);
}

struct DeathCase {
  const char* name;
  int mode;
  bool enemyDies;  // else the own card in slot 0
  bool box;
  bool icon;
  bool boxShown;
};

class DeathTest : public FightWorld, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, DeathLeavesTheIconOrTheBox) {
  const DeathCase& c = GetParam();
  RecordSpec spec;
  spec.waves = 1;  // the last wave: no wait for a next one, which clears the icons
  if (c.box) spec.dropMarkers[0] = 7;
  // An actor code is side x 10 + slot, so 10 is enemy slot 0 and its target code 0 is own slot 0.
  // 5000 damage exceeds the HP of either card, so one hit kills.
  spec.rounds = {{c.enemyDies ? A{0, {T{100, -5000}}} : A{10, {T{0, -5000}}}}};
  withFrames();
  assets().image(Hero::kDieIcon, 50, 50).image(Hero::kTreasureBox, 50, 50);
  play(spec, c.mode);
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 60);
  // The death icon is a child of the layer, not of the card, and carries a tag: the item id 901
  // for the own card, 0 for the enemy.
  const int tag = c.enemyDies ? 0 : 901;
  bool iconShown = false;
  for (trestle::Ref* r : layer()->children()) {
    auto* s = dynamic_cast<trestle::Sprite*>(r);
    // The tag alone does not prove a death icon, as other sprites on the layer may share it, so
    // the texture's name is compared too.
    if (s && s->tag() == tag && s->texture() && s->texture()->name() == Hero::kDieIcon) iconShown = true;
  }
  EXPECT_EQ(iconShown, c.icon);
  EXPECT_EQ(title()->drops, c.boxShown ? 1 : 0);
  EXPECT_EQ(title()->dropText(), c.boxShown ? "1" : "0");
}

// A dead campaign enemy leaves no icon, and a box only if its slot has a drop marker. An arena
// enemy leaves the icon, as an own card does.
const DeathCase kDeaths[] = {
    {"OwnCard", 0, false, false, true, false},   {"Enemy", 0, true, false, false, false},
    {"EnemyWithBox", 0, true, true, false, true}, {"ArenaEnemy", 2, true, false, true, false},
};
INSTANTIATE_TEST_SUITE_P(Deaths, DeathTest, ::testing::ValuesIn(kDeaths), named<DeathCase>);

struct TallyCase {
  const char* name;
  int mode;
  int enemies;
  bool tally;
};

class TallyTest : public FightWorld, public ::testing::WithParamInterface<TallyCase> {};

TEST_P(TallyTest, OnlyAnActivityFightWithOneEnemyTalliesItsDamage) {
  const TallyCase& c = GetParam();
  RecordSpec spec;
  if (c.enemies == 2) {
    spec.cards.push_back({1, 10101, 1000});
    // Index 3 is the card just pushed, the fourth in the list. It makes a second enemy in slot 1,
    // which must switch the tally off.
    spec.tables.enemyFormation[1] = 3;
  }
  spec.rounds = {{A{0, {T{102, -120}}}, A{1, {T{100, -30}}}, A{10, {T{0, -70}}}}};
  play(spec, c.mode);
  // Enemies are counted in mode 1 only; in the campaign row the count stays 0 although one enemy
  // stands in the grid.
  EXPECT_EQ(layer()->enemyCount(), c.mode == 1 ? c.enemies : 0);
  ASSERT_EQ(layer()->damageLabel() != nullptr, c.tally);
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 60);
  // Damage is summed with its sign: -120 and -30 make -150, and the 70 dealt to the own card is
  // left out. The label shows the sum without the sign.
  EXPECT_EQ(g->totalDamage, c.tally ? -150 : 0);  // damage to the enemy only
  if (c.tally) {
    EXPECT_EQ(layer()->damageLabel()->string(), "150");
    EXPECT_FLOAT_EQ(layer()->getCardByIteamsID(0, false)->scale(), FightLayer::kLargeEnemyScale);
  }
}

TEST_F(FightTimelineTest, TheTallySumsPastThirtyTwoBitsAndShowsTheLargestInt) {
  RecordSpec spec;
  spec.waves = 1;
  play(spec, 1);
  ASSERT_NE(layer()->damageLabel(), nullptr);
  // Two calls of -2000000000 make -4000000000, below the smallest 32-bit value of -2147483648. The
  // stored total must keep the full sum, while the label stops at the largest int.
  layer()->addTally(-2000000000);
  layer()->addTally(-2000000000);
  EXPECT_EQ(g->totalDamage, -4000000000LL);
  EXPECT_EQ(layer()->damageLabel()->string(), "2147483647");
}

const TallyCase kTallies[] = {
    {"ActivityOneEnemy", 1, 1, true},
    {"ActivityTwoEnemies", 1, 2, false},
    {"CampaignOneEnemy", 0, 1, false},
};
INSTANTIATE_TEST_SUITE_P(Tallies, TallyTest, ::testing::ValuesIn(kTallies), named<TallyCase>);

// --- record bytes that name nothing ---------------------------------------

TEST_F(FightTimelineTest, ActionsTargetsAndStatusesOnEmptySlotsAreSkipped) {
  RecordSpec spec;
  // A status byte names its card as well: 0xD2 has the top bit set for side 1, the next three bits
  // 101 for slot 5, and 2 in the low half as the status.
  spec.rounds = {{
      A{3, {T{100, -10}}},                        // own slot 3 is empty
      A{0, {T{150, -10}, T{100, -10}}},           // enemy slot 5 is empty, slot 0 is not
      A{0, {T{100, -10}}, 0, 0, 0, 0, 0, 0, {0xD2}},  // status names enemy slot 5
  }};
  play(spec);
  // The first action is dropped whole because its actor is missing. The second loses only its
  // target in slot 5 and still hits slot 0, so two attacks and two defends remain.
  EXPECT_EQ(marksOf(Kind::Attack).size(), 2u);
  EXPECT_EQ(marksOf(Kind::Defend).size(), 2u);
  EXPECT_TRUE(marksOf(Kind::StatusChange).empty());
  EXPECT_TRUE(logs().contains("side 0 slot 3 without a card"));
  EXPECT_TRUE(logs().contains("side 1 slot 5 without a card"));
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 60);
  // Two hits of 10 land out of the four written: 1000 - 20 = 980.
  EXPECT_EQ(layer()->getCardByIteamsID(0, false)->hp(), 980);
}

TEST_F(FightTimelineTest, EffectIdsOutsideTheTableShowNothing) {
  RecordSpec spec;
  withFrames();
  spec.rounds = {{A{0, {T{100, -10, 0, 200}}, 0, /*self*/ 99}}};
  play(spec);
  // Defend frames are marked as effects with a negative value, so a value of 0 or more would mean
  // that id 200 or 99 had been looked up.
  for (const FightMark& m : marksOf(Kind::Effect)) EXPECT_LT(m.value, 0) << "only the defend frames";
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 60);
  EXPECT_EQ(layer()->waveEnds(), 1);
}

TEST_F(FightTimelineTest, CardDeadAtWaveStartDrawsOnePercentWithoutDividing) {
  RecordSpec spec;
  // A start HP of 0 would be the divisor when the bar's percentage is worked out. The card is hit
  // and also acts, so its HP steps run on that zero.
  spec.cards[0].hp = 0;
  spec.rounds = {{A{10, {T{0, -10}}}, A{0, {T{100, -10}}}}};
  play(spec);
  Hero* dead = layer()->getCardByIteamsID(901, true);
  ASSERT_NE(dead, nullptr);
  EXPECT_TRUE(dead->isDead());
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 60);
  EXPECT_EQ(dead->hp(), 0);
  EXPECT_FLOAT_EQ(dead->hpBar()->percentage(), 1);
  // Hit again, it does not die a second time: it stays shown with its picture.
  EXPECT_TRUE(dead->isDead());
}

TEST_F(FightTimelineTest, MapThatCannotLoadLeavesAnEmptyNode) {
  RecordSpec spec;
  play(spec, 0, 777);
  ASSERT_NE(layer()->mapNode(), nullptr);
  // The node stays even when the map is missing, because the layer scrolls and shakes it. Only
  // map() is null, and a height of 0 leaves nothing to scroll.
  EXPECT_EQ(layer()->map(), nullptr);
  EXPECT_FLOAT_EQ(layer()->mapNode()->contentSize().height, 0);
  EXPECT_TRUE(logs().contains("map/tiledMap777.tmx"));
  // An empty wave needs 2.25 s of frames at the first speed, so 10 s is ample for the fight to end
  // without its map.
  frames.advanceUntil([&] { return layer()->waveEnds() == 1; }, 10);
  EXPECT_EQ(layer()->waveEnds(), 1);
}

TEST_F(FightTimelineTest, ThreeWaveMapStartsScrolledToTheWave) {
  RecordSpec spec;
  spec.wave = 2;
  play(spec);
  // The map is twice the screen's height, which leaves 2 x kH - kH = kH to scroll. Opening on wave
  // 2 puts it two thirds of that way down at once, with no march played.
  EXPECT_FLOAT_EQ(layer()->mapNode()->position().y, -(2 * kH - kH) * 2 / 3);
  spec.waves = 2;
}

}  // namespace
}  // namespace fighttest
