/*
 * Looks roads up by name in one table that pairs each name with the function building its road, so
 * the listed names and the ones that can be found stay the same.
 */
#include "roads/RoadBook.h"

#include "roads/Roads.h"

namespace {

struct Entry {
  const char* name;
  Road (*make)();
};

// The order matters: roadNames() keeps it, and its first entry is the default road.
const Entry kRoads[] = {
    {"campaign", campaignRoad},
    {"helper", helperRoad},
    {"team", teamRoad},
    {"growth", growthRoad},
    {"weapons", weaponRoad},
    {"fragments", fragmentRoad},
    {"arena", arenaRoad},
    {"cross", crossRoad},
    {"exchange", exchangeRoad},
    {"chat", chatRoad},
    {"shop", shopRoad},
    {"system", systemRoad},
    {"tasks", taskRoad},
    {"signin", signInRoad},
    {"strategy", strategyRoad},
    {"help", helpRoad},
    {"handbook", handbookRoad},
    {"friends", friendRoad},
    {"mail", mailRoad},
    {"warehouse", warehouseRoad},
    {"materials", materialRoad},
    {"lottery", lotteryRoad},
    {"capacity", capacityRoad},
    {"ascension", ascensionRoad},
};

}  // namespace

const std::vector<std::string>& roadNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Entry& e : kRoads) out.push_back(e.name);
    return out;
  }();
  return names;
}

bool findRoad(const std::string& name, Road* road) {
  for (const Entry& e : kRoads) {
    if (name != e.name) continue;
    *road = e.make();
    // Set after the assignment above, which replaces the whole road including its name.
    road->name = e.name;
    return true;
  }
  return false;
}
