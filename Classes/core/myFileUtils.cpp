/*
 * Reads and writes whole files under the writable directory through trestle::FileSystem. The save
 * and load calls turn the name into a path with fullPath and check their arguments first, so a
 * null or empty name never reaches the file system.
 */
#include "core/myFileUtils.h"

#include <climits>
#include <cstring>

#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

std::string myFileUtils::fullPath(const char* name) {
  std::string path = trestle::FileSystem::instance().writableFile(name ? name : "");
  trestle::log("path=%s", path.c_str());
  return path;
}

bool myFileUtils::saveFile(const char* text, const char* name) {
  if (!text || !*text || !name || !*name) return false;
  return trestle::FileSystem::instance().write(fullPath(name), text, strlen(text));
}

bool myFileUtils::saveBFile(const void* data, const char* name, int length) {
  if (!name || !*name) return false;
  trestle::log("saveBFile pFileName =%s, len=%d", name, length);
  if (!data || length <= 0) return false;
  return trestle::FileSystem::instance().write(fullPath(name), data, static_cast<size_t>(length));
}

std::unique_ptr<char[]> myFileUtils::getContentByName(const char* name) {
  if (!name || !*name) return nullptr;
  auto bytes = trestle::FileSystem::instance().read(fullPath(name));
  if (!bytes) {
    trestle::log("no data pfielName=%s", name);
    return nullptr;
  }
  // The extra byte holds the closing 0. An empty file therefore gives a one-byte buffer with an
  // empty text, while null means the read gave nothing.
  std::unique_ptr<char[]> text(new char[bytes->size() + 1]);
  if (!bytes->empty()) std::memcpy(text.get(), bytes->data(), bytes->size());
  text[bytes->size()] = '\0';
  return text;
}

int myFileUtils::getBContentByName(const char* name, void* buffer, int capacity) {
  if (!name || !*name) return 0;
  const std::string path = fullPath(name);
  auto& fs = trestle::FileSystem::instance();
  auto size = fs.fileSize(path);
  if (!size) {
    trestle::log("no data pfielName=%s", name);
    return 0;
  }
  // The size is clamped because the result is an int; a larger file reports INT_MAX.
  const int length = *size > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(*size);
  trestle::log("getContentByName pFileName=%s len=%d", name, length);
  if (buffer && capacity > 0 && length > 0) {
    if (auto bytes = fs.read(path)) {
      // The copy is bounded by what was read, not by the size asked for earlier. With a capacity
      // of 128 and a file of 300 bytes, 128 are copied and 300 is returned.
      const size_t n =
          bytes->size() < static_cast<size_t>(capacity) ? bytes->size() : static_cast<size_t>(capacity);
      std::memcpy(buffer, bytes->data(), n);
    }
  }
  return length;
}
