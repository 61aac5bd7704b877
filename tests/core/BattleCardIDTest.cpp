/*
 * Checks the six-slot battle line-up and the lists that describe a borrowed helper card. The slot
 * tests build a line-up from an array, call one operation and compare all six slots, with a
 * fixture whose card holder and warehouse decide which cards are the player's own. Any other card
 * that is not -1 counts as the helper. The lookup tests then resolve a helper's card id, level and
 * upgrade from the friend list and the list of strangers, and check what each list answers on its
 * own when nothing matches.
 */
#include <gtest/gtest.h>

#include <array>

#include "HolderFixtures.h"
#include "core/AssistCardData.h"
#include "core/BattleCardID.h"
#include "core/OwnCardData.h"
#include "core/UserFriendData.h"
#include "core/WareHouse.h"

using holder_test::addCards;
using holder_test::makeCard;

namespace {

using Slots = std::array<int, 6>;
constexpr int X = 777;  // a helper's card: not one of the player's

// Copies the slots into an array so that one comparison covers all six and a failure prints the
// whole line-up.
Slots slotsOf(const BattleCardID& b) {
  Slots s;
  for (int i = 0; i < 6; ++i) s[i] = b.battleCard[i];
  return s;
}

BattleCardID withSlots(const Slots& s) {
  BattleCardID b;
  for (int i = 0; i < 6; ++i) b.battleCard[i] = s[i];
  return b;
}

// The player owns cards 1 to 5 in the holder and card 900 in the warehouse. The holder is given
// the warehouse's address, so the warehouse is declared first and is destroyed last.
class BattleSlots : public ::testing::Test {
 protected:
  BattleSlots() : own(&ware) {
    addCards(own, {1, 2, 3, 4, 5});
    ware.addUserCard(makeCard(900));  // stored cards are the player's too
  }
  WareHouse ware;
  OwnCardData own;
};

TEST_F(BattleSlots, NewSlotsAreEmpty) {
  EXPECT_EQ((Slots{-1, -1, -1, -1, -1, -1}), slotsOf(BattleCardID()));
}

// An empty slot is simply the value -1, so replacing -1 fills the first empty slot: 7 lands in
// slot 3 here and slot 5 stays empty. An id that is in no slot changes nothing.
TEST_F(BattleSlots, ReplaceCardChangesTheFirstMatchOnly) {
  BattleCardID b = withSlots({1, 2, 1, -1, 1, -1});
  b.replaceCard(1, 9);
  EXPECT_EQ((Slots{9, 2, 1, -1, 1, -1}), slotsOf(b));
  b.replaceCard(42, 8);
  EXPECT_EQ((Slots{9, 2, 1, -1, 1, -1}), slotsOf(b));
  b.replaceCard(-1, 7);
  EXPECT_EQ((Slots{9, 2, 1, 7, 1, -1}), slotsOf(b));
  EXPECT_TRUE(b.bInBattle(7));
  EXPECT_FALSE(b.bInBattle(42));
}

// Empty slots are passed over, and 900 counts as the player's because it is in the warehouse.
// Without a holder no card is known to be owned, so the very first card, 1, is taken for the
// helper.
TEST_F(BattleSlots, HelperCardIsTheFirstSlotThatIsNotThePlayers) {
  EXPECT_EQ(-1, withSlots({1, 2, -1, 900, -1, -1}).getAssistCardIteamID(&own));
  EXPECT_EQ(X, withSlots({1, -1, X, 3, -1, -1}).getAssistCardIteamID(&own));
  EXPECT_EQ(1, withSlots({1, -1, -1, -1, -1, -1}).getAssistCardIteamID(nullptr)) << "no holder, no own cards";
}

struct SlotCase {
  const char* name;
  Slots before;
  Slots after;
};

// A helper already in the line-up is replaced in its own slot; without one the new card takes the
// first empty slot. When all six cards are the player's, the line-up stays as it was.
TEST_F(BattleSlots, AddAssistCardToArr) {
  const int Y = 888;  // the new helper card
  const SlotCase cases[] = {
      {"no helper: first empty slot", {1, -1, 2, -1, 3, -1}, {1, Y, 2, -1, 3, -1}},
      {"five cards: slot 5", {1, 2, 3, 4, 5, -1}, {1, 2, 3, 4, 5, Y}},
      {"replaces the current helper", {1, X, 2, -1, -1, -1}, {1, Y, 2, -1, -1, -1}},
      {"helper in slot 5 replaced there", {1, 2, 3, 4, 5, X}, {1, 2, 3, 4, 5, Y}},
      {"no empty slot, no helper: nothing", {1, 2, 3, 4, 5, 900}, {1, 2, 3, 4, 5, 900}},
  };
  for (const SlotCase& c : cases) {
    BattleCardID b = withSlots(c.before);
    b.addAssistCardToArr(Y, &own);
    // The case name is attached because all cases share this line and would otherwise look alike
    // in a failure.
    EXPECT_EQ(c.after, slotsOf(b)) << c.name;
  }
}

// Mended: the helper's slot is cleared even when an empty slot comes before it.
TEST_F(BattleSlots, DeleteAssistCardSkipsEmptySlots) {
  // Cards X and X + 1 are both unknown to the holder, and only the one in the lower slot goes. The
  // player's cards keep their slots; nothing moves up to close the gap.
  const SlotCase cases[] = {
      {"empty slot before the helper", {1, -1, 2, 3, 4, X}, {1, -1, 2, 3, 4, -1}},
      {"full line-up and helper", {1, 2, 3, 4, 5, X}, {1, 2, 3, 4, 5, -1}},
      {"helper first", {X, 1, -1, -1, -1, -1}, {-1, 1, -1, -1, -1, -1}},
      {"no helper: nothing", {1, -1, 900, -1, -1, -1}, {1, -1, 900, -1, -1, -1}},
      {"two strangers: the first only", {1, X, -1, X + 1, -1, -1}, {1, -1, -1, X + 1, -1, -1}},
  };
  for (const SlotCase& c : cases) {
    BattleCardID b = withSlots(c.before);
    b.deleteAssistCard(&own);
    EXPECT_EQ(c.after, slotsOf(b)) << c.name;
  }
  // A null holder means something different here than in getAssistCardIteamID: there every card
  // passes for a helper, here nothing is removed, so the player's own cards are not lost.
  BattleCardID noHolder = withSlots({1, X, -1, -1, -1, -1});
  noHolder.deleteAssistCard(nullptr);
  EXPECT_EQ((Slots{1, X, -1, -1, -1, -1}), slotsOf(noHolder)) << "nothing without the card holder";
}

// The item id names this one card, the card id its kind, and the owner is a user id. Level and
// upgrade are stored in one byte each, so values above 255 would wrap.
AssistCardInfo stranger(int itemId, int cardId, int level, int upgrade, int owner) {
  AssistCardInfo e;
  e.card = makeCard(itemId, cardId);
  e.card.cbLevel = static_cast<uint8_t>(level);
  e.card.cbExtraUpgrade = static_cast<uint8_t>(upgrade);
  e.nUserID = owner;
  return e;
}

UserFriendInfoEx friendWithCaptain(int userId, int cardItemId, int cardId, int level, int upgrade) {
  UserFriendInfoEx f;
  f.nUserID = userId;
  f.nCardItemID = cardItemId;
  f.nCardID = cardId;
  f.cbCardLevel = static_cast<uint8_t>(level);
  f.cbCardUpGrade = static_cast<uint8_t>(upgrade);
  return f;
}

// Each lookup takes the card's item id and tries the friends' captains before the strangers.
TEST(HelperLookups, FriendsFirstThenStrangers) {
  UserFriendData friends;
  friends.addUserFriend(friendWithCaptain(501, 7001, 30105, 40, 2));
  friends.addUserFriend(friendWithCaptain(502, 7002, 30106, 0, 0));  // level 0: asks the strangers
  AssistCardData strangers;
  strangers.addAssistCard(stranger(8001, 20101, 25, 1, 601));
  // Item 7002 is in both lists on purpose, with different values, so each answer shows which list
  // it came from.
  strangers.addAssistCard(stranger(7002, 20102, 33, 4, 602));

  struct Case {
    const char* name;
    int itemId;
    int cardId, level, upgrade;
  };
  // For 7002 the answers are mixed: the card id 30106 comes from the friend, while level 33 and
  // upgrade 4 come from the stranger. An unknown card gives level 1 here because the list of
  // strangers is not empty.
  const Case cases[] = {
      {"friend's captain", 7001, 30105, 40, 2},
      {"friend with level 0 falls to the strangers", 7002, 30106, 33, 4},
      {"stranger", 8001, 20101, 25, 1},
      {"nobody", 9999, -1, 1, 0},
      {"user id is no card item id", 501, -1, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.cardId, BattleCardID::getAssistCardIDByIteamID(c.itemId, &friends, &strangers)) << c.name;
    EXPECT_EQ(c.level, BattleCardID::getAssistLevelByIteamID(c.itemId, &friends, &strangers)) << c.name;
    EXPECT_EQ(c.upgrade, BattleCardID::getAssistUpGradeByItemID(c.itemId, &friends, &strangers)) << c.name;
  }
  // Missing holders count as empty lists.
  EXPECT_EQ(-1, BattleCardID::getAssistCardIDByIteamID(7001, nullptr, nullptr));
  // With no lists the level is -1, not the 1 that a filled list gives for an unknown card.
  EXPECT_EQ(-1, BattleCardID::getAssistLevelByIteamID(7001, nullptr, nullptr));
  EXPECT_EQ(0, BattleCardID::getAssistUpGradeByItemID(7001, nullptr, nullptr));
  // The friend list alone can answer, so a missing list of strangers does no harm.
  EXPECT_EQ(40, BattleCardID::getAssistLevelByIteamID(7001, &friends, nullptr));
}

// The level lookup tells an empty list (-1) from a list without the card (1). Upgrade and card id
// give the same answer in both situations, 0 and -1.
TEST(AssistCardData, LookupsAnswerMinusOneOneOrZero) {
  AssistCardData empty;
  EXPECT_EQ(-1, empty.getAssistLevelById(8001));
  EXPECT_EQ(0, empty.getAssistUpGradeById(8001));
  EXPECT_EQ(-1, empty.getCardIDByCardIteamID(8001));
  EXPECT_EQ(nullptr, empty.getAssistCardByUserID(601));

  AssistCardData list;
  list.addAssistCard(stranger(8001, 20101, 25, 3, 601));
  list.addAssistCard(stranger(8002, 20102, 26, 0, 602));
  EXPECT_EQ(25, list.getAssistLevelById(8001));
  EXPECT_EQ(1, list.getAssistLevelById(9999)) << "1 when missing from a non-empty list";
  EXPECT_EQ(3, list.getAssistUpGradeById(8001));
  EXPECT_EQ(0, list.getAssistUpGradeById(9999));
  EXPECT_EQ(20102, list.getCardIDByCardIteamID(8002));
  EXPECT_EQ(-1, list.getCardIDByCardIteamID(9999));
  EXPECT_EQ(8002, list.getAssistCardByUserID(602)->card.nItemID);
  EXPECT_EQ(nullptr, list.getAssistCardByUserID(8002)) << "by owner, not by card";
  list.clear();
  EXPECT_EQ(0, list.count());
}

// Friends are found by user id, their captain's card by item id, and the two keys must not be
// mixed: 7001 is no user and 501 is no card.
TEST(UserFriendData, LookupsByUserIdAndByCaptainCard) {
  UserFriendData friends;
  friends.addUserFriend(friendWithCaptain(501, 7001, 30105, 40, 2));
  EXPECT_EQ(7001, friends.getFriendInfoById(501)->nCardItemID);
  EXPECT_EQ(nullptr, friends.getFriendInfoById(7001));
  EXPECT_EQ(30105, friends.getCardIDByCardIteamID(7001));
  EXPECT_EQ(40, friends.getUserFriendLevelById(7001));
  EXPECT_EQ(2, friends.getUserFriendUpGradeById(7001));
  // A missing card and a captain of level 0 both read as 0 here, so the level alone cannot tell
  // them apart.
  EXPECT_EQ(0, friends.getUserFriendLevelById(501)) << "a user id finds nothing";
  EXPECT_EQ(-1, friends.getCardIDByCardIteamID(501));
  friends.clear();
  EXPECT_EQ(0, friends.count());
}

}  // namespace
