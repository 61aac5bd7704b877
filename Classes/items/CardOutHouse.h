#pragma once
// Panel 50, taking cards out: the stored cards, asked for on entry (17004)
// and shown when their list (17005) arrives, into the card bag (17002) up
// to its limit.
// The rest is HouseLayer's.
#include "items/HouseLayer.h"
#include "net/commands/WareHouseCommands.h"

class CardOutHouse : public HouseLayer, public CardOutHouseReplies {
 public:
  CardOutHouse();

  void synCardList() override;

 protected:
  std::vector<int> buildList() const override;
  int count() const override;
  int limit() const override;
  void send(const std::vector<int32_t>& ids) const override;
  void askList() const override;
  BtnWithSel* newRow(int item, bool selected) override;
};
