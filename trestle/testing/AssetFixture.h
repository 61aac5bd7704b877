#pragma once
// Declares the images, frames, sheets and files a test's screen uses.
// While it lives, the file system's only asset root and its writable
// directory are fresh temp directories and the image policy is Strict;
// on destruction the autorelease pool is drained, the asset singletons are
// reset and the directories removed.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "trestle/base/Geometry.h"
#include "trestle/testing/TempDir.h"

namespace trestle {

class AssetFixture {
 public:
  struct Frame {
    std::string name;
    Rect rect;
  };

  AssetFixture();
  ~AssetFixture();
  AssetFixture(const AssetFixture&) = delete;
  AssetFixture& operator=(const AssetFixture&) = delete;

  // Both end with "/".
  const std::string& assetRoot() const { return assets_.path(); }
  const std::string& writableDir() const { return writable_.path(); }

  // Catalogue entries (no file is written).
  AssetFixture& image(const std::string& name, float w, float h);
  AssetFixture& images(std::initializer_list<std::string> names, float w, float h);
  AssetFixture& images(const std::vector<std::string>& names, float w, float h);
  // The image cannot be made, whatever else says it exists.
  AssetFixture& missingImage(const std::string& name);
  // A frame in the frame cache, showing the whole of a w x h texture of
  // the same name.
  AssetFixture& frame(const std::string& name, float w, float h);
  AssetFixture& frames(std::initializer_list<std::string> names, float w, float h);
  // Writes a sheet file into the asset root and declares its texture (the
  // sheet's name with ".png", large enough for every frame).
  AssetFixture& sheet(const std::string& file, const std::vector<Frame>& frames);
  AssetFixture& map(const std::string& file, float w, float h);

  // Files in the asset root / the writable directory (folders are made).
  AssetFixture& file(const std::string& name, const std::string& text);
  AssetFixture& writable(const std::string& name, const std::string& bytes);
  AssetFixture& writable(const std::string& name, const std::vector<uint8_t>& bytes);
  // A file that starts with a real PNG header of the given size.
  AssetFixture& pngFile(const std::string& name, uint32_t w, uint32_t h);

  // The text of a sheet file holding `frames` (what sheet() writes).
  static std::string sheetText(const std::vector<Frame>& frames, const std::string& textureFile);

 private:
  TempDir assets_{"trestle-assets"};
  TempDir writable_{"trestle-writable"};
};

}  // namespace trestle
