/*
 * Each lookup opens its table file, finds one element by key and copies its values into the
 * caller's record through a TableRow. The reads take the values in sequence, so their order must
 * follow the order in the table.
 */
#include "core/CLMXmlData.h"

#include "core/TableRow.h"
#include "trestle/base/Log.h"

bool CLMXmlData::getSkillById(int skillId, SkillProperty& skill) {
  m_xml.OpenXml(kSkillFile);
  TiXmlElement* element = m_xml.getElementById(skillId);
  if (!element) {
    trestle::log("the getSkillById %d is null  in CLMXmlData::getSkillById", skillId);
    return false;
  }
  TableRow row(element, 0);
  skill.id = row.first();
  skill.name = row.string();
  for (int32_t& v : skill.values) v = row.integer();
  skill.description = row.string();
  // Closing waits until the last value is copied, because the row reads from an element of the
  // open document.
  m_xml.close();
  return true;
}

bool CLMXmlData::getCardEvolve(int starCode, int maxLevel, int upgrade, int evolveType, CardEvolve& recipe) {
  recipe.cbMaxLevel = maxLevel;
  recipe.cbStarLevel = starCode;
  recipe.cbExtraUpgrade = upgrade;
  recipe.evolveType = evolveType;
  m_xml.OpenXml(kEvolveFile);
  // The lookup takes the maximum level before the star code, the reverse of this method's own
  // parameters; both are integers, so a swap would still compile.
  TiXmlElement* element = m_xml.getElement(maxLevel, starCode, upgrade, evolveType);
  if (!element) {
    trestle::log("the CardEvolve is null  in CLMXmlData::getCardEvolve");
    return false;
  }
  TableRow row(element, 0);
  recipe.nSilver = row.integer();
  recipe.nMaterialType = row.integer();
  for (_EvolveStageStru& stage : recipe.EvolveStage) {
    stage.nID = row.integer();
    stage.ToolNum = row.integer();
    stage.nUpGrade = row.integer();
  }
  return true;
}
