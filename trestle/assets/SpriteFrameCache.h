#pragma once
// Sprite frames by name, filled from sheet files or frame by frame.
// Main thread only.
#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "trestle/assets/SpriteFrame.h"
#include "trestle/base/RefPtr.h"

namespace trestle {

class SpriteFrameCache {
 public:
  static constexpr size_t kMaxSheetBytes = 16u << 20;

  static SpriteFrameCache& instance();
  static void resetForTests();

  // Adds the sheet's frames (a sheet already loaded is not read again).
  // The texture is the sheet's textureFileName, relative to the sheet's
  // folder, else the sheet's name with ".png" for its extension; when that
  // image cannot be made the frames are added without a texture. A missing
  // or unreadable sheet is logged and adds nothing. Returns the number of
  // frames added.
  size_t addFramesFromFile(const std::string& sheet);
  // Replaces a frame of the same name.
  void addFrame(SpriteFrame* frame, const std::string& name);
  // Null when absent.
  SpriteFrame* frame(const std::string& name) const;
  void removeFrame(const std::string& name);
  void removeAll();
  size_t count() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  std::map<std::string, RefPtr<SpriteFrame>> frames_;
  std::set<std::string> sheets_;
};

}  // namespace trestle
