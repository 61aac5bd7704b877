#pragma once
// The drop-down broadcast banner: a strip that slides down from the top
// edge of the screen, shows the next queued broadcast in colour for ten
// seconds and slides up again, so texts follow each other at least 13 s
// apart. The queue (GlobalUserData::broadcastMessages) and the switch
// (broadcastOn) live in the player state, so texts wait across scene
// changes and while the switch is off. The in-game and fight scenes add
// one when they enter. Main thread only.
#include <string>
#include <vector>

#include "control/strDoel.h"
#include "trestle/nodes/Layer.h"

namespace trestle {
class Sprite;
}

class BroadcastHeadLayer : public trestle::Layer {
 public:
  static constexpr const char* kBackground = "ui/broadcastHeadBg.png";
  static constexpr float kTickSeconds = 1;
  static constexpr float kSlideSeconds = 1;
  static constexpr float kSlideEaseRate = 0.5f;
  static constexpr float kShowSeconds = 10;
  static constexpr float kRestSeconds = 1;
  // Layout of the text on the strip, in points.
  static constexpr int kLineMargin = 50;  // the line is the window width less this
  static constexpr int kLineStartX = 30;
  static constexpr int kLineHeight = 30;
  static constexpr int kBytePoints = 20;  // width guessed per byte before measuring
  static constexpr int kMinRoom = 9;      // a line with this little room left is full
  static constexpr float kFontSize = 25;

  static BroadcastHeadLayer* create();

  void onEnter() override;
  void onExit() override;

  // A slide sequence is running.
  bool isBusy() const { return m_busy; }
  // Null until the banner has entered the screen.
  trestle::Sprite* background() const { return m_background; }

 private:
  BroadcastHeadLayer() = default;
  void showNext(float dt);
  void slideDone();
  // Replaces the labels on the strip with the runs, wrapped into lines.
  void layOut(const std::vector<strDoel>& runs);

  trestle::Sprite* m_background = nullptr;  // a child
  bool m_busy = false;
};
