#pragma once
// An evolution recipe, one row of "data/CardEvolve.xml" (read per call by
// CLMXmlData::getCardEvolve). Row: four key attributes by position (first
// the card's maximum level, second its star code, second-to-last its upgrade
// count, last the evolution kind), then seventeen integer values: the silver
// cost, the material kind and five material slots of three integers each.
#include <cstdint>

// One material slot of a recipe.
struct _EvolveStageStru {
  // Material kind 1 (cards): -1 for copies of the evolving card's own base
  // card, else a base card id. Any other kind: a goods id.
  int32_t nID = 0;
  // How many are needed; 0 or less leaves the slot unused.
  int32_t ToolNum = 0;
  // For a -1 slot the upgrade count the copies must have; a slot naming a
  // base card offers materials only when this is not 0.
  int32_t nUpGrade = 0;
};

struct CardEvolve {
  static constexpr int kStageCount = 5;

  int32_t cbMaxLevel = 0;      // key: first attribute
  int32_t cbStarLevel = 0;     // key: second attribute
  int32_t cbExtraUpgrade = 0;  // key: second-to-last attribute
  int32_t evolveType = 0;      // key: last attribute
  int32_t nSilver = 0;         // value 1: silver the evolution costs
  int32_t nMaterialType = 0;   // value 2: 1 = the slots name cards, else goods
  _EvolveStageStru EvolveStage[kStageCount];  // values 3 to 17
};
