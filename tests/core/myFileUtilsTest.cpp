/*
 * Writes small files through myFileUtils and reads them back as text and as bytes, with the log
 * captured to check the messages. A separate test checks the per-player settings keys and the size
 * of the key table.
 */
#include <gtest/gtest.h>

#include <string>

#include "AssetDir.h"
#include "core/SettingsKeys.h"
#include "core/myFileUtils.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/testing/LogCapture.h"

namespace {

class myFileUtilsTest : public ::testing::Test {
 protected:
  static std::string writable(const char* name) { return trestle::FileSystem::instance().writableFile(name); }
  AssetDir assets;
  trestle::LogCapture log;
};

TEST_F(myFileUtilsTest, SaveAndReadBack) {
  EXPECT_FALSE(myFileUtils::saveFile("", "a.txt"));
  EXPECT_FALSE(myFileUtils::saveFile("text", ""));
  EXPECT_FALSE(myFileUtils::saveBFile(nullptr, "b.bin", 3));
  ASSERT_TRUE(myFileUtils::saveFile("已经显示", "taskdata.txt"));
  auto text = myFileUtils::getContentByName("taskdata.txt");
  ASSERT_TRUE(text);
  EXPECT_STREQ(text.get(), "已经显示");
  EXPECT_EQ(myFileUtils::getContentByName("nothing.txt"), nullptr);
  EXPECT_TRUE(log.contains("no data pfielName=nothing.txt"));

  const unsigned char bytes[] = {1, 2, 3, 4, 5};
  ASSERT_TRUE(myFileUtils::saveBFile(bytes, "b.bin", 5));
  EXPECT_TRUE(log.contains("saveBFile pFileName =b.bin, len=5"));
  unsigned char small[3] = {};
  // The buffer takes 3 bytes of a file of 5. The answer is the file's length, so a caller must not
  // use it as the count of bytes now in the buffer.
  EXPECT_EQ(myFileUtils::getBContentByName("b.bin", small, 3), 5);  // the file's length
  EXPECT_EQ(small[2], 3);
  EXPECT_TRUE(log.contains("getContentByName pFileName=b.bin len=5"));
  EXPECT_EQ(myFileUtils::getBContentByName("none.bin", small, 3), 0);
  EXPECT_TRUE(log.contains("path=" + writable("b.bin")));
}

TEST(SettingsKeysTest, PerPlayerKeysAndDefaults) {
  EXPECT_EQ(settings::perPlayer(settings::kBroadcastLockFmt, 1234), "broadcastLock_1234");
  EXPECT_EQ(settings::perPlayer(settings::kTiSpActionFmt, 7), "TiSpAction_7");
  int bools = 0;
  // The comparison adds 1 for a Bool key and 0 for another type.
  for (const settings::Key& k : settings::kAll) bools += k.type == settings::Type::Bool;
  EXPECT_EQ(sizeof settings::kAll / sizeof settings::kAll[0], 15u);
  EXPECT_EQ(bools, 7);
}

}  // namespace
