#include "support/DemoShopReplies.h"

#include "support/DemoWorldState.h"

namespace testsupport {

namespace {

// Reply 11003: the seventeen daily limits and gold prices, in order: bag,
// weapon-bag and friend places, stamina, third speed, four silver packs,
// the speed's day count, warehouse places, draws, re-roll, chat, tokens.
Bytes capacityPrices() {
  PayloadWriter w(11003);
  for (int price : {50, 50, 50, 20, 100, 100, 300, 7, 600, 1500, 50, 50, 10, 10, 10, 2, 20}) w.i32(price);
  return w.bytes();
}

}  // namespace

bool answerShop(int command, const Bytes&, DemoWorldState&, std::vector<Bytes>& out) {
  switch (command) {
    case 11002:
      out.push_back(capacityPrices());
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
