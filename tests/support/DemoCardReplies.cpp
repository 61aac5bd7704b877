#include "support/DemoCardReplies.h"

#include <algorithm>

#include "support/DemoWorldState.h"
#include "support/SessionPayloads.h"

namespace testsupport {

namespace {

// The i32 values of a request after its command id.
std::vector<int> requestInts(const Bytes& request) {
  std::vector<int> out;
  for (size_t at = 4; at + 4 <= request.size(); at += 4) {
    const Bytes four(request.begin() + static_cast<long>(at), request.begin() + static_cast<long>(at) + 4);
    out.push_back(commandOf(four));
  }
  return out;
}

}  // namespace

Bytes demoCardList(const DemoWorldState& world) {
  PayloadWriter w(20003);
  for (const DemoCard& c : world.cards) w.raw(cardRecord(c.itemId, c.cardId, c.captain, c.level));
  return w.bytes();
}

bool answerCards(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  switch (command) {
    case 20004: {  // a new captain
      const std::vector<int> ids = requestInts(request);
      for (DemoCard& c : world.cards) c.captain = !ids.empty() && c.itemId == ids[0];
      out.push_back(PayloadWriter(20005).u8(1).bytes());
      return true;
    }
    case 20012: {  // the cards sold leave the list
      const std::vector<int> ids = requestInts(request);
      world.cards.erase(std::remove_if(world.cards.begin(), world.cards.end(),
                                       [&ids](const DemoCard& c) {
                                         return std::find(ids.begin(), ids.end(), c.itemId) != ids.end();
                                       }),
                        world.cards.end());
      out.push_back(PayloadWriter(20013).u8(1).bytes());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testsupport
