#include "support/DemoShopReplies.h"

#include "support/DemoCardReplies.h"
#include "support/DemoWorldState.h"
#include "support/SessionPayloads.h"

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

// An offer of the mall (204 bytes): gold, price in yuan, kind, bonus text,
// pay code and name (the texts as the server sends them, UTF-8).
void putOffer(PayloadWriter& w, int gold, int price, int kind, const char* bonus, const char* name) {
  w.i32(gold).i32(price).i32(kind).raw(fixedText(bonus, 128)).raw(fixedText("demo-pay", 32)).raw(fixedText(name, 32));
}

// Reply 11001: a VIP card and two gold packs.
Bytes offers() {
  PayloadWriter w(11001);
  putOffer(w, 300, 30, 1, "每日领取100元宝", "月卡");
  putOffer(w, 60, 6, 2, "加送6元宝", "60元宝");
  putOffer(w, 300, 30, 3, "加送30元宝", "300元宝");
  return w.bytes();
}

// Reply 90003: a card, then a weapon draw, each for gold and for
// friendship points (the player holds ten), one or ten at a time.
Bytes lotteryPrices() {
  PayloadWriter w(90003);
  for (int price : {280, 2500, 10, 90, 280, 2500, 10, 90}) w.i32(price);
  return w.bytes();
}

// A draw (kind byte, count): one card of the sample table per draw, which
// joins the player's cards.
void draw(const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  constexpr int kDrawnCard = 10201;
  const unsigned kind = request.size() > 4 ? request[4] : 0;
  const unsigned count = request.size() > 5 ? request[5] : 0;
  PayloadWriter w(90001);
  w.u8(kind).u8(1).u8(count);
  for (unsigned i = 0; i < count; ++i) {
    world.cards.push_back({world.nextItemId++, kDrawnCard, 30, 2, 1, false});
    w.i32(1).i32(kDrawnCard).u8(0).i32(1);
  }
  out.push_back(w.bytes());
  out.push_back(demoCardList(world));
}

}  // namespace

bool answerShop(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  switch (command) {
    case 11004:  // a purchase of room, stamina or packs: done
      out.push_back(PayloadWriter(11005).u8(1).bytes());
      return true;
    case 90002:
      out.push_back(lotteryPrices());
      return true;
    case 90000:
      draw(request, world, out);
      return true;
    case 11002:
      out.push_back(capacityPrices());
      return true;
    case 11000:
      out.push_back(offers());
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
