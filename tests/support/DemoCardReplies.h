#pragma once
// The demo game server's cards: the player's card list, the captain, the
// line-up and selling.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoCard;
struct DemoWorldState;

// One 81-byte card record: the sample table's star code and attack type,
// values growing with the level, the weapon it carries in `world`, no
// skill or order skill.
Bytes demoCardRecord(const DemoCard& card, const DemoWorldState& world);

// Push 20003: every card the player holds.
Bytes demoCardList(const DemoWorldState& world);

// The cards with these item ids leave the player's list.
void removeCards(DemoWorldState& world, const std::vector<int>& ids);

// Fills `out` and answers true when `command` is one of the cards'.
bool answerCards(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
