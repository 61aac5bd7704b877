#pragma once
// What images and maps exist and how big they are, without decoding any.
//
// Sizes come from the manifest "assets.manifest" in each asset root (one
// entry a line: `name width height`; blank lines and lines starting with
// '#' are skipped) and from programmatic entries, which win. Names ending
// in ".tmx" are maps, everything else an image.
//
// The image policy decides what happens to an image nobody declared:
// Strict (the default in tests) says it cannot be made, so every factory
// returns null; Lenient says every image exists at a default size.
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "trestle/base/Geometry.h"

namespace trestle {

enum class ImagePolicy { Strict, Lenient };

class AssetCatalog {
 public:
  static constexpr const char* kManifestName = "assets.manifest";
  // Manifest bounds: longer lines are skipped, larger files ignored.
  static constexpr size_t kMaxManifestBytes = 8u << 20;
  static constexpr size_t kMaxLineBytes = 1024;
  static constexpr float kMaxDimension = 1e6f;

  static AssetCatalog& instance();
  // Empty, Lenient at 64 x 64, manifests to be read again.
  static void resetForTests();

  void setStrict();
  void setLenient(Size defaultSize = Size(64, 64));
  ImagePolicy policy() const;
  Size defaultSize() const;

  void addImage(const std::string& name, Size pixels);
  // The image cannot be made whatever the manifest, a file or the policy say.
  void markMissing(const std::string& name);
  void forget(const std::string& name);
  bool isMarkedMissing(const std::string& name) const;
  // Declared size (programmatic, then manifest); nullopt when undeclared.
  std::optional<Size> imageSize(const std::string& name) const;

  void addMap(const std::string& name, Size points);
  std::optional<Size> mapSize(const std::string& name) const;

  // Reads the manifests of the current asset roots again (they are read on
  // first lookup and whenever the roots changed). Returns the entry count.
  size_t reloadManifests() const;

  // One manifest's text to entries, skipping (and logging) bad lines.
  static std::map<std::string, Size> parseManifest(const std::string& text, const std::string& origin);

 private:
  AssetCatalog() = default;
  void ensureManifestsLocked() const;
  void loadManifestsLocked() const;

  mutable std::mutex lock_;
  ImagePolicy policy_ = ImagePolicy::Lenient;
  Size default_{64, 64};
  std::map<std::string, Size> images_;
  std::map<std::string, Size> maps_;
  std::set<std::string> missing_;
  mutable std::map<std::string, Size> manifest_;
  mutable std::vector<std::string> manifestRoots_;
  mutable bool manifestLoaded_ = false;
};

}  // namespace trestle
