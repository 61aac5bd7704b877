/*
 * Turns TMX text into sizes and layer names in two passes: a plain character scan measures the
 * nesting first, and text within the depth limit then goes to TinyXML. The root's four counts are
 * mandatory, and a bad one ends the parse with a reason. A fault in a layer or tileset only drops
 * or defaults that piece, so the map stays usable. No state is kept between calls.
 */
#include "trestle/nodes/TiledMapReader.h"

#include <tinyxml.h>

#include <cstring>

namespace trestle {
namespace {

bool isNamed(const TiXmlElement* e, const char* name) {
  return e && e->Value() && std::strcmp(e->Value(), name) == 0;
}

// Index just past `end` at or after `from`, or npos.
size_t skipPast(const std::string& s, size_t from, const char* end) {
  size_t at = s.find(end, from);
  return at == std::string::npos ? at : at + std::strlen(end);
}

}  // namespace

Size TiledMapInfo::contentSize() const {
  return Size(static_cast<float>(width) * static_cast<float>(tileWidth),
              static_cast<float>(height) * static_cast<float>(tileHeight));
}

std::optional<int> TiledMapReader::parseCount(const char* text, int max) {
  if (!text || !*text) return std::nullopt;
  long long v = 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') return std::nullopt;
    v = v * 10 + (*p - '0');
    // Checked at each digit, so v stays small enough that the next step cannot overflow. With max
    // 10000, "10001" goes 1, 10, 100, 1000, 10001 and is refused.
    if (v > max) return std::nullopt;
  }
  // Refuses "0" and "000"; leading zeros alone do no harm, so "007" gives 7.
  if (v < 1) return std::nullopt;
  return static_cast<int>(v);
}

int TiledMapReader::nestingDepth(const std::string& xml, int limit) {
  int depth = 0;
  int deepest = 0;
  size_t i = 0;
  const size_t n = xml.size();
  // Stops once deepest passes the limit, so a result above it means only "too deep", not the true
  // depth.
  while (i < n && deepest <= limit) {
    if (xml[i] != '<') {
      ++i;
      continue;
    }
    // Comments and CDATA are tested before the plain "<!" because both begin with it; otherwise
    // the first '>' inside them would end the skip and tags in their text would be counted.
    if (xml.compare(i, 4, "<!--") == 0) {
      i = skipPast(xml, i + 4, "-->");
    } else if (xml.compare(i, 9, "<![CDATA[") == 0) {
      i = skipPast(xml, i + 9, "]]>");
    } else if (xml.compare(i, 2, "<?") == 0) {
      i = skipPast(xml, i + 2, "?>");
    } else if (xml.compare(i, 2, "<!") == 0) {
      i = skipPast(xml, i + 2, ">");
    } else if (xml.compare(i, 2, "</") == 0) {
      if (depth > 0) --depth;
      i = skipPast(xml, i + 2, ">");
    } else {
      // An opening tag; quoted attribute values may hold '>' or '/'.
      char quote = 0;
      size_t j = i + 1;
      for (; j < n; ++j) {
        char c = xml[j];
        if (quote) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          break;
        }
      }
      bool selfClosing = j < n && xml[j - 1] == '/';
      // An element that closes itself counts one level deeper without changing depth: in
      // <map><layer/></map> depth stays 1 after the layer while deepest becomes 2.
      if (!selfClosing && ++depth > deepest) deepest = depth;
      if (selfClosing && depth + 1 > deepest) deepest = depth + 1;
      i = j < n ? j + 1 : j;
    }
    if (i == std::string::npos) break;
  }
  return deepest;
}

std::optional<TiledMapInfo> TiledMapReader::parse(const std::string& xml, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<TiledMapInfo> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (xml.size() > kMaxBytes) return fail("map file too large");
  if (nestingDepth(xml, kMaxDepth) > kMaxDepth) return fail("elements nested too deeply");

  TiXmlDocument doc;
  doc.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
  if (doc.Error()) return fail(doc.ErrorDesc());
  const TiXmlElement* root = doc.RootElement();
  if (!isNamed(root, "map")) return fail("no map element at the root");

  TiledMapInfo info;
  // An absent attribute comes back null and parseCount gives nullopt for it, so missing and
  // malformed values share one path.
  auto w = parseCount(root->Attribute("width"), kMaxTiles);
  auto h = parseCount(root->Attribute("height"), kMaxTiles);
  auto tw = parseCount(root->Attribute("tilewidth"), kMaxTileSize);
  auto th = parseCount(root->Attribute("tileheight"), kMaxTileSize);
  if (!w || !h) return fail("map width or height missing or out of range");
  if (!tw || !th) return fail("tile width or height missing or out of range");
  info.width = *w;
  info.height = *h;
  info.tileWidth = *tw;
  info.tileHeight = *th;

  bool haveTileset = false;
  for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    if (isNamed(e, "tileset") && !haveTileset) {
      const TiXmlElement* image = e->FirstChildElement("image");
      const char* source = image ? image->Attribute("source") : nullptr;
      if (!source) continue;  // an external tileset file; nothing to name
      // Set before the length check, so an over-long name still uses up the first tileset and a
      // later one does not take its place.
      haveTileset = true;
      if (std::strlen(source) > kMaxNameBytes) {
        info.skipped.emplace_back("tileset image name too long");
        continue;
      }
      info.tilesetImage = source;
      auto iw = parseCount(image->Attribute("width"), kMaxImageSize);
      auto ih = parseCount(image->Attribute("height"), kMaxImageSize);
      // The size is taken whole or left at 0 x 0; one valid side alone is not stored.
      if (iw && ih) info.tilesetImageSize = Size(static_cast<float>(*iw), static_cast<float>(*ih));
    } else if (isNamed(e, "layer")) {
      if (info.layers.size() >= kMaxLayers) {
        info.skipped.emplace_back("layers beyond the limit");
        // Ends the whole loop, so the note is added once and later tilesets are not read either.
        break;
      }
      const char* name = e->Attribute("name");
      if (name && std::strlen(name) > kMaxNameBytes) {
        info.skipped.emplace_back("layer name too long");
        continue;
      }
      TiledMapLayerInfo layer;
      layer.name = name ? name : "";
      auto lw = parseCount(e->Attribute("width"), kMaxTiles);
      auto lh = parseCount(e->Attribute("height"), kMaxTiles);
      // A malformed or out-of-range size falls back to the map's just as an absent one does.
      layer.width = lw ? *lw : info.width;
      layer.height = lh ? *lh : info.height;
      info.layers.push_back(std::move(layer));
    }
  }
  return info;
}

}  // namespace trestle
