#pragma once
// Panel 49, storing cards: the own cards that no battle slot holds, into
// the card warehouse (17000) up to its capacity (extra-info byte 14). The
// card-list push (20003) rebuilds the list.
// The rest is HouseLayer's.
#include "items/HouseLayer.h"
#include "net/commands/WareHouseCommands.h"

class CardInHouse : public HouseLayer, public CardInHouseReplies {
 public:
  CardInHouse();

  void synCardList() override;

 protected:
  std::vector<int> buildList() const override;
  int count() const override;
  int limit() const override;
  void send(const std::vector<int32_t>& ids) const override;
  BtnWithSel* newRow(int item, bool selected) override;
};
