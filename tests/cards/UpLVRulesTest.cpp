// The level-up's rules on their own: the preview of the fed cards (their
// experience, the silver, the level reached and the bar's steps), the level
// walk, the after column's level, the automatic filling, the merge of the
// picker's list, the level-up checks and the request record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "cards/UpLVRules.h"
#include "core/BattleCardID.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/HeadlessTest.h"

namespace {

using namespace uplvrules;

const BarStep E{0, 0};      // empty at once
const BarStep F{1, 0.42f};  // full in 0.42 s
const BarStep N{1, 0};      // full at once (no need to measure)
BarStep part(float share) {
  return {share, 0.42f * share};
}

// The size check comes first and leaves this helper when it fails, so the loop cannot read past
// the shorter list. It ends only the helper: the calling test still goes on to its next case. The
// values are compared as floats because expected times such as 0.42f * 0.7f are products.
void expectSteps(const std::vector<BarStep>& got, const std::vector<BarStep>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].scale, want[i].scale) << "step " << i;
    EXPECT_FLOAT_EQ(got[i].seconds, want[i].seconds) << "step " << i;
  }
}

// The values stand in this order: experience needed for the level, a second value that stays 0 in
// these tests, experience given when fed, and silver per card fed to a target of this star and
// level.
std::string grade(int level, int star, int need, int feed, int cost) {
  return "<g l='" + std::to_string(level) + "' s='" + std::to_string(star) + "'><v>" + std::to_string(need) +
         "</v><v>0</v><v>" + std::to_string(feed) + "</v><v>" + std::to_string(cost) + "</v></g>";
}

// Grades: star 30 levels 1-5 need 100 x level, cost 10 x level per fed
// card; star 10 levels 1-5 give 100 x level when fed; star 20 levels 1-2
// need 0 (a faulty table). Nothing for star 40.
class UpLVRules : public trestle::HeadlessTest {
 protected:
  // setCardGradeMap() is handed no rows, so the table has to lie in the test assets before the
  // call.
  void SetUp() override {
    HeadlessTest::SetUp();
    std::string rows;
    for (int lv = 1; lv <= 5; ++lv)
      rows += grade(lv, 30, 100 * lv, 0, 10 * lv) + grade(lv, 10, 50, 100 * lv, 1);
    rows += grade(1, 20, 0, 5, 3) + grade(2, 20, 0, 5, 3);
    assets().file("data/CardGrade.xml", "<?xml version=\"1.0\"?>\n<t>" + rows + "</t>");
    LMMemData::GetInstance()->setCardGradeMap();
  }
  // The grades sit in a singleton that outlives the fixture object. Destroying it here keeps one
  // test's table from reaching the next.
  void TearDown() override {
    LMMemData::destroyInstance();
    HeadlessTest::TearDown();
  }
  // Star and level are narrowed to one byte, so test values must stay within 0 to 255.
  UserCard_V5* add(int item, int base, int star, int level = 1) {
    UserCard_V5 c;
    c.nItemID = item;
    c.nCardID = base;
    c.cbStarLevel = static_cast<uint8_t>(star);
    c.cbLevel = static_cast<uint8_t>(level);
    c.cbMaxLevel = 5;
    c.nEvoluteTarget = -1;
    return cards.addUserCard(c);
  }
  // This record is built outside `cards`. A test that needs the target among the owned cards has
  // to add item 1 itself, as AutomaticFilling does.
  static UserCard_V5 target(int level, int exp, int star = 30) {
    UserCard_V5 t;
    t.nItemID = 1;
    t.nCardID = 3001;
    t.cbStarLevel = static_cast<uint8_t>(star);
    t.cbLevel = static_cast<uint8_t>(level);
    t.cbMaxLevel = 5;
    t.nExp = exp;
    return t;
  }

  OwnCardData cards{nullptr};
  BattleCardID battle;
};

TEST_F(UpLVRules, ThePreviewOfTheFedCards) {
  // Fed 1-star cards: item 10 + level (levels 1 to 5); 40 a 4-star card
  // without a grade row; 99 no card at all.
  for (int lv = 1; lv <= 5; ++lv) add(10 + lv, 1001, 10, lv);
  add(40, 4001, 40, 1);
  // `gain` is the old and the fed experience together, divided by the need of the target's present
  // level. It is not cut off at 1: 600 points against a need of 100 give 6.
  struct Case {
    const char* name;
    int level, exp;
    Slots fed;
    int feedExp, silver, reached;
    float gain;
    std::vector<BarStep> steps;
  };
  const int X = kEmptySlot;
  // The three-card case traced: 100 + 200 + 300 = 600 points. Level 1 takes 100, level 2 takes 200
  // and level 3 takes the last 300, so the target stands at level 4 with nothing over. That gives
  // three full bars, each followed by an empty one, and a last step of length 0. In the case with
  // a rest, 30 + 100 fills level 1 from 0.3 in 0.7 of the full time, and the 30 left over are 0.15
  // of level 2's 200.
  const Case cases[] = {
      {"nothing fed", 1, 0, {X, X, X, X, X}, 0, 0, 1, 0, {}},
      {"unknown and row-less cards give nothing", 1, 0, {99, 40, X, X, X}, 0, 0, 1, 0, {}},
      {"three 1-star cards at levels 1, 2, 3",
       1,
       0,
       {11, 12, 13, X, X},
       600,
       30,
       4,
       6,
       {F, E, F, E, F, E, {0, 0}}},
      {"exactly the level's need", 1, 0, {11, X, X, X, X}, 100, 10, 2, 1, {E, F}},
      {"short of the need", 2, 50, {X, 11, X, X, X}, 100, 20, 2, 0.75f, {{0.75f, 0.42f}}},
      {"the rest of the level, then a part of the next",
       1,
       30,
       {11, X, X, X, X},
       100,
       10,
       2,
       1.3f,
       {{1, 0.42f * 0.7f}, E, part(0.15f)}},
      {"more than the max level needs", 4, 0, {15, 15, 15, 15, 15}, 2500, 200, 5, 6.25f, {F, E}},
      {"above the need at the max level", 5, 450, {11, X, X, X, X}, 100, 50, 5, 1.1f, {E}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Preview p = preview(target(c.level, c.exp), c.fed, &cards);
    EXPECT_EQ(p.feedExp, c.feedExp);
    // Silver goes by the target's level and the number of cards that count, not by the fed cards'
    // levels: five level-5 cards fed to a level-4 target cost 5 x 40 = 200. Unknown and row-less
    // cards are not charged.
    EXPECT_EQ(p.silver, c.silver);
    EXPECT_EQ(p.level, c.reached);
    EXPECT_FLOAT_EQ(p.gainValue, c.gain);
    expectSteps(p.steps, c.steps);
  }
}

// The star 20 rows need 0 experience, so a plain division would give infinity or NaN. The share
// has to come out as 1 instead, and the steps must stay finite because they serve as scales and
// times.
TEST_F(UpLVRules, ANeedOfZeroIsAFullBarAtOnce) {
  add(11, 1001, 10, 1);
  const Preview p = preview(target(1, 0, 20), {11, -1, -1, -1, -1}, &cards);
  EXPECT_TRUE(std::isfinite(p.barValue) && std::isfinite(p.gainValue));
  EXPECT_FLOAT_EQ(p.barValue, 1);
  EXPECT_FLOAT_EQ(p.gainValue, 1);
  // Level 1 and 2 need nothing; level 3 has no row: the walk ends one back.
  expectSteps(p.steps, {N, E, N});
  EXPECT_EQ(p.level, 2);
  for (const BarStep& s : p.steps) EXPECT_TRUE(std::isfinite(s.scale) && std::isfinite(s.seconds));
  EXPECT_FLOAT_EQ(barShare(5, 0), 1);
  EXPECT_FLOAT_EQ(barShare(5, -3), 1);
}

// In the last case level 1 takes 100 of the 150 points and the 50 left are a quarter of level 2's
// 200. The third case sets the maximum to 7, beyond the five levels of the table, so that the
// missing row ends the walk and not the maximum.
TEST_F(UpLVRules, TheLevelWalk) {
  struct Case {
    int max, level, exp, result;
    std::vector<BarStep> steps;
  };
  const Case cases[] = {
      {5, 2, -1, 2, {E}},                 // below zero
      {5, 5, 900, 5, {E}},                // at the max level
      {7, 6, 10, 5, {}},                  // no row for level 6: one back
      {5, 2, 200, 3, {E, F, E, {0, 0}}},  // one level exactly
      {5, 1, 150, 2, {E, F, E, part(0.25f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " exp " << c.exp);
    // UPLV hands its steps back through this reference, so each case starts with a fresh list.
    std::vector<BarStep> steps;
    EXPECT_EQ(UPLV(c.max, c.level, 30, c.exp, steps), c.result);
    expectSteps(steps, c.steps);
  }
}

TEST_F(UpLVRules, TheAfterColumnShowsTheNextLevelWithNothingFed) {
  // Level reached and present level are equal when nothing was fed, and the column then looks one
  // level ahead, though not past the maximum. Once a level was gained, the reached level is shown
  // as it is.
  EXPECT_EQ(afterLevel(1, 1, 5), 2);
  EXPECT_EQ(afterLevel(3, 1, 5), 3);
  EXPECT_EQ(afterLevel(5, 5, 5), 5);
}

TEST_F(UpLVRules, AutomaticFilling) {
  add(1, 3001, 30);   // the target
  add(2, 1001, 10);   // in a battle slot
  add(3, 20151, 20);  // a role card
  add(4, 80101, 80);
  add(5, 70101, 70);
  add(6, 90101, 90);
  add(7, 70101, 70);
  add(9, 70101, 70);  // in a battle slot
  add(10, 80101, 80);
  add(11, 70101, 70);
  for (int item = 12; item <= 18; ++item) add(item, 1001, 10);
  add(19, 2001, 20);
  battle.battleCard[0] = 2;
  battle.battleCard[4] = 9;
  const int X = kEmptySlot;
  // Star code 70 comes before 80, and equal codes keep the order of their items, although 4 was
  // added before 5. Item 9 is passed over because it is in battle, and the five slots are full
  // before 90 could matter.
  EXPECT_EQ(fill(kExperienceKind, 1, &cards, &battle), (Slots{5, 7, 11, 4, 10}));
  EXPECT_EQ(fill(10, 1, &cards, &battle), (Slots{12, 13, 14, 15, 16}));
  EXPECT_EQ(fill(20, 1, &cards, &battle), (Slots{19, X, X, X, X}));
  EXPECT_EQ(fill(30, 1, &cards, &battle), (Slots{X, X, X, X, X}));  // only the target
  EXPECT_FALSE(hasCandidate(30, 1, &cards, &battle));
  // With 19 as the target, item 1 is an ordinary star 30 card and may be fed.
  EXPECT_TRUE(hasCandidate(30, 19, &cards, &battle));
  EXPECT_FALSE(hasCandidate(20, 19, &cards, &battle));  // the target and a role card
  EXPECT_TRUE(hasCandidate(kExperienceKind, 1, &cards, &battle));
  // Missing cards leave the slots empty, while missing battle slots only drop that one filter.
  EXPECT_EQ(fill(10, 1, nullptr, nullptr), (Slots{X, X, X, X, X}));
  // Without battle slots nothing is in a slot.
  EXPECT_EQ(fill(10, 1, &cards, nullptr), (Slots{2, 12, 13, 14, 15}));
}

// The merge goes by position. With {9, 0, -3} the first slot becomes 9, the second and third keep
// 2 and 3, and the last two are cleared because the list has no entry for them. An empty list is
// the exception and clears nothing.
TEST_F(UpLVRules, ThePickersListMergedIntoTheSlots) {
  struct Case {
    const char* name;
    std::vector<int> picked;
    Slots want;
  };
  const int X = kEmptySlot;
  const Case cases[] = {
      {"an empty list keeps the slots", {}, {1, 2, 3, 4, 5}},
      {"slots beyond the list are emptied", {9}, {9, X, X, X, X}},
      {"ids of 0 or less keep their slot", {9, 0, -3}, {9, 2, 3, X, X}},
      {"only five are taken", {6, 7, 8, 9, 10, 11}, {6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slots slots{1, 2, 3, 4, 5};
    mergePicked(slots, c.picked);
    EXPECT_EQ(slots, c.want);
  }
}

TEST_F(UpLVRules, TheLevelUpChecks) {
  add(20, 1001, 10);
  add(40, 4001, 40);
  add(65, 6501, 65);
  add(70, 70101, 70);
  const int X = kEmptySlot;
  const UserCard_V5 atMax = target(5, 0);
  const UserCard_V5 t = target(2, 0);
  struct Case {
    const char* name;
    const UserCard_V5* target;
    Slots fed;
    LevelUpCheck want;
  };
  // The question is not a plain "40 or higher": experience cards with star code 70 go through
  // without it. One high card in whichever slot is enough to ask, and an id that is no longer
  // owned counts as an empty slot.
  const Case cases[] = {
      {"no target", nullptr, {20, X, X, X, X}, LevelUpCheck::kNoTarget},
      {"target at its max level", &atMax, {20, X, X, X, X}, LevelUpCheck::kAtMax},
      {"nothing fed", &t, {X, X, X, X, X}, LevelUpCheck::kNothingFed},
      {"a fed card that is gone", &t, {99, X, X, X, X}, LevelUpCheck::kNothingFed},
      {"star code 40 asks", &t, {20, 40, X, X, X}, LevelUpCheck::kAskHighStar},
      {"star code 65 asks", &t, {X, X, X, X, 65}, LevelUpCheck::kAskHighStar},
      {"experience cards do not ask", &t, {70, 20, X, X, X}, LevelUpCheck::kSend},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(levelUpCheck(c.target, c.fed, &cards), c.want);
  }
}

// The record is six 4-byte numbers, the target and then the five slots. An unknown id such as 99
// turns into -1 in its own slot and nothing moves up, so 7 stays in the fourth. The target's id is
// written as given: item 1 is not among the cards here.
TEST_F(UpLVRules, TheRequestRecordNamesOnlyKnownCards) {
  add(5, 1001, 10);
  add(7, 1001, 10);
  const tagUpgradeCard r = request(1, {5, 99, -1, 7, -1}, &cards);
  const uint8_t want[24] = {1,    0,    0,    0,    5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  // Comparing raw bytes also pins the field order, the low byte first and the absence of padding
  // within these 24 bytes.
  EXPECT_EQ(std::memcmp(&r, want, sizeof want), 0);
}

}  // namespace
