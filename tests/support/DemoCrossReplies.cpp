#include "support/DemoCrossReplies.h"

#include "support/DemoArenaReplies.h"
#include "support/DemoWorldState.h"
#include "support/SessionPayloads.h"

namespace testsupport {

namespace {

// The cross-server rows (119 bytes): the ranking record, the player's
// district, the cross points and 20 bytes the client leaves alone.
Bytes crossRows(int reply) {
  PayloadWriter w(reply);
  for (const DemoRival& r : demoRivals()) {
    putDemoRankRecord(w, r);
    w.raw(fixedText(r.rank % 2 == 0 ? "Zone 1" : "Zone 2", 32)).i32(2 * r.score).zeros(20);
  }
  return w.bytes();
}

// Reply 160023: the two demo districts' scores.
Bytes districts() {
  return PayloadWriter(160023)
      .i32(1)
      .raw(fixedText("Zone 1", 32))
      .i32(9000)
      .i32(2)
      .raw(fixedText("Zone 2", 32))
      .i32(7000)
      .bytes();
}

// Reply 18001: a board of `kind` (1 silver, 2 collection, 3 title), the
// rivals in order; names stay GBK (plain ASCII here).
Bytes board(int kind) {
  PayloadWriter w(18001);
  int place = 1;
  for (const DemoRival& r : demoRivals()) {
    w.u8(kind).u8(place++).i32(r.userId).raw(fixedText(r.name, 28)).i32(0xFFFFFF);
    w.i32(kind == 1 ? 100 * r.score : r.score / 10).i32(r.captain).u8(0).u8(1).zeros(28);
  }
  return w.bytes();
}

}  // namespace

bool answerCross(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  switch (command) {
    case 160014:  // last season's winner
      out.push_back(PayloadWriter(160015).i32(20048).text("Rival48").bytes());
      return true;
    case 190000:  // no double experience now
      out.push_back(PayloadWriter(190001).i32(0).bytes());
      return true;
    case 20060:  // the exchange's time left
      out.push_back(PayloadWriter(20061).i32(world.exchangeSeconds).bytes());
      return true;
    case 160020:  // the cross-server arena is open
      out.push_back(PayloadWriter(160021).i32(0).bytes());
      return true;
    case 160002:
      out.push_back(demoRingInfo(160003, 12, 800, world.crossAttacksLeft));
      return true;
    case 160004:
      out.push_back(crossRows(160005));
      return true;
    case 160000:
      out.push_back(crossRows(160001));
      return true;
    case 160022:
      out.push_back(districts());
      return true;
    case 160006:  // a challenge: won, 20 points
      if (world.crossAttacksLeft > 0) --world.crossAttacksLeft;
      out.push_back(PayloadWriter(160007).u8(1).raw(demoArenaRecord()).i32(20).bytes());
      return true;
    case 18000:
      out.push_back(board(request.size() > 4 ? request[4] : 1));
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
