#pragma once
// A stable GoogleTest name from a case description: letters and digits
// kept, every other run of characters one '_'. Parameterized suites pass it
// to their name generator so that ctest names do not change between runs.
#include <string>

namespace trestle {

inline std::string caseName(const std::string& what) {
  std::string out;
  for (char ch : what) {
    bool keep = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (keep)
      out += ch;
    else if (!out.empty() && out.back() != '_')
      out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "case" : out;
}

}  // namespace trestle
