#pragma once
// The world chat's line list, a child of the chat popup: the player state's
// stored chat lines (oldest first) in a vertical table, one 208-point row
// each, system lines with the system icon, player lines with the writer's
// captain portrait, level, name in the writer's colour, time and message.
//
// The list reads the lines from the player state at every reload and keeps
// nothing of them. New lines (getChatListDown) reload the table from the
// offset it had: it stays where it was when it showed the top row, else
// moves down one row; the first show puts it at its top.
#include "trestle/base/Geometry.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/TablePaneDelegates.h"

namespace trestle {
class TablePane;
class TableCell;
}  // namespace trestle

struct ChatInfo_V1;

class ChatListLayer : public trestle::Layer,
                      public trestle::TablePaneDelegate,
                      public trestle::TablePaneDataSource {
 public:
  static constexpr float kTableHeightShare = 0.78f;
  static constexpr float kTableY = 60;
  static constexpr float kIconX = -330;
  static constexpr float kTextX = -195;
  static constexpr float kNameY = 45;
  static constexpr float kTimeGap = 20;
  static constexpr float kBubbleY = -35;
  static constexpr float kFontSize = 25;
  static constexpr float kMessageFontSize = 30;
  static constexpr const char* kRowImage = "ui/listBG.png";
  static constexpr const char* kSystemIcon = "ui/chatSystemInfo.png";
  static constexpr const char* kLevelBadge = "ui/ka_lv.png";
  static constexpr const char* kBubble = "ui/chatDialogInfo.png";
  static constexpr const char* kSystemLevel = "LV:?";

  static ChatListLayer* create();

  // New lines are in the player state: keep the offset, reload, place.
  void getChatListDown();

  trestle::TablePane* table() const { return m_table; }

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return false; }

  trestle::Size cellSize(trestle::TablePane*, unsigned index) override;
  trestle::TableCell* cellAt(trestle::TablePane*, unsigned index) override;
  unsigned cellCount(trestle::TablePane*) override;

 private:
  ChatListLayer() = default;
  void reloadAndPlace();
  void fillCell(trestle::TableCell* cell, const ChatInfo_V1& line);

  trestle::TablePane* m_table = nullptr;  // child while the list shows
  trestle::Point m_saved;
  bool m_firstShow = true;
};
