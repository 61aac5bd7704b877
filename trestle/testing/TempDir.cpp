/*
 * Makes a uniquely named directory with mkdtemp and deletes it recursively on destruction. Failure
 * to create it throws, while errors during removal are ignored.
 */
#include "trestle/testing/TempDir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace trestle {

TempDir::TempDir(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  std::string root = (base && *base) ? base : "/tmp";
  if (root.back() != '/') root += '/';
  std::string pattern = root + prefix + "-XXXXXX";
  // mkdtemp writes the final name over the X's, so it needs a writable, zero-terminated buffer.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  path_ = std::string(buf.data()) + "/";
}

TempDir::~TempDir() { removeTree(path_); }

void TempDir::removeTree(const std::string& path) {
  std::string dir = path;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  struct stat st;
  // lstat does not follow a symbolic link, so a link inside the tree is unlinked and its target
  // stays.
  if (::lstat(dir.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    if (DIR* d = ::opendir(dir.c_str())) {
      while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        removeTree(dir + "/" + e->d_name);
      }
      ::closedir(d);
    }
    ::rmdir(dir.c_str());
  } else {
    ::unlink(dir.c_str());
  }
}

}  // namespace trestle
