/*
 * Keeps settings in an in-memory map and moves the whole map to and from one file or, with
 * persistence off, a second map. Reads and changes of values take the lock, load on first use and
 * then work on the map; methods ending in Locked expect the caller to hold that lock, which is not
 * recursive. Typed getters and setters go through raw() and setString(). encode() and decode()
 * must agree on the layout, and entryBytes() must match encode(), because acceptsLocked() uses it
 * to predict the file size.
 */
#include "trestle/services/KeyValueStore.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

namespace trestle {
namespace {

constexpr char kHeader[] = "trestle-store 1\n";

// Parses a decimal size at `pos` up to `stop`; false on anything else.
bool parseSize(const std::string& s, size_t& pos, char stop, size_t limit, size_t& out) {
  size_t value = 0;
  size_t start = pos;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
    value = value * 10 + static_cast<size_t>(s[pos] - '0');
    // Checked after every digit, so a long number is refused before value can overflow.
    if (value > limit) return false;
    ++pos;
    // Leading zeros never trip the limit above, so the run is also cut at eight digits: 00000012
    // reads as 12, a ninth digit fails.
    if (pos - start > 8) return false;
  }
  if (pos == start || pos >= s.size() || s[pos] != stop) return false;
  ++pos;
  out = value;
  return true;
}

size_t decimalDigits(size_t n) {
  size_t digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

// What one entry takes in the file.
size_t entryBytes(const std::string& key, const std::string& value) {
  // Mirrors encode(): key "ab" with value "true" is written as the line "2 4", six bytes of text
  // and a line feed, so 1 + 1 + 1 + 1 + 2 + 4 + 1 = 11.
  return decimalDigits(key.size()) + 1 + decimalDigits(value.size()) + 1 + key.size() + value.size() + 1;
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static KeyValueStore* store = new KeyValueStore;
  return *store;
}

// Leaves the file on disk alone; with loaded_ false and persistence back on, the next access reads
// it again.
void KeyValueStore::resetForTests() {
  KeyValueStore& s = instance();
  std::lock_guard<std::mutex> guard(s.lock_);
  s.values_.clear();
  s.memoryDisk_.clear();
  s.loaded_ = false;
  s.persistent_ = true;
  s.flushes_ = 0;
}

std::string KeyValueStore::encode(const Map& values) {
  std::string out = kHeader;
  for (const auto& [key, value] : values) {
    out += std::to_string(key.size());
    out += ' ';
    out += std::to_string(value.size());
    out += '\n';
    out += key;
    out += value;
    out += '\n';
  }
  return out;
}

KeyValueStore::Map KeyValueStore::decode(const std::string& bytes, bool* damaged) {
  Map out;
  bool bad = false;
  const size_t headerLen = sizeof kHeader - 1;
  if (bytes.compare(0, headerLen, kHeader) != 0) {
    // An empty file counts as an empty store, not as damage; a wrong or cut header loses
    // everything.
    bad = !bytes.empty();
  } else {
    size_t pos = headerLen;
    while (pos < bytes.size()) {
      size_t keyLen = 0, valueLen = 0;
      if (!parseSize(bytes, pos, ' ', kMaxEntryBytes, keyLen) ||
          !parseSize(bytes, pos, '\n', kMaxEntryBytes, valueLen)) {
        bad = true;
        break;
      }
      size_t remaining = bytes.size() - pos;
      // Lengths are subtracted only after being compared, because size_t would wrap below zero; at
      // least one byte must be left for the closing line feed.
      if (keyLen > remaining || valueLen > remaining - keyLen || remaining - keyLen - valueLen < 1 ||
          bytes[pos + keyLen + valueLen] != '\n') {
        bad = true;
        break;
      }
      // A key that occurs twice keeps its later value.
      out[bytes.substr(pos, keyLen)] = bytes.substr(pos + keyLen, valueLen);
      pos += keyLen + valueLen + 1;
    }
  }
  if (damaged) *damaged = bad;
  return out;
}

std::string KeyValueStore::filePath() const { return FileSystem::instance().writableFile(kFileName); }

KeyValueStore::Map KeyValueStore::readPersistedLocked() const {
  if (!persistent_) return memoryDisk_;
  std::string path = filePath();
  FileSystem& fs = FileSystem::instance();
  auto size = fs.fileSize(path);
  if (!size) return Map();
  std::optional<std::string> text;
  if (*size <= kMaxFileBytes) {
    text = fs.readText(path);
  } else if (auto head = fs.readHead(path, kMaxFileBytes)) {
    text.emplace(head->begin(), head->end());
  }
  if (!text) {
    log("settings store unreadable: %s", path.c_str());
    return Map();
  }
  // The file may have grown since it was measured.
  const bool tooLarge = *size > kMaxFileBytes || text->size() > kMaxFileBytes;
  if (text->size() > kMaxFileBytes) text->resize(kMaxFileBytes);
  bool damaged = false;
  Map values = decode(*text, &damaged);
  if (tooLarge) {
    log("settings store too large (%zu bytes), kept the %zu entries of its first %zu bytes: %s", *size,
        values.size(), kMaxFileBytes, path.c_str());
  } else if (damaged) {
    log("settings store damaged, kept %zu entries: %s", values.size(), path.c_str());
  }
  return values;
}

void KeyValueStore::ensureLoadedLocked() {
  if (loaded_) return;
  values_ = readPersistedLocked();
  loaded_ = true;
}

std::optional<std::string> KeyValueStore::raw(const std::string& key) {
  // Returns a copy, so the getters convert it after the lock is released.
  std::lock_guard<std::mutex> guard(lock_);
  ensureLoadedLocked();
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool KeyValueStore::has(const std::string& key) { return raw(key).has_value(); }

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) {
  auto v = raw(key);
  if (!v) return defaultValue;
  if (*v == "true" || *v == "1") return true;
  if (*v == "false" || *v == "0") return false;
  return defaultValue;
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) {
  auto v = raw(key);
  // strtol would turn an empty text into 0 and satisfy the end check below.
  if (!v || v->empty()) return defaultValue;
  errno = 0;
  char* end = nullptr;
  long n = std::strtol(v->c_str(), &end, 10);
  // The end check refuses trailing characters, so "12px" gives the default, as does a number
  // outside int even where long is wider.
  if (errno != 0 || end != v->c_str() + v->size() || n < INT_MIN || n > INT_MAX) return defaultValue;
  return static_cast<int>(n);
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) {
  auto v = raw(key);
  return v ? *v : defaultValue;
}

void KeyValueStore::setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }

void KeyValueStore::setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }

bool KeyValueStore::acceptsLocked(const std::string& key, const std::string& value) const {
  const char* why = nullptr;
  if (key.size() > kMaxEntryBytes || value.size() > kMaxEntryBytes) {
    why = "longer than an entry may be";
  } else {
    size_t total = sizeof kHeader - 1 + entryBytes(key, value);
    // The old entry under the same key is left out, since the new one replaces it: the sum is the
    // exact size encode() would give.
    for (const auto& [k, v] : values_)
      if (k != key) total += entryBytes(k, v);
    if (total > kMaxFileBytes) why = "the file would grow past its limit";
  }
  if (!why) return true;
  log("settings store: \"%.40s\" (%zu-byte key, %zu-byte value) not stored, %s", key.c_str(), key.size(),
      value.size(), why);
  return false;
}

bool KeyValueStore::setString(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> guard(lock_);
  ensureLoadedLocked();
  if (!acceptsLocked(key, value)) return false;
  values_[key] = value;
  return true;
}

void KeyValueStore::remove(const std::string& key) {
  std::lock_guard<std::mutex> guard(lock_);
  ensureLoadedLocked();
  values_.erase(key);
}

bool KeyValueStore::flush() {
  std::lock_guard<std::mutex> guard(lock_);
  // Without this, a flush before the first read would overwrite the saved settings with an empty
  // map.
  ensureLoadedLocked();
  ++flushes_;
  if (!persistent_) {
    memoryDisk_ = values_;
    return true;
  }
  std::string path = filePath();
  if (!FileSystem::instance().writeText(path, encode(values_))) {
    log("settings store could not be written: %s", path.c_str());
    return false;
  }
  return true;
}

int KeyValueStore::flushCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return flushes_;
}

void KeyValueStore::seed(const Map& values) {
  std::lock_guard<std::mutex> guard(lock_);
  // Loading first lets the seeded values win over the stored ones; a later load would replace
  // them.
  ensureLoadedLocked();
  for (const auto& [key, value] : values)
    if (acceptsLocked(key, value)) values_[key] = value;
}

KeyValueStore::Map KeyValueStore::snapshot() {
  std::lock_guard<std::mutex> guard(lock_);
  ensureLoadedLocked();
  return values_;
}

void KeyValueStore::reload() {
  std::lock_guard<std::mutex> guard(lock_);
  values_ = readPersistedLocked();
  loaded_ = true;
}

void KeyValueStore::setPersistent(bool on) {
  std::lock_guard<std::mutex> guard(lock_);
  // Only redirects later loads and flushes; values already in memory stay, and nothing is copied
  // between the file and memoryDisk_.
  persistent_ = on;
}

bool KeyValueStore::isPersistent() const {
  std::lock_guard<std::mutex> guard(lock_);
  return persistent_;
}

}  // namespace trestle
