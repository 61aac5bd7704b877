#pragma once
// The hero leaderboards' list: the standard panel frame and header (back
// to the activities hub, 54) with a paged table of the board's rows, 10 a
// page. The middle title names the board of the rows shown (the first
// row's kind); an empty board leaves the table empty and the title as it
// was. A tap on a row's portrait asks that player's captain card (80016).
//
// The rows are a copy of the last reply's, read only below their count.
#include <string>
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "core/ArenaRecords.h"

class PageTableView;

class RankHeroListTearLayer : public MainUi, public MenuDeleGate, public TableViewDeleGate {
 public:
  static constexpr int kTableTag = 100;
  static constexpr float kTableHeightLess = 90;
  static constexpr float kTableY = 10;
  static constexpr float kPortraitWidth = 136;  // a touch left of this opens the card
  static constexpr const char* kRowImage = "ui/listBG.png";
  static constexpr const char* kNameImage = "ui/nameBG.png";
  static constexpr const char* kFirstTitle = "yinLiangRankStr";

  // Autoreleased; null on failure.
  static RankHeroListTearLayer* create();
  bool init() override;

  const char* getLeftStr() override { return "returnBtnStr"; }
  const char* getMidStr() override { return m_title.empty() ? nullptr : m_title.c_str(); }
  const char* getRight() override { return nullptr; }

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void boarData(const std::vector<BoardItem>& rows);
  // Stores the title's frame name and shows "<name>.png" in the header's
  // middle (nothing for an empty name).
  void setMidleImgTitle(const std::string& name);

  const std::string& title() const { return m_title; }
  int rowCount() const { return m_count; }
  PageTableView* table() const { return m_table; }

 private:
  trestle::Node* newRow(const BoardItem& item) const;

  std::vector<BoardItem> m_rows;
  int m_count = 0;
  std::string m_title = kFirstTitle;
  PageTableView* m_table = nullptr;
};
