#pragma once
// A road of the scripted player: a named list of steps, played one after
// another from the hub back to the hub. A step looks at the game once a
// frame (while the player is not pausing after a tap) and answers true
// when it is done; it waits by answering false, and may tap meanwhile
// (paging a dialogue) without being done.
#include <functional>
#include <string>
#include <vector>

class RoadPlay;

struct RoadStep {
  std::function<bool(RoadPlay&)> act;
};

struct Road {
  std::string name;
  std::vector<RoadStep> steps;
};
