#pragma once
// The list cells of the campaign screens: a sprite made from the cell's
// background image with the cell's labels as children. Four kinds: a
// chapter of the campaign, a stage of a campaign chapter, an activity
// chapter and a stage of an activity chapter. Each builder returns a new
// autoreleased sprite (an empty one when the background image is missing,
// so a list keeps its rows in place).
//
// A stage has nothing left when no try is left today and no try can be
// bought for it; its labels are then greyed and the cell tinted grey.
#include <string>

#include "trestle/nodes/Sprite.h"

class GameActivitySceneInfo;
struct TaskSceneInfo;
struct UserTaskCopyInfo;
struct UserTaskSceneInfo;

class BtnUseCopy {
 public:
  static constexpr const char* kFont = "Arial";
  static constexpr const char* kActivityBackground = "ui/Comm/MenuBtn.png";
  static constexpr const char* kMapFormat = "map/map%d.png";
  static constexpr const char* kNewText = "新开启";
  static constexpr const char* kClearedText = "已通关";
  static constexpr const char* kComingText = "即将推出";
  static constexpr const char* kNotOpenText = "未开启";
  static constexpr const char* kOrangeText = "本次通关必定获得橙卡";
  static constexpr const char* kTriesLeftText = "今日剩余次数";
  static constexpr const char* kBuysLeftText = "今日剩余购买次数";

  // What a chapter or campaign stage cell shows.
  struct Cell {
    std::string picture;     // chapter cells: the map picture file
    int state = 0;           // 0 newly open, 1 cleared, other coming soon
    std::string name;        // UTF-8
    bool isStage = false;
    std::string staminaText;  // stage cells: "体力:n"
    bool showCount = false;   // stage cells: the tries (or buys) left today
    int triesLeft = 0;
    int levelRequired = 0;    // chapter cells: 0 shows no level
    int playerLevel = 0;
    int id = 0;               // chapter id or scene id
    std::string background;
    bool guaranteedOrange = false;
  };

  // A chapter cell (isStage false) or a campaign stage cell (isStage true).
  static trestle::Sprite* addBtnMenuSelf(const Cell& cell);
  // An activity stage cell; empty when either record is missing.
  static trestle::Sprite* addBtnMenuLevel(const TaskSceneInfo* stage, const UserTaskSceneInfo* state);
  // An activity chapter cell from the player's entry and the cached chapter.
  static trestle::Sprite* addBtnMenuTaskSelf(const UserTaskCopyInfo* entry, const GameActivitySceneInfo* chapter,
                                             int playerLevel);
};
