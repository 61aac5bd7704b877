/*
 * Saves activity chapters to the cache file and reads them back, often after changing the bytes in
 * between. The file starts with a 4-byte body length; each chapter then takes 1101 bytes, the last
 * four being its stage count, followed by 83 bytes per stage. The size and offset sums in the
 * tests rest on this layout, so a changed record breaks them all. A refused file leaves the cache
 * as it was, while an accepted one replaces its chapters, even if reading stops early.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "AssetDir.h"
#include "core/GameActivityInfo.h"
#include "core/WireField.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/testing/LogCapture.h"

namespace {

// Upper limit for the whole file, header included. One byte more is refused on reading, and the
// writer leaves out chapters that would pass it.
constexpr int kMax = 163840;

class GameActivityCacheTest : public ::testing::Test {
 protected:
  static std::string path() { return trestle::FileSystem::instance().writableFile("ActivityInfo1.dat"); }
  // A file that cannot be read comes back as an empty vector, so size checks on it fail instead of
  // reading from nothing.
  static std::vector<uint8_t> file() {
    return trestle::FileSystem::instance().read(path()).value_or(std::vector<uint8_t>{});
  }
  static void putFile(const std::vector<uint8_t>& bytes) {
    // A fatal assertion in a helper leaves only the helper; the calling test goes on after it.
    ASSERT_TRUE(trestle::FileSystem::instance().write(path(), bytes.data(), bytes.size()));
  }

  static std::unique_ptr<GameActivitySceneInfo> chapter(int id, int stages) {
    auto c = std::make_unique<GameActivitySceneInfo>();
    c->taskCopyInfo()->nCopyID = id;
    wire::copyUtf8(c->taskCopyInfo()->szNameGBK, "活动副本");
    c->taskCopyInfo()->nMapID = 7;
    c->taskCopyInfo()->cbNeedLevel = 20;
    wire::copyUtf8(c->taskCopyInfo()->szDecriptGBK, "每日开放");
    for (int s = 1; s <= stages; ++s) {
      TaskSceneInfo stage;
      // Stage ids are built from the chapter id: stage 3 of chapter 9001 gets 900103, the number
      // looked for in the log.
      stage.nSceneID = id * 100 + s;
      // No terminator is left in the field, so code that prints this name must stop at the field's
      // size. Stage 1 is filled with B, stage 2 with C; memset keeps only the low byte, so a
      // thousand stages work too.
      std::memset(stage.szSceneNameGBK, 'A' + s, sizeof stage.szSceneNameGBK);  // fills its field
      stage.nCopyID = id;
      stage.cbTiredPointNeed = 5;
      stage.nGoldNeed = 10 * s;
      stage.nCopperNeed = -1;
      stage.cbRound = 3;
      stage.cbCopyType = 1;
      c->addTaskSceneInfo(stage);
    }
    return c;
  }

  static bool sameChapters(const GameActivityInfo& a, const GameActivityInfo& b) {
    // Counts are compared before the entries, which keeps the index valid for both sides in the
    // loops below.
    if (a.taskCopyCount() != b.taskCopyCount()) return false;
    for (int i = 0; i < a.taskCopyCount(); ++i) {
      const auto& x = *a.taskCopyInfos()[i];
      const auto& y = *b.taskCopyInfos()[i];
      // Whole records are compared as raw bytes, so bytes after the end of a text count as well as
      // the text itself.
      if (std::memcmp(x.taskCopyInfo(), y.taskCopyInfo(), sizeof(TaskCopyInfo)) != 0) return false;
      if (x.taskSceneCount() != y.taskSceneCount()) return false;
      for (int s = 0; s < x.taskSceneCount(); ++s)
        if (std::memcmp(x.taskSceneInfos()[s].get(), y.taskSceneInfos()[s].get(), sizeof(TaskSceneInfo)) != 0)
          return false;
    }
    return true;
  }

  AssetDir assets;
  trestle::LogCapture log;
};

TEST_F(GameActivityCacheTest, TwoChaptersOfThreeAndZeroStagesRoundTrip) {
  GameActivityInfo cache;
  cache.addTaskCopyInfo(chapter(9001, 3));
  cache.addTaskCopyInfo(chapter(9002, 0));
  ASSERT_TRUE(cache.serialize());
  std::vector<uint8_t> bytes = file();
  ASSERT_EQ(bytes.size(), 2455u);  // 4 + (1101 + 3 x 83) + 1101
  int32_t body;
  std::memcpy(&body, bytes.data(), 4);
  // The stored length leaves out its own four bytes: 2455 - 4 = 2451.
  EXPECT_EQ(body, 2451);
  int32_t count;
  std::memcpy(&count, bytes.data() + 4 + 1097, 4);
  EXPECT_EQ(count, 3);
  // A stage takes 83 bytes, so offset 82 is its last byte. Finding the 1 there shows that no gap
  // was added between the fields.
  EXPECT_EQ(bytes[4 + 1101 + 82], 1);  // first stage's cbCopyType at its offset
  EXPECT_TRUE(log.contains("safe file len=2451"));
  EXPECT_TRUE(log.contains("taskSceneInfo[i]->nCopyID=9001, taskSceneInfo[i]->nSceneID=900103"));

  GameActivityInfo back;
  back.addTaskCopyInfo(chapter(1, 1));  // replaced by the file's chapters
  ASSERT_TRUE(back.deserialize());
  EXPECT_TRUE(sameChapters(cache, back));
  EXPECT_TRUE(log.contains("deserialize buf nLen=2455"));
  EXPECT_TRUE(log.contains("deSerialize taskCopyInfo->nCopyID=9002,taskCopyInfo->szNameGBK=活动副本"));
  EXPECT_TRUE(log.contains("SceneInfo->szSceneNameGBK=" + std::string(64, 'B')));  // bounded by the field
}

TEST_F(GameActivityCacheTest, RefusedFilesLeaveTheCacheUnchanged) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool present;
  } cases[] = {
      {"missing", {}, false},
      {"empty", {}, true},
      {"oversized", std::vector<uint8_t>(kMax + 1, 0), true},
  };
  for (const Case& c : cases) {
    // Each case starts without a file, so the missing one cannot pick up bytes left from before.
    trestle::FileSystem::instance().remove(path());
    if (c.present) putFile(c.bytes);
    GameActivityInfo cache;
    cache.addTaskCopyInfo(chapter(5, 2));
    log.clear();
    EXPECT_FALSE(cache.deserialize()) << c.what;
    EXPECT_EQ(cache.taskCopyCount(), 1) << c.what;
    EXPECT_EQ(cache.taskCopyInfos()[0]->taskSceneCount(), 2) << c.what;
    EXPECT_TRUE(log.contains("deserialize if(nLen == 0 || nLen > nMaxLen)")) << c.what;
  }
}

TEST_F(GameActivityCacheTest, BadStageCountsStopTheReading) {
  GameActivityInfo cache;
  cache.addTaskCopyInfo(chapter(1, 2));
  cache.addTaskCopyInfo(chapter(2, 1));
  ASSERT_TRUE(cache.serialize());
  const std::vector<uint8_t> good = file();
  // Offset of the second chapter's stage count: header, first chapter, its two stages, then 1097
  // bytes into the second, 2368 in all.
  const size_t secondCount = 4 + 1101 + 2 * 83 + 1097;
  // The second chapter has one stage of 83 bytes in the file. A count of 2 needs 166, so the whole
  // chapter is dropped. 1 << 28 times 83 does not fit in 32 bits, so the check must not rely on
  // such a product. With 0 the chapter is kept and the 83 bytes left over are too few for another.
  struct Case {
    int32_t count;
    int chapters;
  } cases[] = {{-1, 1}, {INT32_MIN, 1}, {2, 1}, {1 << 28, 1}, {0, 2}, {1, 2}};
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    std::memcpy(bytes.data() + secondCount, &c.count, 4);
    putFile(bytes);
    GameActivityInfo back;
    // A bad count does not fail the read: the result is true and the chapters before it are kept.
    ASSERT_TRUE(back.deserialize());
    EXPECT_EQ(back.taskCopyCount(), c.chapters) << c.count;
    EXPECT_EQ(back.taskCopyInfos()[0]->taskSceneCount(), 2) << c.count;
  }
  // A file cut inside the second chapter keeps the first one only.
  putFile(std::vector<uint8_t>(good.begin(), good.end() - 1));
  GameActivityInfo cut;
  ASSERT_TRUE(cut.deserialize());
  EXPECT_EQ(cut.taskCopyCount(), 1);
}

TEST_F(GameActivityCacheTest, NamesFillingTheirFieldAreTerminatedOnRead) {
  GameActivityInfo cache;
  auto c = chapter(3, 0);
  std::memset(c->taskCopyInfo()->szNameGBK, 'n', sizeof c->taskCopyInfo()->szNameGBK);
  std::memset(c->taskCopyInfo()->szDecriptGBK, 'd', sizeof c->taskCopyInfo()->szDecriptGBK);
  cache.addTaskCopyInfo(std::move(c));
  ASSERT_TRUE(cache.serialize());
  GameActivityInfo back;
  ASSERT_TRUE(back.deserialize());
  ASSERT_EQ(back.taskCopyCount(), 1);
  const TaskCopyInfo* r = back.taskCopyInfos()[0]->taskCopyInfo();
  // The last byte of each field gives way to the terminator, so 64 letters become 63 and 1024
  // become 1023. Stage names are not changed this way: the round trip above gets its filled names
  // back byte for byte.
  EXPECT_EQ(std::strlen(r->szNameGBK), 63u);
  EXPECT_EQ(std::strlen(r->szDecriptGBK), 1023u);
}

TEST_F(GameActivityCacheTest, WriterStopsBeforeTheFileLimit) {
  GameActivityInfo cache;
  cache.addTaskCopyInfo(chapter(1, 1000));  // 1101 + 83,000 bytes each: two do not fit
  cache.addTaskCopyInfo(chapter(2, 1000));
  cache.addTaskCopyInfo(chapter(3, 0));  // would fit, but writing stops at the first that does not
  // Saving reports success although two chapters were left out. The first ends at byte 84,105; the
  // second would bring the file to 168,206, above the limit of 163,840.
  ASSERT_TRUE(cache.serialize());
  EXPECT_EQ(file().size(), 4u + 1101 + 83000);
  GameActivityInfo back;
  ASSERT_TRUE(back.deserialize());
  EXPECT_EQ(back.taskCopyCount(), 1);
}

TEST_F(GameActivityCacheTest, AnEmptyCacheWritesItsHeaderOnly) {
  GameActivityInfo cache;
  ASSERT_TRUE(cache.serialize());
  EXPECT_EQ(file(), (std::vector<uint8_t>{0, 0, 0, 0}));
  GameActivityInfo back;
  back.addTaskCopyInfo(chapter(1, 0));
  // Four zero bytes are a valid file with no chapters, so the read succeeds and removes the one
  // added above. A file of zero bytes is refused instead.
  EXPECT_TRUE(back.deserialize());
  EXPECT_EQ(back.taskCopyCount(), 0);
}

}  // namespace
