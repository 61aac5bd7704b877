// The evolution's rules on their own: the recipe type and the card after
// evolution by star code, the material candidates, the slots' labels and
// colours, the materials sent (the player's pick kept), the goods slots,
// the evolve button's checks, the reply texts and the leadership toast.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "cards/EvolveRules.h"
#include "core/BattleCardID.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "core/UserGoodsData.h"

namespace {

using namespace evolverules;

// Unless told otherwise the card is at its full level, 10 of 10, and has no successor (-1), so a
// test names just what it is about.
UserCard_V5 card(int item, int base, int star, int upgrade = 0, int level = 10, int next = -1) {
  UserCard_V5 c;
  c.nItemID = item;
  c.nCardID = base;
  c.cbStarLevel = static_cast<uint8_t>(star);
  c.cbExtraUpgrade = static_cast<uint8_t>(upgrade);
  c.cbLevel = static_cast<uint8_t>(level);
  c.cbMaxLevel = 10;
  c.nEvoluteTarget = next;
  return c;
}

// Type 3 is a step on the card itself: the upgrade grows by one, as +4 becomes +5. Types 1 and 2
// otherwise reset it to 0 and move to the successor. Where both are possible, the thousands digit
// of the successor's id decides: 40101 / 1000 = 40 ends in 0 and gives type 1, 41101 gives 41 and
// type 2. A 4.5-star card with another successor steps up to +3 and changes cards exactly there.
TEST(EvolveRules, TheTypeAndTheCardAfter) {
  struct Case {
    const char* name;
    int base, star, upgrade, next;
    int type;
    AfterCard after;
  };
  const Case cases[] = {
      {"4.5 stars, another card, +2", 4501, 45, 2, 5501, 3, {4501, 3}},
      {"4.5 stars, another card, +3", 4501, 45, 3, 5501, 1, {5501, 0}},
      {"4.5 stars, another card, +4", 4501, 45, 4, 5501, 1, {4501, 5}},
      {"4.5 stars, the same card, +3", 4501, 45, 3, 4501, 3, {4501, 4}},
      {"4 stars", 4001, 40, 0, 4501, 2, {4501, 0}},
      {"3 stars, thousands digit 0", 3001, 30, 0, 40101, 1, {40101, 0}},
      {"3 stars, thousands digit 1", 3001, 30, 0, 41101, 2, {41101, 0}},
      {"2 stars", 2001, 20, 1, 3001, 1, {3001, 0}},
      {"5 stars", 5001, 50, 0, 5501, 2, {5501, 0}},
      {"5.5 stars +4 steps", 5501, 55, 4, 5501, 3, {5501, 5}},
      {"5.5 stars +5 goes to its target", 5501, 55, 5, 6001, 3, {6001, 6}},
      {"experience card 70", 70101, 70, 0, 80101, 1, {80101, 0}},
      {"experience card 80", 80101, 80, 0, 90101, 1, {90101, 0}},
      {"1 star", 1001, 10, 2, 2001, 3, {2001, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UserCard_V5 t = card(1, c.base, c.star, c.upgrade, 10, c.next);
    // The computed type is passed on to afterCard, so a wrong type also shows in the card it leads
    // to.
    const int type = evolveType(t);
    EXPECT_EQ(type, c.type);
    const AfterCard a = afterCard(t, type);
    EXPECT_EQ(a.cardId, c.after.cardId);
    EXPECT_EQ(a.upgrade, c.after.upgrade);
  }
}

// A small card holder for the material rules. The cards differ from the target in one respect at a
// time (level, upgrade, battle slot, base card), so each filter is seen on a card of its own.
class EvolveMaterials : public ::testing::Test {
 protected:
  void SetUp() override {
    // The target: item 1, base 3001 at +1.
    add(card(1, 3001, 30, 1, 10));
    add(card(2, 3001, 30, 1, 7));  // copy, level 7
    add(card(3, 3001, 30, 1, 3));  // copy, level 3
    add(card(4, 3001, 30, 0, 1));  // copy at the wrong upgrade
    add(card(5, 3001, 30, 1, 5));  // copy in a battle slot
    add(card(6, 3001, 30, 1, 3));  // copy, level 3 after item 3
    add(card(7, 4001, 40, 0, 9));  // another base card
    add(card(8, 4001, 40, 2, 2));
    // The third slot is used, not the first, so a search that stops early would offer item 5.
    battle.battleCard[2] = 5;
  }
  void add(const UserCard_V5& c) { cards.addUserCard(c); }
  // Dereferences the lookup, so item 1 must stay in the holder.
  const UserCard_V5& target() const { return *cards.getUserCardById(1); }
  OwnCardData cards{nullptr};
  BattleCardID battle;
};

// A group reads tool, count, upgrade. For copies the upgrade must match exactly: at +1 this leaves
// 3, 6 and 2, without item 4 (+0), item 5 (in a slot) and the target itself. Items 3 and 6 share
// level 3 and keep the holder's order. For a named base card the upgrade only has to be other than
// 0, and then cards of different upgrades qualify.
TEST_F(EvolveMaterials, CandidatesByGroup) {
  struct Case {
    const char* name;
    _EvolveStageStru group;
    std::vector<int> want;
  };
  const Case cases[] = {
      {"copies at the group's upgrade, lowest level first", {kOwnBaseCard, 2, 1}, {3, 6, 2}},
      {"copies at upgrade 0", {kOwnBaseCard, 1, 0}, {4}},
      {"a base card, whatever its upgrade", {4001, 1, 2}, {8, 7}},
      {"a base card with upgrade 0 in the group offers none", {4001, 1, 0}, {}},
      {"a slot not needed", {kOwnBaseCard, 0, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(candidates(c.group, target(), &cards, &battle), c.want);
  }
  // Without battle slots the line-up copy counts; the holder is left as it was.
  EXPECT_EQ(candidates({kOwnBaseCard, 1, 1}, target(), &cards, nullptr), (std::vector<int>{3, 6, 5, 2}));
  // The sort must work on a separate list: position 1 still holds item 2, although item 3 comes
  // first among the candidates.
  EXPECT_EQ(cards.at(1)->nItemID.get(), 2);
  // A missing card holder gives an empty list instead of a crash.
  EXPECT_TRUE(candidates({kOwnBaseCard, 1, 1}, target(), nullptr, &battle).empty());
}

TEST_F(EvolveMaterials, TheMaterialsSentAndThePlayersPick) {
  CardEvolve recipe;
  recipe.nMaterialType = kCardMaterials;
  recipe.EvolveStage[0] = {kOwnBaseCard, 2, 1};
  // Slot 1 is left unneeded on purpose. The ids sent close up over the gap, while the shown ids
  // stay at their slot's position.
  recipe.EvolveStage[2] = {4001, 1, 2};
  std::array<std::vector<int>, kSlots> lists;
  for (int i = 0; i < kSlots; ++i)
    lists[static_cast<size_t>(i)] = candidates(recipe.EvolveStage[i], target(), &cards, &battle);

  const MaterialPlan plain = planCards(recipe, lists, -1, -1);
  // Slot 0 gives the first two of 3, 6, 2 and slot 2 the first of 8, 7. One id for each slot is
  // shown, the first one it sends.
  EXPECT_EQ(plain.ids, (Materials{3, 6, 8, -1, -1}));
  EXPECT_EQ(plain.count, 3);
  EXPECT_TRUE(plain.ready);
  EXPECT_EQ(plain.shown, (Materials{3, -1, 8, -1, -1}));

  // The pick from the picker survives the refill from the candidates.
  EXPECT_EQ(planCards(recipe, lists, 2, 7).ids, (Materials{3, 6, 7, -1, -1}));
  EXPECT_EQ(planCards(recipe, lists, 2, 7).shown[2], 7);
  // The pick goes to the front of its slot: 2 replaces 3, and 6 stays second.
  EXPECT_EQ(planCards(recipe, lists, 0, 2).ids, (Materials{2, 6, 8, -1, -1}));
  // Already among the slot's materials: unchanged, not sent twice.
  EXPECT_EQ(planCards(recipe, lists, 0, 6).ids, (Materials{3, 6, 8, -1, -1}));
  // Not a candidate of that slot (or picked for another slot): ignored.
  EXPECT_EQ(planCards(recipe, lists, 2, 2).ids, (Materials{3, 6, 8, -1, -1}));
  // Item 4 is a copy of the target but at the wrong upgrade, so it is not in slot 0's list.
  EXPECT_EQ(planCards(recipe, lists, 0, 4).ids, (Materials{3, 6, 8, -1, -1}));

  // One short: the label is red, the panel not ready, what there is is sent.
  recipe.EvolveStage[0].ToolNum = 4;
  const MaterialPlan shortPlan = planCards(recipe, lists, -1, -1);
  EXPECT_FALSE(shortPlan.ready);
  // All three copies are taken for the four wanted, and 8 moves up to the fourth place.
  EXPECT_EQ(shortPlan.ids, (Materials{3, 6, 2, 8, -1}));
  // The label compares the number of candidates with the number needed: 3 of 4 is short, 2 of 1 is
  // not, and the surplus stays visible in the text.
  const SlotLabel l = cardLabel(recipe.EvolveStage[0], lists[0].size());
  EXPECT_TRUE(l.shortOf);
  EXPECT_EQ(labelText(l), "3/4");
  EXPECT_FALSE(cardLabel(recipe.EvolveStage[2], lists[2].size()).shortOf);
  EXPECT_EQ(labelText(cardLabel(recipe.EvolveStage[2], lists[2].size())), "2/1");

  // No candidate at all.
  recipe.EvolveStage[1] = {4001, 1, 0};
  lists[1].clear();
  EXPECT_TRUE(planCards(CardEvolve{}, lists, -1, -1).ready);  // an empty recipe needs nothing
  EXPECT_FALSE(planCards(recipe, lists, -1, -1).ready);
}

// The request has five places, so the counts in a recipe must not carry the plan past them. Slot 0
// asks for 1000 and has seven candidates; it fills all five places, and slot 1 gets none and shows
// -1.
TEST_F(EvolveMaterials, NeverMoreThanFiveMaterials) {
  CardEvolve recipe;
  recipe.EvolveStage[0] = {kOwnBaseCard, 1000, 1};
  recipe.EvolveStage[1] = {4001, 1000, 2};
  std::array<std::vector<int>, kSlots> lists;
  // Items 9 to 12 are in no holder; the plan works on the ids of the lists alone.
  lists[0] = {3, 6, 2, 9, 10, 11, 12};
  lists[1] = {8, 7};
  const MaterialPlan plan = planCards(recipe, lists, -1, -1);
  EXPECT_EQ(plan.count, 5);
  EXPECT_EQ(plan.ids, (Materials{3, 6, 2, 9, 10}));
  EXPECT_EQ(plan.shown[1], -1);
}

// Owned and short are separate results: 3 of 4 is short but owned, 0 of 1 is short and not owned.
// The panel needs both, as short reddens the label and not owned greys the icon. A missing goods
// holder counts as owning nothing.
TEST(EvolveRules, GoodsSlots) {
  UserGoodsData goods;
  UserGood g;
  g.nGoodsID = 7;
  g.nCount = 3;
  goods.addUserGoods(g);
  struct Case {
    _EvolveStageStru group;
    const UserGoodsData* goods;
    const char* text;
    bool shortOf, owned;
  };
  const Case cases[] = {
      {{7, 3, 0}, &goods, "3/3", false, true},
      {{7, 4, 0}, &goods, "3/4", true, true},
      {{8, 1, 0}, &goods, "0/1", true, false},
      {{7, 1, 0}, nullptr, "0/1", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const GoodsLabel l = goodsLabel(c.group, c.goods);
    EXPECT_EQ(labelText(l), c.text);
    EXPECT_EQ(l.shortOf, c.shortOf);
    EXPECT_EQ(l.owned, c.owned);
  }
  CardEvolve recipe;
  recipe.EvolveStage[0] = {7, 3, 0};
  // Goods 8 are not owned, but with a count of 0 the slot must not hold the button back.
  recipe.EvolveStage[1] = {8, 0, 0};  // not needed: not counted
  EXPECT_TRUE(goodsReady(recipe, &goods));
  recipe.EvolveStage[2] = {8, 1, 0};
  EXPECT_FALSE(goodsReady(recipe, &goods));
  EXPECT_FALSE(goodsReady(recipe, nullptr));
}

// The order of the checks matters when several apply: a finished evolution or a missing target
// ends silently, then the materials are checked, then the level. The third case fails on both
// materials and level and reports the materials.
TEST(EvolveRules, TheEvolveButtonsChecks) {
  const UserCard_V5 full = card(1, 3001, 30, 0, 10);
  const UserCard_V5 low = card(1, 3001, 30, 0, 9);
  struct Case {
    bool succeeded, ready;
    const UserCard_V5* target;
    EvolveCheck want;
    const char* text;
  };
  const Case cases[] = {
      {true, true, &full, EvolveCheck::kNothing, ""},  // a second press after success
      {false, true, nullptr, EvolveCheck::kNothing, ""},
      {false, false, &low, EvolveCheck::kMissingMaterials, "进化素材不足，无法进化！"},
      {false, true, &low, EvolveCheck::kLevelTooLow, "卡牌等级不足"},
      {false, true, &full, EvolveCheck::kSend, ""},
  };
  for (const Case& c : cases) {
    const EvolveCheck got = evolveCheck(c.succeeded, c.ready, c.target);
    EXPECT_EQ(got, c.want) << c.text;
    EXPECT_EQ(checkText(got), c.text);
  }
}

// The text for result 12 depends on type and star: type 1 asks for an elite card, except for the
// experience cards 70 and 80, which get the general text. A result without a text of its own gives
// an empty string, so no toast text is made up for it.
TEST(EvolveRules, ReplyTexts) {
  struct Case {
    int result, type, star;
    const char* want;
  };
  const Case cases[] = {
      {11, 3, 30, "不可进化"},
      {12, 1, 30, "您还需要一张满级精英卡才能进化!"},
      {12, 1, 70, "进化素材不足，无法进化！"},
      {12, 1, 80, "进化素材不足，无法进化！"},
      {12, 2, 30, "进化素材不足，无法进化！"},
      {12, 3, 20, "进化素材不足，无法进化！"},
      {14, 3, 45, "强化等级不够"},
      {9, 3, 45, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(resultText(c.result, c.type, c.star), c.want) << c.result << " type " << c.type;
}

TEST(EvolveRules, TheLeadershipToastOnlyForANewCardInTheLineUp) {
  OwnCardData cards(nullptr);
  UserCard_V5 a = card(1, 3001, 30);
  a.cbLeader = 30;
  UserCard_V5 b = card(2, 3001, 30);
  b.cbLeader = 25;
  cards.addUserCard(a);
  cards.addUserCard(b);
  LMTeam lineUp;
  lineUp.id[0] = 1;
  lineUp.id[1] = 2;
  // 30 + 25 = 55 is over the limit of 50.
  const std::string text = leadershipText(2, &lineUp, &cards, 50);
  // The runs of 12 and 34 spaces belong to the text and are compared with it.
  EXPECT_EQ(text, std::string(12, ' ') + "进化后的卡牌超过领导力上限" + std::string(34, ' ') +
                      "你的当前领导力为 55/50");
  EXPECT_EQ(leadershipText(3, &lineUp, &cards, 50), "");  // not in the line-up
  // Only a sum above the limit warns; 55 of 55 is still allowed.
  EXPECT_EQ(leadershipText(2, &lineUp, &cards, 55), "");  // at the limit
  EXPECT_EQ(leadershipText(2, nullptr, &cards, 0), "");   // no line-up
}

}  // namespace
