/*
 * Fills in what HouseLayer leaves open for moving weapons from the bag into the warehouse: the
 * texts and linked panels, the list to choose from, the count and limit, the request and the row
 * widget. The list and the rows are joined by weapon item ids alone, and each override reads
 * GlobalUserData afresh, so no record pointer is kept between calls.
 */
#include "items/WeaponInHouse.h"

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "items/HouseRules.h"

namespace {

const HouseLayer::Kind kKind{false,
                             false,
                             "法宝仓库上限",
                             "sureDeposit.png",
                             "getOut.png",
                             PanelId::WeaponOutHouse,
                             PanelId::CardOutHouse,
                             "您的法宝仓库空间不足,无法存入更多法宝!",
                             "请选择存入法宝"};

// describe takes kKind while the file's statics are being set up, in order of definition, so kKind
// has to stay above this line.
const PanelRegistration kRegistration(HouseLayer::describe(PanelId::WeaponInHouse, "WeaponInHouse",
                                                           makePanel<WeaponInHouse>, "SelInWeapon",
                                                           "CardHouse", kKind));

}  // namespace

WeaponInHouse::WeaponInHouse() : HouseLayer(PanelId::WeaponInHouse, kKind) {
  // Called here because virtual calls reach this class's overrides only once the HouseLayer part
  // has been constructed.
  init();
}

std::vector<int> WeaponInHouse::buildList() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return houserules::depositWeapons(g->ownWeaponData, g->ownCardData);
}

int WeaponInHouse::count() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return g->wareHouse.weaponCount();
}

int WeaponInHouse::limit() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // Until the extra info has arrived the capacity reads as 0.
  return g->userExtraInfo ? g->userExtraInfo->cbWeaponWareCap : 0;
}

void WeaponInHouse::send(const std::vector<int32_t>& ids) const {
  weaponInHouseUp(static_cast<int>(ids.size()), ids.data());
}

BtnWithSel* WeaponInHouse::newRow(int item, bool selected) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // The id may outlive its weapon: without a holder, weaponRow is handed null in place of a
  // record.
  return weaponRow(g->ownWeaponData ? g->ownWeaponData->getUserWeaponById(item) : nullptr, selected);
}

void WeaponInHouse::synList() {
  refreshList();
}
