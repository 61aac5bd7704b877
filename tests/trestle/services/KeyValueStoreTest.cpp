#include "trestle/services/KeyValueStore.h"

#include <gtest/gtest.h>

#include <string>

#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"
#include "trestle/testing/LogCapture.h"
#include "trestle/testing/TempDir.h"

namespace trestle {
namespace {

class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileSystem::instance().setWritablePath(dir.path());
    KeyValueStore::resetForTests();
  }
  void TearDown() override {
    KeyValueStore::resetForTests();
    FileSystem::resetForTests();
  }
  void writeStoreFile(const std::string& bytes) {
    ASSERT_TRUE(FileSystem::instance().writeText(dir.file(KeyValueStore::kFileName), bytes));
  }

  TempDir dir{"kvs"};
  KeyValueStore& store = KeyValueStore::instance();
};

TEST_F(KeyValueStoreTest, TypedReadsFallBackToDefaults) {
  store.seed({{"bgMusic", "false"}, {"Port", "8001"}, {"Status", "x12"}, {"Big", "99999999999"},
              {"Flag", "maybe"}, {"UserName", "张三"}, {"Empty", ""}});
  struct Case {
    const char* key;
    bool boolDefault;
    bool wantBool;
    int intDefault;
    int wantInt;
    const char* wantString;
  } cases[] = {
      {"bgMusic", true, false, 7, 7, "false"},
      {"Port", false, false, 0, 8001, "8001"},
      {"Status", true, true, -1, -1, "x12"},  // not a whole number
      {"Big", false, false, 3, 3, "99999999999"},  // out of int range
      {"Flag", true, true, 0, 0, "maybe"},
      {"UserName", false, false, 0, 0, "张三"},
      {"Empty", true, true, 5, 5, ""},
      {"absent", true, true, 42, 42, "dflt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.getBool(c.key, c.boolDefault), c.wantBool);
    EXPECT_EQ(store.getInt(c.key, c.intDefault), c.wantInt);
    EXPECT_EQ(store.getString(c.key, std::string(c.key) == "absent" ? "dflt" : ""), c.wantString);
  }
}

TEST_F(KeyValueStoreTest, SettersStoreTextsThatReadBack) {
  store.setBool("soundEffect", true);
  store.setInt("selServerIndex", -3);
  store.setString("IPAddress", "10.0.0.1");
  EXPECT_EQ(store.snapshot(),
            (KeyValueStore::Map{{"soundEffect", "true"}, {"selServerIndex", "-3"}, {"IPAddress", "10.0.0.1"}}));
  EXPECT_TRUE(store.getBool("soundEffect", false));
  EXPECT_EQ(store.getInt("selServerIndex", 0), -3);
}

TEST_F(KeyValueStoreTest, OnlyFlushedValuesSurviveARestart) {
  store.setString("UserName", "alice");
  store.setBool("IsPlayCartoon", true);
  EXPECT_TRUE(store.flush());
  store.setString("UserName", "bob");  // never flushed
  EXPECT_EQ(store.flushCount(), 1);
  EXPECT_TRUE(FileSystem::instance().exists(dir.file("settings.store")));

  store.reload();
  EXPECT_EQ(store.getString("UserName"), "alice");
  EXPECT_TRUE(store.getBool("IsPlayCartoon"));

  // A new process: nothing in memory, the file is read on first use.
  KeyValueStore::resetForTests();
  EXPECT_EQ(store.getString("UserName"), "alice");
  EXPECT_EQ(store.flushCount(), 0);
}

TEST_F(KeyValueStoreTest, WithoutPersistenceFlushesStayInMemoryButReloadStillRestarts) {
  store.setPersistent(false);
  store.setInt("Port", 9000);
  store.flush();
  store.flush();
  store.setInt("Port", 1);
  EXPECT_EQ(store.flushCount(), 2);
  EXPECT_FALSE(FileSystem::instance().exists(dir.file("settings.store")));
  store.reload();
  EXPECT_EQ(store.getInt("Port"), 9000);
}

TEST_F(KeyValueStoreTest, KeysAndValuesWithAnyBytesRoundTrip) {
  KeyValueStore::Map values{{"a\nb", std::string("x\0y\n", 4)}, {"", "empty key"}, {"k 1", "2 3\n"}};
  bool damaged = true;
  EXPECT_EQ(KeyValueStore::decode(KeyValueStore::encode(values), &damaged), values);
  EXPECT_FALSE(damaged);
}

TEST_F(KeyValueStoreTest, DamagedFilesKeepWhatCameBeforeTheDamage) {
  const std::string good = "trestle-store 1\n4 1\nPort1\n";
  struct Case {
    const char* name;
    std::string bytes;
    size_t kept;
  } cases[] = {
      {"empty", "", 0},
      {"foreign", "<plist>nothing</plist>", 0},
      {"truncated value", good + "8 500\nUserNamebo", 1},
      {"length past end", good + "99999999 1\nx", 1},
      {"huge length", good + "123456789012345678901234 1\n", 1},
      {"missing separator", good + "4 1\nPort1X", 1},
      {"no digits", good + " 1\nk", 1},
      {"negative", good + "-1 1\nk", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyValueStore::resetForTests();
    writeStoreFile(c.bytes);
    LogCapture logs;
    setLogToStderr(false);
    EXPECT_EQ(store.snapshot().size(), c.kept);
    setLogToStderr(true);
    if (c.kept == 1) {
      EXPECT_EQ(store.getInt("Port"), 1);
    }
    EXPECT_EQ(logs.contains("settings store damaged"), !c.bytes.empty());
    // The store stays usable and the next flush repairs the file.
    store.setBool("bgMusic", false);
    EXPECT_TRUE(store.flush());
    store.reload();
    EXPECT_FALSE(store.getBool("bgMusic", true));
  }
}

TEST_F(KeyValueStoreTest, TheWriterRefusesWhatTheReaderWouldAndKeepsTheOldValue) {
  store.setString("ServerName", "一区");
  store.setString("UserName", "hero");  // sorted after ServerName in the file
  LogCapture logs;
  setLogToStderr(false);
  const std::string zoneName(KeyValueStore::kMaxEntryBytes + 1, 'z');
  EXPECT_FALSE(store.setString("ServerName", zoneName));
  EXPECT_FALSE(store.setString(std::string(KeyValueStore::kMaxEntryBytes + 1, 'k'), "v"));
  // Entries that fit one by one until the file would pass its limit.
  const std::string big(1000000, 'b');
  int stored = 0;
  for (const char* key : {"big1", "big2", "big3", "big4", "big5"}) stored += store.setString(key, big);
  setLogToStderr(true);
  EXPECT_EQ(stored, 4);
  EXPECT_EQ(logs.count("not stored"), 3u);
  EXPECT_TRUE(logs.contains("\"ServerName\" (10-byte key, 1048577-byte value) not stored"));
  EXPECT_EQ(store.getString("ServerName"), "一区");

  ASSERT_TRUE(store.flush());
  const KeyValueStore::Map written = store.snapshot();
  KeyValueStore::resetForTests();  // a restart reads back every entry
  EXPECT_EQ(store.snapshot(), written);
  EXPECT_EQ(store.getString("UserName"), "hero");
}

TEST_F(KeyValueStoreTest, AnOversizedFileKeepsTheEntriesBeforeTheLimit) {
  // Five entries of a million bytes each and a short one: the limit cuts
  // the fifth.
  KeyValueStore::Map values;
  for (const char* key : {"a", "b", "c", "d", "e"}) values[key] = std::string(1000000, key[0]);
  values["f"] = "last";
  const std::string file = KeyValueStore::encode(values);
  writeStoreFile(file);
  LogCapture logs;
  setLogToStderr(false);
  const KeyValueStore::Map read = store.snapshot();
  setLogToStderr(true);
  EXPECT_EQ(read.size(), 4u);
  EXPECT_EQ(read.count("d"), 1u);
  EXPECT_EQ(read.at("d"), values["d"]);
  EXPECT_EQ(read.count("e"), 0u);
  EXPECT_TRUE(logs.contains("settings store too large (" + std::to_string(file.size()) +
                            " bytes), kept the 4 entries of its first 4194304 bytes"));
}

}  // namespace
}  // namespace trestle
