// Who the replacement picker lists for each caller and slot, and the
// ascension slots' candidate test, over one holder of cards.
#include <gtest/gtest.h>

#include <vector>

#include "cards/ReplaceCandidates.h"
#include "control/PanelIds.h"
#include "core/BattleCardID.h"
#include "core/OwnCardData.h"

namespace {

using namespace replacepick;

class ReplaceCandidatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // item: base card, star code, upgrade
    add(1, 5501, 55, 5);   // ascension material, in the line-up
    add(2, 5502, 55, 5);   // ascension material
    add(3, 55111, 55, 5);  // an excluded ascended form
    add(4, 5501, 55, 4);   // one upgrade short
    add(5, 6001, 60, 0);   // six stars
    add(6, 5001, 50, 0);   // replacement material
    add(7, 5502, 55, 0);   // replacement material, in the line-up
    add(8, 5502, 55, 0);   // replacement material
    add(9, 5501, 45, 5);
    add(10, 6001, 60, 2);  // six stars, upgraded
    battle.battleCard[0] = 1;
    battle.battleCard[3] = 7;
  }
  void add(int item, int base, int star, int upgrade) {
    UserCard_V5 c;
    c.nItemID = item;
    c.nCardID = base;
    c.cbStarLevel = static_cast<uint8_t>(star);
    c.cbExtraUpgrade = static_cast<uint8_t>(upgrade);
    cards.addUserCard(c);
  }
  std::vector<int> list(int caller, int slot = 0, int other = -1, bool withCards = true,
                        const BattleCardID* slots = nullptr) {
    return candidates({caller, withCards, slot, other}, &cards, nullptr, slots ? slots : &battle);
  }

  OwnCardData cards{nullptr};
  BattleCardID battle;
};

TEST_F(ReplaceCandidatesTest, EachCallerAndSlotListsItsOwnCards) {
  struct Case {
    int caller, slot, other;
    std::vector<int> listed;
  } cases[] = {
      {PanelId::CardFlyLayer, kMainSlot, -1, {1, 2}},  // the line-up card may be the main card
      {PanelId::CardFlyLayer, kMainSlot, 2, {1}},
      {PanelId::CardFlyLayer, kSecondSlot, -1, {2}},  // ... but not the consumed one
      {PanelId::CardFlyLayer, kSecondSlot, 2, {}},
      {PanelId::CardFlyLayer, kSecondSlot, 1, {2}},
      {PanelId::SuccinctLayer, 0, -1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {PanelId::SkillReplaceLayer, 0, -1, {5, 10}},
      {PanelId::ReplayceLayer, 0, -1, {6, 8}},
      {PanelId::TeamLayer, 0, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "caller " << c.caller << " slot " << c.slot << " other " << c.other);
    EXPECT_EQ(list(c.caller, c.slot, c.other), c.listed);
  }
}

TEST_F(ReplaceCandidatesTest, MissingBattleSlotsAreEmptyAndAMissingHolderHoldsNothing) {
  EXPECT_EQ(candidates({PanelId::CardFlyLayer, true, kSecondSlot, -1}, &cards, nullptr, nullptr),
            (std::vector<int>{1, 2}));
  EXPECT_EQ(candidates({PanelId::ReplayceLayer, true, 0, -1}, &cards, nullptr, nullptr),
            (std::vector<int>{6, 7, 8}));
  EXPECT_TRUE(candidates({PanelId::SuccinctLayer, true, 0, -1}, nullptr, nullptr, nullptr).empty());
  EXPECT_TRUE(candidates({PanelId::ReplayceLayer, false, 0, -1}, &cards, nullptr, nullptr).empty());
}

TEST_F(ReplaceCandidatesTest, TheAscensionSlotsKnowWhetherAnyCardFits) {
  EXPECT_TRUE(hasAscensionCandidate(kMainSlot, -1, &cards, &battle));
  EXPECT_TRUE(hasAscensionCandidate(kSecondSlot, 1, &cards, &battle));
  EXPECT_FALSE(hasAscensionCandidate(kSecondSlot, 2, &cards, &battle));
  EXPECT_FALSE(hasAscensionCandidate(kMainSlot, -1, nullptr, &battle));
  for (int id : kExcludedBaseCards) EXPECT_TRUE(isExcludedFromAscension(id));
  EXPECT_FALSE(isExcludedFromAscension(55112));
  EXPECT_TRUE(hasOrderSkillCard(&cards));
  EXPECT_FALSE(hasOrderSkillCard(nullptr));
  EXPECT_EQ(picksNeeded(PanelId::ReplayceLayer), 2);
  for (int caller : {PanelId::SkillReplaceLayer, PanelId::SuccinctLayer, PanelId::CardFlyLayer})
    EXPECT_EQ(picksNeeded(caller), 1);
}

}  // namespace
