// Every reply of these command families, cut at every length, with the
// panels that the replies call showing in turn: no handler reads past the payload
// (the payloads are exactly sized heap copies, so AddressSanitizer sees any
// over-read), and a reply shorter than its route's minimum runs no handler.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "support/BattleRecordBytes.h"
#include "../HubPanels.h"
#include "core/GameActivityInfo.h"
#include "core/GameCopyData.h"

namespace {

using hubtest::HubTest;
using testsupport::Bytes;
using testsupport::PayloadWriter;

Bytes card81(int itemId) {
  PayloadWriter w(0);
  w.i32(itemId).i32(10101).zeros(73);
  Bytes b = w;
  return Bytes(b.begin() + 4, b.end());
}

// A whole reply per command, long enough to reach every branch its handler
// reads.
std::map<int, Bytes> samples() {
  const Bytes record = battletest::smallRecord();
  const Bytes result29 = PayloadWriter(0).u8(1).zeros(17).u8(2).zeros(10);
  const Bytes header(result29.begin() + 4, result29.end());
  const Bytes drops = PayloadWriter(0).i32(1).i32(10101).u8(0).i32(1).i32(2).i32(5).u8(0).i32(3);
  const Bytes dropBytes(drops.begin() + 4, drops.end());
  Bytes stage83(83, 0x41);
  stage83[68] = 0x29;  // chapter 9001 (0x2329)
  stage83[69] = 0x23;
  stage83[70] = 0;
  stage83[71] = 0;
  return {
      {20005, PayloadWriter(20005).u8(1)},
      {20007, PayloadWriter(20007).u8(11)},
      {20011, PayloadWriter(20011).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6)},
      {20013, PayloadWriter(20013).u8(1)},
      {20021, PayloadWriter(20021).raw(card81(1)).raw(card81(2)).u8(9)},
      {20033, PayloadWriter(20033).u8(1).i32(99)},
      {20041, PayloadWriter(20041).i32(2)},
      {20043, PayloadWriter(20043).u8(1)},
      {20047, PayloadWriter(20047).zeros(170)},
      {20051, PayloadWriter(20051).u8(12)},
      {20053, PayloadWriter(20053).u8(1).i32(40101)},
      {20055, PayloadWriter(20055).u8(1)},
      {20061, PayloadWriter(20061).i32(60)},
      {20009, PayloadWriter(20009).i32(1).i32(3001).i32(0).i32(2).i32(3002).i32(0).u8(1)},
      {20015, PayloadWriter(20015).u8(1)},
      {20017, PayloadWriter(20017).u8(1)},
      {20019, PayloadWriter(20019).u8(2)},
      {20023, PayloadWriter(20023).i32(1).i32(3001).i32(0).u8(1)},
      {20057, PayloadWriter(20057).u8(1).i32(3005)},
      {20059, PayloadWriter(20059)},
      {20035, PayloadWriter(20035).i32(0).i32(3).i32(1).i32(0).i32(4).i32(2).u8(1)},
      {20045, PayloadWriter(20045).u8(1)},
      {20025, PayloadWriter(20025).i32(1).i32(3001).i32(5).i32(2).i32(3002).i32(1).u8(1)},
      {20027, PayloadWriter(20027).i32(1).i32(4001).i32(5).u8(1)},
      {20029, PayloadWriter(20029).u8(1)},
      {20031, PayloadWriter(20031).u8(1)},
      {20037, PayloadWriter(20037).u8(1)},
      {20039, PayloadWriter(20039).u8(1)},
      {40001, PayloadWriter(40001).i32(101).u8(1).zeros(11).i32(102).u8(1).zeros(11).u8(1)},
      {40003,
       PayloadWriter(40003).i32(101).i32(10101).u8(1).i32(3).u8(0).i32(10102).u8(0).i32(3).u8(0).u8(1)},
      {40005,
       PayloadWriter(40005).raw(card81(5)).i32(7).u8(4).u8(0xD5).u8(0xC5).u8(0xC8).u8(0xFD).raw(card81(6))},
      {40015, PayloadWriter(40015).i32(10105).u8(2).i32(30)},
      {40017, PayloadWriter(40017).i32(9001).i32(0).i32(9002).i32(5).u8(1)},
      {40019, PayloadWriter(40019).i32(9001).i32(900101).zeros(4).u8(1).u8(1).i32(9).u8(1)},
      {40021, PayloadWriter(40021).i32(9003).u8(0xBB).u8(0xEE).zeros(62).i32(3).u8(10).u8(0xBB).u8(0xEE)},
      {40025, PayloadWriter(40025).raw(stage83).raw(stage83).u8(1)},
      {40007, PayloadWriter(40007).u8(11)},
      {40009, PayloadWriter(40009).raw(record).i32(101).u8(1).i32(0)},
      {40011, PayloadWriter(40011).raw(header).raw(dropBytes).i32(50)},
      {40013, PayloadWriter(40013).u8(1).i32(903)},
      {40027, PayloadWriter(40027).u8(1).raw(header).raw(dropBytes).i32(50).i32(3)},
  };
}

// Panels the replies may call, and one that none of them does.
const std::vector<int> kPanelsShown = {1, 2, 10, 14, 15, 16, 17, 18, 19, 20, 21, 25, 27, 28, 29, 32, 44, 51, 59, 64};

class TruncatedRepliesTest : public HubTest {
 protected:
  void prepareHolders() {
    g->gameCopyData = new GameCopyData();
    UserCopyInfo chapter;
    chapter.nCopyID = 101;
    g->gameCopyData->addGameCopy(chapter);
    g->gameActivityCopy = new GameActivityCopy();
    auto cached = std::make_unique<GameActivitySceneInfo>();
    cached->taskCopyInfo()->nCopyID = 9001;
    g->gameActivityCopy->addTaskCopyInfo(std::move(cached));
  }
};

TEST_F(TruncatedRepliesTest, EveryRouteHasASample) {
  expectASamplePerRoute(samples());
}

TEST_F(TruncatedRepliesTest, EveryCutWithThePanelsShowing) {
  prepareHolders();
  hubtest::FakeFightLayer layer;
  fights.fightLayer = &layer;
  deliverEveryCut(samples(), kPanelsShown);
}

}  // namespace
