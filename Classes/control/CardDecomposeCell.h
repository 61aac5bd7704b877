#pragma once
// One card row of the decompose list (create: the universal fragments the
// card yields) or of the card splitting list (createCardSplit: the cards
// the split makes). Both show the card's name, level and portrait; a card
// without a base-card row draws the row background alone. The fragment
// decomposing panel and the card splitting panel list them.
#include <string>

#include "core/UserCard_V5.h"
#include "trestle/nodes/Sprite.h"

class CardDecomposeCell : public trestle::Sprite {
 public:
  static constexpr const char* kRowImage = "ui/listBG.png";
  static constexpr const char* kNamePlate = "ui/nameBG.png";

  // The universal fragments a card of (star code, upgrade) yields; 0 when
  // it cannot be decomposed.
  static int cardValue(int starCode, int upgrade);
  // The split row's text; a six-star card (star code 60) also yields an
  // ascension pill.
  static std::string splitText(int starCode, int cardLevel, const std::string& name, int count);

  // The card is copied.
  void setData(const UserCard_V5& card) { m_card = card; }
  void create();
  void createCardSplit();

  // The decompose value, or the split's card count.
  int value() const { return m_value; }

 private:
  // The parts both rows share; false when there is no base-card row.
  bool createCommon();
  void addValueText(const char* text);

  UserCard_V5 m_card;
  int m_value = 0;
};
