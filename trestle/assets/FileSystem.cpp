/*
 * Finds, reads and writes files for the rest of the library, using POSIX calls. Relative asset
 * names are resolved against an ordered list of roots, while saved data goes under one writable
 * directory. The mutex covers only those two settings; methods take a copy and do their disk work
 * unlocked. Whole-file writes go through a temporary file and a rename, so a reader sees the old
 * content or the new one, and removeStaleTemporaries clears what interrupted writes left behind.
 * Failures come back as false, an empty optional or an error text, not as exceptions of their own.
 */
#include "trestle/assets/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "trestle/base/Log.h"

namespace trestle {
namespace {

std::string defaultWritable() {
  char buf[4096];
  // If the working directory cannot be read, a relative path is used instead.
  if (getcwd(buf, sizeof buf)) return std::string(buf) + "/userdata/";
  return "userdata/";
}

std::string joinPath(const std::string& dir, const std::string& name) {
  // An empty directory must not add a slash, or a relative name would turn into an absolute one.
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::string parentDir(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  // "a/b/c" gives "a/b"; a bare name gives an empty string, which callers take as the current
  // directory.
  return path.substr(0, slash);
}

// Opens `path` only when it is a regular file. A named pipe (or a device)
// would block open() until a writer (or reader) comes, so the file is
// opened without blocking and looked at through the descriptor, which is
// what is read or written even if the name is swapped in between; the
// regular file then goes back to blocking I/O. -1 (errno set) otherwise.
int openRegular(const std::string& path, int flags, mode_t mode = 0) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // Set after close(), which may itself change errno.
    errno = EINVAL;
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

// Makes a rename in `dir` durable: the directory's own entry list is
// flushed as the file's content was.
void syncDirectory(const std::string& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Only logged: the rename has already happened, so the write still counts as done.
  if (::fsync(fd) != 0) log("cannot sync directory %s: %s", dir.c_str(), std::strerror(errno));
  ::close(fd);
}

// "<name>.tmp.<pid>", the temporary name write() uses; the pid, or 0.
long temporaryOwner(const char* name) {
  const char* mark = std::strstr(name, ".tmp.");
  // The marker must follow a real name, so ".tmp.12" alone does not match.
  if (!mark || mark == name) return 0;
  // Moves on to the last marker, since the file's own name may contain one: "a.tmp.5.tmp.12"
  // belongs to process 12.
  const char* digits = mark + 5;
  while (const char* again = std::strstr(digits, ".tmp.")) digits = again + 5;
  // Rules out a sign, leading blanks and zero, which strtol would accept. A zero or negative pid
  // would make kill() address a group of processes.
  if (*digits < '1' || *digits > '9') return 0;
  char* end = nullptr;
  errno = 0;
  const long pid = std::strtol(digits, &end, 10);
  // Trailing characters, overflow, or a value that does not fit an int all mean the name is not
  // one of ours.
  return *end == '\0' && errno == 0 && pid <= INT_MAX ? pid : 0;
}

// Signal 0 delivers nothing and only tests for existence. Just ESRCH proves the process gone;
// EPERM means it exists under another user, so its file must stay.
bool processIsAlive(long pid) { return pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

// Removes what a killed process's writes left in `dir` and, at most
// `levels` deep, in its subdirectories (symbolic links are not followed).
int removeTemporariesIn(const std::string& dir, int levels) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(d)) {
    const char* name = entry->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    const std::string path = joinPath(dir, name);
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      // With levels at 0 only the files directly in this directory are looked at.
      if (levels > 0) removed += removeTemporariesIn(path, levels - 1);
    } else if (S_ISREG(st.st_mode)) {
      const long owner = temporaryOwner(name);
      // Counts only files really deleted; one that cannot be removed is left without an error.
      if (owner > 0 && !processIsAlive(owner) && ::unlink(path.c_str()) == 0) ++removed;
    }
  }
  ::closedir(d);
  return removed;
}

bool writeAll(int fd, const void* data, size_t length) {
  const char* p = static_cast<const char*>(data);
  while (length > 0) {
    // write() may take fewer bytes than asked. Of 10 bytes with 4 accepted, the next round sends
    // the remaining 6.
    ssize_t n = ::write(fd, p, length);
    if (n < 0) {
      // Interrupted by a signal before anything was written, so the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileSystem::FileSystem() : roots_{"assets"}, writable_(defaultWritable()) {}

FileSystem& FileSystem::instance() {
  static FileSystem* fs = new FileSystem;
  return *fs;
}

void FileSystem::resetForTests() {
  FileSystem& fs = instance();
  std::lock_guard<std::mutex> guard(fs.lock_);
  fs.roots_ = {"assets"};
  fs.writable_ = defaultWritable();
}

void FileSystem::setAssetRoots(std::vector<std::string> roots) {
  std::lock_guard<std::mutex> guard(lock_);
  roots_ = std::move(roots);
}

void FileSystem::addAssetRoot(std::string root) {
  std::lock_guard<std::mutex> guard(lock_);
  roots_.push_back(std::move(root));
}

std::vector<std::string> FileSystem::assetRoots() const {
  std::lock_guard<std::mutex> guard(lock_);
  return roots_;
}

void FileSystem::setWritablePath(std::string dir) {
  // The stored path must end in a slash: writableFile appends names directly, and writableProblem
  // cuts off exactly one character.
  if (dir.empty() || dir.back() != '/') dir += '/';
  std::lock_guard<std::mutex> guard(lock_);
  writable_ = std::move(dir);
}

std::string FileSystem::writablePath() const {
  std::lock_guard<std::mutex> guard(lock_);
  return writable_;
}

std::string FileSystem::writableFile(const std::string& name) const { return writablePath() + name; }

std::string FileSystem::fullPath(const std::string& name) const {
  if (name.empty()) return name;
  if (name[0] == '/') return name;
  // The first root holding the file wins. The loop runs over a copy, so the lock is not held
  // during the disk checks.
  for (const std::string& root : assetRoots()) {
    std::string candidate = joinPath(root, name);
    if (exists(candidate)) return candidate;
  }
  // When no root has it, the name comes back unchanged and is then relative to the working
  // directory.
  return name;
}

bool FileSystem::exists(const std::string& path) const {
  struct stat st;
  // stat() follows symbolic links, so a link to a regular file counts, while a directory does not.
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<size_t> FileSystem::fileSize(const std::string& path) const {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<size_t>(st.st_size);
}

std::optional<std::vector<uint8_t>> FileSystem::read(const std::string& path) const {
  if (path.empty()) return std::nullopt;
  int fd = openRegular(path, O_RDONLY);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  // Checked before reserving memory, so an oversized file costs no allocation.
  if (static_cast<uint64_t>(st.st_size) > kMaxReadBytes) {
    ::close(fd);
    log("file too large to read: %s (%lld bytes)", path.c_str(), static_cast<long long>(st.st_size));
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  // The size is only a hint; the loop reads to the end of the file, whatever its length is by
  // then.
  bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    // The file may grow while being read; the cap still holds.
    if (bytes.size() + static_cast<size_t>(n) > kMaxReadBytes) {
      ::close(fd);
      log("file too large to read: %s", path.c_str());
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buf, buf + n);
  }
  ::close(fd);
  return bytes;
}

std::optional<std::vector<uint8_t>> FileSystem::readHead(const std::string& path, size_t maxBytes) const {
  if (path.empty()) return std::nullopt;
  int fd = openRegular(path, O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::vector<uint8_t> bytes(maxBytes);
  size_t got = 0;
  while (got < maxBytes) {
    ssize_t n = ::read(fd, bytes.data() + got, maxBytes - got);
    if (n < 0 && errno == EINTR) continue;
    // End of file and a read error both end the loop, and the bytes read so far are returned. A
    // 10-byte file asked for 64 yields 10.
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

std::optional<std::string> FileSystem::readText(const std::string& path) const {
  auto bytes = read(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool FileSystem::makeDirectories(const std::string& dir) {
  if (dir.empty()) return true;
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    // writableProblem turns errno into text, so the case where a non-directory is in the way sets
    // it by hand.
    errno = ENOTDIR;
    return false;
  }
  std::string parent = parentDir(dir);
  // Parents first: for "a/b/c" the recursion creates "a", then "a/b", before the mkdir below.
  if (!parent.empty() && parent != dir && !makeDirectories(parent)) return false;
  // EEXIST is accepted because another process may create the directory between the stat and the
  // mkdir.
  return ::mkdir(dir.c_str(), 0755) == 0 || errno == EEXIST;
}

bool FileSystem::write(const std::string& path, const void* data, size_t length) const {
  if (path.empty() || path.back() == '/') return false;
  std::string dir = parentDir(path);
  if (!dir.empty() && !makeDirectories(dir)) return false;
  // The temporary name is unique per process, so two processes sharing a
  // writable directory never write into each other's half-done file.
  std::string temp = path + ".tmp." + std::to_string(::getpid());
  int fd = openRegular(temp, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  // The content must reach the disk before the rename; otherwise a crash could leave the final
  // name pointing at incomplete data.
  bool ok = (length == 0 || writeAll(fd, data, length)) && ::fsync(fd) == 0;
  // Closed whatever happened before, and an error reported only at close still fails the write.
  ok = (::close(fd) == 0) && ok;
  // The temporary file sits beside the target, so the rename stays on one file system and replaces
  // the target in a single step. On failure the previous file is untouched.
  if (ok && ::rename(temp.c_str(), path.c_str()) == 0) {
    syncDirectory(dir);
    return true;
  }
  ::unlink(temp.c_str());
  return false;
}

bool FileSystem::append(const std::string& path, const void* data, size_t length) const {
  if (path.empty() || path.back() == '/') return false;
  std::string dir = parentDir(path);
  if (!dir.empty() && !makeDirectories(dir)) return false;
  // Writes straight to the file, without a temporary or a sync, so an interrupted append can leave
  // part of the data.
  int fd = openRegular(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return false;
  bool ok = length == 0 || writeAll(fd, data, length);
  ok = (::close(fd) == 0) && ok;
  return ok;
}

// Appending nothing creates a missing file and leaves the content of an existing one as it was.
bool FileSystem::touch(const std::string& path) const { return append(path, nullptr, 0) && exists(path); }

bool FileSystem::remove(const std::string& path) const { return !path.empty() && ::unlink(path.c_str()) == 0; }

int FileSystem::removeStaleTemporaries() const {
  const std::string dir = writablePath();
  const int removed = removeTemporariesIn(dir, kTemporarySweepDepth);
  if (removed > 0) log("removed %d temporary files left by an interrupted write in %s", removed, dir.c_str());
  return removed;
}

std::string FileSystem::writableProblem() const {
  const std::string dir = writablePath();
  // The trailing slash is dropped because makeDirectories would otherwise see an empty last
  // component.
  if (!makeDirectories(dir.substr(0, dir.size() - 1))) return std::strerror(errno);
  // Permissions, a read-only mount or a full disk: only a real file tells.
  const std::string probe = dir + ".write-probe." + std::to_string(::getpid());
  // O_EXCL makes the probe fail instead of opening a file that already has this name.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return std::strerror(errno);
  const bool written = ::write(fd, "x", 1) == 1;
  // Saved now, since the close and unlink that follow may overwrite errno.
  const int error = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  // An empty string means the directory can be written to.
  return written ? std::string() : std::strerror(error);
}

}  // namespace trestle
