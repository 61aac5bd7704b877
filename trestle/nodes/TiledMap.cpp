/*
 * Builds a map node from a map file, or just an empty node of the right size when the file gives
 * no usable header but the asset catalog declares a size. create() tries readHeader() first and
 * falls back to the catalog; with a header, build() sets the sizes and makes one layer node per
 * described layer, all sharing one tileset texture.
 */
#include "trestle/nodes/TiledMap.h"

#include <optional>

#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/TiledMapReader.h"

namespace trestle {
namespace {

// The header of the map file, or nullopt (logged when the file exists but
// cannot be used).
std::optional<TiledMapInfo> readHeader(const std::string& file) {
  FileSystem& fs = FileSystem::instance();
  std::string path = fs.fullPath(file);
  // A missing file is not logged here, because create() may still find the map's size in the
  // catalog.
  if (!fs.exists(path)) return std::nullopt;
  std::optional<size_t> size = fs.fileSize(path);
  // The size is checked before reading, so a file over the limit is not loaded into memory. A size
  // that cannot be had ends the same way.
  if (!size || *size > TiledMapReader::kMaxBytes) {
    log("TiledMap: \"%s\" is too large to read", file.c_str());
    return std::nullopt;
  }
  std::optional<std::string> text = fs.readText(path);
  if (!text) {
    log("TiledMap: cannot read \"%s\"", file.c_str());
    return std::nullopt;
  }
  std::string error;
  std::optional<TiledMapInfo> info = TiledMapReader::parse(*text, &error);
  if (!info) {
    log("TiledMap: \"%s\" is not a usable map: %s", file.c_str(), error.c_str());
    return std::nullopt;
  }
  for (const std::string& s : info->skipped) log("TiledMap: \"%s\": %s", file.c_str(), s.c_str());
  return info;
}

// A tileset image is named relative to the map file's folder.
std::string besideMap(const std::string& mapFile, const std::string& name) {
  size_t slash = mapFile.find_last_of('/');
  // For the map "maps/town.tmx" the image "tiles.png" becomes "maps/tiles.png"; a map name without
  // a slash leaves the image name unchanged.
  return slash == std::string::npos ? name : mapFile.substr(0, slash + 1) + name;
}

}  // namespace

TiledMap* TiledMap::create(const std::string& file) {
  std::optional<TiledMapInfo> info = readHeader(file);
  std::optional<Size> declared;
  if (!info) {
    declared = AssetCatalog::instance().mapSize(file);
    if (!declared) {
      log("TiledMap: no map \"%s\"", file.c_str());
      return nullptr;
    }
  }
  auto* map = new TiledMap;
  map->init();
  // Must come before build(), which derives the texture name from file_.
  map->file_ = file;
  if (info) {
    map->build(*info);
  } else {
    // Such a map has a content size but no layers, so layerAt() and layerNamed() answer null.
    map->setContentSize(*declared);
  }
  map->autorelease();
  return map;
}

void TiledMap::build(const TiledMapInfo& info) {
  width_ = info.width;
  height_ = info.height;
  tileSize_ = Size(static_cast<float>(info.tileWidth), static_cast<float>(info.tileHeight));
  setContentSize(info.contentSize());
  // A map that names no tileset image uses its own file name for the texture.
  std::string textureName = info.tilesetImage.empty() ? file_ : besideMap(file_, info.tilesetImage);
  Texture* texture = Texture::createForFile(textureName, info.tilesetImageSize);
  for (size_t i = 0; i < info.layers.size(); ++i) {
    const TiledMapLayerInfo& l = info.layers[i];
    TiledMapLayer* layer = TiledMapLayer::create(l.name, l.width, l.height, tileSize_, texture);
    if (!layer) continue;
    addChild(layer, static_cast<int>(i), static_cast<int>(i));
    layers_.push_back(layer);
  }
}

TiledMapLayer* TiledMap::layerAt(unsigned index) const {
  return index < layers_.size() ? layers_[index].get() : nullptr;
}

TiledMapLayer* TiledMap::layerNamed(const std::string& name) const {
  // When several layers share a name, the first one in file order is returned.
  for (const auto& l : layers_) {
    if (l->name() == name) return l.get();
  }
  return nullptr;
}

}  // namespace trestle
