#pragma once
// The log of each road the scripted player walks: the screens entered (a
// scene, an in-game panel, a popup a road step found), the requests the
// game sent, the toasts shown and the player's own lines, one a line, from
// the road's start to its end; written to <dir>/<road>.log when the road
// ends. The host's tests compare each with its committed copy.
#include <mutex>
#include <string>
#include <vector>

class RoadLog {
 public:
  // `dir` "": the lines are kept but no file is written.
  explicit RoadLog(std::string dir) : m_dir(std::move(dir)) {}

  void begin(const std::string& road);
  // Dropped outside a road. Any thread.
  void note(const std::string& line);
  // Writes the road's file; false (and why) when it cannot.
  bool end(std::string* error);

 private:
  std::string m_dir;
  std::mutex m_lock;
  std::string m_road;  // "" between roads
  std::vector<std::string> m_lines;
};
