#pragma once
// A document nested `levels` elements deep: "<r><r>...</r></r>", each
// element opened in turn and closed in turn, about 7 bytes a level. At
// 100,000 levels (700 KB) it takes a recursive parser's whole stack.
#include <string>

inline std::string nestedXml(int levels, const std::string& name = "r") {
  std::string out;
  out.reserve(static_cast<size_t>(levels) * (2 * name.size() + 5));
  for (int i = 0; i < levels; ++i) out += "<" + name + ">";
  for (int i = 0; i < levels; ++i) out += "</" + name + ">";
  return out;
}
