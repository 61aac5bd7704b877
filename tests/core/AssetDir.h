#pragma once
// A temporary asset root for the core tests: files written here are found
// by asset name through the file system; the roots are reset afterwards.
#include <string>

#include "trestle/assets/FileSystem.h"
#include "trestle/testing/TempDir.h"

class AssetDir {
 public:
  AssetDir() : dir_("core") {
    trestle::FileSystem::resetForTests();
    trestle::FileSystem::instance().setAssetRoots({dir_.path()});
    trestle::FileSystem::instance().setWritablePath(dir_.path() + "writable/");
  }
  ~AssetDir() { trestle::FileSystem::resetForTests(); }
  AssetDir(const AssetDir&) = delete;
  AssetDir& operator=(const AssetDir&) = delete;

  // Writes `text` as the asset `name` (e.g. "data/Card.xml").
  void put(const std::string& name, const std::string& text) {
    std::string path = dir_.file(name);
    trestle::FileSystem::makeDirectories(path.substr(0, path.rfind('/')));
    trestle::FileSystem::instance().writeText(path, text);
  }

 private:
  trestle::TempDir dir_;
};
