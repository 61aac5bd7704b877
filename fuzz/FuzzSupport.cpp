/*
 * Keeps the state a fuzzing process sets up once: the silenced log and the temporary directory.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

namespace fuzzsupport {
namespace {

std::string& directory() {
  static std::string dir;
  return dir;
}

// Runs at normal exit only; abort skips atexit handlers, so a failed check leaves the directory
// behind.
void removeDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(directory(), ignored);
}

}  // namespace

void check(bool ok) {
  if (!ok) std::abort();
}

void quiet() {
  static const bool done = (trestle::setLogToStderr(false), true);
  (void)done;
}

const std::string& writableDirectory() {
  std::string& dir = directory();
  if (dir.empty()) {
    std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/game-fuzz-XXXXXX");
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern + "/";
    // Registered after the static string was constructed, so the handler runs before that string
    // is destroyed.
    std::atexit(removeDirectory);
    trestle::FileSystem::instance().setWritablePath(dir);
  }
  return dir;
}

}  // namespace fuzzsupport
