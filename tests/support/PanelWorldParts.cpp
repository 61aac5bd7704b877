/*
 * Carries the shared steps of the in-game test worlds: replies and requests pass through to the
 * wire helpers, a panel switch leaves its record on the panel being left, and the player's holders
 * are created the first time a test fills them.
 */
#include "support/PanelWorldParts.h"

#include "control/TransitionRecord.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "net/protocol/ReplyIndex.h"
#include "support/WireTraffic.h"
#include "trestle/nodes/LayerMultiplexer.h"

namespace testsupport {

bool deliverReply(const Bytes& payload) {
  return dispatchPayload(ReplyIndex::game(), payload);
}

std::vector<Bytes> takeSentRequests() {
  return takeSentPayloads();
}

void switchWithRecord(trestle::LayerMultiplexer* panels, int id, int fromId, intptr_t payload) {
  trestle::Node* current = panels->getNodeById(panels->getCurrentLayerId());
  // The old record is cleared before the new one takes its place, and both happen before the
  // switch, while `current` is still the panel showing.
  clearTransitionRecord(current);
  current->setOnEnterTransitionData(newTransitionRecord(fromId, payload));
  panels->switchTo(static_cast<unsigned>(id));
}

void setBattleSlots(GlobalUserData* g, const std::vector<int>& slots) {
  if (!g->battleCardId) g->battleCardId = new BattleCardID;
  // Each slot is written, so nothing stays from an earlier call: {5, 7} gives 5, 7 and then -1,
  // and ids beyond the slot count are ignored.
  for (int i = 0; i < BattleCardID::kSlotCount; ++i)
    g->battleCardId->battleCard[i] = i < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(i)] : -1;
}

void addOwnWeapon(GlobalUserData* g, int itemId, int weaponId) {
  // The holder is given the address of a member of `g`, so it must not be used after `g` is gone.
  if (!g->ownWeaponData) g->ownWeaponData = new OwnWeaponData(&g->wareHouse);
  tagNetUserWeapon w;
  w.nWeaponItemID = itemId;
  w.nWeaponID = weaponId;
  g->ownWeaponData->addUserWeapon(w);
}

tagUserInfo& userRecord(GlobalUserData* g) {
  if (!g->userData) g->userData = new tagUserInfo;
  return *g->userData;
}

}  // namespace testsupport
