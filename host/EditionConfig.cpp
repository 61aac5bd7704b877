/*
 * Reads "key = value" text into a map of strings and looks settings up with a fallback. load()
 * only fetches the text and leaves the work to parse(); numbers stay text until getInt() converts
 * them.
 */
#include "EditionConfig.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Strips "\r" too, so files with Windows line ends give the same keys and values.
std::string trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

bool EditionConfig::load(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), error);
}

bool EditionConfig::parse(const std::string& text, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    const size_t eq = t.find('=');
    if (eq == std::string::npos) {
      *error = "line " + std::to_string(number) + ": no '='";
      return false;
    }
    // Splits at the first "=", so "a = b=c" stores "b=c" under "a"; a repeated key keeps its last
    // value.
    m_values[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
  }
  return true;
}

std::string EditionConfig::get(const std::string& key, const std::string& fallback) const {
  auto it = m_values.find(key);
  return it == m_values.end() ? fallback : it->second;
}

int EditionConfig::getInt(const std::string& key, int fallback) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return fallback;
  char* end = nullptr;
  const long value = std::strtol(it->second.c_str(), &end, 10);
  // Text left after the digits, as in "12x", gives the fallback.
  return *end == '\0' ? static_cast<int>(value) : fallback;
}
