#pragma once
// Stages ("data/Scene.xml"), chapters ("data/Copy.xml"), titles
// ("data/CaptionInfo.xml") and player levels ("data/GradeInfo.xml").
#include <cstddef>
#include <string>

struct GameScene {
  int id = 0;
  std::string name;
  int tiredPoint = 0;  // stamina cost, shown after "体力:"
  int dailyCount = 0;  // -1: the stage shows no daily count; any other value shows it

  void setName(const char* text) { name = text ? text : ""; }
};

// The player's chapter record embeds one by value, and the stage list makes
// its own for an activity chapter, so the record copies and frees itself.
struct GameFB {
  static constexpr size_t kNameSize = 44;  // at most 43 bytes of text

  int id = 0;
  int mapId = 0;  // "map/map%d.png" and the battle background
  char name[kNameSize] = {};
  int needLevel = 0;   // player level the chapter needs
  std::string dis;     // description; empty = none
  int selSceneId = 0;  // scene id of the stage last tapped (kept by the stage list)

  // Ignores an empty or null text; replaces an earlier one.
  void setDis(const char* text) {
    if (text && *text) dis = text;
  }
  bool hasDis() const { return !dis.empty(); }
};

// A miss has id -1 with the other fields 0.
struct CaptionInfo {
  int id = 0;
  std::string name;       // value 1, shown after "称号"
  int hpAdd = 0;          // value 2, percent
  int attackAdd = 0;      // value 3, percent
  int powerAdd = 0;       // value 4, percent
  int value5 = 0;         // kept, not read
  int dailyGold = 0;      // value 6: gold paid once a day; 0 none
  int upgradeSilver = 0;  // value 7: silver to reach the next title
  int upgradePoints = 0;  // value 8: points to reach the next title
  float value9 = 0.0f;    // value 9: a real, kept, not read
  int speedAdd = 0;       // value 10
};

// A miss has level -1 with the other values 0; callers compare the level.
struct GradeInfo {
  int level = 0;
  int needExp = 0;  // value 1: experience from this level to the next
  int value2 = 0;   // values 2-5: kept, not read
  int value3 = 0;
  int value4 = 0;
  int value5 = 0;
  int stamina = 0;    // value 6: stamina restored on reaching the level
  int attackAdd = 0;  // value 7: hundredths of a percent
  int hpAdd = 0;      // value 8
  int powerAdd = 0;   // value 9
  int speedAdd = 0;   // value 10
};
