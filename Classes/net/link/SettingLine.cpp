/*
 * Splits a setting line at its first equals sign and trims white space from both parts.
 */
#include "net/link/SettingLine.h"

#include <cctype>

std::string trimmedSetting(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

SettingLine splitSetting(const std::string& line) {
  SettingLine out;
  const size_t eq = line.find('=');
  // Without an equals sign, key and value stay empty and hasEquals stays false.
  if (eq == std::string::npos) return out;
  out.hasEquals = true;
  out.key = trimmedSetting(line.substr(0, eq));
  out.value = trimmedSetting(line.substr(eq + 1));
  return out;
}
