/*
 * Turns the text of a settings file into checked scrambler tables and constants. Loading finds the
 * asset, bounds its size, reads it and hands the text to the parser, which gathers sixteen table
 * rows and three numbers line by line and then has the table checked and inverted. Each entry
 * point clears the valid flag first, and it is set again only after the last check has passed, so
 * a failure at any step leaves the settings unusable.
 */
#include "net/link/LinkConfig.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "net/link/SettingLine.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

namespace {

// Decimal or 0x-hexadecimal, the whole token, within 32 bits.
bool parseU32(const std::string& token, uint32_t& out) {
  // strtoull accepts a sign and negates the result, so signs are refused before it runs.
  if (token.empty() || token[0] == '-' || token[0] == '+') return false;
  // strtoull sets errno on overflow but does not reset it on success, so an old value would look
  // like a failure.
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(token.c_str(), &end, 0);
  if (errno != 0 || end == token.c_str() || *end != '\0' || v > 0xFFFFFFFFull) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Exactly 16 two-digit hexadecimal bytes separated by white space.
bool parseRow(const std::string& value, uint8_t row[16]) {
  size_t i = 0;
  int count = 0;
  while (i < value.size()) {
    if (std::isspace(static_cast<unsigned char>(value[i]))) {
      ++i;
      continue;
    }
    // Checking the count before the write keeps a seventeenth byte out of the row; the other test
    // refuses a lone last digit.
    if (count == 16 || i + 1 >= value.size()) return false;
    int hi = hexDigit(value[i]);
    int lo = hexDigit(value[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // Digits running on after a pair are refused, so "0A0B" is not read as two bytes.
    if (i + 2 < value.size() && !std::isspace(static_cast<unsigned char>(value[i + 2]))) return false;
    row[count++] = static_cast<uint8_t>(hi << 4 | lo);
    i += 2;
  }
  return count == 16;
}

bool fail(std::string* error, int line, const char* what) {
  if (error) *error = "line " + std::to_string(line) + ": " + what;
  return false;
}

}  // namespace

bool LinkConfig::fromSendMap(const uint8_t map[256], uint32_t a, uint32_t b, uint32_t m, LinkConfig& out) {
  out.valid = false;
  bool seen[256] = {};
  for (int i = 0; i < 256; ++i) {
    // 256 entries without a repeat must use every byte value once, which is what makes the table
    // invertible.
    if (seen[map[i]]) return false;
    seen[map[i]] = true;
  }
  for (int i = 0; i < 256; ++i) {
    out.sendMap[i] = map[i];
    // If map[5] is 0x20, recvMap[0x20] becomes 5, so receiving undoes the substitution.
    out.recvMap[map[i]] = static_cast<uint8_t>(i);
  }
  out.a = a;
  out.b = b;
  out.m = m;
  out.valid = true;
  return true;
}

bool LinkConfig::parse(const std::string& text, LinkConfig& out, std::string* error) {
  out.valid = false;
  if (text.size() > kMaxFileBytes) return fail(error, 0, "file too large");
  uint8_t map[256];
  int rows = 0;
  uint32_t values[3] = {};
  bool have[3] = {};
  static const char* const kNames[3] = {"a", "b", "m"};

  int lineNo = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    // A last line without a newline ends at the end of the text; pos then passes the size and the
    // loop stops.
    if (nl == std::string::npos) nl = text.size();
    std::string line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    // The limit applies to the raw line, comment and white space included.
    if (line.size() > kMaxLineChars) return fail(error, lineNo, "line too long");
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    line = trimmedSetting(line);
    if (line.empty()) continue;
    // A number read as a C string would end at the NUL and lose the rest.
    if (line.find('\0') != std::string::npos) return fail(error, lineNo, "NUL byte in the setting");
    const SettingLine setting = splitSetting(line);
    if (!setting.hasEquals) return fail(error, lineNo, "expected key = value");
    const std::string& key = setting.key;
    const std::string& value = setting.value;
    if (key == "sendmap") {
      // Keeps the row's start inside the 256-byte map: with 3 rows read, the next goes to map +
      // 48.
      if (rows == 16) return fail(error, lineNo, "more than 16 sendmap lines");
      if (!parseRow(value, map + rows * 16)) return fail(error, lineNo, "sendmap needs 16 hex bytes");
      ++rows;
      continue;
    }
    int which = -1;
    for (int i = 0; i < 3; ++i)
      if (key == kNames[i]) which = i;
    if (which < 0) return fail(error, lineNo, "unknown key");
    if (have[which]) return fail(error, lineNo, "key given twice");
    if (!parseU32(value, values[which])) return fail(error, lineNo, "not a 32-bit number");
    have[which] = true;
  }
  if (!have[0] || !have[1] || !have[2]) return fail(error, lineNo, "a, b and m are all required");
  if (rows != 16) return fail(error, lineNo, "sendmap needs 16 lines");
  // All 256 map bytes are set by now, because exactly 16 full rows were stored.
  if (!fromSendMap(map, values[0], values[1], values[2], out))
    return fail(error, lineNo, "sendmap is not a permutation");
  return true;
}

bool LinkConfig::loadAsset(const char* assetName, LinkConfig& out, std::string* error) {
  out.valid = false;
  std::string why;
  trestle::FileSystem& fs = trestle::FileSystem::instance();
  std::string path = fs.fullPath(assetName);
  std::optional<size_t> size = fs.fileSize(path);
  std::optional<std::string> text;
  if (!size) {
    why = "not found";
  } else if (*size > kMaxFileBytes) {
    why = "too large (" + std::to_string(*size) + " bytes)";
  } else if (!(text = fs.readText(path))) {
    why = "unreadable";
  } else if (parse(*text, out, &why)) {
    return true;
  }
  why = std::string(assetName) + ": " + why;
  trestle::log("link settings rejected: %s", why.c_str());
  if (error) *error = why;
  return false;
}
