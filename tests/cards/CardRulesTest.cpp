// The card screens' rules as tables: paging and the remembered page, star
// rows, leadership sums, the growth refusals, the picker's candidates and
// tick answers, the low-card table, the sale candidates, the filter and
// the silver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardRules.h"
#include "core/BattleCardID.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"

namespace cardstest {
namespace {

using namespace cardrules;

// The target of 1 makes each card able to evolve unless a test sets it to -1. The cost is narrowed
// to an unsigned byte, so it must stay within 0 to 255.
UserCard_V5 card(int itemId, int cardId, int cost = 0) {
  UserCard_V5 c;
  c.nItemID = itemId;
  c.nCardID = cardId;
  c.cbLeader = static_cast<uint8_t>(cost);
  c.nEvoluteTarget = 1;
  return c;
}

// A card holder without a warehouse, and the battle slots. add() hands back the stored record;
// tests that use the slots fill them with -1 first, then set the ones they need.
struct Holder {
  Holder() : cards(nullptr) {}
  UserCard_V5* add(const UserCard_V5& c) { return cards.addUserCard(c); }
  OwnCardData cards;
  BattleCardID slots;
};

// The page handed to rowsOnPage and itemIndex counts from 1, the row from 0. Pages outside the
// range have no rows: 25 cards give 10, 10 and 5, and pages 0 and 4 give 0.
TEST(CardRules, PagingAndTheRememberedPage) {
  struct Case {
    int count, page, rows;
  } cases[] = {{0, 1, 0}, {7, 1, 7}, {10, 1, 10}, {25, 2, 10}, {25, 3, 5}, {25, 4, 0}, {25, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(rowsOnPage(c.count, c.page), c.rows) << c.count << "/" << c.page;
  // (3 - 1) x 10 + 4 = 24 is the last of 25 cards. One row further would be index 25, past the
  // end, so the answer is -1, as it is for a negative row.
  EXPECT_EQ(itemIndex(25, 3, 4), 24);
  EXPECT_EQ(itemIndex(25, 3, 5), -1);
  EXPECT_EQ(itemIndex(25, 1, -1), -1);

  // The remembered page counts from 1 and the start page from 0, so 3 of 30 cards opens page 2.
  // With 20 cards there is no third page and the list starts at 0; a 21st card brings it back. -1
  // means nothing is remembered.
  struct Start {
    int remembered, count, page;
  } starts[] = {{-1, 30, 0}, {2, 30, 1}, {3, 30, 2}, {4, 30, 0}, {3, 20, 0}, {3, 21, 2}, {1, 0, 0}};
  for (const Start& s : starts)
    EXPECT_EQ(startPage(s.remembered, s.count), s.page) << s.remembered << " of " << s.count;
}

// Below 70 the tens digit is the number of stars. From 70 on it is the tens digit less three, so
// 70 gives 4, 80 gives 5 and 99 gives 6.
TEST(CardRules, StarsOfAStarCode) {
  struct Case {
    int code, stars;
  } cases[] = {{10, 1}, {45, 4}, {55, 5}, {65, 6}, {70, 4}, {72, 4}, {80, 5}, {90, 6}, {99, 6}};
  for (const Case& c : cases) EXPECT_EQ(starCount(c.code), c.stars) << c.code;
}

TEST(CardRules, LeadershipCountsUnsignedCostsOfCardsThatStillResolve) {
  Holder h;
  const int costs[] = {10, 12, 8, 0, 15};
  for (int i = 0; i < 5; ++i) h.add(card(i + 1, 1001, costs[i]));
  // Read as a signed byte this cost would be -56, and the second sum below would come to -31
  // instead of 225.
  h.add(card(9, 1001, 200));  // an unsigned byte above 127
  const int32_t team[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(leadershipSum(team, 5, &h.cards), 45);
  // An empty position (-1) and an id that no card has (77) both add nothing; the sum goes on with
  // the positions after them.
  const int32_t gaps[] = {1, -1, 77, 9, 5};
  EXPECT_EQ(leadershipSum(gaps, 5, &h.cards), 10 + 200 + 15);
  EXPECT_EQ(leadershipSum(team, 5, nullptr), 0);
}

// A null text means the step is allowed. The maximum level stops only the upgrade. Five upgrades
// stop the evolution at star code 55 but not at 50, and six stop it at 60. The last row meets both
// evolve refusals and shows that the missing target is reported first.
TEST(CardRules, GrowthRefusals) {
  struct Case {
    int level, maxLevel, star, upgrade, target;
    const char* upgradeText;
    const char* evolveText;
  } cases[] = {
      {5, 30, 40, 0, 1002, nullptr, nullptr},
      {30, 30, 40, 0, 1002, "卡牌已经是最大等级，无法升级", nullptr},
      {5, 30, 40, 0, -1, nullptr, "卡牌无法进化"},
      {5, 30, 55, 5, 1002, nullptr, "该卡牌进化等级达到最大等级，无法进化"},
      {5, 30, 50, 5, 1002, nullptr, nullptr},
      {5, 30, 60, 6, 1002, nullptr, "该卡牌进化等级达到最大等级，无法进化"},
      {5, 30, 60, 6, -1, nullptr, "卡牌无法进化"},
  };
  for (const Case& c : cases) {
    UserCard_V5 u = card(1, 1001);
    u.cbLevel = static_cast<uint8_t>(c.level);
    u.cbMaxLevel = static_cast<uint8_t>(c.maxLevel);
    u.cbStarLevel = static_cast<uint8_t>(c.star);
    u.cbExtraUpgrade = static_cast<uint8_t>(c.upgrade);
    u.nEvoluteTarget = c.target;
    // Null has to be handled before std::string is built from it, and the texts are compared by
    // content because equal literals need not share an address.
    auto same = [](const char* a, const char* b) { return (!a && !b) || (a && b && std::string(a) == b); };
    EXPECT_TRUE(same(upgradeRefusal(u), c.upgradeText)) << c.level << " " << c.star << "+" << c.upgrade;
    EXPECT_TRUE(same(evolveRefusal(u), c.evolveText)) << c.level << " " << c.star << "+" << c.upgrade;
  }
}

// The sender's panel number alone decides the mode. Evolving takes a single card, the other modes
// up to five.
TEST(CardRules, PickerModesFromTheSender) {
  struct Case {
    int from;
    bool taken;
    PickerMode mode;
    int most;
  } cases[] = {{12, true, PickerMode::Team, 5},  {0, true, PickerMode::Team, 5},
               {20, true, PickerMode::Feed, 5},  {21, true, PickerMode::Evolve, 1},
               {13, false, PickerMode::Team, 0}, {22, false, PickerMode::Team, 0}};
  for (const Case& c : cases) {
    PickerMode mode = PickerMode::Team;
    EXPECT_EQ(pickerModeOf(c.from, &mode), c.taken) << c.from;
    // For a refused sender the mode carries no meaning, so neither it nor its maximum is checked.
    if (!c.taken) continue;
    EXPECT_EQ(mode, c.mode) << c.from;
    EXPECT_EQ(pickerMost(mode), c.most) << c.from;
  }
}

TEST(CardRules, PickerCandidatesPerMode) {
  Holder h;
  h.add(card(1, 1001));  // in a slot
  h.add(card(2, 1001));  // the target
  h.add(card(3, 1001));
  UserCard_V5 upgraded = card(4, 1001);
  // Same base card as the target but one upgrade ahead, which keeps it out of the evolve list
  // while it may still be fed.
  upgraded.cbExtraUpgrade = 1;
  h.add(upgraded);
  h.add(card(5, 1002));
  h.add(card(6, 1001));  // the helper's slot counts too
  for (int& s : h.slots.battleCard) s = -1;
  h.slots.battleCard[0] = 1;
  h.slots.battleCard[5] = 6;

  using Ids = std::vector<int32_t>;
  // Team mode offers even the cards in slots. Feeding drops the target 2 and the slotted 1 and 6.
  // Evolving further drops 4 for its upgrade and 5 for its other base card, which leaves 3.
  EXPECT_EQ(pickerCandidates(PickerMode::Team, -1, &h.cards, &h.slots), (Ids{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(pickerCandidates(PickerMode::Feed, 2, &h.cards, &h.slots), (Ids{3, 4, 5}));
  EXPECT_EQ(pickerCandidates(PickerMode::Evolve, 2, &h.cards, &h.slots), (Ids{3}));
  EXPECT_EQ(pickerCandidates(PickerMode::Feed, 2, &h.cards, nullptr), (Ids{1, 3, 4, 5, 6}))
      << "no slots yet: six empty ones";
  EXPECT_TRUE(pickerCandidates(PickerMode::Evolve, 99, &h.cards, &h.slots).empty()) << "a card that is gone";
  // This changes the stored record in place, so the same call that gave card 3 above now gives
  // nothing.
  h.cards.getUserCardById(2)->nEvoluteTarget = -1;
  EXPECT_TRUE(pickerCandidates(PickerMode::Evolve, 2, &h.cards, &h.slots).empty()) << "cannot evolve";
  EXPECT_TRUE(pickerCandidates(PickerMode::Team, -1, nullptr, &h.slots).empty());
}

// Three cards of 10 and one of 25 make 55: a limit of 55 still admits the last one, 54 does not.
// The sixth card would cost only 60 of 100, so its refusal comes from the count and not from the
// limit.
TEST(CardRules, TeamTickAnswers) {
  Holder h;
  for (int i = 1; i <= 7; ++i) h.add(card(i, 1001, 10));
  h.add(card(8, 1001, 25));
  using Ids = std::vector<int32_t>;
  struct Case {
    const char* name;
    Ids selection;
    int id, limit;
    TickAnswer answer;
  } cases[] = {
      {"untick", {1, 2}, 2, 60, TickAnswer::Untick},
      {"untick the last", {1}, 1, 60, TickAnswer::KeepLast},
      {"a sixth", {1, 2, 3, 4, 5}, 6, 100, TickAnswer::TooMany},
      {"equal to the limit", {1, 2, 3}, 8, 55, TickAnswer::Tick},
      {"above the limit", {1, 2, 3}, 8, 54, TickAnswer::NoLeadership},
      {"a gone card costs 0", {1, 99}, 2, 20, TickAnswer::Tick},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tickAnswer(PickerMode::Team, c.selection, c.id, c.limit, &h.cards), c.answer) << c.name;
  // Feeding has no leadership limit and lets the last tick go; a sixth card is not held back by
  // this function in that mode.
  EXPECT_EQ(tickAnswer(PickerMode::Feed, Ids{1}, 1, 0, &h.cards), TickAnswer::Untick);
  EXPECT_EQ(tickAnswer(PickerMode::Feed, Ids{1, 2, 3, 4, 5}, 6, 0, &h.cards), TickAnswer::Tick);
}

// The ids are chosen at the edges of the runs: 10104 is in and 10105 is out, 20120 is in and 20121
// is out. 30205 is a hole between the listed 30204 and 30206.
TEST(CardRules, TheLowCardTable) {
  EXPECT_EQ(lowCardCount(), 104);
  for (int id : {10101, 10104, 10201, 10304, 20101, 20120, 20218, 20324, 30101, 30112, 30204, 30206, 30209,
                 30301, 30310})
    EXPECT_TRUE(bInSelCard(id)) << id;
  for (int id : {10100, 10105, 20121, 20219, 20325, 30113, 30205, 30210, 30311, 1001, 0, -1})
    EXPECT_FALSE(bInSelCard(id)) << id;
}

// Two groups, each newest first: the low cards 5 and 2, then 4, 3 and 1. Card 4 is a 30205 and so
// sorts with the ordinary cards; card 6 is low but its slot excludes it.
TEST(CardRules, SaleCandidatesPutLowCardsFirstNewestFirst) {
  Holder h;
  h.add(card(1, 1001));
  h.add(card(2, 30204));
  h.add(card(3, 1002));
  h.add(card(4, 30205));
  h.add(card(5, 10101));
  h.add(card(6, 30206));  // in a slot
  for (int& s : h.slots.battleCard) s = -1;
  h.slots.battleCard[2] = 6;
  EXPECT_EQ(sellCandidates(&h.cards, &h.slots), (std::vector<int32_t>{5, 2, 4, 3, 1}));
}

TEST(CardRules, TheFilterTakesTheFirstHundredLowCards) {
  Holder h;
  std::vector<int32_t> candidates;
  // 150 low cards (30204 and 30206) with 30 of 30205 among them.
  for (int i = 0; i < 180; ++i) {
    // Each run of six holds one 30205 and five low cards, so a hundred low cards take twenty runs.
    // The last one picked is therefore at index 20 x 6 - 1 = 119.
    h.add(card(1000 + i, i % 6 == 0 ? 30205 : 30204 + (i % 2) * 2));
    candidates.push_back(1000 + i);
  }
  const std::vector<int32_t> picked = lowCardPick(candidates, &h.cards);
  ASSERT_EQ(picked.size(), 100u);
  EXPECT_EQ(picked.back(), 1000 + 119) << "the hundredth low card";
  // The expected list is built by a plain walk in candidate order, which shows that the pick keeps
  // the order it is given and does not sort.
  std::vector<int32_t> expected;
  for (int32_t id : candidates)
    if (h.cards.getUserCardById(id)->nCardID != 30205 && expected.size() < 100) expected.push_back(id);
  EXPECT_EQ(picked, expected);
  for (int32_t id : picked) EXPECT_NE(h.cards.getUserCardById(id)->nCardID, 30205);
}

TEST(CardRules, FourStarsAreStarCodesAbove39) {
  Holder h;
  // The star code doubles as the item id, so the id lists below can be read as star codes. 39 is
  // the last code that does not count.
  for (int code : {10, 39, 40}) {
    UserCard_V5 c = card(code, 1001);
    c.cbStarLevel = static_cast<uint8_t>(code);
    h.add(c);
  }
  EXPECT_FALSE(hasFourStar({10, 39}, &h.cards));
  EXPECT_TRUE(hasFourStar({10, 40}, &h.cards));
  EXPECT_FALSE(hasFourStar({99}, &h.cards)) << "a card that is gone";
}

}  // namespace
}  // namespace cardstest
