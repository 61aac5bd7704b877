#pragma once
// A card skill, one row of "data/CardSkill.xml" (read per call by
// CLMXmlData::getSkillById). Row: first attribute the skill id; values: the
// name, ten integers, the description. The screens show the name and split
// the description at each ","; the ten integers are kept but not read.
#include <cstdint>
#include <string>

struct SkillProperty {
  static constexpr int kValueCount = 10;

  int32_t id = 0;
  std::string name;  // UTF-8, empty until filled
  int32_t values[kValueCount] = {};
  std::string description;  // UTF-8
};
