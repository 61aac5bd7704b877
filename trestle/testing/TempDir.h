#pragma once
// A fresh directory under the system temp directory ($TMPDIR or /tmp),
// removed with everything in it when the object dies.
#include <string>

namespace trestle {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "trestle");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Absolute, ending with "/".
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + name; }

  static void removeTree(const std::string& path);

 private:
  std::string path_;
};

}  // namespace trestle
