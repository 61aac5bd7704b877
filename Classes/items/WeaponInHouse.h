#pragma once
// Panel 51, storing weapons: the own weapons that no card carries, into
// the weapon warehouse (17006) up to its capacity (extra-info byte 15).
// The weapon-list push (20009) rebuilds the list; the stored-weapon list
// (17011) updates the count.
// The rest is HouseLayer's.
#include "items/HouseLayer.h"
#include "net/commands/WareHouseCommands.h"

class WeaponInHouse : public HouseLayer, public WeaponInHouseReplies {
 public:
  WeaponInHouse();

  void synList() override;
  void UpdateSize() override { HouseLayer::UpdateSize(); }

 protected:
  std::vector<int> buildList() const override;
  int count() const override;
  int limit() const override;
  void send(const std::vector<int32_t>& ids) const override;
  BtnWithSel* newRow(int item, bool selected) override;
};
