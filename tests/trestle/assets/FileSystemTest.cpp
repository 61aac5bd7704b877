/*
 * Exercises the file layer against real temporary folders: lookups go through two asset roots in
 * order, while reads, writes and the sweep work below a separate writable folder. Each test sets
 * up the one shared FileSystem and resets it afterwards. Beyond plain round trips, the tests cover
 * what may lie in the way on a disk: folders, named pipes, files where a folder is needed, and
 * temporaries left by other processes.
 */
#include "trestle/assets/FileSystem.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "trestle/testing/ExitedProcess.h"
#include "trestle/testing/TempDir.h"

namespace trestle {
namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  // The writable path is given without its closing slash, which the FileSystem has to add.
  void SetUp() override {
    fs.setAssetRoots({first.path(), second.path()});
    fs.setWritablePath(writable.path() + "data");
  }
  // The instance outlives the test, so its roots and writable path must not reach the next one.
  void TearDown() override { FileSystem::resetForTests(); }

  TempDir first{"fs-a"}, second{"fs-b"}, writable{"fs-w"};
  FileSystem& fs = FileSystem::instance();
};

TEST_F(FileSystemTest, FullPathSearchesRootsInOrderAndKeepsUnknownNames) {
  ASSERT_TRUE(fs.writeText(second.file("ui/a.png"), "second"));
  ASSERT_TRUE(fs.writeText(second.file("b.png"), "b"));
  ASSERT_TRUE(fs.writeText(first.file("ui/a.png"), "first"));
  // Both roots hold this name; the root listed first wins, although its copy was written last.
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
  // The zero bytes in the middle and at the end would cut the data short if it were handled as a C
  // string, and the newline would show any text translation.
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
  // An empty file reads as a value without text, whereas a missing file gives no value at all.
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
  // "plain" is a regular file, so it cannot become the folder that inner.txt needs.
  EXPECT_FALSE(fs.writeText(fs.writableFile("plain/inner.txt"), "y"));
  EXPECT_FALSE(fs.appendText(fs.writableFile("plain/inner.txt"), "y"));
  EXPECT_FALSE(fs.writeText("", "y"));
}

// Runs `f` while a guard stands by to open the pipe at `fifo` from the
// other side, which frees an open() that blocked on it; true when the guard
// had to.
template <class F>
bool blocksOnPipe(const std::string& fifo, F&& f) {
  // Set once f() has returned. The guard waits for it up to five seconds before taking f() to be
  // stuck, so a call that does not block costs no extra time.
  std::promise<void> finished;
  std::future<void> done = finished.get_future();
  std::future<bool> guard = std::async(std::launch::async, [&] {
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return false;
    // Opening a pipe for reading waits for a writer, and the reverse; opening it for both supplies
    // whichever side is wanted, and O_NONBLOCK keeps the guard itself from hanging.
    const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // both ends at once
    if (fd >= 0) {
      // The descriptor stays open until f() is through, so later opens of the same pipe within f()
      // find a peer too.
      done.wait();
      ::close(fd);
    }
    return true;
  });
  f();
  finished.set_value();
  // Waits for the guard thread to end, which keeps the locals it refers to alive long enough.
  return guard.get();
}

TEST_F(FileSystemTest, ANamedPipeAtAStoredFilesPathIsRefusedWithoutBlocking) {
  // mkfifo makes no parent folders, so the writable folder has to exist first.
  ASSERT_TRUE(FileSystem::makeDirectories(fs.writablePath()));
  for (const char* name : {"local.dat", "server.xml", "settings.store"}) {
    SCOPED_TRACE(name);
    const std::string path = fs.writableFile(name);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    EXPECT_FALSE(blocksOnPipe(path, [&] {
      EXPECT_FALSE(fs.exists(path));
      EXPECT_FALSE(fs.fileSize(path));
      EXPECT_FALSE(fs.read(path));
      EXPECT_FALSE(fs.readText(path));
      EXPECT_FALSE(fs.readHead(path, 8));
      EXPECT_FALSE(fs.appendText(path, "x"));
      EXPECT_FALSE(fs.touch(path));
    }));
    // A whole-file write puts a regular file in its place.
    EXPECT_FALSE(blocksOnPipe(path, [&] { EXPECT_TRUE(fs.writeText(path, "new")); }));
    // value_or turns a failed read into a plain mismatch instead of a dereferenced empty optional.
    EXPECT_EQ(fs.readText(path).value_or(""), "new");
  }
}

// A temporary is named after its file, then ".tmp." and the id of the process writing it. The
// parent process and the test itself are both alive, so files with their ids must stay.
TEST_F(FileSystemTest, TheSweepRemovesTemporariesOfEndedProcessesOnly) {
  const std::string dead = std::to_string(exitedProcessId());
  const std::string live = std::to_string(::getppid());
  const std::string own = std::to_string(::getpid());
  struct Case {
    std::string name;
    bool removed;
  } cases[] = {
      {"server.xml.tmp." + dead, true},
      {"asset-manifest/manifest.txt.tmp." + dead, true},  // a folder down
      {"settings.store.tmp." + live, false},               // another run still writing
      {"local.dat.tmp." + own, false},
      {"server.xml", false},
      {"notes.tmp.txt", false},
      {"a.tmp.12x", false},
      {".tmp." + dead, false},  // no file name before the mark
  };
  for (const Case& c : cases) ASSERT_TRUE(fs.writeText(fs.writableFile(c.name), "x")) << c.name;
  EXPECT_EQ(fs.removeStaleTemporaries(), 2);
  for (const Case& c : cases) EXPECT_EQ(fs.exists(fs.writableFile(c.name)), !c.removed) << c.name;
}

TEST_F(FileSystemTest, AnUnwritableDirectoryIsToldWhy) {
  EXPECT_EQ(fs.writableProblem(), "");
  EXPECT_FALSE(fs.exists(fs.writableFile(".write-probe." + std::to_string(::getpid())))) << "the probe is gone";
  ASSERT_TRUE(fs.writeText(writable.file("plain"), "x"));
  // The path leads through a regular file, so the folder cannot be made, and the system's own text
  // for that error comes back.
  fs.setWritablePath(writable.file("plain/data"));
  EXPECT_EQ(fs.writableProblem(), "Not a directory");
}

}  // namespace
}  // namespace trestle
