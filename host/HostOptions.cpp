/*
 * Turns the command line into HostOptions fields in one pass from left to right. Each option
 * writes its field as soon as it is read, so fields set before an error keep their new values.
 * Rules that involve two options wait until the loop is over, which makes the order of arguments
 * irrelevant to them.
 */
#include "HostOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Accepts a whole decimal number of zero or more: "12" passes, while "", "12x" and "-1" fail.
// `out` is written only on success.
bool toLong(const char* text, long* out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // Refusing negatives keeps -1, the fields' mark for "not set", out of reach of the command line.
  if (*end != '\0' || value < 0) return false;
  *out = value;
  return true;
}

}  // namespace

const char* HostOptions::usage() {
  return "usage: game_host [--demo | --outside] [--frames N] [--until-panel ID] [--data-dir DIR]\n"
         "                 [--assets DIR] [--config FILE] [--size WxH] [--snapshot DIR] [--snapshot-opaque]\n"
         "                 [--fresh] [--unpaced] [--no-revive] [--road NAME]... [--road-log DIR]\n"
         "                 [--verbose]\n"
         "  --demo          run against a local web service and game server with a small world\n"
         "  --outside       the same scripted player against the web service named in the --config\n"
         "                  file and the servers its zone list names (none started here)\n"
         "  --frames N      stop after N frames (60 a second; scripted: a minute a road by default)\n"
         "  --until-panel   stop when the in-game scene shows panel ID\n"
         "  --data-dir DIR  settings and cache files (default: the per-user data directory)\n"
         "  --snapshot DIR  a PNG picture of each screen shown, and of the last frame, into DIR\n"
         "  --snapshot-opaque  those pictures with every image filled fully, so what covers what shows\n"
         "  --fresh         empty the data directory first, as on a first run\n"
         "  --unpaced       frames as fast as they run, each 1/60 s of the game's own clock\n"
         "                  (a frame still waits for a reply on its way; a silence, 1.5 s of\n"
         "                  real time at most, then frames run free until the link moves again)\n"
         "  --no-revive     the scripted player fights on after the first wave without reviving\n"
         "  --road NAME     a road the scripted player walks (several in turn; all: every road);\n"
         "                  default: the campaign\n"
         "  --road-log DIR  each road's log (screens, requests, toasts) into DIR/NAME.log\n"
         "  --verbose       print every line the game logs\n";
}

bool HostOptions::parse(int argc, char** argv, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // Takes the next argument as the option's value and moves `i` past it, so the loop does not
    // read it as an option. With "--frames 60", `i` ends on "60" and the loop goes on after it. It
    // returns false when the option comes last.
    auto value = [&](const char** out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    long number = 0;
    if (!std::strcmp(arg, "--demo")) {
      demo = true;
    } else if (!std::strcmp(arg, "--outside")) {
      outside = true;
    } else if (!std::strcmp(arg, "--fresh")) {
      fresh = true;
    } else if (!std::strcmp(arg, "--snapshot-opaque")) {
      snapshotOpaque = true;
    } else if (!std::strcmp(arg, "--unpaced")) {
      unpaced = true;
    } else if (!std::strcmp(arg, "--no-revive")) {
      noRevive = true;
    } else if (!std::strcmp(arg, "--verbose")) {
      verbose = true;
    } else if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
      // Parsing goes on after this, so a bad argument later in the line still makes parse() fail.
      help = true;
    } else if (!std::strcmp(arg, "--frames")) {
      // The comma operator sets the message first and then returns false; the other one-line
      // failures work the same way.
      if (!value(&v) || !toLong(v, &number)) return *error = "--frames needs a count", false;
      frames = number;
    } else if (!std::strcmp(arg, "--until-panel")) {
      // The range is checked while the number is still a long, before the cast to int below.
      if (!value(&v) || !toLong(v, &number) || number > 66)
        return *error = "--until-panel needs a panel id 0..66", false;
      untilPanel = static_cast<int>(number);
    } else if (!std::strcmp(arg, "--road")) {
      if (!value(&v) || !*v) return *error = "--road needs a road name", false;
      // Adds to the list, so repeated options keep their order and a road named twice is listed
      // twice. Repeating one of the other options that take a value replaces the earlier value.
      roads.push_back(v);
    } else if (!std::strcmp(arg, "--road-log")) {
      if (!value(&v) || !*v) return *error = "--road-log needs a directory", false;
      roadLogDir = v;
    } else if (!std::strcmp(arg, "--data-dir")) {
      if (!value(&v)) return *error = "--data-dir needs a directory", false;
      dataDir = v;
    } else if (!std::strcmp(arg, "--assets")) {
      if (!value(&v)) return *error = "--assets needs a directory", false;
      assets = v;
    } else if (!std::strcmp(arg, "--config")) {
      if (!value(&v)) return *error = "--config needs a file", false;
      config = v;
    } else if (!std::strcmp(arg, "--snapshot")) {
      if (!value(&v) || !*v) return *error = "--snapshot needs a directory", false;
      snapshotDir = v;
    } else if (!std::strcmp(arg, "--size")) {
      // Parsed into locals, so a malformed size leaves the default width and height as they were.
      // "720x1280" gives w = 720 and h = 1280; "720" alone fills one number and is refused.
      int w = 0, h = 0;
      if (!value(&v) || std::sscanf(v, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
        return *error = "--size needs WIDTHxHEIGHT", false;
      width = w;
      height = h;
    } else {
      *error = std::string("unknown argument ") + arg;
      return false;
    }
  }
  // Tested after the loop, so "--outside --demo" fails just as "--demo --outside" does.
  if (demo && outside) return *error = "--demo and --outside exclude each other", false;
  if (snapshotOpaque && snapshotDir.empty()) return *error = "--snapshot-opaque needs --snapshot DIR", false;
  return true;
}
