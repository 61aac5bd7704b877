/*
 * Keeps a map from service key to base address and builds page addresses from it. The shared
 * object is created and filled on first use; loadAsset reads the file, parse splits it into rows,
 * and setBase checks and normalizes each address. Lookups answer with an empty string for an
 * unknown key, so callers test for that instead of an error.
 */
#include "net/web/WebServiceConfig.h"

#include <cctype>
#include <memory>

#include "net/link/SettingLine.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

namespace {

bool startsWith(const std::string& s, const char* prefix) {
  // Searching backwards from position 0 can match only at the start, so the rest of a long string
  // is not scanned.
  return s.rfind(prefix, 0) == 0;
}

std::unique_ptr<WebServiceConfig>& sharedSlot() {
  static std::unique_ptr<WebServiceConfig> config;
  return config;
}

}  // namespace

WebServiceConfig& WebServiceConfig::shared() {
  std::unique_ptr<WebServiceConfig>& slot = sharedSlot();
  if (!slot) {
    slot = std::make_unique<WebServiceConfig>();
    // The result is not checked: after a failed load the empty object stays in the slot, and the
    // file is not tried again until resetShared.
    slot->loadAsset(kAssetName);
  }
  return *slot;
}

void WebServiceConfig::resetShared() {
  // Destroys the object, so a reference obtained earlier from shared() must not be used after
  // this.
  sharedSlot().reset();
}

bool WebServiceConfig::isSecure(const std::string& url) {
  return startsWith(url, "https://") && isWebAddress(url);
}

bool WebServiceConfig::isWebAddress(const std::string& url) {
  size_t hostAt;
  if (startsWith(url, "https://")) {
    hostAt = 8;
  } else if (startsWith(url, "http://")) {
    hostAt = 7;
  } else {
    return false;
  }
  // The character after the scheme must begin a host: a "/" or ":" there, or the end of the text,
  // means the host is empty.
  if (hostAt >= url.size() || url[hostAt] == '/' || url[hostAt] == ':') return false;
  for (char c : url)
    if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)))
      return false;
  return true;
}

bool WebServiceConfig::setBase(const std::string& key, const std::string& address) {
  if (key.empty() || !isWebAddress(address)) return false;
  // Trailing slashes go, so "/api//" ends as "/api" and url() can add exactly one. The host check
  // above ensures the loop stops before it eats into the scheme.
  std::string base = address;
  while (!base.empty() && base.back() == '/') base.pop_back();
  m_bases[key] = base;
  return true;
}

std::string WebServiceConfig::base(const std::string& key) const {
  auto it = m_bases.find(key);
  return it == m_bases.end() ? std::string() : it->second;
}

std::string WebServiceConfig::url(const std::string& key, const std::string& page) const {
  const std::string b = base(key);
  if (b.empty()) return b;
  return b + (startsWith(page, "/") ? page : "/" + page);
}

bool WebServiceConfig::parse(const std::string& text, std::string* error) {
  // Rows are collected in a separate object and swapped in after the last one passes, so a bad row
  // leaves the current addresses untouched. Success replaces the whole map; a key given twice
  // keeps its later address.
  WebServiceConfig read;
  size_t at = 0;
  int line = 0;
  // At at == size the last row is empty and skipped, then at becomes size + 1 and the loop ends.
  // Blank and comment rows are counted too, so the reported number matches the file.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string row = trimmedSetting(text.substr(at, end - at));
    ++line;
    at = end + 1;
    if (row.empty() || row[0] == '#') continue;
    const SettingLine setting = splitSetting(row);
    if (setting.key.empty() || !read.setBase(setting.key, setting.value)) {
      if (error) *error = "line " + std::to_string(line) + ": expected \"key = http(s)://host...\"";
      return false;
    }
  }
  m_bases = std::move(read.m_bases);
  return true;
}

bool WebServiceConfig::loadAsset(const char* assetName) {
  trestle::FileSystem& files = trestle::FileSystem::instance();
  auto text = files.readText(files.fullPath(assetName));
  if (!text) {
    trestle::log("WebServiceConfig: %s missing", assetName);
    return false;
  }
  if (text->size() > kMaxFileBytes) {
    trestle::log("WebServiceConfig: %s too large", assetName);
    return false;
  }
  std::string error;
  if (!parse(*text, &error)) {
    trestle::log("WebServiceConfig: %s %s", assetName, error.c_str());
    return false;
  }
  return true;
}
