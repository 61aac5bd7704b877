#pragma once
// Lookups answered straight from a packaged table file, for the two tables
// that are never held in memory (card skills, evolution recipes). Each call
// re-reads and re-parses its file; screens create one of these on the stack
// for the time of one screen build. Main thread only.
#include "core/CardEvolve.h"
#include "core/LMXml.h"
#include "core/SkillProperty.h"

class CLMXmlData {
 public:
  static constexpr const char* kSkillFile = "data/CardSkill.xml";
  static constexpr const char* kEvolveFile = "data/CardEvolve.xml";

  // Fills `skill` from the first row of the skill table with that id and
  // closes the document; on a miss logs and returns false, the record
  // untouched.
  bool getSkillById(int skillId, SkillProperty& skill);
  bool getSkillById(int skillId, SkillProperty* skill) { return skill && getSkillById(skillId, *skill); }

  // Note the argument order (star code first) differs from the row's
  // attribute order (maximum level first). The four keys are written into
  // the record before the lookup, so they stay set on a miss. The document
  // stays open until this reader is destroyed.
  bool getCardEvolve(int starCode, int maxLevel, int upgrade, int evolveType, CardEvolve& recipe);
  bool getCardEvolve(int starCode, int maxLevel, int upgrade, int evolveType, CardEvolve* recipe) {
    return recipe && getCardEvolve(starCode, maxLevel, upgrade, evolveType, *recipe);
  }

 private:
  LMXml m_xml;
};
