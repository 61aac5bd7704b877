#pragma once
// One goods row of the goods selling panel: icon, name, unit price, owned
// count, and for a goods on sale (ids 1 to 30) the minus and plus buttons
// around the chosen count. Keeps the goods id, never the holder's record.
#include "trestle/base/Geometry.h"
#include "trestle/nodes/Sprite.h"

struct UserGood;
namespace trestle {
class TextLabel;
}

class SellGoodCell : public trestle::Sprite {
 public:
  static constexpr const char* kRowImage = "ui/listBG.png";
  static constexpr const char* kFrameImage = "ui/materal.png";
  static constexpr const char* kButtonImage = "ui/chooseRoleDirBnt.png";
  static constexpr const char* kCountPlate = "ui/SellNumBG.png";

  void create(const UserGood& goods);
  // The silver change of a table touch (view coordinates): minus above 0
  // or plus below the owned count moves the chosen count by one; 0 when
  // nothing changed.
  int Btn(trestle::Point viewPoint);
  void setLabel();

  int goodsId() const { return m_goodsId; }
  int chosen() const { return m_chosen; }
  bool hasButtons() const { return m_minus != nullptr; }
  trestle::Sprite* minusButton() const { return m_minus; }
  trestle::Sprite* plusButton() const { return m_plus; }

 private:
  int m_goodsId = 0;
  int m_owned = 0;
  int m_price = 0;
  int m_chosen = 0;
  trestle::Sprite* m_minus = nullptr;
  trestle::Sprite* m_plus = nullptr;
  trestle::TextLabel* m_countLabel = nullptr;
};
