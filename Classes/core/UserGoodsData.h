#pragma once
// The player's goods: evolution materials and pills (push 20035 replaces them), in reply
// order.
#include "core/OwnedList.h"
#include "core/UserGood.h"

class UserGoodsData {
 public:
  UserGood* addUserGoods(const UserGood& record) { return goods_.add(record); }
  void clear() { goods_.clear(); }

  // The first entry with that goods id, or null.
  UserGood* getUserGoodsById(int goodsId) const {
    return goods_.findFirst([&](const UserGood& g) { return g.nGoodsID == goodsId; });
  }

  const OwnedList<UserGood>::Items& goods() const { return goods_.items(); }
  UserGood* at(int index) const { return goods_.at(index); }
  int count() const { return goods_.count(); }

 private:
  OwnedList<UserGood> goods_;
};
