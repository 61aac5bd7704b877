#include "trestle/assets/FileSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "trestle/testing/TempDir.h"

namespace trestle {
namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs.setAssetRoots({first.path(), second.path()});
    fs.setWritablePath(writable.path() + "data");
  }
  void TearDown() override { FileSystem::resetForTests(); }

  TempDir first{"fs-a"}, second{"fs-b"}, writable{"fs-w"};
  FileSystem& fs = FileSystem::instance();
};

TEST_F(FileSystemTest, FullPathSearchesRootsInOrderAndKeepsUnknownNames) {
  ASSERT_TRUE(fs.writeText(second.file("ui/a.png"), "second"));
  ASSERT_TRUE(fs.writeText(second.file("b.png"), "b"));
  ASSERT_TRUE(fs.writeText(first.file("ui/a.png"), "first"));
  EXPECT_EQ(fs.fullPath("ui/a.png"), first.file("ui/a.png"));
  EXPECT_EQ(fs.fullPath("b.png"), second.file("b.png"));
  EXPECT_EQ(fs.fullPath("none.png"), "none.png");
  EXPECT_EQ(fs.fullPath("ui"), "ui");  // a directory is not an asset
}

TEST_F(FileSystemTest, WritablePathEndsWithSlashAndIsCreatedOnWrite) {
  EXPECT_EQ(fs.writablePath(), writable.path() + "data/");
  std::string path = fs.writableFile("local.dat");
  EXPECT_FALSE(fs.exists(path));
  ASSERT_TRUE(fs.writeText(path, "x"));
  EXPECT_TRUE(fs.exists(path));
}

TEST_F(FileSystemTest, ReadIsBinarySafeAndMissingFileIsEmpty) {
  const uint8_t bytes[] = {1, 0, 2, 0xFF, '\n', 0};
  std::string path = fs.writableFile("5.dat");
  ASSERT_TRUE(fs.write(path, bytes, sizeof bytes));
  auto back = fs.read(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, std::vector<uint8_t>(bytes, bytes + sizeof bytes));
  EXPECT_EQ(fs.readText(path)->size(), sizeof bytes);
  EXPECT_FALSE(fs.read(fs.writableFile("missing.dat")));
  EXPECT_FALSE(fs.read(writable.path()));  // directories are not files
}

TEST_F(FileSystemTest, WriteReplacesWholeFileAndLeavesNoTemporary) {
  std::string path = fs.writableFile("server.xml");
  ASSERT_TRUE(fs.writeText(path, "a much longer first version"));
  ASSERT_TRUE(fs.writeText(path, "short"));
  EXPECT_EQ(*fs.readText(path), "short");
  ASSERT_TRUE(fs.writeText(path, ""));
  EXPECT_EQ(*fs.readText(path), "");
  EXPECT_FALSE(fs.exists(path + ".tmp." + std::to_string(::getpid())));
}

TEST_F(FileSystemTest, AppendCreatesThenAddsAndTouchMakesEmptyFile) {
  std::string path = fs.writableFile("taskdata.txt");
  ASSERT_TRUE(fs.touch(path));
  EXPECT_EQ(*fs.readText(path), "");
  ASSERT_TRUE(fs.appendText(path, "101\n"));
  ASSERT_TRUE(fs.appendText(path, "202\n"));
  ASSERT_TRUE(fs.touch(path));  // an existing file is left alone
  EXPECT_EQ(*fs.readText(path), "101\n202\n");
  EXPECT_TRUE(fs.remove(path));
  EXPECT_FALSE(fs.exists(path));
}

TEST_F(FileSystemTest, WriteIntoAPathThatCannotExistFails) {
  ASSERT_TRUE(fs.writeText(fs.writableFile("plain"), "x"));
  EXPECT_FALSE(fs.writeText(fs.writableFile("plain/inner.txt"), "y"));
  EXPECT_FALSE(fs.appendText(fs.writableFile("plain/inner.txt"), "y"));
  EXPECT_FALSE(fs.writeText("", "y"));
}

}  // namespace
}  // namespace trestle
