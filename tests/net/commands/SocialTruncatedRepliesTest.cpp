// Every reply of the friend, mail, chat, arena, cross-server, shop,
// lottery, sign-in, task, warehouse and growth families, cut at every
// length, with the panels and popups they call showing in turn: no handler
// reads past the payload (the payloads are exactly sized heap copies, so
// AddressSanitizer sees any over-read), names that fill their fields
// included, and a reply shorter than its route's minimum runs no handler.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "../SocialPanels.h"
#include "core/AttackResult.h"
#include "core/UserMailInfoData.h"

namespace {

using namespace socialtest;

// n records of `size` bytes, every byte `fill`, each with a full GBK name
// at `nameAt` (0 > nameAt: none).
Bytes records(int n, int size, int nameAt, uint8_t fill = 0x41) {
  Bytes out;
  for (int i = 0; i < n; ++i) {
    Bytes r(static_cast<size_t>(size), fill);
    if (nameAt >= 0) {
      const Bytes name = fullGbkName();
      std::copy(name.begin(), name.end(), r.begin() + nameAt);
    }
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

Bytes gbkRun(int characters) {
  Bytes out;
  for (int i = 0; i < characters; ++i) out.insert(out.end(), {0xB2, 0xE2});
  return out;
}

// A whole reply per command, long enough to reach every branch its handler
// reads, with a remainder where lists allow one.
std::map<int, Bytes> samples() {
  const Bytes record = battleRecord(9);
  Bytes signIn = PayloadWriter(0).u16(1).u16(2).u16(3).raw(gbkRun(64)).raw(records(3, 84, 20)).u8(1);
  signIn.erase(signIn.begin(), signIn.begin() + 4);
  return {
      {50001, PayloadWriter(50001).raw(records(2, 80, 28)).u8(1)},
      {50003, PayloadWriter(50003).raw(records(2, 69, 17)).u8(1)},
      {50005, PayloadWriter(50005).u8(1)},
      {50007, PayloadWriter(50007).u8(1)},
      {50009, PayloadWriter(50009).u8(1)},
      {50011, PayloadWriter(50011).u8(1)},
      {50013, PayloadWriter(50013).u8(1)},
      {50015, PayloadWriter(50015).u8(0).u8(1).u8(2)},
      {60001, PayloadWriter(60001).i32(3).raw(records(2, 325, 36)).u8(1)},
      {60003, PayloadWriter(60003).raw(records(2, 16, -1)).u8(1)},
      {60005, PayloadWriter(60005)},
      {60007, PayloadWriter(60007).u8(1)},
      {60009, PayloadWriter(60009).u8(1)},
      {220001, PayloadWriter(220001).i32(3)},
      {220003, PayloadWriter(220003).raw(records(2, 119, 8)).u8(1)},
      {220005, PayloadWriter(220005).u8(11).i32(2)},
      {220007, PayloadWriter(220007)},
      {18001, PayloadWriter(18001).raw(records(2, 76, 6)).u8(1)},
      {80001, PayloadWriter(80001).raw(records(2, 83, 8)).u8(1)},
      {80003, PayloadWriter(80003).raw(records(1, 28, -1))},
      {80005, PayloadWriter(80005).raw(records(2, 83, 8)).u8(1)},
      {80007, PayloadWriter(80007).u8(1).raw(record).i32(40)},
      {80009, PayloadWriter(80009).u8(1)},
      {80011, PayloadWriter(80011).u8(1)},
      {80013, PayloadWriter(80013).u8(1)},
      {80015, PayloadWriter(80015).u8(1)},
      {80017, PayloadWriter(80017).raw(records(1, 81, -1, 0x07))},
      {160001, PayloadWriter(160001).raw(records(2, 119, 8)).u8(1)},
      {160003, PayloadWriter(160003).raw(records(1, 28, -1))},
      {160005, PayloadWriter(160005).raw(records(2, 119, 63)).u8(1)},
      {160007, PayloadWriter(160007).u8(1).raw(record).i32(40)},
      {160009, PayloadWriter(160009).u8(1)},
      {160011, PayloadWriter(160011).raw(records(2, 122, 37)).u8(1)},
      {160013, PayloadWriter(160013).raw(record)},
      {160015, PayloadWriter(160015).i32(7).raw(gbkRun(40))},
      {160017, PayloadWriter(160017).raw(records(2, 122, 69)).u8(1)},
      {160019, PayloadWriter(160019).raw(record)},
      {160021, PayloadWriter(160021).i32(600)},
      {160023, PayloadWriter(160023).raw(records(2, 40, 4)).u8(1)},
      {190001, PayloadWriter(190001).i32(1)},
      {11001, PayloadWriter(11001).raw(records(2, 204, 172)).u8(1)},
      {11003, PayloadWriter(11003).raw(records(1, 68, -1)).u8(1)},
      {11005, PayloadWriter(11005).u8(11)},
      {11007, PayloadWriter(11007)},
      {11009, PayloadWriter(11009).u8(1).raw(gbkRun(300))},
      {11011, PayloadWriter(11011).u8(1).raw(gbkRun(3))},
      {13001, PayloadWriter(13001).i32(22)},
      {14001, PayloadWriter(14001).raw(signIn)},
      {17001, PayloadWriter(17001).u8(11)},
      {17003, PayloadWriter(17003).u8(1)},
      {17005, PayloadWriter(17005).raw(records(2, 81, -1, 0)).u8(1)},
      {17007, PayloadWriter(17007).u8(13)},
      {17009, PayloadWriter(17009).u8(1)},
      {17011, PayloadWriter(17011).raw(records(2, 12, -1, 0)).u8(1)},
      {70005, PayloadWriter(70005).raw(records(2, 179, 51)).u8(1)},
      {70007, PayloadWriter(70007).i32(1).u8(1).u16(8).i32(0).i32(2).i32(3)},
      {90001, PayloadWriter(90001).u8(1).u8(1).u8(3).raw(records(3, 13, -1, 0))},
      {90003, PayloadWriter(90003).raw(records(1, 32, -1)).u8(1)},
      {200001, PayloadWriter(200001).u8(1).i32(5)},
      {200003, PayloadWriter(200003).u8(1)},
      {210001, PayloadWriter(210001).u8(1).i32(1).i32(2).i32(3).i32(4)},
      {210003, PayloadWriter(210003).u8(1)},
      {210005, PayloadWriter(210005).u8(1)},
  };
}

// Panels the replies may call, and some that none of them does.
const std::vector<int> kPanelsShown = {3,  6,  7,  23, 24, 25, 29, 30, 31, 33, 34, 35, 37, 38, 39, 40,
                            41, 42, 50, 51, 52, 54, 55, 56, 57, 58, 61, 62, 63, 64, 65};

class SocialTruncatedRepliesTest : public SocialTest {};

TEST_F(SocialTruncatedRepliesTest, EveryRouteHasASample) {
  expectASamplePerRoute(samples());
}

TEST_F(SocialTruncatedRepliesTest, EveryCutWithThePanelsShowing) {
  g->bGuideOver = true;
  g->attackResult = new AttackResult;
  g->attackResult->battleResult.nGiftMailID = 7;
  openChat();
  openFriendDetail();
  deliverEveryCut(samples(), kPanelsShown);
}

}  // namespace
