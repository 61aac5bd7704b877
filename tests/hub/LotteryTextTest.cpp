// The lottery's texts: the offers of the four draws, wanting points or
// gold, the bag prompts on both sides of the bag limit, and the replies'
// results.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hub/LotteryText.h"
#include "trestle/testing/CaseName.h"

namespace hubtest {
namespace {

// Checks the lottery's text functions as a table: each row pairs a call with the exact words
// expected, and a single test body makes the call and compares. The call is wrapped in a function,
// so it runs inside its own test and a failure is reported under that row. The row's description
// becomes the test's name, so descriptions must stay distinct.
struct TextCase {
  const char* what;
  std::function<std::string()> text;
  std::string expected;
};

class LotteryText : public ::testing::TestWithParam<TextCase> {};

TEST_P(LotteryText, ReadsAsThePlayerSeesIt) {
  EXPECT_EQ(GetParam().text(), GetParam().expected);
}

// Takes a rate for every offer, though just the gold weapon text prints it. The other three rows
// pass 15 as well, which proves that their texts leave it out.
std::string offer(bool byPoints, bool cards, int one, int ten, int rate) {
  LotteryOffer o;
  o.byPoints = byPoints;
  o.cards = cards;
  o.priceOne = one;
  o.priceTen = ten;
  o.fiveStarRate = rate;
  return lotteryOfferText(o);
}

std::string orNone(const char* text) {
  return text ? text : "(none)";
}

// The bag rows circle the limit of 250. A count of 249 reads as short, 250 as full, and a capacity
// of 260 is printed as 250, so 255 owned shows as 255/250. The weapon row 95/100 is short well
// below the limit, because the text judges by the count it is given and not by how many were to be
// drawn.
INSTANTIATE_TEST_SUITE_P(
    Table, LotteryText,
    ::testing::Values(
        TextCase{"points card offer", [] { return offer(true, true, 20, 180, 15); },
                 "兑换一个消耗友情点数为20\n兑换十个消耗为180"},
        TextCase{"points weapon offer", [] { return offer(true, false, 30, 270, 15); },
                 "兑换一个消耗友情点数为30\n兑换十个消耗为270"},
        TextCase{"gold card offer", [] { return offer(false, true, 50, 450, 15); },
                 "购买一个消耗元宝数为50\n购买十个消耗为450\n(购十个万能碎片必送五星卡牌)"},
        TextCase{"gold weapon offer with its rate", [] { return offer(false, false, 60, 500, 15); },
                 "购买一个消耗元宝数为60\n购买十个消耗为500\n(本次购十个赠送五星法宝概率为15%)"},
        TextCase{"too few points", [] { return lotteryPointsShortText(20); },
                 "抱歉,至少需要友情点为20,你当前友情点数不足,无法兑换"},
        TextCase{"too little gold", [] { return lotteryRechargeText(50); },
                 "您的元宝不足50,无法购买,是否进行充值?"},
        TextCase{"card bag short below the limit", [] { return lotteryBagText(true, 249, 250); },
                 "卡牌背包不足(249/250),请整理背包后再来购买!"},
        TextCase{"card bag at the limit", [] { return lotteryBagText(true, 250, 260); },
                 "卡牌背包已满(250/250),请整理背包后再来购买!"},
        TextCase{"weapon bag short", [] { return lotteryBagText(false, 95, 100); },
                 "法宝背包不足(95/100),请整理背包后再来购买!"},
        TextCase{"weapon bag past the limit", [] { return lotteryBagText(false, 255, 260); },
                 "法宝背包已满(255/250),请整理背包后再来购买!"},
        TextCase{"card bag expansion", [] { return lotteryExpandText(true, 40); },
                 "是否花费40元宝购买5格卡牌背包上限？"},
        TextCase{"weapon bag expansion", [] { return lotteryExpandText(false, 45); },
                 "是否花费45元宝购买5格法宝背包上限？"},
        TextCase{"card bag expansion without gold", [] { return std::string(lotteryExpandNoGoldText(true)); },
                 "你当前元宝不足,是否充值元宝扩充卡牌背包?"},
        TextCase{"weapon bag expansion without gold",
                 [] { return std::string(lotteryExpandNoGoldText(false)); },
                 "你当前元宝不足,是否充值元宝扩充法宝背包?"},
        TextCase{"draw refused for want of gold or points",
                 [] { return std::string(lotteryDrawRefusalText(11)); }, "元宝或者友情点数不足,请及时充值"},
        TextCase{"draw refused otherwise", [] { return std::string(lotteryDrawRefusalText(0)); },
                 "服务器运行出错"},
        TextCase{"bag bought", [] { return orNone(lotteryBagReplyText(1)); }, "购买成功"},
        TextCase{"bag not bought for want of gold", [] { return orNone(lotteryBagReplyText(11)); },
                 "元宝不足,请及时充值"},
        TextCase{"bag purchase otherwise untold", [] { return orNone(lotteryBagReplyText(0)); }, "(none)"}),
    [](const auto& info) { return trestle::caseName(info.param.what); });

}  // namespace
}  // namespace hubtest
