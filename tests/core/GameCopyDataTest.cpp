/*
 * Fills the chapter and activity holders by hand and checks what their lookups return. Chapters go
 * in through addGameCopy, which gives back the stored entry, and stages are then added on that
 * entry. The activity part adds listed chapters and cached chapters separately, then asks whether
 * the cache covers the list. A lookup that misses gives null, and some clears and lookups are also
 * checked through their log lines.
 */
#include <gtest/gtest.h>

#include "core/GameActivityInfo.h"
#include "core/GameCopyData.h"
#include "trestle/testing/LogCapture.h"

namespace {

UserCopyInfo chapter(int id, int type) {
  UserCopyInfo r;
  r.nCopyID = id;
  r.cbCopyType = static_cast<uint8_t>(type);
  return r;
}

UserSceneInfo stage(int sceneId) {
  UserSceneInfo s;
  s.nSceneID = sceneId;
  return s;
}

TEST(GameCopyData, IndexCountsFromOneAmongChaptersOfTheType) {
  GameCopyData copies;
  for (auto [id, type] : {std::pair{101, 1}, {102, 3}, {103, 1}, {104, 3}})
    copies.addGameCopy(chapter(id, type));

  struct Case {
    int k, type;
    int expectedId;  // 0 = null
  };
  // The index runs over chapters of the type in the order they were added: for k=2 and type 3 it
  // passes 102 and lands on 104. Index 0, an index past the last match (3 of type 3) and a type
  // without chapters (5) give null.
  const Case cases[] = {{1, 3, 102}, {2, 3, 104}, {3, 3, 0}, {1, 1, 101}, {2, 1, 103}, {0, 1, 0}, {1, 5, 0}};
  for (const Case& c : cases) {
    GameCopy* found = copies.getGameCopyByIndex(c.k, static_cast<unsigned char>(c.type));
    if (c.expectedId == 0)
      EXPECT_EQ(nullptr, found) << c.k << "," << c.type;
    else
      EXPECT_EQ(c.expectedId, found ? found->record.nCopyID.get() : -1) << c.k << "," << c.type;
  }
  EXPECT_EQ(2, copies.getGameCopyNumForType(3));
  EXPECT_EQ(0, copies.getGameCopyNumForType(2));
  EXPECT_EQ(103, copies.getGameCopyById(103)->record.nCopyID);
  EXPECT_EQ(nullptr, copies.getGameCopyById(105));
}

TEST(GameCopyData, StagesByPositionAndSceneId) {
  GameCopyData copies;
  GameCopy* c = copies.addGameCopy(chapter(101, 1));
  EXPECT_EQ(0, c->count());
  // Unlike the lookup by type, stage positions count from zero, so an empty chapter already misses
  // at 0.
  EXPECT_EQ(nullptr, c->getGameLevelByIndex(0));
  c->addGameLevel(stage(10101));
  c->addGameLevel(stage(10102));
  EXPECT_EQ(10101, c->getGameLevelByIndex(0)->record.nSceneID);
  EXPECT_EQ(10102, c->getGameLevelByIndex(1)->record.nSceneID);
  EXPECT_EQ(nullptr, c->getGameLevelByIndex(2));
  EXPECT_EQ(nullptr, c->getGameLevelByIndex(-1));
  EXPECT_EQ(10102, c->getGameLevelByID(10102)->record.nSceneID);
  EXPECT_EQ(nullptr, c->getGameLevelByID(10103));

  trestle::LogCapture log;
  // Clearing empties the chapter but leaves it usable, as the next add through the same pointer
  // shows.
  c->clear();
  EXPECT_EQ(0, c->count());
  EXPECT_TRUE(log.contains("GameCopy::GameLevel clear()====="));

  c->addGameLevel(stage(10101));
  copies.clear();  // frees the chapters and their stages
  EXPECT_EQ(0, copies.count());
  // A rebuilt list starts every chapter without stages.
  EXPECT_EQ(0, copies.addGameCopy(chapter(101, 1))->count());
}

TEST(GameActivityInfo, LookupsAndTheCachedChapterTest) {
  GameActivityCopy activity;
  EXPECT_TRUE(activity.isOwnTaskCopyInfo()) << "an empty player list is covered";

  UserTaskCopyInfo listed;
  listed.nCopyID = 9001;
  activity.addUserTaskCopyInfo(listed);
  // One listed id without a cached chapter is enough for false; 9002 brings the same answer back
  // further down.
  EXPECT_FALSE(activity.isOwnTaskCopyInfo()) << "the cache is empty";

  auto cached = std::make_unique<GameActivitySceneInfo>();
  // The chapter is filled before it is moved into the activity, because the local pointer is null
  // afterwards.
  cached->taskCopyInfo()->nCopyID = 9001;
  TaskSceneInfo st;
  st.nSceneID = 900101;
  cached->addTaskSceneInfo(st);
  UserTaskSceneInfo state;
  state.nSceneID = 900101;
  state.cbLeftTime = 2;
  cached->addUserTaskSceneInfo(state);
  activity.addTaskCopyInfo(std::move(cached));
  EXPECT_TRUE(activity.isOwnTaskCopyInfo());

  listed.nCopyID = 9002;
  activity.addUserTaskCopyInfo(listed);
  EXPECT_FALSE(activity.isOwnTaskCopyInfo());

  trestle::LogCapture log;
  GameActivitySceneInfo* c = activity.getTaskCopyInfoByID(9001);
  ASSERT_NE(nullptr, c);
  EXPECT_TRUE(log.contains("getTaskCopyInfoByID find 9001"));
  EXPECT_EQ(nullptr, activity.getTaskCopyInfoByID(9002));
  EXPECT_TRUE(log.contains("getTaskCopyInfoByID  no find 9002"));

  EXPECT_EQ(900101, c->getTaskSceneInfoByID(900101)->nSceneID);
  EXPECT_EQ(900101, c->getTaskSceneInfoByIndex(0)->nSceneID);
  EXPECT_EQ(nullptr, c->getTaskSceneInfoByIndex(1));
  // The two lookups by scene id search different lists: getTaskSceneInfoByID gives the stage
  // record, this one the player's state for it, with the 2 set above.
  EXPECT_EQ(2, c->getTaskSceneInfoByScenceID(900101)->cbLeftTime);
  EXPECT_EQ(nullptr, c->getTaskSceneInfoByScenceID(900102));
  EXPECT_EQ(9002, activity.getUserTaskCopyInfo(1)->nCopyID);
  EXPECT_EQ(nullptr, activity.getUserTaskCopyInfo(2));

  // Only the player's states go; the stage record stays, hence the counts 0 and 1.
  c->clearUserTaskSceneInfo();
  EXPECT_EQ(0, c->userTaskSceneCount());
  EXPECT_EQ(1, c->taskSceneCount());
  activity.clear();
  EXPECT_EQ(0, activity.taskCopyCount());
  EXPECT_EQ(0, activity.userTaskCopyCount());
}

}  // namespace
