/*
 * Picks the writable directory from the given path or the environment, without creating it, and
 * can delete a directory's contents while leaving the directory itself.
 */
#include "DataDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace {
constexpr const char* kFolder = "loremantle-host";
}

std::string chooseDataDirectory(const std::string& given) {
  std::string dir = given;
  if (dir.empty()) {
    // A variable set to an empty text counts as unset; otherwise the path would begin at the file
    // system's root.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg)
      dir = std::string(xdg) + "/" + kFolder;
    else if (home && *home)
      dir = std::string(home) + "/.local/share/" + kFolder;
    else
      dir = std::string(".") + "/" + kFolder;
  }
  if (dir.back() != '/') dir += '/';
  return dir;
}

bool emptyDirectory(const std::string& dir) {
  std::error_code ec;
  std::filesystem::path path(dir);
  if (!std::filesystem::exists(path, ec)) return true;
  for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
    std::filesystem::remove_all(entry.path(), ec);
    if (ec) return false;
  }
  return !ec;
}
