#pragma once
// What replies call on the weapon, material and warehouse panels, found by
// panel id through panelAs<T>() (net/protocol/PanelAs.h). The panels implement
// these; the server link never names a panel class.

class WeaponLayerCalls {  // panel 15
 public:
  static constexpr int kPanelId = 15;
  virtual ~WeaponLayerCalls() = default;
  virtual void UpdateList() = 0;
};

class WeaponDetailLayerCalls {  // panel 18
 public:
  static constexpr int kPanelId = 18;
  virtual ~WeaponDetailLayerCalls() = default;
  virtual void syncCard() = 0;
};

class DeComposeChipCalls {  // panel 28
 public:
  static constexpr int kPanelId = 28;
  virtual ~DeComposeChipCalls() = default;
  virtual void refreshData() = 0;
};

class CardInHouseCalls {  // panel 49
 public:
  static constexpr int kPanelId = 49;
  virtual ~CardInHouseCalls() = default;
  virtual void synCardList() = 0;
};
