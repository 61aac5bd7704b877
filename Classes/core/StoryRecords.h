#pragma once
// Rows of the story dialogues ("data/TalkInfo.xml") and the tutorial texts
// ("data/newInfo.xml"). Their readers hand the lists to the caller (the
// dialogue layer and the tutorial overlay keep them); copies copy the lines.
#include <string>
#include <vector>

// One line of a dialogue: the speaker's base card (portrait), caption, text.
struct TalkCardInfo {
  int cardId = 0;
  std::string caption;
  std::string text;
};

struct TalkInfo {
  int id = 0;       // kept; lookups use the door key
  int doorKey = 0;  // a stage's scene id, 11111111 or 22222222
  std::vector<TalkCardInfo> lines;
};

struct NewStrInfo {
  std::string text;
};

// A tutorial step's text, keyed by (screen id, text step).
struct NewInfo {
  int screenId = 0;
  int textStep = 0;
  std::vector<NewStrInfo> pages;
};
