// The activity chapter replies: the player's list, the stage states, the
// cached chapter and stage records and the cache file they write.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../HubPanels.h"
#include "core/GameActivityInfo.h"
#include "net/link/TcpRequest.h"

namespace {

using hubtest::HubTest;
using testsupport::Bytes;
using testsupport::PayloadWriter;

// Appends one stage record of 83 bytes: 4 for the scene, 64 for the name, 4 for the chapter and 11
// for the fixed values. The name is padded with zeros to 64 bytes, and a longer one would be cut.
// The writer is returned so that calls can be chained.
PayloadWriter& stageRecord(PayloadWriter& w, int scene, int chapter, const std::string& gbkName) {
  Bytes name(gbkName.begin(), gbkName.end());
  name.resize(64, 0);
  return w.i32(scene).raw(name).i32(chapter).u8(5).i32(10).i32(200).u8(3).u8(1);
}

class ActivityCommandsTest : public HubTest {
 protected:
  // Puts a chapter in the cache without a server reply, making the container on first use. The
  // container owns the chapter; the returned pointer is for looking at it while it stays cached.
  GameActivitySceneInfo* cache(int chapterId) {
    if (!g->gameActivityCopy) g->gameActivityCopy = new GameActivityCopy();
    auto chapter = std::make_unique<GameActivitySceneInfo>();
    chapter->taskCopyInfo()->nCopyID = chapterId;
    chapter->taskCopyInfo()->nMapID = 7;
    return g->gameActivityCopy->addTaskCopyInfo(std::move(chapter));
  }

  // Keeps the stored order, so comparisons check where a stage was added as well as whether it is
  // there.
  static std::vector<int> sceneIds(const GameActivitySceneInfo& c) {
    std::vector<int> ids;
    for (const auto& s : c.taskSceneInfos()) ids.push_back(s->nSceneID);
    return ids;
  }
};

TEST_F(ActivityCommandsTest, ChapterListAsksForEveryChapterNotCached) {
  cache(9001);
  // The payload is pairs of chapter id and start second. 9001 is cached already, so requests go
  // out for 9002 and 9003, and the -1 of 9002 does not hold its request back.
  ASSERT_TRUE(deliver(PayloadWriter(40017).i32(9001).i32(0).i32(9002).i32(-1).i32(9003).i32(3600)));
  EXPECT_EQ(sent(), (std::vector<Bytes>{PayloadWriter(40020).i32(9002), PayloadWriter(40020).i32(9003)}));
  EXPECT_EQ(CCTcpClient::getInstance()->keptCount(), 2);
  ASSERT_EQ(g->gameActivityCopy->userTaskCopyCount(), 3);
  EXPECT_EQ(g->gameActivityCopy->getUserTaskCopyInfo(2)->nStartSecond, 3600);

  // A new list replaces the player's old one, taking it from three entries to one.
  ASSERT_TRUE(deliver(PayloadWriter(40017).i32(9001).i32(0)));
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(g->gameActivityCopy->userTaskCopyCount(), 1);
  EXPECT_EQ(g->gameActivityCopy->taskCopyCount(), 1);  // the cache stays
}

TEST_F(ActivityCommandsTest, StageStatesReplaceThoseOfACachedChapter) {
  GameActivitySceneInfo* chapter = cache(9001);
  const auto state = [](PayloadWriter& w, int scene, int left, int buys, int price) -> PayloadWriter& {
    return w.i32(scene).zeros(4).u8(left).u8(buys).i32(price);
  };
  PayloadWriter first(40019);
  first.i32(9001);
  state(first, 900101, 3, 1, 20);
  state(first, 900102, 2, 0, 30);
  ASSERT_TRUE(deliver(first));
  PayloadWriter second(40019);
  second.i32(9001);
  // The extra byte is too short to be another 14-byte state, so it must not add a stage.
  state(second, 900103, 1, 2, 40).u8(0);
  ASSERT_TRUE(deliver(second));
  // The first reply brought two stages; a count of 1 shows that the second replaced them instead
  // of adding to them.
  ASSERT_EQ(chapter->userTaskSceneCount(), 1);
  const UserTaskSceneInfo* s = chapter->getTaskSceneInfoByScenceID(900103);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->cbLeftTime, 1);
  EXPECT_EQ(s->cbLeftBuyTime, 2);
  EXPECT_EQ(s->nPrice, 40);

  PayloadWriter other(40019);
  other.i32(9009);
  state(other, 900901, 1, 1, 1);
  ASSERT_TRUE(deliver(other));  // not cached: ignored
  EXPECT_EQ(g->gameActivityCopy->taskCopyCount(), 1);
}

TEST_F(ActivityCommandsTest, ChapterRecordIsConvertedAndCachedOnce) {
  // "活动" in GBK; the description fills more than the field can hold.
  const Bytes name = testsupport::bytesOf({0xBB, 0xEE, 0xB6, 0xAF});
  Bytes nameField = name;
  nameField.resize(64, 0);
  Bytes description;
  // 400 copies of 4 bytes are 1,600 bytes, or 800 GBK characters, which would take 2,400 bytes as
  // UTF-8.
  for (int i = 0; i < 400; ++i) description.insert(description.end(), name.begin(), name.end());
  ASSERT_TRUE(deliver(PayloadWriter(40021).i32(9002).raw(nameField).i32(12).u8(30).raw(description)));

  ASSERT_NE(g->gameActivityCopy, nullptr);
  GameActivitySceneInfo* chapter = g->gameActivityCopy->getTaskCopyInfoByID(9002);
  ASSERT_NE(chapter, nullptr);
  const TaskCopyInfo& r = *chapter->taskCopyInfo();
  EXPECT_EQ(wire::textOf(r.szNameGBK), "活动");
  EXPECT_EQ(r.nMapID, 12);
  EXPECT_EQ(r.cbNeedLevel, 30);
  // 800 characters of 3 UTF-8 bytes: 341 whole ones fit 1,023 bytes.
  EXPECT_EQ(wire::textOf(r.szDecriptGBK).size(), 1023u);
  EXPECT_EQ(r.szDecriptGBK[1023], '\0');

  // The same chapter id again, with another map and level and no description at all.
  ASSERT_TRUE(deliver(PayloadWriter(40021).i32(9002).raw(nameField).i32(99).u8(1)));
  EXPECT_EQ(g->gameActivityCopy->taskCopyCount(), 1);
  EXPECT_EQ(chapter->taskCopyInfo()->nMapID, 12);  // the cached record stays
}

TEST_F(ActivityCommandsTest, StageTableFillsCachedChaptersAndWritesTheCacheFile) {
  GameActivitySceneInfo* a = cache(9001);
  GameActivitySceneInfo* b = cache(9002);
  TaskSceneInfo old;
  old.nSceneID = 900199;
  old.nCopyID = 9001;
  a->addTaskSceneInfo(old);
  // The same old stage goes into both chapters, so the outcome differs only by how the reply
  // treats each of them.
  b->addTaskSceneInfo(old);

  PayloadWriter w(40025);
  stageRecord(w, 900101, 9001, "\xBB\xEE");            // first record: its chapter's table starts afresh
  stageRecord(w, 990101, 9900, "x");                   // a chapter not cached: dropped
  stageRecord(w, 900201, 9002, "y");                   // not the first: appended to what 9002 has
  stageRecord(w, 900102, 9001, std::string(64, 'z'));  // a name filling its field
  ASSERT_TRUE(deliver(w));

  // 900199 is gone because the first record cleared this chapter. The fourth record is for the
  // same chapter but clears nothing, or 900101 would be missing too.
  EXPECT_EQ(sceneIds(*a), (std::vector<int>{900101, 900102}));
  EXPECT_EQ(sceneIds(*b), (std::vector<int>{900199, 900201}));
  EXPECT_EQ(g->gameActivityCopy->taskCopyCount(), 2);

  GameActivityInfo fromFile;
  ASSERT_TRUE(fromFile.deserialize());
  ASSERT_EQ(fromFile.taskCopyCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const GameActivitySceneInfo& mine = *g->gameActivityCopy->taskCopyInfos()[i];
    const GameActivitySceneInfo& read = *fromFile.taskCopyInfos()[i];
    // Compares whole records, including the bytes after a name's end, so the file has to give back
    // each record byte for byte.
    EXPECT_EQ(std::memcmp(mine.taskCopyInfo(), read.taskCopyInfo(), sizeof(TaskCopyInfo)), 0);
    ASSERT_EQ(read.taskSceneCount(), mine.taskSceneCount());
    for (int s = 0; s < mine.taskSceneCount(); ++s)
      EXPECT_EQ(
          std::memcmp(mine.taskSceneInfos()[s].get(), read.taskSceneInfos()[s].get(), sizeof(TaskSceneInfo)),
          0);
  }
}

// The clearing belongs to the first record alone. As 9900 is not cached, the record for 9001 that
// follows does not take over that role and is appended after 900199.
TEST_F(ActivityCommandsTest, StageTableWhoseFirstRecordIsNotCachedClearsNothing) {
  GameActivitySceneInfo* a = cache(9001);
  TaskSceneInfo old;
  old.nSceneID = 900199;
  a->addTaskSceneInfo(old);
  PayloadWriter w(40025);
  stageRecord(w, 990101, 9900, "x");
  stageRecord(w, 900101, 9001, "y");
  ASSERT_TRUE(deliver(w));
  EXPECT_EQ(sceneIds(*a), (std::vector<int>{900199, 900101}));
}

// With no records the reply must neither create the container nor write a file. The last check
// holds only if no cache file is left over from another test.
TEST_F(ActivityCommandsTest, EmptyStageTableChangesNothing) {
  ASSERT_TRUE(deliver(PayloadWriter(40025)));
  EXPECT_EQ(g->gameActivityCopy, nullptr);
  GameActivityInfo fromFile;
  EXPECT_FALSE(fromFile.deserialize());  // no file was written
}

}  // namespace
