/*
 * Loads sheet files into a map of frames by name and remembers which sheets are done. Loading runs
 * from path lookup and size check through SheetReader::parse() to the texture, and then registers
 * each frame with addFrame(). Failures before the texture step return 0 and leave both containers
 * untouched.
 */
#include "trestle/assets/SpriteFrameCache.h"

#include "trestle/assets/FileSystem.h"
#include "trestle/assets/SheetReader.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/Log.h"

namespace trestle {
namespace {

// Keeps the slash, so "ui/main.plist" gives "ui/" and a bare name gives "".
std::string folderOf(const std::string& name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& name) {
  size_t slash = name.rfind('/');
  size_t dot = name.rfind('.');
  // A dot inside a folder name is no extension: "v1.2/sheet" becomes "v1.2/sheet.png", not
  // "v1.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ".png";
  return name.substr(0, dot) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  // Never deleted, so the cache and its frames outlive static destruction at exit.
  static SpriteFrameCache* c = new SpriteFrameCache;
  return *c;
}

void SpriteFrameCache::resetForTests() { instance().removeAll(); }

size_t SpriteFrameCache::addFramesFromFile(const std::string& sheetName) {
  // The key is the name as passed in, not the resolved path.
  if (sheets_.count(sheetName)) return 0;
  FileSystem& fs = FileSystem::instance();
  std::string path = fs.fullPath(sheetName);
  auto size = fs.fileSize(path);
  if (!size) {
    log("sprite sheet not found: %s", sheetName.c_str());
    return 0;
  }
  // Checked on the file size, before the text is loaded into memory.
  if (*size > kMaxSheetBytes) {
    log("sprite sheet too large: %s", sheetName.c_str());
    return 0;
  }
  auto text = fs.readText(path);
  if (!text) {
    log("sprite sheet unreadable: %s", sheetName.c_str());
    return 0;
  }
  std::string error;
  auto sheet = SheetReader::parse(*text, &error);
  if (!sheet) {
    log("sprite sheet %s not loaded: %s", sheetName.c_str(), error.c_str());
    return 0;
  }
  for (const std::string& skipped : sheet->skipped)
    log("sprite sheet %s: frame \"%s\" skipped", sheetName.c_str(), skipped.c_str());

  std::string textureName =
      sheet->textureFile.empty() ? withPngExtension(sheetName) : folderOf(sheetName) + sheet->textureFile;
  Texture* texture = TextureCache::instance().addImage(textureName);
  if (!texture) log("sprite sheet %s: texture %s cannot be made", sheetName.c_str(), textureName.c_str());
  for (const SheetFrame& f : sheet->frames) {
    SpriteFrame* frame = texture ? SpriteFrame::create(texture, f.rect, f.originalSize)
                                 : SpriteFrame::createDetached(textureName, f.rect, f.originalSize);
    addFrame(frame, f.name);
  }
  // Reached only after a successful parse, so a sheet that failed can be tried again later.
  sheets_.insert(sheetName);
  return sheet->frames.size();
}

void SpriteFrameCache::addFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  // A frame registered under a second name keeps its first one; only the map key differs.
  if (frame->name().empty()) frame->setName(name);
  frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::frame(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

// The frame's sheet stays marked as loaded, so adding that sheet again does not bring the frame
// back until removeAll() has run.
void SpriteFrameCache::removeFrame(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeAll() {
  frames_.clear();
  sheets_.clear();
}

}  // namespace trestle
