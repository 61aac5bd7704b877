#pragma once
// A card combination of "data/CardContact.xml": up to four member classes
// that together activate a bonus. Combinations name classes, not cards.
#include <cstddef>
#include <string>

struct CardContact {
  static constexpr size_t kNameMax = 31;  // bytes of name kept

  int id = 0;
  std::string name;              // at most kNameMax bytes, cut at a character boundary
  int member[4] = {0, 0, 0, 0};  // class ids; 0 is an empty slot
  std::string description;

  void setName(const char* text);
  // True when one of the four slots holds `classId`.
  bool lists(int classId) const;
};
