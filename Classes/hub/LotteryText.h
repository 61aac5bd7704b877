#pragma once
// The texts of the lottery's prompts and toasts.
//
// The one-or-ten offer of a draw button tells both prices: a friendship
// point draw "兑换", a gold draw "购买" and what ten of it bring besides (a
// five-star card; for weapons the five-star chance in percent, from the
// extra info). Wanting points is told with the price, wanting gold with the
// price and the way to the mall. A bag too small for the draw tells owned
// over capacity ("不足") below the bag limit, owned over the limit ("已满")
// from there; five more slots are offered at their price, or the mall when
// the gold does not reach it.
//
// Replies: a refused draw (90001) is want of gold or points for result 11
// and a server fault for any other; the bag purchase (11005) tells success
// (1) and want of gold (11), and nothing for any other result.
#include <string>

// No bag of the lottery grows past this.
constexpr int kLotteryBagLimit = 250;

struct LotteryOffer {
  bool byPoints = false;  // else for gold
  bool cards = false;     // else weapons
  int priceOne = 0;
  int priceTen = 0;
  int fiveStarRate = 0;  // percent; told for ten gold weapon draws
};

std::string lotteryOfferText(const LotteryOffer& offer);
std::string lotteryPointsShortText(int price);
std::string lotteryRechargeText(int price);
std::string lotteryBagText(bool cards, int owned, int capacity);
std::string lotteryExpandText(bool cards, int price);
const char* lotteryExpandNoGoldText(bool cards);
const char* lotteryDrawRefusalText(int result);
// Null when the result is told with nothing.
const char* lotteryBagReplyText(int result);
