#pragma once
// The host's command line.
//
//   game_host [--demo | --outside] [--frames N] [--until-panel ID] [--data-dir DIR]
//             [--assets DIR] [--config FILE] [--size WxH] [--snapshot DIR] [--snapshot-opaque]
//             [--fresh] [--unpaced] [--no-revive] [--road NAME]... [--road-log DIR] [--verbose]
#include <string>
#include <vector>

struct HostOptions {
  bool demo = false;
  // The scripted player against the web service the edition file names
  // (and the log-in servers its zone list names), without the demo's own.
  bool outside = false;
  long frames = -1;     // stop after this many frames (-1: no limit)
  int untilPanel = -1;  // stop when the in-game multiplexer shows this panel
  std::string dataDir;  // "" : the per-user data directory
  std::string assets = "assets";
  std::string config = "host/edition.cfg";
  int width = 720;  // the frame size handed to native-init, in pixels
  int height = 1280;
  std::string snapshotDir;  // "" : no pictures; else a picture of each screen shown
  bool snapshotOpaque = false;  // pictures filled fully, so what covers what shows
  bool fresh = false;    // empty the data directory first (a first run)
  bool verbose = false;  // every log line of the game on stderr
  // Frames one after another on a clock of their own, not 60 a second of
  // real time (see FramePacer).
  bool unpaced = false;
  // The scripted player moves on after the first wave without reviving.
  bool noRevive = false;
  // The roads the scripted player walks, in order ("all" stands for every
  // one); none given: the first road.
  std::vector<std::string> roads;
  std::string roadLogDir;  // "" : no road logs written
  bool help = false;

  // The scripted player plays (and the run has its goal): --demo or --outside.
  bool scripted() const { return demo || outside; }

  // False (and `error` says why) for an unknown or malformed argument.
  bool parse(int argc, char** argv, std::string* error);
  static const char* usage();
};
