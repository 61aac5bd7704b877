#pragma once
// Panel 6, the mail list: the player's mail, five rows a page, newest
// first, with the page count from the server's total mail count.
//
// Every entry asks for the first five headers (60000 page 1 of 5) and
// clears the mail news flag when nothing unread is held; the list reply
// (60001) rebuilds the table from the mail holder, or shows the no-mail
// text. Building a page asks for the next 20 headers when at most ten
// loaded headers lie beyond it and the server holds more. A tap on a row
// hands {6, mail id} to the reader (panel 7). The claim reply that can
// reach this panel is ignored.
//
// Rows are built from the holder each time a page is built, and a tap is
// checked against the headers held then.
#include <cstdint>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/MailCommands.h"

class PageTableView;
class UserMailInfoData;

class mailLayer : public MainUi, public MenuDeleGate, public TableViewDeleGate, public mailLayerReplies {
 public:
  static constexpr int kTableTag = 0xFF1122;
  static constexpr float kTableY = -80;
  static constexpr const char* kNoMailText = "您目前没有邮件！";

  mailLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void initUI() override;
  void AnalysisDown(uint8_t) override {}

  PageTableView* table() const { return m_table; }
  int pageCount() const { return m_pageCount; }
  trestle::TextLabel* noMailLabel() const { return m_noMail; }

 private:
  static UserMailInfoData* mail();

  PageTableView* m_table = nullptr;        // child of the background
  trestle::TextLabel* m_noMail = nullptr;  // child of the background
  int m_pageCount = 1;
};
