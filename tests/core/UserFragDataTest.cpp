/*
 * Checks when a stack of fragments can be composed and how that answer drives the list order and
 * the badge tests. The small helpers build entries and a FragRules whose lookups read an in-memory
 * table, so each test states its own needs and universal fragments. An entry is composable when
 * its table row and the extra-info record exist, at least half of the need is owned, and universal
 * fragments cover the rest. Sorting and the badge tests are then checked against that same rule.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/UserFragData.h"
#include "trestle/testing/LogCapture.h"

namespace {

tagFragInfo entry(int id, int fragId, int owned) {
  tagFragInfo e;
  e.nID = id;
  e.nCardFragID = fragId;
  e.nCount = owned;
  return e;
}

// Fragment table: fragment id -> ExchangeNum; absent ids have no row.
FragRules rulesWith(std::map<int, int> need, int universal, bool haveExtra = true) {
  // The lambda below captures this pointer by value, so the table lives as long as the returned
  // rules and not just until this function ends.
  auto table = std::make_shared<std::map<int, Frag>>();
  for (auto [id, n] : need) {
    Frag f;
    f.id = id;
    f.ExchangeNum = n;
    (*table)[id] = f;
  }
  FragRules r;
  auto lookup = [table](int fragId) -> const Frag* {
    auto it = table->find(fragId);
    return it == table->end() ? nullptr : &it->second;
  };
  r.cardFrag = lookup;
  // Cards and weapons share one lookup, so a single table serves the tests of both kinds.
  r.weaponFrag = lookup;
  r.haveExtraInfo = haveExtra;
  r.universalFrags = universal;
  return r;
}

std::vector<int> ids(const std::vector<tagFragInfo>& list) {
  std::vector<int> out;
  for (const tagFragInfo& e : list) out.push_back(e.nID);
  return out;
}

TEST(UserFragData, ComposableNeedsHalfOwnedAndTheRestFromUniversal) {
  struct Case {
    const char* name;
    int owned, need, universal;
    bool haveExtra;
    bool composable;
  };
  // The half is not rounded. For a need of 9 it is 4.5: 5 owned pass with 4 universal, while 4
  // owned fail even though 5 universal would fill the gap.
  const Case cases[] = {
      {"3 of 5 with 2 universal", 3, 5, 2, true, true},
      {"2 of 5: below half (2 < 2.5)", 2, 5, 10, true, false},
      {"3 of 5 with 1 universal: short", 3, 5, 1, true, false},
      {"all owned", 5, 5, 0, true, true},
      {"5 of 9 with 4 universal", 5, 9, 4, true, true},
      {"4 of 9 with 5 universal", 4, 9, 5, true, false},
      {"no extra-info record", 5, 5, 0, false, false},
  };
  for (const Case& c : cases) {
    FragRules r = rulesWith({{601, c.need}}, c.universal, c.haveExtra);
    EXPECT_EQ(c.composable, UserFragData::bComposerCardFrag(entry(1, 601, c.owned), r)) << c.name;
    EXPECT_EQ(c.composable, UserFragData::bComposerWeaponFrag(entry(1, 601, c.owned), r)) << c.name;
  }
  EXPECT_FALSE(UserFragData::bComposerCardFrag(entry(1, 999, 50), rulesWith({}, 50))) << "no table row";
  EXPECT_FALSE(UserFragData::bComposerCardFrag(entry(1, 601, 50), FragRules())) << "no table at all";
}

TEST(UserFragData, SortPutsComposableFirstEachGroupReversed) {
  UserFragData frags;
  // x not composable, y and z composable.
  frags.cardFragVtl = {entry(1, 601, 0), entry(2, 602, 5), entry(3, 603, 5)};
  FragRules r = rulesWith({{601, 5}, {602, 5}, {603, 5}}, 0);
  trestle::LogCapture log;
  frags.sortCardFrag(r);
  // Entries 2 and 3 own all 5 and form the first group, reversed to 3, 2; entry 1 owns none and
  // follows.
  EXPECT_EQ((std::vector<int>{3, 2, 1}), ids(frags.cardFragVtl));
  EXPECT_TRUE(log.contains("sortCardFrag size()=3"));

  frags.weaponFragVtl = {entry(1, 601, 5), entry(2, 602, 0), entry(3, 603, 5), entry(4, 604, 1)};
  frags.sortWeaponFrag(rulesWith({{601, 5}, {602, 5}, {603, 5}, {604, 5}}, 0));
  // Composable 1 and 3 come out as 3, 1, then the others, 2 and 4, as 4, 2.
  EXPECT_EQ((std::vector<int>{3, 1, 4, 2}), ids(frags.weaponFragVtl));
  EXPECT_TRUE(log.contains("sortWeaponFrag size()=4"));
}

TEST(UserFragData, BadgeTests) {
  FragRules r = rulesWith({{601, 5}, {602, 5}}, 0);
  UserFragData frags;
  trestle::LogCapture log;
  EXPECT_FALSE(frags.bHaveComposeCardFrag(1, r));
  EXPECT_TRUE(log.contains("bHaveComposeCardFrag cardFragVtl.size() == 0"));

  frags.cardFragVtl = {entry(1, 601, 1), entry(2, 602, 5)};
  // Entry 2 is composable, so the false comes from the icon flag of 0 alone.
  EXPECT_FALSE(frags.bHaveComposeCardFrag(0, r));
  EXPECT_TRUE(log.contains("bHaveComposeCardFrag IconShow.BCardFragIcon == false"));
  EXPECT_TRUE(frags.bHaveComposeCardFrag(1, r));
  EXPECT_TRUE(log.contains("cardFragVtl.size()=2"));

  // The weapon test looks at the weapon list only.
  EXPECT_FALSE(frags.bHaveComposeWeaponFrag(1, r));
  frags.weaponFragVtl = {entry(1, 601, 1)};
  EXPECT_FALSE(frags.bHaveComposeWeaponFrag(1, r));
  frags.weaponFragVtl.push_back(entry(2, 602, 5));
  EXPECT_TRUE(frags.bHaveComposeWeaponFrag(1, r));
  // The list that passed with flag 1 fails with 2: the flag is not a plain nonzero test.
  EXPECT_FALSE(frags.bHaveComposeWeaponFrag(2, r));
}

TEST(UserFragData, LookupByEntryIdGivesACopyOrAZeroedEntry) {
  UserFragData frags;
  frags.cardFragVtl = {entry(1, 601, 3), entry(1, 602, 4)};
  frags.weaponFragVtl = {entry(7, 701, 2)};
  // Two entries share the id 1 and the first in the list is returned.
  EXPECT_EQ(601, frags.getCardFragInfoById(1).nCardFragID);
  trestle::LogCapture log;
  // Id 7 exists in the weapon list only, so the card lookup misses. The caller gets zeros and a
  // log line, not a null.
  tagFragInfo miss = frags.getCardFragInfoById(7);
  EXPECT_EQ(0, miss.nID);
  EXPECT_EQ(0, miss.nCardFragID);
  EXPECT_EQ(0, miss.nCount);
  EXPECT_TRUE(log.contains("error in getCardFragInfoById id=7"));
  EXPECT_EQ(701, frags.getWeaponFragInfoById(7).nCardFragID);
  EXPECT_EQ(0, frags.getWeaponFragInfoById(1).nCount);
  EXPECT_TRUE(log.contains("error in getWeaponFragInfoById id=1"));
}

}  // namespace
