/*
 * Maps image names to textures and holds one reference per entry. addImage() answers from the map
 * if it can; otherwise resolveSize() must find a size before a texture is made, asking
 * declaredSize() first, which asks the catalogue and then pngSize() on the file's first bytes. The
 * pointers handed out carry no reference of their own, so a caller that keeps one has to retain
 * it.
 */
#include "trestle/assets/TextureCache.h"

#include <cstring>
#include <vector>

#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/FileSystem.h"

namespace trestle {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kPngHeadBytes = 24;  // signature, IHDR length and tag, width, height

uint32_t bigEndian32(const uint8_t* p) {
  // The casts come first because a byte is promoted to int, where shifting 0x80 or more by 24
  // would reach the sign bit. Bytes 00 00 01 00 give 256.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

TextureCache& TextureCache::instance() {
  static TextureCache* c = new TextureCache;
  return *c;
}

void TextureCache::resetForTests() {
  TextureCache& c = instance();
  c.textures_.clear();
  c.reloadAllCalls_ = 0;
}

std::optional<Size> TextureCache::pngSize(const uint8_t* bytes, size_t length) {
  if (!bytes || length < kPngHeadBytes) return std::nullopt;
  if (std::memcmp(bytes, kPngSignature, sizeof kPngSignature) != 0) return std::nullopt;
  if (std::memcmp(bytes + 12, "IHDR", 4) != 0) return std::nullopt;
  uint32_t w = bigEndian32(bytes + 16);
  uint32_t h = bigEndian32(bytes + 20);
  // PNG caps dimensions at 2^31 - 1; anything near that is a damaged file.
  if (w == 0 || h == 0 || w > 1000000 || h > 1000000) return std::nullopt;
  return Size(static_cast<float>(w), static_cast<float>(h));
}

std::optional<Size> TextureCache::declaredSize(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  AssetCatalog& catalog = AssetCatalog::instance();
  // A name marked missing has no size even if a file of that name exists, so this test precedes
  // both lookups.
  if (catalog.isMarkedMissing(name)) return std::nullopt;
  if (auto s = catalog.imageSize(name)) return s;
  FileSystem& fs = FileSystem::instance();
  std::string path = fs.fullPath(name);
  if (auto head = fs.readHead(path, kPngHeadBytes)) {
    if (auto s = pngSize(head->data(), head->size())) return s;
  }
  return std::nullopt;
}

std::optional<Size> TextureCache::resolveSize(const std::string& name) const {
  if (auto s = declaredSize(name)) return s;
  AssetCatalog& catalog = AssetCatalog::instance();
  // declaredSize() gives nullopt for several reasons; empty and missing names are sorted out again
  // here so that Lenient does not give them the default size.
  if (name.empty() || catalog.isMarkedMissing(name)) return std::nullopt;
  if (catalog.policy() == ImagePolicy::Lenient) return catalog.defaultSize();
  return std::nullopt;
}

Texture* TextureCache::addImage(const std::string& name) {
  if (Texture* t = textureForKey(name)) return t;
  auto size = resolveSize(name);
  if (!size) return nullptr;
  // Not autoreleased: the cache's reference is the creation reference, so
  // removeUnusedTextures() sees a count of one as "held by nobody else".
  Texture* t = Texture::newForFile(name, *size);
  // The map's RefPtr raises the count from 1 to 2 and release() takes it back to 1; in the other
  // order the texture would be freed before it was stored.
  textures_[name] = t;
  t->release();
  return t;
}

Texture* TextureCache::textureForKey(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture* texture) {
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second.get() == texture) {
      textures_.erase(it);
      return;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& name) { textures_.erase(name); }

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second->refCount() == 1) {
      // erase() returns the next entry, since the iterator to the erased one is no longer valid.
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::reloadAll() {
  ++reloadAllCalls_;
  for (auto& [name, texture] : textures_) texture->reload();
}

}  // namespace trestle
