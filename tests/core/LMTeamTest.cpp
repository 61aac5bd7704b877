/*
 * Checks the five-place team against the player's card holder and the six-slot battle line-up.
 * IniData fills the team from the slots, setBattleTeam writes it back, and addTeamer and
 * UpTeamByItemID change both sides. Places and slots hold item ids, with -1 for empty, and the
 * team also keeps a pointer to each member's card in the holder. Those pointers can fall behind
 * the ids, so several tests check whether a call refreshes them.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "HolderFixtures.h"
#include "core/BattleCardID.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "trestle/testing/LogCapture.h"

using holder_test::makeCard;

namespace {

using Ids = std::array<int, 5>;
// Not among the player's items 1 to 6, so a lookup in the holder finds nothing for it.
constexpr int X = 777;  // a helper's card

Ids idsOf(const LMTeam& t) {
  return {t.id[0], t.id[1], t.id[2], t.id[3], t.id[4]};
}

class LMTeamTest : public ::testing::Test {
 protected:
  // Six owned cards are one more than a team can hold, which lets the tests reach the limit.
  LMTeamTest() : own(nullptr) {
    for (int id : {1, 2, 3, 4, 5, 6}) own.addUserCard(makeCard(id));
  }
  void makeCaptain(int itemId) { own.getUserCardById(itemId)->cbCaptain = 1; }
  void setSlots(std::array<int, 6> s) {
    for (int i = 0; i < 6; ++i) battle.battleCard[i] = s[i];
  }
  // A filled place must point at the holder's own object, not at a copy, and an empty one must be
  // null.
  void expectCardsMatchIds(const LMTeam& t) {
    for (int i = 0; i < 5; ++i) {
      if (t.id[i] == -1)
        EXPECT_EQ(nullptr, t.cards[i]) << i;
      else
        EXPECT_EQ(own.getUserCardById(t.id[i]), t.cards[i]) << i;
    }
  }
  OwnCardData own;
  BattleCardID battle;
  LMTeam team;
};

TEST_F(LMTeamTest, StartsEmpty) {
  EXPECT_EQ((Ids{-1, -1, -1, -1, -1}), idsOf(team));
  EXPECT_EQ(0, team.count);
  for (UserCard_V5* c : team.cards) EXPECT_EQ(nullptr, c);
}

struct IniCase {
  const char* name;
  std::array<int, 6> slots;
  int captain;  // item id with cbCaptain 1, 0 for none
  Ids expected;
  int count;
};

TEST_F(LMTeamTest, IniDataTakesThePlayersCardsAndPutsTheCaptainFirst) {
  // Only owned cards join, so -1 and 777 are skipped. With six owned cards the first five are
  // taken before the captain is sought: captain 6 is left out and the order stays, while captain 4
  // moves to the front and 1, 2, 3 shift back by one.
  const IniCase cases[] = {
      {"empty slots and a helper's card skipped, slot order kept", {-1, 1, -1, 2, X, 3}, 0, {1, 2, 3, -1, -1}, 3},
      {"captain moved first", {-1, 1, -1, 2, X, 3}, 3, {3, 1, 2, -1, -1}, 3},
      {"at most five members", {1, 2, 3, 4, 5, 6}, 6, {1, 2, 3, 4, 5}, 5},
      {"six own cards, captain among the five", {1, 2, 3, 4, 5, 6}, 4, {4, 1, 2, 3, 5}, 5},
      {"nothing in the slots", {-1, -1, -1, -1, -1, -1}, 0, {-1, -1, -1, -1, -1}, 0},
  };
  for (const IniCase& c : cases) {
    OwnCardData fresh(nullptr);
    for (int id : {1, 2, 3, 4, 5, 6}) fresh.addUserCard(makeCard(id, 10101, id == c.captain ? 1 : 0));
    setSlots(c.slots);
    LMTeam t;
    t.IniData(&battle, &fresh);
    EXPECT_EQ(c.expected, idsOf(t)) << c.name;
    EXPECT_EQ(c.count, t.count) << c.name;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fresh.getUserCardById(t.id[i]), t.cards[i]) << c.name << " " << i;
  }
}

TEST_F(LMTeamTest, IniDataEmptiesPositionsPastTheNewMembers) {
  setSlots({1, 2, 3, 4, 5, -1});
  team.IniData(&battle, &own);
  // The second line-up has a single member, so places 1 to 4 must lose the 2, 3, 4 and 5 left by
  // the first load.
  setSlots({-1, 6, -1, -1, -1, -1});
  team.IniData(&battle, &own);
  EXPECT_EQ((Ids{6, -1, -1, -1, -1}), idsOf(team));
  EXPECT_EQ(1, team.count);
  expectCardsMatchIds(team);

  team.IniData(nullptr, &own);  // the line-up record does not exist yet
  EXPECT_EQ((Ids{-1, -1, -1, -1, -1}), idsOf(team));
  EXPECT_EQ(0, team.count);
}

TEST_F(LMTeamTest, SortByKingRotatesTheCaptainToTheFront) {
  makeCaptain(3);
  team.id[0] = 1;
  team.id[1] = 2;
  team.id[2] = 3;
  team.id[3] = 4;
  // The ids are set by hand here, so the count must be too: the search for the captain stops at
  // it.
  team.count = 4;
  trestle::LogCapture log;
  team.sortByKing(&own);
  // This is a rotation and not a swap: 1, 2, 3, 4 becomes 3, 1, 2, 4, where a swap would give 3,
  // 2, 1, 4.
  EXPECT_EQ((Ids{3, 1, 2, 4, -1}), idsOf(team));
  expectCardsMatchIds(team);
  EXPECT_TRUE(log.contains("LMTeam::sortByKing()"));
  EXPECT_TRUE(log.contains("i =2, count =4"));
  EXPECT_TRUE(log.contains("find the king"));
  EXPECT_TRUE(log.contains("LMTeam::sortByKing()_end"));
}

TEST_F(LMTeamTest, SortByKingLooksOnlyBelowTheCountAndLeavesOrderWithoutCaptain) {
  makeCaptain(4);
  team.id[0] = 1;
  team.id[1] = 2;
  team.id[2] = 4;
  team.count = 2;  // the captain sits past the count
  trestle::LogCapture log;
  team.sortByKing(&own);
  EXPECT_EQ((Ids{1, 2, 4, -1, -1}), idsOf(team));
  EXPECT_TRUE(log.contains("not find the king"));
}

TEST_F(LMTeamTest, UpDataDropsMembersWhoseCardIsGone) {
  team.id[0] = 1;
  team.id[1] = 2;
  team.id[2] = 99;
  team.UpData(&own);
  expectCardsMatchIds(team);
  // The team still holds id 2 and the pointer to the removed card until UpData runs, so UpData has
  // to come before any use of cards.
  own.clearByID(2);
  team.UpData(&own);
  EXPECT_EQ((Ids{1, -1, -1, -1, -1}), idsOf(team));
  expectCardsMatchIds(team);
}

TEST_F(LMTeamTest, AddTeamerReplacesTheOldIdInTheSlotsAndCounts) {
  setSlots({1, 2, -1, -1, -1, X});
  team.IniData(&battle, &own);
  ASSERT_EQ(2, team.count);
  team.addTeamer(1, 5, &battle, &own);  // position already filled: the count still grows
  EXPECT_EQ((Ids{1, 5, -1, -1, -1}), idsOf(team));
  EXPECT_EQ(3, team.count);
  // Item 2 stood at place 1 and in slot 1, so both now read 5.
  EXPECT_EQ(5, battle.battleCard[1]);
  expectCardsMatchIds(team);

  // Valid places are 0 to 4; anything else must change neither the ids nor the count.
  team.addTeamer(5, 6, &battle, &own);  // refused
  team.addTeamer(-1, 6, &battle, &own);
  EXPECT_EQ((Ids{1, 5, -1, -1, -1}), idsOf(team));
  EXPECT_EQ(3, team.count);
}

TEST_F(LMTeamTest, UpTeamByItemIDChangesFirstMatchesWithoutRefreshing) {
  // Item 2 stands twice on both sides, but only the first match on each changes: place 0 of the
  // team and slot 1 of the line-up.
  setSlots({1, 2, 2, -1, -1, -1});
  team.id[0] = 2;
  team.id[1] = 2;
  team.cards[0] = own.getUserCardById(2);
  team.UpTeamByItemID(2, 6, &battle);
  EXPECT_EQ((Ids{6, 2, -1, -1, -1}), idsOf(team));
  EXPECT_EQ(6, battle.battleCard[1]);
  EXPECT_EQ(2, battle.battleCard[2]);
  EXPECT_EQ(own.getUserCardById(2), team.cards[0]) << "pointers are not refreshed";
}

TEST_F(LMTeamTest, SetBattleTeamCopiesTheIdsAndDropsTheHelper) {
  setSlots({1, 2, -1, -1, -1, X});
  team.id[0] = 3;
  team.id[1] = 1;
  team.id[2] = 2;
  // The ids 3, 1, 2 go to slots 0 to 2 and the helper's 777 in slot 5 becomes -1. The pointers
  // were never set by hand, so this call must also look them up.
  team.setBattleTeam(&battle, &own);
  EXPECT_EQ(3, battle.battleCard[0]);
  EXPECT_EQ(1, battle.battleCard[1]);
  EXPECT_EQ(2, battle.battleCard[2]);
  EXPECT_EQ(-1, battle.battleCard[3]);
  EXPECT_EQ(-1, battle.battleCard[5]);
  expectCardsMatchIds(team);
}

TEST_F(LMTeamTest, ClearDataResets) {
  setSlots({1, 2, -1, -1, -1, -1});
  team.IniData(&battle, &own);
  team.clearData();
  EXPECT_EQ((Ids{-1, -1, -1, -1, -1}), idsOf(team));
  EXPECT_EQ(0, team.count);
  EXPECT_EQ(nullptr, team.cards[0]);
}

}  // namespace
