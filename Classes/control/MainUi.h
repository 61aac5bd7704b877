#pragma once
// The base of the full-screen panels of the in-game multiplexer.
//
// Each entry draws the panel frame "ui/MainMid.png" and a three-button
// header whose captions (getLeftStr, getMidStr, getRight: sprite-frame
// names without ".png") are those the panel registered under its id in the
// panel registry, so a panel declares them once; only a panel whose middle
// caption changes while it shows overrides getMidStr. Each exit throws the
// whole screen away, so a panel builds its content anew on every entry and
// keeps only its members. When the entry transition has finished the panel
// refreshes from the player state (upDataUser).
//
// Subclass contract: the constructor passes the panel's id to MainUi and
// calls the panel's init(), which calls MainUi::init(), usually turns touch
// on and sets m_headDelegate to the panel itself. onEnter calls
// MainUi::onEnter() first and then builds the content on m_bg; onExit calls
// MainUi::onExit(). Header presses reach the header delegate with tag 0
// (left) or 2 (right); the middle item is disabled, so tag 1 never arrives.
//
// It is also a table pane's delegate and data source with do-nothing
// defaults, so a panel can host a table pane without further plumbing.
#include "control/TouchPriorities.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/TablePaneDelegates.h"

namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class CMenuUi;
class MenuDeleGate;

class MainUi : public trestle::Layer, public trestle::TablePaneDelegate, public trestle::TablePaneDataSource {
 public:
  static constexpr const char* kBackground = "ui/MainMid.png";
  static constexpr const char* kButtonImage = "ui/CommMenu.png";
  static constexpr const char* kMiddleImage = "ui/CommMenuMid.png";
  static constexpr const char* kNewInfoImage = "ui/newInfo.png";
  // Tags of the running scene's bottom bar, its menu, its system button and
  // the red dot on that button.
  static constexpr int kBottomBarTag = 888;
  static constexpr int kBottomMenuTag = 889;
  static constexpr int kSystemButtonTag = 5;
  static constexpr int kRedDotTag = 891;

  // `panelId`: the panel's id in the in-game multiplexer (-1: none, and no
  // registered captions).
  explicit MainUi(int panelId = -1) : m_panelId(panelId) {}
  bool init() override;

  int panelId() const { return m_panelId; }

  // Refresh from the player state; called at the end of every entry.
  virtual void upDataUser() {}
  // Caption frame names without ".png"; null: no left / right button, and
  // for the middle an empty label on "ui/CommMenuMid.png". A middle name
  // that is no frame is used as an image file name ("shop/vipBuy.png").
  // By default the captions of the panel's registration (none without one).
  virtual const char* getLeftStr();
  virtual const char* getMidStr();
  virtual const char* getRight();
  // A two-button message box owned by this panel was answered (0 or 1).
  virtual void MessageCallBak(int tag);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // What the last entry built (null while the panel is not showing).
  trestle::Sprite* background() const { return m_bg; }
  CMenuUi* headMenu() const { return m_headMenu; }
  trestle::TextLabel* middleLabel() const { return m_midLabel; }

 protected:
  // The way back an entry record names: its sender, except this panel
  // itself (a popup over it handed the player on to it again), which would
  // make back re-enter this panel for ever; then the earlier way back
  // `current` stays.
  int wayBackFrom(int fromId, int current) const { return fromId == m_panelId ? current : fromId; }

  // For a panel that sees every touch first and lets it through to its rows
  // and menus: enabled at `priority`, not swallowing.
  void seeTouchesFirst(int priority = kModalTouchPriority);

  CMenuUi* m_headMenu = nullptr;           // held by the background
  MenuDeleGate* m_headDelegate = nullptr;  // set by the subclass's init
  trestle::Sprite* m_bg = nullptr;
  trestle::TextLabel* m_midLabel = nullptr;  // only without a middle caption
  trestle::Sprite* m_midImage = nullptr;
  trestle::Sprite* m_rightImage = nullptr;

 private:
  const int m_panelId;

  void buildHeader();
  // The system button's red dot follows the friend and mail news flags.
  void updateRedDot();
};
