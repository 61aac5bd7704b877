// What the campaign replies leave in the player state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../HubPanels.h"
#include "core/AssistCardData.h"
#include "core/GameCopyData.h"

namespace {

using hubtest::HubTest;
using testsupport::Bytes;
using testsupport::PayloadWriter;

// Appends one chapter of the 40001 list, 16 bytes: id, type, nine bytes left at zero, level and
// state. It returns the same writer, so more bytes can be chained on.
PayloadWriter& chapter(PayloadWriter& w, int id, int type, int level, int state) {
  return w.i32(id).u8(type).zeros(9).u8(level).u8(state);
}

// Appends one stage of a 40003 reply, 10 bytes. The chapter id goes in once, before the first
// stage, and is written by the caller.
PayloadWriter& stage(PayloadWriter& w, int scene, int state, int left, int orange) {
  return w.i32(scene).u8(state).i32(left).u8(orange);
}

// Collects the scene ids in the order the chapter holds them.
std::vector<int> stageIds(const GameCopy& c) {
  std::vector<int> ids;
  for (const auto& s : c.stages()) ids.push_back(s->record.nSceneID);
  return ids;
}

class CampaignCommandsTest : public HubTest {};

// Chapter 101 is given a stage first, because the test would prove nothing with an empty one. The
// second list names 101 again, and its stage count still falls to 0: chapters are made anew, not
// merged, and their stages have to be sent again.
TEST_F(CampaignCommandsTest, ChapterListRebuildsTheChaptersWithoutStages) {
  PayloadWriter first(40001);
  chapter(first, 101, 1, 1, 1);
  ASSERT_TRUE(deliver(first));
  PayloadWriter stages(40003);
  stages.i32(101);
  stage(stages, 10101, 1, 3, 0);
  ASSERT_TRUE(deliver(stages));
  ASSERT_EQ(g->gameCopyData->getGameCopyById(101)->count(), 1);

  PayloadWriter second(40001);
  chapter(second, 101, 1, 1, 1);
  chapter(second, 301, 3, 20, 2).u8(5);  // the remainder is ignored
  ASSERT_TRUE(deliver(second));
  ASSERT_EQ(g->gameCopyData->count(), 2);
  EXPECT_EQ(g->gameCopyData->getGameCopyById(101)->count(), 0);
  const UserCopyInfo& elite = g->gameCopyData->getGameCopyById(301)->record;
  EXPECT_EQ(elite.cbCopyType, 3);
  EXPECT_EQ(elite.cbNeedLevel, 20);
  EXPECT_EQ(elite.cbState, 2);
}

// Stages belong to a chapter that is already held. A 40003 reply creates neither the chapter data
// nor a missing chapter, but it still counts as delivered.
TEST_F(CampaignCommandsTest, StagesReplaceOnlyAHeldChapters) {
  PayloadWriter none(40003);
  none.i32(101);
  stage(none, 10101, 0, 3, 0);
  ASSERT_TRUE(deliver(none));  // no chapters at all yet: nothing
  EXPECT_EQ(g->gameCopyData, nullptr);

  PayloadWriter chapters(40001);
  chapter(chapters, 101, 1, 1, 0);
  ASSERT_TRUE(deliver(chapters));
  PayloadWriter first(40003);
  first.i32(101);
  stage(first, 10101, 1, 3, 0);
  stage(first, 10102, 0, 5, 1);
  ASSERT_TRUE(deliver(first));
  PayloadWriter again(40003);
  again.i32(101);
  // Two bytes are left after the stage, fewer than the 10 another one needs, so they add nothing.
  stage(again, 10103, 0, 2, 1).u8(1).u8(2);
  ASSERT_TRUE(deliver(again));
  // This pointer is used again at the end, so the test also relies on the later replies leaving
  // the chapter object in place.
  GameCopy* c = g->gameCopyData->getGameCopyById(101);
  // Stages 10101 and 10102 from the earlier reply are gone: a reply replaces the chapter's whole
  // list.
  EXPECT_EQ(stageIds(*c), (std::vector<int>{10103}));
  EXPECT_EQ(c->getGameLevelByIndex(0)->record.nLeftTimes, 2);
  EXPECT_EQ(c->getGameLevelByIndex(0)->record.cbOrangeCard, 1);

  PayloadWriter other(40003);
  other.i32(999);
  stage(other, 99901, 0, 1, 0);
  ASSERT_TRUE(deliver(other));  // a chapter the player does not have
  EXPECT_EQ(g->gameCopyData->count(), 1);
  EXPECT_FALSE(deliver(PayloadWriter(40003).u8(1).u8(0)));  // shorter than its chapter id
  EXPECT_EQ(stageIds(*c), (std::vector<int>{10103}));
}

// Each helper is a raw card, a user id, a length byte and that many name bytes in GBK. Records
// differ in size, so a wrong length would shift every record after it.
TEST_F(CampaignCommandsTest, StrangerHelpersWithTheirNames) {
  UserCard_V5 card;
  card.nItemID = 801;
  card.nCardID = 40101;
  card.nEquipWeaponID = -1;
  const uint8_t* cardBytes = reinterpret_cast<const uint8_t*>(&card);
  const Bytes cardRaw(cardBytes, cardBytes + sizeof card);
  // "张三" in GBK, and a name of 15 GBK characters (30 bytes) that is 45
  // bytes in UTF-8: cut to the 32-byte field at a character boundary.
  const Bytes zhangSan = testsupport::bytesOf({0xD5, 0xC5, 0xC8, 0xFD});
  Bytes longName;
  // Takes the first two bytes, one character, 15 times over.
  for (int i = 0; i < 15; ++i) longName.insert(longName.end(), zhangSan.begin(), zhangSan.begin() + 2);

  PayloadWriter w(40005);
  w.raw(cardRaw).i32(5001).u8(4).raw(zhangSan);
  w.raw(cardRaw).i32(5002).u8(30).raw(longName);
  // The length promises 10 bytes and a single one follows. Just this record is dropped, and the
  // two before it stay.
  w.raw(cardRaw).i32(5003).u8(10).u8(0xD5);  // cut short: dropped
  ASSERT_TRUE(deliver(w));

  ASSERT_NE(g->assistCardData, nullptr);
  ASSERT_EQ(g->assistCardData->count(), 2);
  EXPECT_EQ(g->assistCardData->at(0)->nUserID, 5001);
  EXPECT_EQ(g->assistCardData->at(0)->name(), "张三");
  EXPECT_EQ(g->assistCardData->at(0)->card.nItemID, 801);
  std::string expected;
  // With one byte kept for the 0, 31 are left in the field, and 31 / 3 gives 10 whole characters.
  // An eleventh would be split.
  for (int i = 0; i < 10; ++i) expected += "张";  // 10 characters, 30 bytes, then the 0
  EXPECT_EQ(g->assistCardData->at(1)->name(), expected);

  // A reply without records empties the list but keeps its holder, so count() can still be called.
  ASSERT_TRUE(deliver(PayloadWriter(40005)));
  EXPECT_EQ(g->assistCardData->count(), 0);
}

TEST_F(CampaignCommandsTest, BoughtTriesPush) {
  // The payload is the scene id, the tries left as one byte, and the price.
  ASSERT_TRUE(deliver(PayloadWriter(40015).i32(10105).u8(2).i32(30)));
  EXPECT_EQ(g->buySenceInfo.nSceneID, 10105);
  EXPECT_EQ(g->buySenceInfo.cbLeftBuyTime, 2);
  EXPECT_EQ(g->buySenceInfo.nPrice, 30);

  ASSERT_TRUE(deliver(PayloadWriter(40015)));  // only the command id: unchanged
  EXPECT_EQ(g->buySenceInfo.nSceneID, 10105);
}

}  // namespace
