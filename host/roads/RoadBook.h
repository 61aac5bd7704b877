#pragma once
// The scripted player's roads, by name.
#include <string>
#include <vector>

#include "roads/Road.h"

// Every road's name, in the order `all` plays them; the first is the
// default road.
const std::vector<std::string>& roadNames();
// The road called `name`; false when there is none.
bool findRoad(const std::string& name, Road* road);
