#pragma once
// A node's class as written in the source ("trestle::Scene",
// "GameLevelLayer"), for pictures and progress lines.
#include <string>

namespace trestle {

class Node;

std::string classNameOf(const Node* node);

}  // namespace trestle
