#pragma once
// Whole-file helpers on the writable directory (settings caches, card
// flags, the activity cache). Names are joined to the platform's writable
// path. Writes replace a file atomically, so a crash never leaves half a
// file. Main thread only.
#include <memory>
#include <string>

class myFileUtils {
 public:
  // The writable path joined with `name`, logged as "path=%s".
  static std::string fullPath(const char* name);

  // Writes the text; false for an empty text or name, or when the file
  // cannot be written.
  static bool saveFile(const char* text, const char* name);
  // Writes `length` bytes; false for empty arguments or a failed write.
  static bool saveBFile(const void* data, const char* name, int length);

  // The whole file as a new zero-terminated buffer, or null (logged) when
  // it is missing.
  static std::unique_ptr<char[]> getContentByName(const char* name);
  // Copies at most `capacity` bytes of the file into `buffer` and returns
  // the file's length (which may exceed `capacity`: callers compare); 0 when
  // the file is missing.
  static int getBContentByName(const char* name, void* buffer, int capacity);
};
