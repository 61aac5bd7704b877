// The helper choice's rules: which friends are offered, the strangers'
// draw (how many, distinct, redrawn on a repeat, any entry reachable), the
// rows made from the friend and stranger records at their offsets, and the
// order of the rows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "battle/AssistChoice.h"
#include "core/AssistCardData.h"
#include "core/UserFriendData.h"
#include "trestle/base/Random.h"

namespace {

using namespace assistchoice;

// Gives the values it was given, in order, then 0.
class ScriptedRandom : public trestle::Random {
 public:
  explicit ScriptedRandom(std::vector<double> fractions) : fractions_(std::move(fractions)) {}
  long next() override {
    // Turns a fraction into the integer that next() has to give, in the range from 0 up to 2^31:
    // 0.45 becomes 966367641. Scripts therefore use fractions from 0 to below 1.
    const double r = at_ < fractions_.size() ? fractions_[at_++] : 0;
    return static_cast<long>(r * 2147483648.0);
  }
  // Seeding is ignored, so it can't move the place in the script.
  void seed(long) override {}

 private:
  std::vector<double> fractions_;
  size_t at_ = 0;
};

// A friend entry written at its wire offsets.
UserFriendInfoEx friendEntry(int userId, int cardItemId, int helps, const std::string& name = "友") {
  // The zeroed buffer gives unwritten fields the value 0 and ends the name. Keep names under 28
  // bytes: the name starts at 28 and the colour at 56. "阿友" takes 6 bytes in UTF-8.
  unsigned char b[80] = {};
  // memcpy is used because offsets such as 5 and 9 are not aligned for a 32-bit value.
  auto put32 = [&b](int at, int32_t v) { std::memcpy(b + at, &v, 4); };
  put32(0, userId);
  put32(5, cardItemId);
  put32(9, 1002);
  b[13] = 7;   // card level
  b[14] = 2;   // upgrade
  b[22] = static_cast<unsigned char>(helps);
  std::memcpy(b + 28, name.data(), name.size());
  put32(56, 0x00FF00);
  UserFriendInfoEx e;
  std::memcpy(static_cast<void*>(&e), b, sizeof b);
  return e;
}

// Only the card part is written as bytes; the user id and the name go in through the record's own
// members. Upgrade comes before level here (10, 11), while a friend's level comes first (13, 14).
AssistCardInfo strangerEntry(int userId, int cardItemId, const std::string& name = "路人") {
  AssistCardInfo e;
  unsigned char card[81] = {};
  auto put32 = [&card](int at, int32_t v) { std::memcpy(card + at, &v, 4); };
  put32(0, cardItemId);
  put32(4, 1003);
  card[10] = 4;  // upgrade
  card[11] = 9;  // level
  std::memcpy(static_cast<void*>(&e.card), card, sizeof card);
  e.nUserID = userId;
  e.setName(name);
  return e;
}

// The two entries hold different numbers in nearly every field (level 7 and upgrade 2 against 9
// and 4), so a swapped or shifted offset shows up as a wrong value.
TEST(AssistChoiceTest, RowsCarryTheFriendAndStrangerFieldsFromTheirOffsets) {
  const AssistFriendData f = fromFriend(friendEntry(500, 9001, 1, "阿友"));
  EXPECT_EQ(f.nUserID.get(), 500);
  EXPECT_EQ(f.nCardItemID.get(), 9001);
  EXPECT_EQ(f.nCardID.get(), 1002);
  EXPECT_EQ(f.cbLevel, 7);
  EXPECT_EQ(f.cbUpGrade, 2);
  EXPECT_EQ(f.cbHelpCount, 1);
  EXPECT_EQ(f.cbFriend, 1);
  EXPECT_EQ(f.name(), "阿友");
  EXPECT_EQ(f.nameColor(), 0x00FF00);

  const AssistFriendData s = fromStranger(strangerEntry(600, 7001, "路人甲"));
  EXPECT_EQ(s.nUserID.get(), 600);
  EXPECT_EQ(s.nCardItemID.get(), 7001);
  EXPECT_EQ(s.nCardID.get(), 1003);
  EXPECT_EQ(s.cbLevel, 9);
  EXPECT_EQ(s.cbUpGrade, 4);
  EXPECT_EQ(s.cbHelpCount, 0);
  EXPECT_EQ(s.cbFriend, 0);
  EXPECT_EQ(s.name(), "路人甲");
}

TEST(AssistChoiceTest, AFriendWhoHelpedTwiceIsNotOffered) {
  UserFriendData friends;
  // The user id tells the help count: 100 has helped 0 times, 103 three times. Counts 1 and 2
  // stand on either side of the limit.
  for (int helps : {0, 1, 2, 3}) friends.addUserFriend(friendEntry(100 + helps, 9000 + helps, helps));
  std::vector<int> offered;
  for (const AssistFriendData& row : friendCandidates(&friends)) offered.push_back(row.nUserID.get());
  EXPECT_EQ(offered, (std::vector<int>{100, 101}));
  EXPECT_TRUE(friendCandidates(nullptr).empty());
}

TEST(AssistChoiceTest, MinOfThreeAndTheListSizeDistinctStrangersAreDrawn) {
  // The sizes lie below, at and above the cap of three; 0 must give an empty draw.
  for (int n : {0, 1, 2, 3, 10}) {
    for (long seed = 0; seed < 20; ++seed) {
      trestle::Rand48 random(seed);
      const std::vector<int> picks = pickStrangers(n, random);
      ASSERT_EQ(picks.size(), static_cast<size_t>(std::min(3, n))) << n;
      // A set drops duplicates, so equal sizes mean that all picks differ.
      EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), picks.size()) << n << " seed " << seed;
      for (int p : picks) EXPECT_TRUE(p >= 0 && p < n) << p;
    }
  }
}

TEST(AssistChoiceTest, ARepeatedIndexIsDrawnAgainAndEveryEntryCanBeDrawn) {
  // floor(r x 10): 4, 4 again, 7, 4 again, 1.
  ScriptedRandom scripted({0.45, 0.41, 0.75, 0.49, 0.15});
  // 0.41 and 0.49 both fall on 4, which is already taken, so five values are used up for three
  // picks.
  EXPECT_EQ(pickStrangers(10, scripted), (std::vector<int>{4, 7, 1}));
  // The top of the range stays inside the list.
  ScriptedRandom top({0.9999999, 0.0, 0.5});
  // 0.9999999 x 3 is just under 3 and gives 2, the last index; 0.0 gives 0, and 0.5 x 3 = 1.5
  // gives 1.
  EXPECT_EQ(pickStrangers(3, top), (std::vector<int>{2, 0, 1}));

  std::set<int> seen;
  trestle::Rand48 random(7);
  // With three of ten drawn per round, one entry is missed in all 50 rounds with a chance of
  // 0.7^50, about 2 in 100 million. The fixed seed makes the result repeatable.
  for (int round = 0; round < 50; ++round)
    for (int p : pickStrangers(10, random)) seen.insert(p);
  EXPECT_EQ(seen.size(), 10u);
}

// The friends are added with help counts 1, 2, 0, so the expected order 100, 101 can't come from
// the order of adding.
TEST(AssistChoiceTest, FriendsByHelpCountComeBeforeTheStrangers) {
  UserFriendData friends;
  friends.addUserFriend(friendEntry(101, 9101, 1));
  friends.addUserFriend(friendEntry(102, 9102, 2));  // not offered
  friends.addUserFriend(friendEntry(100, 9100, 0));
  AssistCardData strangers;
  for (int i = 0; i < 2; ++i) strangers.addAssistCard(strangerEntry(600 + i, 7000 + i));
  trestle::Rand48 random(3);
  std::vector<int> order;
  std::vector<int> kinds;
  for (const AssistFriendData& row : candidates(&friends, &strangers, random)) {
    order.push_back(row.nUserID.get());
    kinds.push_back(row.cbFriend);
  }
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], 100);
  EXPECT_EQ(order[1], 101);
  EXPECT_EQ(kinds, (std::vector<int>{1, 1, 0, 0}));
  // Which stranger comes first depends on the draw, so the last two rows are compared as a set.
  EXPECT_EQ((std::set<int>{order[2], order[3]}), (std::set<int>{600, 601}));

  // The ordering itself: friend first, then the lower help count.
  AssistFriendData a, b;
  a.cbFriend = 0;
  b.cbFriend = 1;
  b.cbHelpCount = 1;
  // A friend goes first even with the higher help count: b has 1, while a is no friend.
  EXPECT_TRUE(compare(b, a));
  EXPECT_FALSE(compare(a, b));
  a.cbFriend = 1;
  EXPECT_TRUE(compare(a, b));
  // A row does not come before itself; std::sort needs this of a comparison.
  EXPECT_FALSE(compare(a, a));
}

}  // namespace
