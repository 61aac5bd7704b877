/*
 * Fills in what HouseLayer leaves open for moving weapons from the warehouse back into the bag.
 * The list and rows read the warehouse, whereas the count and limit describe the bag, since that
 * is the side that can fill up. Entry asks the server for the stored weapons, and synCardList puts
 * the answer on screen.
 */
#include "items/WeaponOutHouse.h"

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "items/HouseRules.h"

namespace {

const HouseLayer::Kind kKind{false,
                             true,
                             "法宝背包上限",
                             "sureGetOut.png",
                             "Deposit.png",
                             PanelId::WeaponInHouse,
                             PanelId::CardOutHouse,
                             "您的法宝背包空间不足，无法取出更多法宝！",
                             "请勾选您想取出的法宝！"};

// Needs kKind to be set up already, so the two definitions must keep their order.
const PanelRegistration kRegistration(HouseLayer::describe(PanelId::WeaponOutHouse, "WeaponOutHouse",
                                                           makePanel<WeaponOutHouse>, "selOutWeapon",
                                                           "CardHouse", kKind));

}  // namespace

WeaponOutHouse::WeaponOutHouse() : HouseLayer(PanelId::WeaponOutHouse, kKind) {
  init();
}

std::vector<int> WeaponOutHouse::buildList() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return houserules::storedWeapons(g->wareHouse);
}

int WeaponOutHouse::count() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // Counts the bag's weapons, the destination, and not the stored ones that are listed.
  return g->ownWeaponData ? g->ownWeaponData->count() : 0;
}

int WeaponOutHouse::limit() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // get() unwraps the field so that both arms of the conditional are plain numbers; 0 stands in
  // until the user record arrives.
  return g->userData ? g->userData->nMaxWeapon.get() : 0;
}

void WeaponOutHouse::send(const std::vector<int32_t>& ids) const {
  weaponOutHouseUp(static_cast<int>(ids.size()), ids.data());
}

void WeaponOutHouse::askList() const {
  weaponHouseListUp();
}

BtnWithSel* WeaponOutHouse::newRow(int item, bool selected) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // Looks in the warehouse because a stored weapon is not found through the bag's holder.
  return weaponRow(g->wareHouse.getNetUserWeaponByWeaponID(item), selected);
}

void WeaponOutHouse::synCardList() {
  // The reply can arrive before any list has been built, so this must be able to build one as well
  // as refresh it.
  refreshOrBuild();
}
