#pragma once
// What replies call on the team, card and card-growth panels, found by
// panel id through panelAs<T>() (net/protocol/PanelAs.h). The panels implement
// these; the server link never names a panel class.

class TeamLayerCalls {  // panel 12
 public:
  static constexpr int kPanelId = 12;
  virtual ~TeamLayerCalls() = default;
  virtual void UpdateBattlePower() = 0;
  virtual void UpDateData() = 0;
};

class SellGodsLayerCalls {  // panel 14
 public:
  static constexpr int kPanelId = 14;
  virtual ~SellGodsLayerCalls() = default;
  virtual void freshData() = 0;
};

class SelUpCardLayerCalls {  // panel 22
 public:
  static constexpr int kPanelId = 22;
  virtual ~SelUpCardLayerCalls() = default;
  virtual void UpdateList() = 0;
};

class UpLVLayerCalls {  // panel 20
 public:
  static constexpr int kPanelId = 20;
  virtual ~UpLVLayerCalls() = default;
  virtual void setUserCard() = 0;
  virtual void setLeftLabel() = 0;
  virtual void setUpLabel() = 0;
  virtual void setTouch(bool enabled) = 0;
};

class CardDivisionCalls {  // panel 53
 public:
  static constexpr int kPanelId = 53;
  virtual ~CardDivisionCalls() = default;
  virtual void synCardList() = 0;
};

class SkillReplaceLayerCalls {  // panel 61
 public:
  static constexpr int kPanelId = 61;
  virtual ~SkillReplaceLayerCalls() = default;
  virtual void synSkillLayer() = 0;
};

class SuccinctLayerCalls {  // panel 63
 public:
  static constexpr int kPanelId = 63;
  virtual ~SuccinctLayerCalls() = default;
  virtual void updataInfo() = 0;
};

class CardFlyLayerCalls {  // panel 64
 public:
  static constexpr int kPanelId = 64;
  virtual ~CardFlyLayerCalls() = default;
  virtual void animationCard() = 0;
};
