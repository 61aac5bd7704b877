// The friend, mail, chat, arena, cross-server, shop, lottery, sign-in, task,
// warehouse and growth replies are all in the game's command index: each
// family routes exactly the replies and pushes of its commands, each once
// and under its own handler, and only under reply ids (request id + 1) or
// pushes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../SocialPanels.h"

namespace {

struct FamilyReplies {
  const ReplyFamily& (*family)();
  std::vector<int> replies;  // ascending
};

// The reply and push ids of each family's commands.
const FamilyReplies kFamilies[] = {
    {&friendReplies, {50001, 50003, 50005, 50007, 50009, 50011, 50013, 50015}},
    {&mailReplies, {60001, 60003, 60005, 60007, 60009}},
    {&chatReplies, {220001, 220003, 220005, 220007}},
    {&arenaReplies, {18001, 80001, 80003, 80005, 80007, 80009, 80011, 80013, 80015, 80017}},
    {&crossArenaReplies,
     {160001, 160003, 160005, 160007, 160009, 160011, 160013, 160015, 160017, 160019, 160021, 160023, 190001}},
    {&shopReplies, {11001, 11003, 11005, 11007, 11009, 11011, 13001}},
    {&lotteryReplies, {90001, 90003}},
    {&signInReplies, {14001}},
    {&taskReplies, {70005, 70007}},
    {&wareHouseReplies, {17001, 17003, 17005, 17007, 17009, 17011}},
    {&growthReplies, {200001, 200003, 210001, 210003, 210005}},
};

TEST(SocialRoutesTest, EachFamilyRoutesItsRepliesOnceInTheGameIndex) {
  const ReplyIndex& game = ReplyIndex::game();
  for (const FamilyReplies& expected : kFamilies) {
    const ReplyFamily& family = expected.family();
    SCOPED_TRACE(family.name);
    std::vector<int> routed;
    for (size_t i = 0; i < family.count; ++i) {
      const ReplyRoute& mine = family.routes[i];
      SCOPED_TRACE(mine.name);
      routed.push_back(mine.command);
      const ReplyRoute* found = game.find(mine.command);
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->handler, mine.handler);
      EXPECT_EQ(mine.command % 2, 1);  // requests are even, their replies and the pushes odd
    }
    std::sort(routed.begin(), routed.end());
    EXPECT_EQ(routed, expected.replies);  // none missing, none twice, none other
  }
}

}  // namespace
