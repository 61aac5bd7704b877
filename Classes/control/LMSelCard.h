#pragma once
// A list row for one of the player's cards (card list, selling, pickers,
// warehouse): portrait, name plate, level, HP, attack, speed and magic power
// (each value in the colour of the card's extra attribute for that stat) and
// the in-battle badge when the card sits in the battle slots.
#include "control/BtnWithSel.h"
#include "trestle/nodes/TextLabel.h"

class CardUI;
struct UserCard_V5;

class LMSelCard : public BtnWithSel {
 public:
  static constexpr const char* kRowImage = "ui/listBG.png";
  static constexpr const char* kTickImage = "ui/Comm/check.png";
  static constexpr const char* kNamePlate = "ui/nameBG.png";
  static constexpr const char* kInBattleBadge = "ui/HadFight.png";

  // The check box sits in the row's top-right corner (anchor (1, 1)).
  LMSelCard(const char* tickImage, const char* rowImage, BtnSelfFn callback, bool selected);

  // Stores the card (borrowed from the card holder; it must outlive the
  // row) and builds the row. Without its base card or its card-property row
  // the row shows only its image.
  void setUserCard(UserCard_V5* card);

  UserCard_V5* userCard() const { return m_card; }
  CardUI* cardPicture() const { return m_cardPicture; }
  // The four stat values in the order HP, attack, speed, power; null before
  // the row is built.
  trestle::TextLabel* statValue(int i) const { return (i >= 0 && i < 4) ? m_statValues[i] : nullptr; }
  trestle::TextLabel* levelLabel() const { return m_levelLabel; }
  trestle::Sprite* inBattleBadge() const { return m_inBattleBadge; }

 protected:
  void createStru();

  CardUI* m_cardPicture = nullptr;  // child of the row
  trestle::TextLabel* m_nameLabel = nullptr;
  trestle::Sprite* m_namePlate = nullptr;
  trestle::TextLabel* m_levelLabel = nullptr;
  trestle::TextLabel* m_statCaptions[4] = {};  // HP, attack, speed, power
  trestle::TextLabel* m_statValues[4] = {};
  trestle::Sprite* m_inBattleBadge = nullptr;
  UserCard_V5* m_card = nullptr;
};
