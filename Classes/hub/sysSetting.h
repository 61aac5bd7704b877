#pragma once
// Panel 11, the settings: four switches, each a row of a menu with a check
// mark — background music (3), sound effects (4), screen lock (5) and the
// system broadcast banner (6).
//
// Music and effects act at once. Everything is stored when the panel is
// left: the two sound switches ("bgMusic", "soundEffect"), the screen lock
// ("lock_%d") and the banner switch ("broadcastLock_%d"), per player where
// the key says so. Leaving with the music on restarts the hub's music from
// its beginning; the screen lock is applied then (the Java part keeps the
// screen on for 1, lets it sleep for 0).
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "trestle/base/RefPtr.h"

class CMenuUi;

class sysSetting : public MainUi, public MenuDeleGate {
 public:
  static constexpr int kMusicTag = 3;
  static constexpr int kEffectTag = 4;
  static constexpr int kLockTag = 5;
  static constexpr int kBroadcastTag = 6;
  static constexpr int kRowGap = 20;
  static constexpr const char* kRowImage = "ui/listBG.png";
  static constexpr const char* kBoxImage = "ui/Comm/bgCheck.png";
  static constexpr const char* kCheckImage = "ui/Comm/check.png";
  static constexpr const char* kHubMusic = "music/backMusic2.OGG";

  sysSetting();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  bool musicFlag() const { return m_bMusic; }
  bool effectFlag() const { return m_bEffect; }
  bool lockFlag() const { return m_bLock; }
  // The check mark of a row (tags 3 to 6), while the panel shows; else null.
  trestle::Sprite* checkMark(int tag) const;
  CMenuUi* menu() const { return m_menu.get(); }

 private:
  static int userId();

  bool m_bMusic = true;
  bool m_bEffect = true;
  bool m_bLock = false;
  // Held beyond the screen's children: the banner switch is read from its
  // mark after the screen is taken down.
  trestle::RefPtr<trestle::Sprite> m_marks[4];
  trestle::RefPtr<CMenuUi> m_menu;
};
