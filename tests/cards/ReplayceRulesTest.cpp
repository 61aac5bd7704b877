// Random replacement rules: the price per kind, the draw chain, when the
// confirm may go, and the button colours per menu state.
#include <gtest/gtest.h>

#include "cards/ReplayceRules.h"
#include "core/CapacityInfo.h"

namespace {

using namespace replayce;

// Calls the four rule functions directly with a hand-filled limits record, so no panel, scene or
// server reply is involved. The menu states kNothing, kPicked and kDrawn link the confirm check to
// the button colours.
TEST(ReplayceRulesTest, ThePriceIsValueTwelveForCardsThirteenForWeaponsAndAbsentWithoutTheBuyLimits) {
  CapacityInfo limits;
  limits.nValue[12] = 100;
  limits.nValue[13] = 80;
  // A third, different value next to the two prices: a lookup one index too far would return 30 or
  // 80.
  limits.nValue[14] = 30;
  int cost = -1;
  EXPECT_TRUE(price(&limits, true, &cost));
  EXPECT_EQ(cost, 100);
  EXPECT_TRUE(price(&limits, false, &cost));
  EXPECT_EQ(cost, 80);
  // Reset, because cost still holds 80; the failing call must leave the output as it was.
  cost = -1;
  EXPECT_FALSE(price(nullptr, true, &cost));
  EXPECT_EQ(cost, -1);
}

TEST(ReplayceRulesTest, TheDrawNeedsPicksThenThePriceThenGoldAtLeastThePrice) {
  CapacityInfo limits;
  limits.nValue[12] = 100;
  limits.nValue[13] = 80;
  struct Case {
    bool picks;
    const CapacityInfo* limits;
    bool cards;
    int gold;
    DrawStep step;
  };
  // The second row fails every condition at once and still gives Nothing, so picks are checked
  // first. Gold equal to the price is enough: 100 sends and 99 does not.
  const Case cases[] = {
      {false, &limits, true, 1000, DrawStep::Nothing}, {false, nullptr, true, 0, DrawStep::Nothing},
      {true, nullptr, true, 1000, DrawStep::NoPrice},  {true, &limits, true, 99, DrawStep::NoGold},
      {true, &limits, true, 100, DrawStep::Send},      {true, &limits, false, 80, DrawStep::Send},
      {true, &limits, false, 79, DrawStep::NoGold},
  };
  for (const Case& c : cases)
    EXPECT_EQ(drawStep(c.picks, c.limits, c.cards, c.gold), c.step)
        << c.picks << " " << c.cards << " " << c.gold;
}

TEST(ReplayceRulesTest, ConfirmOnlyWithPicksADrawnResultAndNoAnimation) {
  EXPECT_TRUE(mayConfirm(true, false, kDrawn));
  EXPECT_FALSE(mayConfirm(true, true, kDrawn));
  EXPECT_FALSE(mayConfirm(false, false, kDrawn));
  EXPECT_FALSE(mayConfirm(true, false, kPicked));
  EXPECT_FALSE(mayConfirm(true, false, kNothing));
}

TEST(ReplayceRulesTest, ButtonColoursFollowTheMenuState) {
  const trestle::Color3 white(255, 255, 255), grey(166, 166, 166);
  EXPECT_EQ(buttonColours(kNothing).draw, grey);
  EXPECT_EQ(buttonColours(kNothing).confirm, grey);
  EXPECT_EQ(buttonColours(kPicked).draw, white);
  // The grey confirm in kPicked matches mayConfirm, which refuses that state too.
  EXPECT_EQ(buttonColours(kPicked).confirm, grey);
  EXPECT_EQ(buttonColours(kDrawn).draw, white);
  EXPECT_EQ(buttonColours(kDrawn).confirm, white);
}

}  // namespace
