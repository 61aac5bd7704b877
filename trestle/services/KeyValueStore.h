#pragma once
// Settings that survive a restart. Values are kept as texts and converted
// on access; set* changes memory only, flush() persists everything to
// "settings.store" in the writable directory. The file is loaded on first
// use. Main thread only (guarded anyway, so a stray worker read is safe).
//
// File layout (all texts are raw bytes, so keys and values may hold any
// byte, including line feeds):
//   "trestle-store 1\n"
//   per entry: "<key length> <value length>\n" <key bytes> <value bytes> "\n"
// A damaged file never crashes the reader: entries up to the damage are
// kept, the rest is dropped and logged. A file past kMaxFileBytes is read
// as its first kMaxFileBytes bytes, so it keeps its entries up to the cut.
// The writer never makes either: an entry the reader would refuse is
// refused (and logged) when it is set.
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace trestle {

class KeyValueStore {
 public:
  static constexpr const char* kFileName = "settings.store";
  // Bounds for the reader: a store holds a few dozen short settings.
  static constexpr size_t kMaxFileBytes = 4u << 20;
  static constexpr size_t kMaxEntryBytes = 1u << 20;

  using Map = std::map<std::string, std::string>;

  static KeyValueStore& instance();
  // Empty, persistent, nothing loaded yet, counters at zero.
  static void resetForTests();

  bool getBool(const std::string& key, bool defaultValue = false);
  int getInt(const std::string& key, int defaultValue = 0);
  std::string getString(const std::string& key, const std::string& defaultValue = std::string());
  std::optional<std::string> raw(const std::string& key);
  bool has(const std::string& key);

  void setBool(const std::string& key, bool value);  // "true" / "false"
  void setInt(const std::string& key, int value);    // decimal
  // False (logged, the old value kept) for a key or value over
  // kMaxEntryBytes, or an entry that would take the file past kMaxFileBytes.
  bool setString(const std::string& key, const std::string& value);
  void remove(const std::string& key);

  // Persists every value; counts every call, even one that fails to write.
  bool flush();
  int flushCount() const;

  // Merges `values` into the store (after loading it), without flushing;
  // each entry as setString would take it.
  void seed(const Map& values);
  Map snapshot();
  // A simulated restart: unflushed changes are lost and the store reads
  // again what the last flush persisted.
  void reload();

  // Unit tests switch the file off; flushes then persist into memory, so
  // reload() still behaves like a restart.
  void setPersistent(bool on);
  bool isPersistent() const;
  std::string filePath() const;

  // The file format on its own (used by load/flush, and by tests).
  static std::string encode(const Map& values);
  // Entries before any damage; `damaged` tells whether there was some.
  static Map decode(const std::string& bytes, bool* damaged = nullptr);

 private:
  KeyValueStore() = default;
  void ensureLoadedLocked();
  bool acceptsLocked(const std::string& key, const std::string& value) const;
  Map readPersistedLocked() const;

  mutable std::mutex lock_;
  Map values_;
  Map memoryDisk_;  // what a flush "persisted" while the file is off
  bool loaded_ = false;
  bool persistent_ = true;
  int flushes_ = 0;
};

}  // namespace trestle
