/*
 * Answers for the player's fragments and materials out of the world: their lists, a sale, a card
 * made of fragments and a card broken up. A change is made first and the lists are built
 * afterwards, so the client gets the new state with the result. A failed composing or decomposing
 * gets a result of 0 and no list.
 */
#include "support/DemoItemReplies.h"

#include <algorithm>

#include "support/DemoCardReplies.h"
#include "support/DemoRequests.h"
#include "support/DemoWorldState.h"

namespace testsupport {

namespace {

// The composable card fragment of the sample table: 1001 makes the card
// 40101 (star code 41) of nine fragments.
constexpr int kComposable = 1001;
constexpr int kComposedCard = 40101;
constexpr int kComposeNeed = 9;

Bytes fragments(int reply, const std::vector<DemoFragment>& entries) {
  PayloadWriter w(reply);
  // An entry used up stays in the world with count 0 and is left out here.
  for (const DemoFragment& f : entries)
    if (f.count > 0) w.i32(f.entryId).i32(f.fragmentId).i32(f.count);
  return w.bytes();
}

}  // namespace

Bytes demoGoodsList(const DemoWorldState& world) {
  return fragments(20035, world.goods);
}

bool answerItems(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  const std::vector<int> ids = requestInts(request);
  switch (command) {
    case 20044: {  // a sale: (goods id, count) pairs
      // An id without a count at the end is ignored. Selling 5 of 3 held leaves 0, not -2.
      for (size_t i = 0; i + 1 < ids.size(); i += 2)
        for (DemoFragment& g : world.goods)
          if (g.fragmentId == ids[i]) g.count = std::max(0, g.count - ids[i + 1]);
      out.push_back(PayloadWriter(20045).u8(1).bytes());
      out.push_back(demoGoodsList(world));
      return true;
    }
    case 20024:
      out.push_back(fragments(20025, world.cardFragments));
      return true;
    case 20026:
      out.push_back(fragments(20027, world.weaponFragments));
      return true;
    case 20028: {  // a card of its fragments
      // The test for empty comes first, as ids[0] may not be read without it.
      auto f = std::find_if(world.cardFragments.begin(), world.cardFragments.end(), [&ids](const DemoFragment& e) {
        return !ids.empty() && e.fragmentId == ids[0] && e.fragmentId == kComposable && e.count >= kComposeNeed;
      });
      if (f == world.cardFragments.end()) {
        out.push_back(PayloadWriter(20029).u8(0).bytes());
        return true;
      }
      // The search above made sure of at least nine: 11 leave 2.
      f->count -= kComposeNeed;
      // The counter moves on, so the next card made gets another item id.
      world.cards.push_back({world.nextItemId++, kComposedCard, 41, 1, 1, false});
      out.push_back(PayloadWriter(20029).u8(1).bytes());
      out.push_back(demoCardList(world));
      out.push_back(fragments(20025, world.cardFragments));
      return true;
    }
    case 20036: {  // a card into universal fragments
      const bool found = !ids.empty() && std::any_of(world.cards.begin(), world.cards.end(),
                                                     [&ids](const DemoCard& c) { return c.itemId == ids[0]; });
      // Only the first id counts, and the fragment is added just when its card was there to
      // remove.
      if (found) {
        removeCards(world, {ids[0]});
        ++world.universalFragments;
      }
      out.push_back(PayloadWriter(20037).u8(found ? 1 : 0).bytes());
      if (found) out.push_back(demoCardList(world));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testsupport
