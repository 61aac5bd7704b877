#pragma once
// Plays the demo as a newcomer would: taps through the opening cartoon
// (the skip button once it shows), closes the notice board when the zone
// list shows one, waits on the log-in screen until the zone list and the
// channel's session are in, then taps the enter button once. In the game it walks its roads (roads/RoadBook.h) one after
// another, each from the hub back to the hub: a road's steps in turn, each
// waiting for its screen or reply, then the home button; then it is done.
// Each road's lines go to the road log.
#include <functional>
#include <string>
#include <vector>

#include "roads/Road.h"
#include "roads/RoadPlay.h"

class RoadLog;

class DemoPlayer {
 public:
  using Printer = std::function<void(const std::string&)>;
  DemoPlayer(Printer print, RoadPlay::ScreenTold screen, RoadLog* log);

  // The roads to walk, in order.
  void setRoads(std::vector<Road> roads) { m_roads = std::move(roads); }
  // False: the campaign fight's felled card stays down.
  void setRevive(bool revive) { m_play.revive = revive; }

  void frame(unsigned long frameNumber);
  bool pressedEnter() const { return m_pressedEnter; }
  // Every road was walked to its end, back on the hub.
  bool done() const { return m_road >= m_roads.size(); }

 private:
  void walk();

  Printer m_print;
  RoadLog* m_log;
  RoadPlay m_play;
  std::vector<Road> m_roads;
  size_t m_road = 0;
  size_t m_step = 0;
  bool m_walking = false;  // the current road has begun
  bool m_homeward = false;  // its steps are done; on the way back to the hub
  bool m_pressedEnter = false;
  bool m_noticeTold = false;  // the notice board was told as a screen
};
