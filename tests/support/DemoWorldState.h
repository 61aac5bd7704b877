#pragma once
// What the demo's game server remembers of the player between requests:
// only what a later reply must agree with.
#include <vector>

namespace testsupport {

struct DemoCard {
  int itemId;
  int cardId;  // a row of the sample card table
  int level;
  bool captain;
};

struct DemoWorldState {
  // The player's cards: three in the line-up (the first the captain), then
  // a low wandering card to sell, a second disciple and an experience card.
  std::vector<DemoCard> cards = {{1, 40101, 12, true}, {2, 10101, 8, false}, {3, 10201, 5, false},
                                 {4, 21001, 1, false}, {5, 10301, 1, false}, {6, 70101, 1, false}};
  bool revived = false;  // the felled card came back before the second wave
};

}  // namespace testsupport
