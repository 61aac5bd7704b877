#pragma once
// Panel 52, taking weapons out: the stored weapons, asked for on entry
// (17010) and shown when their list (17011) arrives, into the weapon bag
// (17008) up to its limit.
// The rest is HouseLayer's.
#include "items/HouseLayer.h"
#include "net/commands/WareHouseCommands.h"

class WeaponOutHouse : public HouseLayer, public WeaponOutHouseReplies {
 public:
  WeaponOutHouse();

  void synCardList() override;

 protected:
  std::vector<int> buildList() const override;
  int count() const override;
  int limit() const override;
  void send(const std::vector<int32_t>& ids) const override;
  void askList() const override;
  BtnWithSel* newRow(int item, bool selected) override;
};
