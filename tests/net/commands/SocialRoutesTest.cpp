// The friend, mail, chat, arena, cross-server, shop, lottery, sign-in, task,
// warehouse and growth replies are all in the game's command index, each
// under its own handler, and only under reply ids (request id + 1) or
// pushes.
#include <gtest/gtest.h>

#include "../SocialPanels.h"

namespace {

TEST(SocialRoutesTest, EveryFamilyIsInTheGameIndex) {
  const ReplyIndex& game = ReplyIndex::game();
  const ReplyFamily* families[] = {&friendReplies(),    &mailReplies(),       &chatReplies(),
                                   &arenaReplies(),     &crossArenaReplies(), &shopReplies(),
                                   &lotteryReplies(),   &signInReplies(),     &taskReplies(),
                                   &wareHouseReplies(), &growthReplies()};
  int routes = 0;
  for (const ReplyFamily* family : families) {
    for (size_t i = 0; i < family->count; ++i) {
      const ReplyRoute& mine = family->routes[i];
      SCOPED_TRACE(mine.name);
      const ReplyRoute* found = game.find(mine.command);
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->handler, mine.handler);
      EXPECT_EQ(mine.command % 2, 1);  // requests are even, their replies and the pushes odd
      ++routes;
    }
  }
  EXPECT_EQ(routes, 8 + 5 + 4 + 10 + 13 + 7 + 2 + 1 + 2 + 6 + 5);
}

}  // namespace
