#include "trestle/testing/AssetFixture.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/assets/SpriteFrame.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/assets/Texture.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/AutoreleasePool.h"

namespace trestle {
namespace {

std::string formatNumber(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

std::string withPngExtension(const std::string& name) {
  size_t slash = name.rfind('/');
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ".png";
  return name.substr(0, dot) + ".png";
}

std::string xmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

void require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("AssetFixture could not write " + what);
}

}  // namespace

AssetFixture::AssetFixture() {
  FileSystem& fs = FileSystem::instance();
  fs.setAssetRoots({assets_.path()});
  fs.setWritablePath(writable_.path());
  AssetCatalog::resetForTests();
  AssetCatalog::instance().setStrict();
  TextureCache::resetForTests();
  SpriteFrameCache::resetForTests();
}

AssetFixture::~AssetFixture() {
  // Frames and textures made during the test may still sit in the pool.
  AutoreleasePool::current().drain();
  SpriteFrameCache::resetForTests();
  TextureCache::resetForTests();
  AssetCatalog::resetForTests();
  FileSystem::resetForTests();
}

AssetFixture& AssetFixture::image(const std::string& name, float w, float h) {
  AssetCatalog::instance().addImage(name, Size(w, h));
  return *this;
}

AssetFixture& AssetFixture::images(std::initializer_list<std::string> names, float w, float h) {
  for (const auto& n : names) image(n, w, h);
  return *this;
}

AssetFixture& AssetFixture::images(const std::vector<std::string>& names, float w, float h) {
  for (const auto& n : names) image(n, w, h);
  return *this;
}

AssetFixture& AssetFixture::missingImage(const std::string& name) {
  AssetCatalog::instance().markMissing(name);
  TextureCache::instance().removeTextureForKey(name);
  return *this;
}

AssetFixture& AssetFixture::frame(const std::string& name, float w, float h) {
  Texture* texture = Texture::createForFile(name, Size(w, h));
  SpriteFrameCache::instance().addFrame(SpriteFrame::create(texture, Rect(0, 0, w, h)), name);
  return *this;
}

AssetFixture& AssetFixture::frames(std::initializer_list<std::string> names, float w, float h) {
  for (const auto& n : names) frame(n, w, h);
  return *this;
}

std::string AssetFixture::sheetText(const std::vector<Frame>& frames, const std::string& textureFile) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  out += "  <key>frames</key>\n  <dict>\n";
  for (const Frame& f : frames) {
    out += "    <key>" + xmlEscape(f.name) + "</key>\n    <dict><key>frame</key><string>{{" +
           formatNumber(f.rect.origin.x) + "," + formatNumber(f.rect.origin.y) + "},{" +
           formatNumber(f.rect.size.width) + "," + formatNumber(f.rect.size.height) + "}}</string></dict>\n";
  }
  out += "  </dict>\n  <key>metadata</key>\n  <dict><key>textureFileName</key><string>" + xmlEscape(textureFile) +
         "</string></dict>\n</dict>\n</plist>\n";
  return out;
}

AssetFixture& AssetFixture::sheet(const std::string& fileName, const std::vector<Frame>& frames) {
  std::string texture = withPngExtension(fileName);
  size_t slash = texture.rfind('/');
  std::string textureFile = slash == std::string::npos ? texture : texture.substr(slash + 1);
  float w = 1, h = 1;
  for (const Frame& f : frames) {
    w = std::max(w, f.rect.maxX());
    h = std::max(h, f.rect.maxY());
  }
  image(texture, w, h);
  return file(fileName, sheetText(frames, textureFile));
}

AssetFixture& AssetFixture::map(const std::string& fileName, float w, float h) {
  AssetCatalog::instance().addMap(fileName, Size(w, h));
  return *this;
}

AssetFixture& AssetFixture::file(const std::string& name, const std::string& text) {
  require(FileSystem::instance().writeText(assets_.path() + name, text), name);
  return *this;
}

AssetFixture& AssetFixture::writable(const std::string& name, const std::string& bytes) {
  require(FileSystem::instance().writeText(writable_.path() + name, bytes), name);
  return *this;
}

AssetFixture& AssetFixture::writable(const std::string& name, const std::vector<uint8_t>& bytes) {
  require(FileSystem::instance().write(writable_.path() + name, bytes.data(), bytes.size()), name);
  return *this;
}

AssetFixture& AssetFixture::pngFile(const std::string& name, uint32_t w, uint32_t h) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, colour type, methods, (CRC not checked)
  require(FileSystem::instance().write(assets_.path() + name, b.data(), b.size()), name);
  return *this;
}

}  // namespace trestle
