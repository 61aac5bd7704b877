#pragma once
// Where files live: the read-only asset roots (searched in order) and the
// one writable directory for settings, caches and saved state.
//
// Paths handed to read/exists/write are used as given; fullPath() turns an
// asset name into a path first. Whole-file writes go to a temporary file
// "<target>.tmp.<pid>" in the same directory that is then renamed over the
// target (and the directory synced), so a crash in the middle never leaves
// a half-written file behind; removeStaleTemporaries() clears what a killed
// process's temporary files left. Only regular files are read or written:
// a named pipe or a device at a path is refused without blocking.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace trestle {

class FileSystem {
 public:
  // Whole-file reads larger than this are refused (and logged): no file
  // the client reads comes near it, and it keeps a damaged or foreign file
  // from exhausting memory.
  static constexpr size_t kMaxReadBytes = 64u << 20;
  // How many folder levels under the writable directory the sweep for
  // temporary files looks into.
  static constexpr int kTemporarySweepDepth = 3;

  static FileSystem& instance();
  // Back to the defaults: asset root "assets" and "userdata/" under the
  // working directory.
  static void resetForTests();

  void setAssetRoots(std::vector<std::string> roots);
  void addAssetRoot(std::string root);
  std::vector<std::string> assetRoots() const;

  // A trailing "/" is added when missing. The directory is created on the
  // first write into it.
  void setWritablePath(std::string dir);
  std::string writablePath() const;
  // writablePath() joined with `name`.
  std::string writableFile(const std::string& name) const;

  // The first asset root holding `name` joined with it; an absolute name
  // that exists is returned as is; otherwise `name` unchanged.
  std::string fullPath(const std::string& name) const;

  // Removes the temporary files of writes that a killed process left in
  // the writable directory (those of live processes stay); returns how
  // many. Called once at start, before the first write.
  int removeStaleTemporaries() const;
  // Why nothing can be written into the writable directory (created when
  // missing, then tried with a real file), or "" when it can be.
  std::string writableProblem() const;

  // True when `path` names a regular file.
  bool exists(const std::string& path) const;
  std::optional<size_t> fileSize(const std::string& path) const;
  // The whole file, byte for byte; nullopt when missing, unreadable, not a
  // regular file or larger than kMaxReadBytes.
  std::optional<std::vector<uint8_t>> read(const std::string& path) const;
  // At most the first `maxBytes` bytes (image headers); nullopt when missing
  // or not a regular file.
  std::optional<std::vector<uint8_t>> readHead(const std::string& path, size_t maxBytes) const;
  // The same bytes as text (text mode does not translate anything here).
  std::optional<std::string> readText(const std::string& path) const;

  // Replaces the file's content atomically (temp file + rename).
  bool write(const std::string& path, const void* data, size_t length) const;
  bool writeText(const std::string& path, const std::string& text) const {
    return write(path, text.data(), text.size());
  }
  // Adds to the end, creating the file when missing.
  bool append(const std::string& path, const void* data, size_t length) const;
  bool appendText(const std::string& path, const std::string& text) const {
    return append(path, text.data(), text.size());
  }
  // Creates an empty file when none exists; true when the file exists after.
  bool touch(const std::string& path) const;
  bool remove(const std::string& path) const;

  // Creates `dir` and its missing parents.
  static bool makeDirectories(const std::string& dir);

 private:
  FileSystem();
  mutable std::mutex lock_;
  std::vector<std::string> roots_;
  std::string writable_;
};

}  // namespace trestle
