#pragma once
// What the reply pump and the player pushes call on the in-game scene and
// the hub panels. The screens implement these; callers find the in-game
// scene as the running scene and the panels through
// panelAs<T>() (net/protocol/PanelAs.h), so the server link never names a screen
// class.

// The in-game scene (the running scene while the hub shows): its bars.
class BaseSceneCalls {
 public:
  virtual ~BaseSceneCalls() = default;
  // The user record changed: status bar labels, and the hub header when the
  // hub shows.
  virtual void upDataUser() = 0;
  // Experience and stamina bars.
  virtual void setExpAndBloodLine() = 0;
  // The stamina countdown in seconds (below 1 hides it).
  virtual void setTimeLabel(int seconds) = 0;
  // The badges of the system icon.
  virtual void upSysIcon() = 0;
};

// Panel 0, the main page.
class MainPageLayerCalls {
 public:
  static constexpr int kPanelId = 0;
  virtual ~MainPageLayerCalls() = default;
  virtual void UpdateBattle() = 0;
};

// Panel 65, the main hub; it holds the chat popup as child ChatLayerCalls::kTag.
class MainMenuLayerCalls {
 public:
  static constexpr int kPanelId = 65;
  virtual ~MainMenuLayerCalls() = default;
  virtual void startBroadCastTime() = 0;
};

// Panel 31, the lottery.
class LotteryLayerCalls {
 public:
  static constexpr int kPanelId = 31;
  virtual ~LotteryLayerCalls() = default;
  virtual void setFriendPointChange() = 0;
};

// The chat popup, child kTag of the hub panel.
class ChatLayerCalls {
 public:
  static constexpr int kTag = 1019;
  virtual ~ChatLayerCalls() = default;
  virtual void getChatListDown() = 0;
};
