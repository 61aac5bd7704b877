// Ascension rules: the confirm chain, the missing-candidate and reply
// texts, and the leadership of the line-up.
#include <gtest/gtest.h>

#include "cards/CardFlyRules.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"

namespace {

using namespace cardfly;

// The main card is checked before the second, so (-1, 7) still reports the missing main card. The
// flag counts only once both are set: true asks first, false sends without a question.
TEST(CardFlyRulesTest, ConfirmNeedsBothCardsAndAsksWithTheMainCardsName) {
  EXPECT_EQ(confirmStep(-1, -1, false), ConfirmStep::NoMain);
  EXPECT_EQ(confirmStep(-1, 7, true), ConfirmStep::NoMain);
  EXPECT_EQ(confirmStep(3, -1, true), ConfirmStep::NoSecond);
  EXPECT_EQ(confirmStep(3, 7, true), ConfirmStep::Ask);
  EXPECT_EQ(confirmStep(3, 7, false), ConfirmStep::SendNow);
  EXPECT_EQ(confirmText("五星甲"), "您确定要飞升 五星甲 吗？");
}

// The flag changes the wording for slot 0 only. Replies 1 and 13 have no text and give null, so a
// caller must test for it before showing a toast.
TEST(CardFlyRulesTest, Texts) {
  EXPECT_STREQ(noCandidateText(0, true), "缺少五星+5的主牌");
  EXPECT_STREQ(noCandidateText(0, false), "缺少五星+5的主卡");
  EXPECT_STREQ(noCandidateText(1, true), "缺少五星+5的副卡");
  EXPECT_STREQ(noCandidateText(1, false), "缺少五星+5的副卡");
  EXPECT_EQ(replyText(1), nullptr);
  EXPECT_STREQ(replyText(11), "卡牌材料不足");
  EXPECT_STREQ(replyText(12), "飞升素材不足");
  EXPECT_EQ(replyText(13), nullptr);
  EXPECT_EQ(leadershipText(31, 30), std::string(12, ' ') + "进化后的卡牌超过领导力上限" +
                                        std::string(34, ' ') + "你的当前领导力为 31/30");
}

// Costs are found by item id, not by slot position: 30 for card 3 plus 10 for card 1 makes 40.
// Card 2 is not in the team, id 99 adds nothing, and a null team or holder gives 0.
TEST(CardFlyRulesTest, TheLineUpCostsItsMembersLeadershipLookedUpByItemId) {
  OwnCardData cards(nullptr);
  for (int i = 1; i <= 3; ++i) {
    UserCard_V5 c;
    c.nItemID = i;
    c.cbLeader = static_cast<uint8_t>(10 * i);
    cards.addUserCard(c);
  }
  LMTeam team;
  team.id[0] = 3;
  team.id[2] = 1;
  team.id[4] = 99;  // gone from the holder
  EXPECT_EQ(lineUpLeadership(&team, &cards), 40);
  EXPECT_EQ(lineUpLeadership(nullptr, &cards), 0);
  EXPECT_EQ(lineUpLeadership(&team, nullptr), 0);
}

}  // namespace
