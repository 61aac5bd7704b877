#include "support/DemoCardReplies.h"

#include <algorithm>

#include "core/UserCard_V5.h"
#include "support/DemoItemReplies.h"
#include "support/DemoRequests.h"
#include "support/DemoWorldState.h"

namespace testsupport {

void removeCards(DemoWorldState& world, const std::vector<int>& ids) {
  eraseItems(world.cards, ids);
}

Bytes demoCardRecord(const DemoCard& c, const DemoWorldState& world) {
  UserCard_V5 card;
  card.nItemID = c.itemId;
  card.nCardID = c.cardId;
  card.cbStarLevel = static_cast<uint8_t>(c.star);
  card.cbAttackType = static_cast<uint8_t>(c.attackType);
  card.cbLevel = static_cast<uint8_t>(c.level);
  card.cbExtraUpgrade = static_cast<uint8_t>(c.upgrade);
  card.nHP = 300 + 30 * c.level;
  card.nAttack = 100 + 10 * c.level;
  card.nPower = 100 + 10 * c.level;
  card.nSpeed = 60;
  card.nEquipWeaponID = -1;
  for (const DemoWeapon& w : world.weapons)
    if (w.carrier == c.itemId) card.nEquipWeaponID = w.itemId;
  card.nSkillID = -1;
  card.nEvoluteTarget = c.evolvesInto;
  card.nOrderSkillID = c.orderSkill;
  for (int i = 0; i < 4; ++i) card.nExtAttrID[i] = c.extras[i];
  card.cbCaptain = c.captain ? 1 : 0;
  card.cbMaxLevel = static_cast<uint8_t>(c.star >= 40 ? 15 : 10);
  card.cbLeader = 5;
  const auto* p = reinterpret_cast<const uint8_t*>(&card);
  return Bytes(p, p + sizeof card);
}

Bytes demoCardList(const DemoWorldState& world) {
  PayloadWriter w(20003);
  for (const DemoCard& c : world.cards) w.raw(demoCardRecord(c, world));
  return w.bytes();
}

bool answerCards(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  const std::vector<int> ids = requestInts(request);
  switch (command) {
    case 20032: {  // an evolution: the materials go, the card becomes its next card anew at level 1
      auto target = std::find_if(world.cards.begin(), world.cards.end(),
                                 [&ids](const DemoCard& c) { return !ids.empty() && c.itemId == ids[0]; });
      if (target == world.cards.end() || target->evolvesInto < 0) {
        out.push_back(PayloadWriter(20033).u8(0).bytes());
        return true;
      }
      DemoCard evolved = *target;
      evolved.itemId = world.nextItemId++;
      evolved.cardId = evolved.evolvesInto;
      evolved.star = 41;  // the star code of 40101, the one card the demo world evolves into
      evolved.level = 1;
      evolved.evolvesInto = -1;
      *target = evolved;
      removeCards(world, std::vector<int>(ids.begin() + 1, ids.end()));
      out.push_back(PayloadWriter(20033).u8(1).i32(evolved.itemId).bytes());
      out.push_back(demoCardList(world));
      return true;
    }
    case 20004: {  // a new captain
      for (DemoCard& c : world.cards) c.captain = !ids.empty() && c.itemId == ids[0];
      out.push_back(PayloadWriter(20005).u8(1).bytes());
      return true;
    }
    case 20006: {  // level-up: the fed cards go, the target gains a level
      if (ids.empty()) return false;
      const std::vector<int> fed(ids.begin() + 1, ids.end());
      removeCards(world, fed);
      for (DemoCard& c : world.cards)
        if (c.itemId == ids[0]) ++c.level;
      out.push_back(PayloadWriter(20007).u8(1).bytes());
      out.push_back(demoCardList(world));
      return true;
    }
    case 20050: {  // splitting: the card goes, its fragments come
      const bool found = !ids.empty() && std::any_of(world.cards.begin(), world.cards.end(),
                                                     [&ids](const DemoCard& c) { return c.itemId == ids[0]; });
      if (found) removeCards(world, {ids[0]});
      out.push_back(PayloadWriter(20051).u8(found ? 1 : 0).bytes());
      if (found) out.push_back(demoCardList(world));
      return true;
    }
    case 20042:  // a new name: taken
      out.push_back(PayloadWriter(20043).u8(1).bytes());
      return true;
    case 200000:  // an order skill rolled: the third of the table
      world.offeredSkill = 3;
      out.push_back(PayloadWriter(200001).u8(1).i32(world.offeredSkill).bytes());
      return true;
    case 200002:  // the offer published on the card
      for (DemoCard& c : world.cards)
        if (!ids.empty() && c.itemId == ids[0] && world.offeredSkill >= 0) c.orderSkill = world.offeredSkill;
      out.push_back(PayloadWriter(200003).u8(1).bytes());
      out.push_back(demoCardList(world));
      return true;
    case 210000: {  // a refine: four attributes of the sample table offered
      PayloadWriter w(210001);
      w.u8(1);
      for (int i = 0; i < 4; ++i) w.i32(world.offeredExtras[i] = 1 + 4 * i);
      out.push_back(w.bytes());
      return true;
    }
    case 210004: {  // an ascension: the main card rises to six stars, the second and a pill go
      constexpr int kPill = 31;
      if (ids.size() < 2) return false;
      for (DemoCard& c : world.cards)
        if (c.itemId == ids[0]) {
          c.star = 60;
          c.upgrade = 0;
        }
      removeCards(world, {ids[1]});
      for (DemoFragment& g : world.goods)
        if (g.fragmentId == kPill && g.count > 0) --g.count;
      out.push_back(PayloadWriter(210005).u8(1).bytes());
      out.push_back(demoGoodsList(world));
      out.push_back(demoCardList(world));
      return true;
    }
    case 210002:  // the offer kept
      for (DemoCard& c : world.cards)
        if (!ids.empty() && c.itemId == ids[0])
          for (int i = 0; i < 4; ++i) c.extras[i] = world.offeredExtras[i];
      out.push_back(PayloadWriter(210003).u8(1).bytes());
      out.push_back(demoCardList(world));
      return true;
    case 20052:  // an exchange draw for two cards: a sky lord of the sample table
      world.exchangeDraw = 60201;
      out.push_back(PayloadWriter(20053).u8(1).i32(world.exchangeDraw).bytes());
      return true;
    case 20054:  // the draw taken: the two cards go, the drawn one comes
      if (ids.size() >= 2 && world.exchangeDraw > 0) {
        removeCards(world, {ids[0], ids[1]});
        world.cards.push_back({world.nextItemId++, world.exchangeDraw, 75, 2, 1, false});
        world.exchangeDraw = -1;
      }
      out.push_back(PayloadWriter(20055).u8(1).bytes());
      out.push_back(demoCardList(world));
      return true;
    case 20046:  // the collection status: nothing collected yet
      out.push_back(PayloadWriter(20047).zeros(160).bytes());
      return true;
    case 20012: {  // the cards sold leave the list
      removeCards(world, ids);
      out.push_back(PayloadWriter(20013).u8(1).bytes());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testsupport
