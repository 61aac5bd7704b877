#pragma once
// The player's own records pushed by the game server after a log-in and
// whenever they change:
//   20001 getUserInfoDown       the 85-byte user record (tagUserInfo)
//   20003 getUserCardInfoDown   (length - 4) / 81 cards (UserCard_V5); after an
//                               admitted log-in it opens the in-game scene
//   20049 getUserExtraInfoDown  the 16-byte extra flags (tagUserExtraInfo)
#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;

// --- what the pushes call on the screens (the screens implement these) -----
// Besides these, a user record or card list push refreshes whichever
// panel shows through the interfaces of the panel's own command family.

// The in-game scene (the running scene while the hub shows): its bars.
// Found as the running scene; the stamina clock (StaminaClock.h) calls it
// too.
class BaseSceneReplies {
 public:
  virtual ~BaseSceneReplies() = default;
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

class MainPageLayerReplies {  // the first panel
 public:
  static constexpr int kPanelId = PanelId::MainPageLayer;
  virtual ~MainPageLayerReplies() = default;
  // The user record changed.
  virtual void UpdateBattle() = 0;
};

// --- the pushes ------------------------------------------------------------

void getUserInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getUserCardInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getUserExtraInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
