/*
 * Answers size queries for images and maps from three sources: names marked missing, sizes added
 * by code, and manifest entries merged from the asset roots. The manifests are read lazily inside
 * the const lookups, which is why that part of the state is mutable. One mutex guards all state,
 * and the methods ending in Locked expect the caller to hold it. Lookups report only what was
 * declared; applying the policy to an undeclared image is left to the caller.
 */
#include "trestle/assets/AssetCatalog.h"

#include <cmath>
#include <cstdlib>

#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

namespace trestle {
namespace {

bool isMapName(const std::string& name) {
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmx") == 0;
}

bool parseDimension(const std::string& token, float& out) {
  if (token.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(token.c_str(), &end);
  // The whole token must be consumed, so "64px" fails. The finite check also rejects "nan" and
  // "inf", which strtod accepts.
  if (end != token.c_str() + token.size() || !std::isfinite(v) || v < 0 || v > AssetCatalog::kMaxDimension)
    return false;
  out = static_cast<float>(v);
  return true;
}

std::string trim(const std::string& s) {
  // Stripping '\r' lets manifests with Windows line ends parse.
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

AssetCatalog& AssetCatalog::instance() {
  // Allocated once and not destroyed, so it stays usable while other static objects are torn down
  // at exit.
  static AssetCatalog* c = new AssetCatalog;
  return *c;
}

void AssetCatalog::resetForTests() {
  AssetCatalog& c = instance();
  std::lock_guard<std::mutex> guard(c.lock_);
  c.policy_ = ImagePolicy::Lenient;
  c.default_ = Size(64, 64);
  c.images_.clear();
  c.maps_.clear();
  c.missing_.clear();
  c.manifest_.clear();
  c.manifestRoots_.clear();
  c.manifestLoaded_ = false;
}

void AssetCatalog::setStrict() {
  std::lock_guard<std::mutex> guard(lock_);
  policy_ = ImagePolicy::Strict;
}

void AssetCatalog::setLenient(Size defaultSize) {
  std::lock_guard<std::mutex> guard(lock_);
  policy_ = ImagePolicy::Lenient;
  default_ = defaultSize;
}

ImagePolicy AssetCatalog::policy() const {
  std::lock_guard<std::mutex> guard(lock_);
  return policy_;
}

Size AssetCatalog::defaultSize() const {
  std::lock_guard<std::mutex> guard(lock_);
  return default_;
}

void AssetCatalog::addImage(const std::string& name, Size pixels) {
  std::lock_guard<std::mutex> guard(lock_);
  // A name is either declared or marked missing, not both; markMissing does the opposite pair of
  // changes.
  missing_.erase(name);
  images_[name] = pixels;
}

void AssetCatalog::markMissing(const std::string& name) {
  std::lock_guard<std::mutex> guard(lock_);
  images_.erase(name);
  missing_.insert(name);
}

void AssetCatalog::forget(const std::string& name) {
  std::lock_guard<std::mutex> guard(lock_);
  // Drops only what code added. A manifest entry of the same name is left alone and becomes
  // visible again.
  images_.erase(name);
  maps_.erase(name);
  missing_.erase(name);
}

bool AssetCatalog::isMarkedMissing(const std::string& name) const {
  std::lock_guard<std::mutex> guard(lock_);
  return missing_.count(name) != 0;
}

std::optional<Size> AssetCatalog::imageSize(const std::string& name) const {
  std::lock_guard<std::mutex> guard(lock_);
  // Checked first, so the mark beats both a size added by code and a manifest entry.
  if (missing_.count(name)) return std::nullopt;
  auto it = images_.find(name);
  if (it != images_.end()) return it->second;
  ensureManifestsLocked();
  // Images and maps share one manifest table, and the name's ending keeps a map from being
  // reported as an image.
  if (isMapName(name)) return std::nullopt;
  auto m = manifest_.find(name);
  if (m != manifest_.end()) return m->second;
  return std::nullopt;
}

void AssetCatalog::addMap(const std::string& name, Size points) {
  std::lock_guard<std::mutex> guard(lock_);
  maps_[name] = points;
}

std::optional<Size> AssetCatalog::mapSize(const std::string& name) const {
  std::lock_guard<std::mutex> guard(lock_);
  auto it = maps_.find(name);
  if (it != maps_.end()) return it->second;
  ensureManifestsLocked();
  if (!isMapName(name)) return std::nullopt;
  auto m = manifest_.find(name);
  if (m != manifest_.end()) return m->second;
  return std::nullopt;
}

size_t AssetCatalog::reloadManifests() const {
  // The mutex is not recursive, so this calls the Locked variant directly.
  std::lock_guard<std::mutex> guard(lock_);
  loadManifestsLocked();
  return manifest_.size();
}

void AssetCatalog::ensureManifestsLocked() const {
  // Compares the root list only; an edited manifest under unchanged roots is seen after
  // reloadManifests.
  if (!manifestLoaded_ || manifestRoots_ != FileSystem::instance().assetRoots()) loadManifestsLocked();
}

void AssetCatalog::loadManifestsLocked() const {
  FileSystem& fs = FileSystem::instance();
  manifestRoots_ = fs.assetRoots();
  // Set before reading, so roots without a manifest are not searched again on every lookup.
  manifestLoaded_ = true;
  manifest_.clear();
  for (const std::string& root : manifestRoots_) {
    // Root "assets" gives "assets/assets.manifest"; an empty root gives the bare file name.
    std::string path = root.empty() || root.back() == '/' ? root + kManifestName : root + "/" + kManifestName;
    auto size = fs.fileSize(path);
    if (!size) continue;
    if (*size > kMaxManifestBytes) {
      log("asset manifest too large, ignored: %s", path.c_str());
      continue;
    }
    auto text = fs.readText(path);
    if (!text) continue;
    // Earlier roots win, as they do when files are looked up.
    for (auto& [name, s] : parseManifest(*text, path)) manifest_.emplace(name, s);
  }
}

std::map<std::string, Size> AssetCatalog::parseManifest(const std::string& text, const std::string& origin) {
  std::map<std::string, Size> out;
  size_t pos = 0;
  int lineNo = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size();
    ++lineNo;
    size_t length = nl - pos;
    std::string line = length <= kMaxLineBytes ? trim(text.substr(pos, length)) : std::string("\x01");
    pos = nl + 1;
    if (line.empty() || line[0] == '#') continue;
    // The name is everything before the last two fields, so it may hold spaces.
    size_t hStart = line.find_last_of(" \t");
    bool ok = false;
    float w = 0, h = 0;
    if (hStart != std::string::npos) {
      std::string hTok = line.substr(hStart + 1);
      std::string rest = trim(line.substr(0, hStart));
      size_t wStart = rest.find_last_of(" \t");
      if (wStart != std::string::npos) {
        std::string wTok = rest.substr(wStart + 1);
        std::string name = trim(rest.substr(0, wStart));
        if (!name.empty() && parseDimension(wTok, w) && parseDimension(hTok, h)) {
          // Within one text a repeated name takes its last valid entry, unlike between roots.
          out[name] = Size(w, h);
          ok = true;
        }
      }
    }
    if (!ok) log("asset manifest %s line %d skipped", origin.c_str(), lineNo);
  }
  return out;
}

}  // namespace trestle
