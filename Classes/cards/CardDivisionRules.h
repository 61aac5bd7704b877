#pragma once
// The rules of the card splitting panel (53), apart from the screen: which
// cards may be split and the question asked before a split.
//
// A card may be split when it is in no battle slot (missing battle slots
// are six empty ones) and the split table has a row for its star code and
// upgrade level.
#include <string>
#include <vector>

class BattleCardID;
class OwnCardData;
struct CardSplit;

namespace carddivision {

// Item ids in the holder's order; none without a holder.
std::vector<int> candidates(const OwnCardData* cards, const BattleCardID* battle);

// "\n是否要折分 %s?\n可获得%d级%s*%d\n需要消耗元宝*%d": name, fragment level,
// name, fragment count, gold.
std::string prompt(const std::string& name, const CardSplit& split);

}  // namespace carddivision
