#pragma once
// Panel 27, fragment composing: the player's card or weapon fragments, ten
// a page, each row telling whether it can be composed; a tap on a
// composable row asks and then composes (20028 card, 20030 weapon, with the
// universal-first box's state), a tap on the picture side (x < 200) opens
// the product's detail instead, and any other tap says the set is not
// complete.
//
// The mode comes with the record ({1, flag} from the bag menu, {27, flag}
// back from decomposing; a flag other than 0 means card fragments) and is
// kept between visits. The compose reply (20029 / 20031) is told in a
// toast, or, short of silver, a box offering the silver purchase (34). The
// fragment pushes (20025 / 20027) refresh the list from page 1. Entering
// clears the bag menu's new-fragment badge of the mode.
//
// Rows are looked up by fragment id at every tap: a push replaces the
// holder's lists between two frames.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/FragCommands.h"

class PageTableView;
class ToastLayer;
struct tagFragInfo;
namespace trestle {
class TextLabel;
}

class ComposeChip : public MainUi, public MenuDeleGate, public TableViewDeleGate, public ComposeChipReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kToastZ = 100;
  static constexpr int kDecomposeTag = 2;
  static constexpr float kPictureSide = 200;
  static constexpr const char* kPlate = "ui/nameBG.png";
  static constexpr const char* kCheckFrame = "ui/Comm/bgCheck.png";
  static constexpr const char* kTick = "ui/Comm/check.png";

  ComposeChip();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }
  void touchEnded(trestle::Touch* touch) override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void MessageCallBak(int tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void refreshData() override;
  void getResult(int8_t result) override;

  bool cardMode() const { return m_card; }
  bool universalFirst() const { return m_universalFirst; }
  int selID() const { return m_selId; }
  PageTableView* table() const { return m_table; }
  trestle::Sprite* checkFrame() const { return m_checkFrame; }
  trestle::TextLabel* universalLabel() const { return m_universalLabel; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  int listSize() const;
  const tagFragInfo* entryAt(int index) const;
  static int universalCount();
  void buildList();

  bool m_card = true;
  int m_selId = -1;
  bool m_universalFirst = true;
  bool m_buySilverBox = false;
  int m_currentPage = 1;
  PageTableView* m_table = nullptr;  // child of the background
  trestle::TextLabel* m_emptyLabel = nullptr;
  trestle::TextLabel* m_universalLabel = nullptr;
  trestle::Sprite* m_checkFrame = nullptr;
  trestle::Sprite* m_tick = nullptr;
  PanelToast m_toast{this, kToastZ};
};
